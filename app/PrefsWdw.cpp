/*
 * Builds and runs the preferences window: nine colour swatches with school names on the Colours
 * tab, and the automatic-load list with Pick and Remove buttons on the Spells tab. The school
 * colours live in m_schoolColours, and the swatches paint from it through the handler the window
 * installs. StoreColour keeps that array and the spell model's colour table in step and signals
 * each change. The automatic-load paths live in m_autoLoadPaths, row for row with the list widget,
 * and only AppendAutoLoadPath and RemoveBtn_Action change them. LoadPrefs applies the lines read
 * from the file, and GetPrefArray turns the current state back into lines.
 */
#include "app/PrefsWdw.h"

#include "app/SchoolColourSwatch.h"
#include "platform/StdFileTypes.h"
#include "app/WindowHelpers.h"
#include "platform/DialogService.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/StringStuff.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Tab indices; they also index m_pageControls.
constexpr int kColoursPage = 0;
constexpr int kSpellsPage = 1;

// The frame drawn around every swatch.
const QColor kSwatchFrame(96, 96, 96);

// The swatch and the name of each school on the colour page, in school
// index order. Swatches stand at left 144 (32 x 32), names at left 32
// (100 x 20).
struct SchoolRow
{
    int swatchTop;
    int labelTop;
    const char* name;
};
constexpr SchoolRow kSchoolRows[PrefLines::kSchoolCount] = {
    {50, 56, "Abjuration"},   {88, 94, "Conjuration"},    {126, 132, "Divination"},
    {164, 170, "Enchantment"}, {202, 208, "Evocation"},   {238, 246, "Illusion"},
    {276, 282, "Necromancy"}, {314, 320, "Transmutation"}, {352, 358, "Universal"},
};

// Default colour of school i: 0, 31, 62 and so on up to 248 for i = 8, a ramp from black toward
// white.
QColor rampGrey(int i)
{
    return QColor(31 * i, 31 * i, 31 * i);
}

// A plain-text label in black.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    QLabel* label = WindowHelpers::NewLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

PrefsWdw::PrefsWdw(const CaseDict<QColor>* colours, QWidget* parent)
    : AppWindow(parent,
                Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // SetColours at the end of the constructor overwrites every entry.
    m_schoolColours.fill(QColor(0, 0, 0));

    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(800, 540);
    WindowHelpers::CentreOnScreen(this);

    // The controls must exist before SetColours, which calls update() on each swatch.
    _CreateControls0();
    SetColours(colours);
}

