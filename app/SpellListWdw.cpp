#include "app/SpellListWdw.h"

#include "app/App.h"
#include "app/DebugWdw.h"
#include "app/InfoWindow.h"
#include "app/MenuBar1.h"
#include "app/SpellListModel.h"
#include "app/WindowHelpers.h"
#include "filterwindow/FilterWdw.h"
#include "platform/AnchorLayout.h"
#include "platform/ScreenGeometry.h"
#include "spellmodel/SpellListModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

using A = AnchorLayout;

enum class Kind { Table, Popup, Label, Button, Check, Field };

struct ControlDef
{
    const char* name;
    Kind kind;
    QRect rect;
    AnchorLayout::Anchors anchors;
    const char* text;
};

// The window's controls in tab order, placed in a 900 x 700 design.
const ControlDef kControls[] = {
    {"SpellListTable", Kind::Table, QRect(20, 14, 860, 635), A::Left | A::Top | A::Right | A::Bottom, ""},
    {"ClassPopup", Kind::Popup, QRect(75, 660, 169, 20), A::Left | A::Top | A::Bottom, ""},
    {"Label1", Kind::Label, QRect(20, 661, 43, 20), A::Left | A::Bottom, "Class"},
    {"RefreshBtn", Kind::Button, QRect(800, 661, 80, 20), A::Right | A::Bottom, "Refresh"},
    {"PushButton1", Kind::Button, QRect(708, 660, 80, 20), A::Right | A::Bottom, "Info"},
    {"UseFilterCheck", Kind::Check, QRect(256, 661, 100, 20), A::Left | A::Bottom, "Use Filters"},
    {"Label2", Kind::Label, QRect(368, 661, 78, 20), A::Left | A::Bottom, "Name Filter"},
    {"nameEdit", Kind::Field, QRect(458, 660, 152, 22), A::Left | A::Right | A::Bottom, ""},
    {"spellCountLabel", Kind::Label, QRect(622, 660, 74, 20), A::Right | A::Bottom, "0"},
};

const QSize kDesignSize(900, 700);

// Paints each cell's background through the window's handler, then the text:
// black on the school's colour, or the highlighted-text colour on black for
// the selected row. The style's focus mark on the current cell is left out:
// it tints the cell (over a whole cell, in some styles), and a row shows its
// school's colour or black and nothing else. The table shows that it has the
// keyboard focus by the focus frame around it instead.
class SpellRowDelegate : public QStyledItemDelegate
{
public:
    explicit SpellRowDelegate(SpellListWdw* window)
        : QStyledItemDelegate(window)
        , m_window(window)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->setClipRect(opt.rect);
        const bool painted = m_window->SpellListTable_CellBackgroundPaint(*painter, opt.rect, index.row(),
                                                                         index.column());
        painter->restore();
        if (painted) {
            opt.backgroundBrush = Qt::NoBrush;
            opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            const QColor text = selected ? opt.palette.color(QPalette::Active, QPalette::HighlightedText)
                                         : QColor(Qt::black);
            opt.palette.setColor(QPalette::Text, text);
        }
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

private:
    SpellListWdw* m_window;
};

} // namespace

SpellListWdw::SpellListWdw(MenuBar1* menuBar, QWidget* parent)
    : AppWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
    , m_menuBar(menuBar)
    , m_model(new SpellListModel(this))
{
    setWindowTitle(QStringLiteral("Orvane"));
    // Never narrower than the width its controls are laid out for: below it
    // the name field, which takes the window's extra width, would vanish.
    setMinimumSize(kDesignSize.width(), 560);
    setMaximumSize(1700, 32000);
    BuildControls();
    resize(kDesignSize);
    Event_Open();
}

SpellListWdw::~SpellListWdw()
{
    delete m_infoWdw;
}

