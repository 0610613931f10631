/*
 * Builds the chooser's window: a table over a CCSpellTicks model, the Filter button and the class
 * pop-up, placed by AnchorLayout against the design size. The constructor creates the controls
 * before Event_Open fills them, so the model and pop-up exist when the names and classes arrive.
 * Filter reads the pop-up and the model's names, gets ticks from CCSpellFilter::FilterTicks
 * through lambdas over the filter window, and hands them back to the model in one call.
 */
#include "cardlayout/CCSpellSelect.h"

#include "cardlayout/CCSpellFilter.h"
#include "cardlayout/CCSpellTicks.h"
#include "filterwindow/FilterWdw.h"
#include "platform/AnchorLayout.h"
#include "spellmodel/SpellListModule.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace {

const QSize kDesignSize(CCSpellSelect::kWidth, CCSpellSelect::kHeight);

// Where each control stands; all keep their place when the window grows.
const QRect kSpellListRect(20, 14, 371, 483);
const QRect kApplyFilterRect(311, 509, 80, 20);
const QRect kClassPopRect(20, 508, 166, 20);
constexpr int kTickColumnWidth = 32;

// With a null fw every std::function stays empty, which FilterTicks takes as no class to save or
// set and every spell passing.
CCSpellFilter::FilterAccess AccessTo(FilterWdw* fw)
{
    CCSpellFilter::FilterAccess access;
    if (fw) {
        access.currentClass = [fw] { return fw->CurrentClass(); };
        access.setCurrentClass = [fw](const QString& cls) { fw->CurrentClass(cls); };
        access.passes = [fw](const std::shared_ptr<ClassSpell>& spell) { return fw->PassesFilters(spell); };
    }
    return access;
}

} // namespace

CCSpellSelect::CCSpellSelect(FilterWdw* fw, QWidget* parent)
    : AppWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_fw(fw)
    , m_ticks(new CCSpellTicks(this))
{
    setObjectName(QStringLiteral("CCSpellSelect"));
    setWindowTitle(QStringLiteral("CC Spell Select"));
    // The width is fixed at kWidth; only the height may change, from kMinimumHeight upward.
    setMinimumSize(kWidth, kMinimumHeight);
    setMaximumSize(kWidth, QWIDGETSIZE_MAX);
    CreateControls();
    // Resized after the controls are added, to the same size the layout was given as its design
    // size.
    resize(kDesignSize);
    Event_Open();
}

CCSpellSelect::~CCSpellSelect() = default;

void CCSpellSelect::CreateControls()
{
    auto* layout = new AnchorLayout(this, kDesignSize);

    // The list: no headings, no grid, one row selectable, the names taking
    // the width the tick column leaves.
    m_spellList = new QTableView(this);
    m_spellList->setObjectName(QStringLiteral("SpellList"));
    m_spellList->setModel(m_ticks);
    m_spellList->horizontalHeader()->hide();
    m_spellList->verticalHeader()->hide();
    m_spellList->horizontalHeader()->setSectionResizeMode(CCSpellTicks::kNameColumn, QHeaderView::Stretch);
    m_spellList->horizontalHeader()->setSectionResizeMode(CCSpellTicks::kTickColumn, QHeaderView::Fixed);
    m_spellList->setColumnWidth(CCSpellTicks::kTickColumn, kTickColumnWidth);
    m_spellList->setShowGrid(false);
    m_spellList->setWordWrap(false);
    m_spellList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_spellList->setSelectionMode(QAbstractItemView::SingleSelection);
    // No edit triggers: ticks change through the check state that the model's flags allow, not by
    // editing a cell.
    m_spellList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_spellList->setDragEnabled(false);
    m_spellList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_spellList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_spellList, kSpellListRect);

    m_applyFilterBtn = new QPushButton(QStringLiteral("Filter"), this);
    m_applyFilterBtn->setObjectName(QStringLiteral("ApplyFilterBtn"));
    // Not auto-default, so it does not become the default button when it takes the focus.
    m_applyFilterBtn->setAutoDefault(false);
    layout->addWidget(m_applyFilterBtn, kApplyFilterRect);

    m_classPop = new QComboBox(this);
    m_classPop->setObjectName(QStringLiteral("ClassPop"));
    layout->addWidget(m_classPop, kClassPopRect);

    setTabOrder(m_spellList, m_applyFilterBtn);
    setTabOrder(m_applyFilterBtn, m_classPop);

    connect(m_applyFilterBtn, &QPushButton::clicked, this, [this] { ApplyFilterBtn_Action(); });
}

void CCSpellSelect::Event_Open()
{
    QStringList names;
    SpellListModule::GetAllSpellNames(names);
    m_ticks->SetNames(std::move(names));

    QStringList classes;
    SpellListModule::GetCharClasses(classes);
    // Index 0 is always "None"; ApplyFilterBtn_Action reads any higher index as a chosen class.
    m_classPop->addItem(QStringLiteral("None"));
    for (const QString& shortForm : std::as_const(classes)) {
        const QString longForm = SpellListModule::LongFormForClassName(shortForm);
        // A record may name a class without text; it makes no entry.
        if (!longForm.trimmed().isEmpty())
            m_classPop->addItem(longForm);
    }
    m_classPop->setCurrentIndex(0);
}

void CCSpellSelect::ApplyFilterBtn_Action()
{
    // currentIndex is 0 for "None", so chosen > 0 means a class entry, whose long-form text
    // FilterTicks turns into a short form.
    const int chosen = m_classPop->currentIndex();
    // FilterTicks returns one tick per name of this model, so SetAllTicks accepts its length.
    m_ticks->SetAllTicks(
        CCSpellFilter::FilterTicks(m_ticks->Names(), m_classPop->currentText(), chosen > 0, AccessTo(m_fw)));
}

bool CCSpellSelect::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}

QStringList CCSpellSelect::FilteredSpells() const
{
    return m_ticks->TickedNames();
}