void PrefsWdw::_CreateControls0()
{
    m_prefsTab = new QTabWidget(this);
    m_prefsTab->setObjectName(QStringLiteral("PrefsTab"));
    m_prefsTab->setGeometry(20, 14, 760, 506);
    // The pages stay empty; switching tabs only changes which window-level controls are visible.
    m_prefsTab->addTab(new QWidget, QStringLiteral("Colours"));
    m_prefsTab->addTab(new QWidget, QStringLiteral("Spells"));
    m_prefsTab->setCurrentIndex(kColoursPage);

    // The page controls are children of the window, laid over the tab panel,
    // so that their positions are window coordinates whatever the style's
    // tab bar takes up.
    for (int i = 0; i < PrefLines::kSchoolCount; ++i) {
        const SchoolRow& row = kSchoolRows[i];

        auto* swatch = new SchoolColourSwatch(i, this);
        swatch->setObjectName(QStringLiteral("schoolColour%1").arg(i));
        swatch->setGeometry(144, row.swatchTop, 32, 32);
        // The handlers capture this; the swatches are children of the window, so Qt deletes them
        // with it.
        swatch->setPaintHandler([this](SchoolColourSwatch& s, QPainter& g) { schoolColour_Paint(s, g); });
        swatch->setMouseDownHandler(
            [this](SchoolColourSwatch& s, int x, int y) { return schoolColour_MouseDown(s, x, y); });
        m_swatches.append(swatch);

        QLabel* label = makeLabel(this, QStringLiteral("Label%1").arg(i + 1), QString::fromLatin1(row.name),
                                  QRect(32, row.labelTop, 100, 20));

        // Each control is registered with its page so that ShowPageControls can show or hide it.
        m_pageControls[kColoursPage] << swatch << label;
    }

    m_autoLoadList = new QListWidget(this);
    m_autoLoadList->setObjectName(QStringLiteral("AutoLoadList"));
    m_autoLoadList->setGeometry(36, 66, 458, 434);
    m_autoLoadList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_autoLoadList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_autoLoadList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_autoLoadList->setTextElideMode(Qt::ElideMiddle);
    m_autoLoadList->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Selection changes drive the Remove button's enabled state.
    connect(m_autoLoadList, &QListWidget::itemSelectionChanged, this, &PrefsWdw::AutoLoadList_Change);

    QLabel* label10 = makeLabel(this, QStringLiteral("Label10"),
                                QStringLiteral("Spell lists to auto load (all.txt is always loaded)."),
                                QRect(506, 66, 260, 33));
    label10->setWordWrap(true);

    // Neither button is the default or the cancel button.
    const auto makeButton = [this](const QString& name, const QString& text, int left, void (PrefsWdw::*action)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setGeometry(left, 480, 80, 20);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    m_pickBtn = makeButton(QStringLiteral("PickBtn"), QStringLiteral("Pick"), 506, &PrefsWdw::PickBtn_Action);
    m_removeBtn = makeButton(QStringLiteral("RemoveBtn"), QStringLiteral("Remove"), 598, &PrefsWdw::RemoveBtn_Action);
    // Stays disabled until a row is selected.
    m_removeBtn->setEnabled(false);

    setTabOrder(m_autoLoadList, m_pickBtn);
    setTabOrder(m_pickBtn, m_removeBtn);

    m_pageControls[kSpellsPage] << m_autoLoadList << label10 << m_pickBtn << m_removeBtn;
    connect(m_prefsTab, &QTabWidget::currentChanged, this, &PrefsWdw::ShowPageControls);
    // Called directly because the Colours tab is current already, and currentChanged does not fire
    // for it.
    ShowPageControls(m_prefsTab->currentIndex());
}

void PrefsWdw::ShowPageControls(int page)
{
    // raise() keeps the shown controls above the tab panel they lie over.
    for (int p = 0; p < 2; ++p) {
        for (QWidget* control : std::as_const(m_pageControls[p])) {
            control->setVisible(p == page);
            if (p == page)
                control->raise();
        }
    }
}

SchoolColourSwatch* PrefsWdw::schoolColour(int index) const
{
    // value() gives nullptr for an index outside the list instead of reading out of range.
    return m_swatches.value(index, nullptr);
}

// ---- Colours ----------------------------------------------------------------

void PrefsWdw::SetColours(const CaseDict<QColor>* colours)
{
    // The ramp goes in first, so schools after the first missing colour keep it. For example,
    // colours holding abjuration and conjuration but not divination leave schools 2 to 8 grey.
    for (int i = 0; i < PrefLines::kSchoolCount; ++i)
        m_schoolColours[size_t(i)] = rampGrey(i);
    if (colours) {
        for (int i = 0; i < PrefLines::kSchoolCount; ++i) {
            const QColor* c = colours->find(SpellListModule::SchoolForIndex(i));
            // Stops at the first missing or invalid colour; later schools are not looked at, even
            // when present.
            if (!c || !c->isValid())
                break;
            m_schoolColours[size_t(i)] = *c;
        }
    }
    for (SchoolColourSwatch* swatch : std::as_const(m_swatches))
        swatch->update();
}

void PrefsWdw::SetColour(const QString& school, const QColor& colour)
{
    const int k = SpellListModule::IndexForSchool(school);
    // A negative index means the name is no school; nothing changes then.
    if (k < 0)
        return;
    StoreColour(k, colour);
}

QColor PrefsWdw::ColourForSchool(const QString& school) const
{
    const int k = SpellListModule::IndexForSchool(school);
    if (k < 0)
        return QColor(255, 255, 255);
    return m_schoolColours[size_t(k)];
}

// Both colour stores take the colour: the window's and the spell model's.
void PrefsWdw::StoreColour(int schoolIndex, const QColor& colour)
{
    // schoolIndex must be 0..8: neither the array access nor the schoolColour(schoolIndex) pointer
    // is checked here.
    m_schoolColours[size_t(schoolIndex)] = colour;
    SpellListModule::SetColourForSchool(SpellListModule::SchoolForIndex(schoolIndex), colour);
    schoolColour(schoolIndex)->update();
    emit schoolColourChanged(schoolIndex);
}

void PrefsWdw::schoolColour_Paint(SchoolColourSwatch& swatch, QPainter& g)
{
    const QRect r = swatch.rect();
    // The fill comes from the window's array, looked up by the swatch's fixed index, so update()
    // after a change is enough to show it.
    g.fillRect(r, m_schoolColours[size_t(swatch.index())]);
    // A thin frame along the swatch's edge, so that a white or pale colour
    // still stands out from the tab behind it.
    g.setPen(QPen(kSwatchFrame, 0));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r.adjusted(0, 0, -1, -1));
}