void SpellListWdw::BuildControls()
{
    auto* layout = new AnchorLayout(this, kDesignSize);
    if (m_menuBar)
        layout->setMenuBar(m_menuBar);

    QWidget* previous = nullptr;
    for (const ControlDef& def : kControls) {
        const QString text = QString::fromUtf8(def.text);
        QWidget* w = nullptr;
        switch (def.kind) {
        case Kind::Table: w = m_table = new QTableView(this); break;
        case Kind::Popup: w = m_classPopup = new QComboBox(this); break;
        case Kind::Label: w = WindowHelpers::NewLabel(text, this); break;
        case Kind::Button: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case Kind::Check: w = m_useFilterCheck = new QCheckBox(text, this); break;
        case Kind::Field: w = m_nameEdit = new QLineEdit(this); break;
        }
        w->setObjectName(QString::fromLatin1(def.name));
        layout->addWidget(w, def.rect, def.anchors);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    m_refreshBtn = findChild<QPushButton*>(QStringLiteral("RefreshBtn"));
    m_infoBtn = findChild<QPushButton*>(QStringLiteral("PushButton1"));
    m_countLabel = findChild<QLabel*>(QStringLiteral("spellCountLabel"));

    // The table: a heading row, one row selected at most, resizable columns,
    // no grid, scroll bars only while needed.
    m_table->setModel(m_model);
    m_table->setItemDelegate(new SpellRowDelegate(this));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionsClickable(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < SpellListRows::kColumnCount; ++c)
        m_table->setColumnWidth(c, SpellListRows::Widths()[size_t(c)]);
    {
        // The selected row is painted black whether or not the table has the focus.
        QPalette p = m_table->palette();
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        m_table->setPalette(p);
    }

    // The cells show no focus mark (see SpellRowDelegate): the style's focus
    // frame around the table shows while the table has the keyboard focus.
    auto* focusFrame = new QFocusFrame(this);
    focusFrame->setObjectName(QStringLiteral("SpellListTableFocus"));
    connect(qApp, &QApplication::focusChanged, focusFrame, [table = m_table, focusFrame](QWidget*, QWidget* now) {
        focusFrame->setWidget(now == table ? table : nullptr);
    });

    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Scroll areas report the point in their viewport's coordinates.
        ShowContextMenu(pos, m_table->viewport()->mapToGlobal(pos));
    });
    QHeaderView* header = m_table->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) {
        // The heading shares the table's horizontal coordinates.
        ShowContextMenu(QPoint(pos.x(), -1), header->viewport()->mapToGlobal(pos));
    });

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SpellListTable_Change(); });
    connect(m_classPopup, &QComboBox::currentIndexChanged, this, [this] { ClassPopup_Change(); });
    connect(m_refreshBtn, &QPushButton::clicked, this, [this] { RefreshBtn_Action(); });
    connect(m_infoBtn, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void SpellListWdw::Event_Open()
{
    m_infoWdw = new InfoWindow;
    FillClassPopup();

    // Left of the filter window, which takes the right edge of the screen.
    const QRect area = ScreenGeometry::availableArea();
    const int width = qMax(area.width() - 812, kDesignSize.width());
    setGeometry(area.left() + 6, area.top() + 24, width, area.height() - 24);
}

void SpellListWdw::FillClassPopup()
{
    const bool hadChoice = m_classPopup->currentIndex() >= 0;
    {
        const QSignalBlocker blocker(m_classPopup);
        m_classPopup->clear();
        QStringList classes;
        SpellListModule::GetCharClasses(classes);
        m_classPopup->addItem(QStringLiteral("None"));
        for (const QString& shortForm : std::as_const(classes)) {
            const QString longForm = SpellListModule::LongFormForClassName(shortForm);
            // A record may name a class without text; it makes no row.
            if (!longForm.trimmed().isEmpty())
                m_classPopup->addItem(longForm);
        }
        m_classPopup->setCurrentIndex(-1);
    }
    if (hadChoice)
        ClassPopup_Change();
}

void SpellListWdw::Reload()
{
    const bool hadSelection = m_table->selectionModel()->hasSelection();
    // The list is emptied; its rows are written over by the new ones.
    SpellListRows::Rows rows = m_model->TakeRows();

    App* app = App::Get();
    DebugWdw* debug = app ? app->debug : nullptr;
    if (debug)
        debug->ClearTrace();

    SpellListRows::Request request;
    const int chosen = m_classPopup->currentIndex();
    if (chosen > 0)
        request.classShortForm = SpellListModule::ShortFormForClassName(m_classPopup->currentText());
    request.nameString = m_nameEdit->text();
    if (m_useFilterCheck->isChecked() && app && app->fw) {
        const FilterWdw* fw = app->fw;
        request.windowFilter = [fw](const std::shared_ptr<ClassSpell>& spell) { return fw->PassesFilters(spell); };
    }
    request.descAsFlags = showDescAsFlags;

    // The trace reaches the debug window at every 20th name.
    SpellListRows::Build(
        request,
        [debug](const QString& chunk) {
            if (debug)
                debug->AppendTrace(chunk);
        },
        rows);

    m_model->SetRows(std::move(rows));
    if (hadSelection)
        SpellListTable_Change();
    m_countLabel->setText(QString::number(m_model->rowCount()));
}

void SpellListWdw::RepaintRows()
{
    m_table->viewport()->update();
}

void SpellListWdw::ReloadDesc()
{
    const bool flags = showDescAsFlags;
    m_model->SetColumn(SpellListRows::kDescriptors, [flags](const SpellListRows::Row& row) {
        const auto spell = SpellListModule::GetSpell(row[SpellListRows::kName]);
        return spell ? SpellListRows::DescriptorsCell(*spell, flags) : QString();
    });
}

void SpellListWdw::ShowContextMenu(const QPoint& viewportPos, const QPoint& globalPos)
{
    QMenu menu(this);
    if (!SpellListTable_ConstructContextualMenu(&menu, viewportPos.x(), viewportPos.y()))
        return;
    if (QAction* chosen = menu.exec(globalPos))
        SpellListTable_ContextualMenuAction(chosen);
}

bool SpellListWdw::SpellListTable_ConstructContextualMenu(QMenu* base, int x, int y)
{
    Q_UNUSED(y); // only the column counts, on the heading or on any row
    const int column = m_table->columnAt(x);
    if (column < 0)
        return false;
    const QString heading = m_model->headerData(column, Qt::Horizontal).toString();
    if (heading.compare(QLatin1String("descriptors"), Qt::CaseInsensitive) != 0)
        return false;
    base->addAction(showDescAsFlags ? QStringLiteral("Show descriptor strings")
                                    : QStringLiteral("Show descriptor flags"));
    return true;
}

bool SpellListWdw::SpellListTable_ContextualMenuAction(QAction* item)
{
    if (!item || !item->text().startsWith(QLatin1String("show desc"), Qt::CaseInsensitive))
        return false;
    showDescAsFlags = !showDescAsFlags;
    ReloadDesc();
    return true;
}

bool SpellListWdw::SpellListTable_CellBackgroundPaint(QPainter& g, const QRect& cell, int row, int column)
{
    Q_UNUSED(column); // every cell of a row gets the same colour
    if (row < 0 || row >= m_model->rowCount())
        return false;
    const bool selected = m_table->selectionModel()->isRowSelected(row, QModelIndex());
    const QColor colour = selected ? QColor(Qt::black)
                                   : SpellListModule::ColourForSchool(
                                         m_model->Rows()[size_t(row)][SpellListRows::kSchool]);
    g.fillRect(cell, colour);
    return true;
}

void SpellListWdw::SpellListTable_Change()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        m_infoWdw->SetSpell(nullptr);
        return;
    }
    const int row = selected.first().row();
    m_infoWdw->SetSpell(SpellListModule::GetSpell(m_model->Rows()[size_t(row)][SpellListRows::kName]));
}

void SpellListWdw::ClassPopup_Change()
{
    // The filter window comes after this window at start-up; until it exists
    // there is no one to tell.
    App* app = App::Get();
    if (app && app->fw)
        app->fw->CurrentClass(m_classPopup->currentText());
}

void SpellListWdw::RefreshBtn_Action()
{
    Reload();
}

void SpellListWdw::PushButton1_Action()
{
    WindowHelpers::ShowWindow(m_infoWdw);
}

bool SpellListWdw::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    emit quitRequested();
    return true;
}