bool PrefsWdw::schoolColour_MouseDown(SchoolColourSwatch& swatch, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    const int k = swatch.index();
    const std::optional<QColor> chosen
        = Dialogs().chooseColour(QStringLiteral("Select new colour"), m_schoolColours[size_t(k)]);
    // Nothing is stored when the dialog gives back no valid colour.
    if (chosen && chosen->isValid())
        StoreColour(k, QColor::fromRgb(chosen->rgb()));
    return false;
}

// ---- Automatic-load list ----------------------------------------------------

int PrefsWdw::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = AutoLoadList()->selectedItems();
    // With single selection there is at most one selected item; -1 means none.
    return selected.isEmpty() ? -1 : AutoLoadList()->row(selected.constFirst());
}

void PrefsWdw::AppendAutoLoadPath(const QString& path)
{
    // The path and the row are appended together, so row i always shows m_autoLoadPaths[i].
    m_autoLoadPaths.append(path);
    AutoLoadList()->addItem(path); // a list item shows its text as plain text
}

void PrefsWdw::AutoLoadList_Change()
{
    RemoveBtn()->setEnabled(SelectedRow() >= 0);
}

void PrefsWdw::PickBtn_Action()
{
    const std::optional<QFileInfo> file = Dialogs().chooseOpenFile(StdFileTypes::Text());
    if (!file)
        return;
    // The absolute form is the one stored, compared against the list and later written to the
    // file.
    const QString path = file->absoluteFilePath();
    // A path that is listed already, names no regular file, or could not be
    // written back on the one automatic-load line is refused.
    if (StringStuff::FindIndexOfString(m_autoLoadPaths, path) >= 0 || !PrefLines::IsAutoLoadFile(path)
        || !PrefLines::FitsAutoLoadLine(path)) {
        Dialogs().beep();
        return;
    }
    AppendAutoLoadPath(path);
}

void PrefsWdw::RemoveBtn_Action()
{
    // The row and the path at the same position go together, so the list
    // and the paths never disagree (two paths may differ only in case).
    const int row = SelectedRow();
    // row < 0 means nothing is selected; the upper bound keeps removeAt within the path list.
    if (row < 0 || row >= m_autoLoadPaths.size())
        return;
    delete AutoLoadList()->takeItem(row);
    m_autoLoadPaths.removeAt(row);
    // Clearing the selection and then calling AutoLoadList_Change directly disables Remove until
    // another row is picked.
    AutoLoadList()->clearSelection();
    AutoLoadList_Change();
}

QList<QFileInfo> PrefsWdw::GetAutoLoadItems() const
{
    // Filtered again at call time, so files deleted since they were listed are skipped.
    return PrefLines::AutoLoadFiles(m_autoLoadPaths);
}

// ---- Preference lines -------------------------------------------------------

QStringList PrefsWdw::GetPrefArray() const
{
    return PrefLines::PrefArray(m_schoolColours, m_autoLoadPaths);
}

void PrefsWdw::LoadPrefs(const CaseDict<QString>& prefs)
{
    // A school with no line keeps its current colour. A line that is present goes through
    // SetColour, so the spell model receives the colour too.
    for (int i = 0; i < PrefLines::kSchoolCount; ++i)
        ParseColLine(prefs, PrefLines::ColourKey(i).toLower(), SpellListModule::SchoolForIndex(i));

    // An entry whose files have all vanished still runs AutoLoads and emits the signal, with an
    // empty list.
    if (const QString* autoLoad = prefs.find(PrefLines::AutoLoadKey())) {
        ParseAutoLoad(*autoLoad);
        SpellListModule::AutoLoads();
        emit autoLoadsApplied();
    }
}

void PrefsWdw::ParseColLine(const CaseDict<QString>& prefs, const QString& key, const QString& school)
{
    if (const QString* value = prefs.find(key))
        SetColour(school, PrefLines::ColorFromLine(*value));
}

void PrefsWdw::ParseAutoLoad(const QString& value)
{
    // These pieces skip the duplicate check that Pick applies, so a path written twice in the file
    // is listed twice.
    for (const QString& path : PrefLines::AutoLoadPieces(value))
        AppendAutoLoadPath(path);
}

// ---- Window -----------------------------------------------------------------

bool PrefsWdw::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}
