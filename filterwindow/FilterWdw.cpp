/*
 * Builds the filter window from tables and keeps its twelve spell filters in step with its
 * controls. kBoxes, kArrays and kMembers describe every group box and button; CreateControls makes
 * each member in table order, building its group box on first need, then links one focus chain
 * through them all. Every option's handler writes straight into its field's filter, whether or not
 * the field is on. Pressing a field toggle down empties that filter, refills it from the boxes
 * through SettingsFor and adds it to activeFilters under its caption; raising the toggle takes it
 * out again. PassesFilters asks each filter in activeFilters in turn.
 */
#include "filterwindow/FilterWdw.h"

#include "filters/FieldSettings.h"
#include "filterwindow/OptionStyle.h"
#include "platform/DialogService.h"
#include "platform/ScreenGeometry.h"
#include "spellmodel/SpellListModule.h"

#include <QButtonGroup>
#include <QGroupBox>

#include <algorithm>
#include <functional>
#include <variant>

namespace {

using Box = FilterWdw::Box;
using Array = FilterWdw::Array;

// Shown by FieldBevel_Action when the level filter's className is empty or "none" at the moment
// the Level toggle goes down.
const QString kClassRequired
    = QStringLiteral("A class is required to be selected (spell list window) for this filter to work");

// Option captions are set 10 pixels high; group boxes and toggles keep the
// default font.
constexpr int kOptionPixelSize = 10;
// The heights of every option box and of every field toggle; kMembers gives only left, top and
// width, and MakeMember adds the height by kind.
constexpr int kOptionHeight = 16;
constexpr int kToggleHeight = 22;

// The group boxes. Rectangles count from the window's top left, also for
// the sub-school groups inside SchoolBox; tab is the position among the
// controls of the same parent. A sub-school group is enabled and disabled
// by the school check box of index enabledBy.
struct BoxDef
{
    Box box;
    const char* name;
    const char* caption;
    // The box that holds this one; rect stays in window coordinates even for a sub-school group,
    // and InParent turns it into the parent's coordinates.
    Box parent;
    QRect rect;
    int tab;
    // -1 for the top-level boxes, which no school index matches, so schoolChk_Action never touches
    // them; the sub-school groups name a schoolChk index (1 Conjuration, 2 Divination, 8
    // Transmutation, 5 Illusion).
    int enabledBy = -1;
};

// Each box has one row; MakeBox builds a parent before its children whatever the row order, and
// ChainFocus orders boxes by tab, not by row.
const BoxDef kBoxes[] = {
    {Box::School, "SchoolBox", "School", Box::Window, QRect(20, 71, 366, 354), 18},
    {Box::Level, "LevelBox", "Level", Box::Window, QRect(392, 71, 228, 76), 9},
    {Box::Comp, "CompBox", "Components", Box::Window, QRect(629, 71, 150, 77), 10},
    {Box::CT, "CTBox", "Casting Time", Box::Window, QRect(391, 150, 236, 110), 11},
    {Box::Range, "RangeBox", "Range", Box::Window, QRect(391, 259, 265, 105), 12},
    {Box::Duration, "DurationBox", "Duration", Box::Window, QRect(392, 366, 307, 137), 19},
    {Box::Desc, "DescBox", "Descriptors", Box::Window, QRect(20, 426, 366, 162), 6},
    {Box::ST, "STBox", "SavingThrow", Box::Window, QRect(20, 600, 582, 109), 16},
    {Box::SR, "SRBox", "Spell Resistance", Box::Window, QRect(392, 511, 200, 77), 17},
    {Box::Target, "TargetBox", "Target", Box::Window, QRect(665, 150, 112, 47), 14},
    {Box::Effect, "EffectBox", "Effect", Box::Window, QRect(667, 199, 112, 47), 13},
    {Box::Area, "AreaBox", "Area", Box::Window, QRect(667, 250, 112, 47), 15},
    {Box::Cnj, "CnjBox", "Conjuration", Box::School, QRect(34, 191, 331, 77), 3, 1},
    {Box::Div, "DivBox", "Divination", Box::School, QRect(34, 280, 163, 47), 2, 2},
    {Box::Trans, "TransBox", "Transmutation", Box::School, QRect(202, 280, 163, 47), 1, 8},
    {Box::Ill, "IllBox", "Illusion", Box::School, QRect(34, 331, 331, 77), 0, 5},
};

const BoxDef& DefOf(Box box)
{
    // Precondition: box has a row here. Box::Window has none, which is why WindowOrigin and
    // MakeBox test for it before calling.
    return *std::find_if(std::begin(kBoxes), std::end(kBoxes), [box](const BoxDef& b) { return b.box == box; });
}

// The control arrays: the group box that holds the members (the window for
// the toggles) and the handler of every member, whose type says what kind
// of button the members are.
using CheckHandler = void (FilterWdw::*)(OptionCheck&);
using RadioHandler = void (FilterWdw::*)(OptionRadio&);
using ToggleHandler = void (FilterWdw::*)(FieldToggle&);

struct ArrayDef
{
    Array array;
    const char* name;
    Box box;
    // Which of the three pointer types is held decides the button MakeMember creates: OptionCheck,
    // OptionRadio or FieldToggle.
    std::variant<CheckHandler, RadioHandler, ToggleHandler> handler;
};

// Every member of an array goes into the group box named in its row; the FieldBevel toggles, with
// Box::Window, go straight onto the window.
const ArrayDef kArrays[] = {
    {Array::DescCheck, "DescCheck", Box::Desc, &FilterWdw::DescCheck_Action},
    {Array::levelChk, "levelChk", Box::Level, &FilterWdw::levelChk_Action},
    {Array::CompCheck, "CompCheck", Box::Comp, &FilterWdw::CompCheck_Action},
    {Array::CTCheck, "CTCheck", Box::CT, &FilterWdw::CTCheck_Action},
    {Array::rgeCheck, "rgeCheck", Box::Range, &FilterWdw::rgeCheck_Action},
    {Array::EffRadio, "EffRadio", Box::Effect, &FilterWdw::EffRadio_Action},
    {Array::TargetRadio, "TargetRadio", Box::Target, &FilterWdw::TargetRadio_Action},
    {Array::AreaRadio, "AreaRadio", Box::Area, &FilterWdw::AreaRadio_Action},
    {Array::STCheck, "STCheck", Box::ST, &FilterWdw::STCheck_Action},
    {Array::SRCheck, "SRCheck", Box::SR, &FilterWdw::SRCheck_Action},
    {Array::IllCheck, "IllCheck", Box::Ill, &FilterWdw::IllCheck_Action},
    {Array::TransRadio, "TransRadio", Box::Trans, &FilterWdw::TransRadio_Action},
    {Array::DivRadio, "DivRadio", Box::Div, &FilterWdw::DivRadio_Action},
    {Array::ConjCheck, "ConjCheck", Box::Cnj, &FilterWdw::ConjCheck_Action},
    {Array::schoolChk, "schoolChk", Box::School, &FilterWdw::schoolChk_Action},
    {Array::DurCheck, "DurCheck", Box::Duration, &FilterWdw::DurCheck_Action},
    {Array::FieldBevel, "FieldBevel", Box::Window, &FilterWdw::FieldBevel_Action},
};

const ArrayDef& DefOf(Array array)
{
    // No search: the enum value is used as the row index, which holds only while kArrays lists one
    // row per Array value, in the order of those values.
    return kArrays[size_t(array)];
}

// The members of every array, in the order the window builds them (a later
// control lies above an earlier one it overlaps). Left and top count from
// the window's top left; every option is 16 high, every toggle 22.
struct MemberDef
{
    Array array;
    int index;
    const char* caption;
    int left;
    int top;
    int width;
    int tab;
    bool hidden = false;
};

// Within each array the rows must run from index 0 upward without gaps, as MakeMember asserts.
// Every row flagged hidden sits at the end of its array, past its field's settingsCount, and is
// built but never shown or enabled.
const MemberDef kMembers[] = {
    {Array::DescCheck, 0, "Acid", 33, 450, 70, 0},
    {Array::DescCheck, 1, "Air", 33, 478, 70, 1},
    {Array::DescCheck, 2, "Chaotic", 33, 506, 70, 2},
    {Array::DescCheck, 3, "Cold", 33, 534, 70, 3},
    {Array::DescCheck, 4, "Darkness", 33, 562, 70, 4},
    {Array::DescCheck, 5, "Death", 115, 450, 70, 5},
    {Array::DescCheck, 6, "Earth", 115, 478, 70, 6},
    {Array::DescCheck, 7, "Electricity", 115, 506, 70, 7},
    {Array::DescCheck, 8, "Evil", 115, 534, 70, 8},
    {Array::DescCheck, 9, "Fear", 115, 562, 70, 9},
    {Array::DescCheck, 10, "Fire", 197, 450, 70, 10},
    {Array::DescCheck, 11, "Force", 197, 478, 70, 11},
    {Array::DescCheck, 12, "Good", 197, 506, 70, 12},
    {Array::DescCheck, 13, "Lang-Dep", 197, 534, 70, 13},
    {Array::DescCheck, 14, "Lawful", 197, 562, 70, 14},
    {Array::DescCheck, 15, "Light", 268, 450, 70, 15},
    {Array::DescCheck, 16, "Mind-Aff", 268, 478, 70, 17},
    {Array::DescCheck, 17, "Sonic", 268, 506, 70, 18},
    {Array::DescCheck, 18, "Water", 268, 534, 70, 16},

    {Array::levelChk, 0, "0", 400, 95, 34, 0},
    {Array::levelChk, 1, "1", 446, 95, 34, 1},
    {Array::levelChk, 2, "2", 492, 95, 34, 2},
    {Array::levelChk, 3, "3", 538, 95, 34, 4},
    {Array::levelChk, 4, "4", 584, 95, 34, 3},
    {Array::levelChk, 5, "5", 402, 123, 34, 5},
    {Array::levelChk, 6, "6", 446, 123, 34, 7},
    {Array::levelChk, 7, "7", 492, 122, 34, 8},
    {Array::levelChk, 8, "8", 538, 123, 34, 6},
    {Array::levelChk, 9, "9", 584, 123, 34, 9},

    {Array::CompCheck, 0, "V", 639, 95, 38, 4},
    {Array::CompCheck, 1, "S", 689, 93, 38, 0},
    {Array::CompCheck, 2, "M", 739, 93, 38, 1},
    {Array::CompCheck, 3, "F", 639, 123, 38, 2},
    {Array::CompCheck, 4, "DF", 689, 121, 38, 3},
    {Array::CompCheck, 5, "XP", 739, 119, 38, 5},

    {Array::CTCheck, 0, "Std Act", 399, 174, 64, 0},
    {Array::CTCheck, 1, "Swift", 477, 174, 64, 1},
    {Array::CTCheck, 2, "Immed", 561, 174, 64, 2},
    {Array::CTCheck, 3, "X Rds", 399, 202, 64, 4},
    {Array::CTCheck, 4, "X Mins", 477, 202, 64, 3},
    {Array::CTCheck, 5, "X Hrs", 563, 202, 64, 5},
    {Array::CTCheck, 6, "Other", 401, 230, 64, 7, true},
    {Array::CTCheck, 7, "Transmutation", 477, 230, 64, 8, true},
    {Array::CTCheck, 8, "Universal", 561, 230, 64, 6, true},

    {Array::rgeCheck, 0, "Personal", 404, 287, 75, 8},
    {Array::rgeCheck, 1, "Touch", 491, 287, 75, 0},
    {Array::rgeCheck, 2, "X feet", 578, 287, 75, 1},
    {Array::rgeCheck, 3, "Close", 404, 310, 75, 3},
    {Array::rgeCheck, 4, "Medium", 491, 310, 75, 2},
    {Array::rgeCheck, 5, "Long", 579, 310, 75, 4},
    {Array::rgeCheck, 6, "X miles", 404, 338, 75, 6},
    {Array::rgeCheck, 7, "Unlimited", 491, 338, 75, 7},
    {Array::rgeCheck, 8, "Other", 579, 338, 75, 5, true},

    {Array::EffRadio, 0, "Yes", 677, 222, 44, 0},
    {Array::EffRadio, 1, "No", 733, 222, 44, 1},
    {Array::TargetRadio, 0, "Yes", 675, 173, 44, 0},
    {Array::TargetRadio, 1, "No", 731, 173, 44, 1},
    {Array::AreaRadio, 0, "Yes", 677, 273, 44, 0},
    {Array::AreaRadio, 1, "No", 733, 273, 44, 1},

    {Array::STCheck, 0, "Fort Half", 34, 628, 90, 5},
    {Array::STCheck, 1, "Fort Neg", 136, 628, 90, 10},
    {Array::STCheck, 2, "Fort Partial", 232, 628, 90, 15},
    {Array::STCheck, 3, "Ref Half", 327, 628, 90, 6},
    {Array::STCheck, 4, "Ref Neg", 424, 628, 90, 11},
    {Array::STCheck, 5, "Ref Partial", 510, 628, 90, 17},
    {Array::STCheck, 6, "Will Disbelief", 34, 656, 90, 2},
    {Array::STCheck, 7, "Will Half", 140, 656, 90, 7},
    {Array::STCheck, 8, "Will Neg", 234, 656, 90, 12},
    {Array::STCheck, 9, "Will Partial", 327, 656, 90, 3},
    {Array::STCheck, 10, "See Text", 510, 656, 90, 4},
    {Array::STCheck, 11, "None/No", 34, 680, 90, 8},
    {Array::STCheck, 12, "Harmless", 140, 680, 90, 13},
    {Array::STCheck, 13, "Object", 234, 680, 90, 16},
    {Array::STCheck, 14, "Empty", 510, 680, 90, 0},
    {Array::STCheck, 15, "None", 424, 680, 55, 1, true},

    {Array::SRCheck, 0, "Yes", 404, 533, 38, 0},
    {Array::SRCheck, 1, "Empty", 452, 533, 70, 4},
    {Array::SRCheck, 2, "See Text", 520, 533, 70, 5},
    {Array::SRCheck, 3, "No", 404, 559, 38, 1},
    {Array::SRCheck, 4, "Object", 452, 561, 70, 3},
    {Array::SRCheck, 5, "Harmless", 520, 559, 70, 2},

    {Array::IllCheck, 0, "Figment", 44, 355, 90, 4},
    {Array::IllCheck, 1, "Glamer", 154, 355, 90, 0},
    {Array::IllCheck, 2, "Pattern", 256, 355, 90, 1},
    {Array::IllCheck, 3, "Phantasm", 44, 383, 90, 2},
    {Array::IllCheck, 4, "Shadow", 154, 383, 90, 3},

    {Array::TransRadio, 0, "All", 212, 303, 44, 0},
    {Array::TransRadio, 1, "Polymorph", 268, 303, 90, 1},

    {Array::DivRadio, 0, "All", 44, 303, 67, 0},
    {Array::DivRadio, 1, "Scrying", 123, 303, 67, 1},

    {Array::ConjCheck, 0, "Calling", 44, 215, 90, 4},
    {Array::ConjCheck, 1, "Creation", 154, 215, 90, 0},
    {Array::ConjCheck, 2, "Healing", 256, 215, 90, 1},
    {Array::ConjCheck, 3, "Summoning", 44, 243, 90, 2},
    {Array::ConjCheck, 4, "Teleportation", 154, 243, 90, 3},

    {Array::schoolChk, 0, "Abjuration", 34, 104, 90, 12},
    {Array::schoolChk, 1, "Conjuration", 136, 104, 90, 11},
    {Array::schoolChk, 2, "Divination", 240, 104, 90, 10},
    {Array::schoolChk, 3, "Evocation", 136, 132, 90, 8},
    {Array::schoolChk, 4, "Enchantment", 34, 132, 90, 9},
    {Array::schoolChk, 5, "Illusion", 240, 132, 90, 7},
    {Array::schoolChk, 6, "Universal", 240, 160, 90, 4},
    {Array::schoolChk, 7, "Necromancy", 34, 160, 90, 6},
    {Array::schoolChk, 8, "Transmutation", 136, 160, 90, 5},

    {Array::DurCheck, 0, "Rounds", 405, 390, 90, 0},
    {Array::DurCheck, 1, "Minutes", 501, 390, 90, 5},
    {Array::DurCheck, 2, "Hours", 603, 390, 90, 9},
    {Array::DurCheck, 3, "Days", 405, 418, 90, 13},
    {Array::DurCheck, 4, "Months+", 501, 418, 90, 6},
    {Array::DurCheck, 5, "Concentration", 603, 418, 90, 10},
    {Array::DurCheck, 6, "Instantaneous", 405, 446, 90, 2},
    {Array::DurCheck, 7, "Permanent", 501, 446, 90, 7},
    {Array::DurCheck, 8, "See Text", 603, 446, 90, 8},
    {Array::DurCheck, 9, "Other", 405, 474, 90, 12, true},

    {Array::FieldBevel, 0, "School", 20, 14, 60, 20},
    {Array::FieldBevel, 1, "Level", 92, 14, 60, 21},
    {Array::FieldBevel, 2, "Components", 384, 14, 91, 22},
    {Array::FieldBevel, 3, "CT", 164, 14, 60, 23},
    {Array::FieldBevel, 4, "Range", 240, 14, 60, 24},
    {Array::FieldBevel, 5, "Duration", 312, 14, 60, 25},
    {Array::FieldBevel, 6, "Descriptors", 384, 48, 91, 26},
    {Array::FieldBevel, 7, "ST", 20, 48, 60, 27},
    {Array::FieldBevel, 8, "SR", 92, 48, 60, 28},
    {Array::FieldBevel, 9, "Target", 162, 48, 60, 29},
    {Array::FieldBevel, 10, "Effect", 240, 48, 60, 30},
    {Array::FieldBevel, 11, "Area", 312, 48, 60, 31},
};

// The top left of a box in window coordinates (the window's own is 0, 0).
QPoint WindowOrigin(Box box)
{
    // A sub-school group's rect is already in window coordinates, so its topLeft is the origin its
    // own members subtract.
    return box == Box::Window ? QPoint(0, 0) : DefOf(box).rect.topLeft();
}

// The rectangle of a control given in window coordinates, relative to the
// box that holds it.
QRect InParent(const QRect& windowRect, Box parent)
{
    // Example: CnjBox at (34, 191) inside SchoolBox at (20, 71) lands at (14, 120); the "Calling"
    // box at (44, 215) inside CnjBox lands at (10, 24).
    return windowRect.translated(-WindowOrigin(parent));
}

void UseOptionFont(QWidget* option)
{
    QFont font = option->font();
    // Only the size changes; family and weight stay as the widget had them.
    font.setPixelSize(kOptionPixelSize);
    option->setFont(font);
}

// Sets or clears bit i of bits.
template <class Bits>
void SetBit(Bits& bits, int i, bool on)
{
    // Each step casts back to Bits because shifts and ~ promote small types to int; i must stay
    // below the bit width of Bits. Example: i 3 gives bit 8; on with bits 1 makes 9, off makes 1
    // again.
    const Bits bit = Bits(Bits(1) << i);
    bits = on ? Bits(bits | bit) : Bits(bits & Bits(~bit));
}

} // namespace

// The twelve fields, in the order of their toggles: the toggle caption, the
// group box the toggle enables, the array of option boxes whose first
// settingsCount members the filter is refilled from when the field is
// switched on (members past them are hidden and count for nothing), and the
// field's filter.
struct FilterWdw::FieldDef
{
    const char* caption;
    Box box;
    Array options;
    // Target, Effect and Area have 0: their radio choice is written into the filter itself, so
    // SyncFilter gets empty settings. A count below an array's size leaves out its hidden members,
    // e.g. CT uses 6 of its 9 boxes.
    int settingsCount;
    // Each row's captureless lambda converts to this pointer and picks the matching member filter
    // of the window it is given.
    SLFilter& (*filter)(FilterWdw&);
};

// The rows follow toggle indices 0 to 11, but FieldBevel_Action finds its row by caption, so each
// caption must match its toggle's text, case aside.
const FilterWdw::FieldDef FilterWdw::kFields[] = {
    {"School", Box::School, Array::schoolChk, 9, [](FilterWdw& w) -> SLFilter& { return w.schoolFilter; }},
    {"Level", Box::Level, Array::levelChk, 10, [](FilterWdw& w) -> SLFilter& { return w.lvlFilter; }},
    {"Components", Box::Comp, Array::CompCheck, 6, [](FilterWdw& w) -> SLFilter& { return w.compFilter; }},
    {"CT", Box::CT, Array::CTCheck, 6, [](FilterWdw& w) -> SLFilter& { return w.ctFilter; }},
    {"Range", Box::Range, Array::rgeCheck, 8, [](FilterWdw& w) -> SLFilter& { return w.rgeFilter; }},
    {"Duration", Box::Duration, Array::DurCheck, 9, [](FilterWdw& w) -> SLFilter& { return w.durFilter; }},
    {"Descriptors", Box::Desc, Array::DescCheck, 19, [](FilterWdw& w) -> SLFilter& { return w.descFilter; }},
    {"ST", Box::ST, Array::STCheck, 15, [](FilterWdw& w) -> SLFilter& { return w.stFilter; }},
    {"SR", Box::SR, Array::SRCheck, 6, [](FilterWdw& w) -> SLFilter& { return w.srFilter; }},
    {"Target", Box::Target, Array::TargetRadio, 0, [](FilterWdw& w) -> SLFilter& { return w.targetFilter; }},
    {"Effect", Box::Effect, Array::EffRadio, 0, [](FilterWdw& w) -> SLFilter& { return w.effFilter; }},
    {"Area", Box::Area, Array::AreaRadio, 0, [](FilterWdw& w) -> SLFilter& { return w.areaFilter; }},
};

FilterWdw::FilterWdw(QWidget* parent)
    : AppWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("FilterWdw"));
    setWindowTitle(QStringLiteral("Filter"));
    setFixedSize(kWidth, kHeight);
    // One style object serves every visible option; QWidget::setStyle does not take ownership, so
    // parenting it to the window keeps it alive as long as the buttons.
    m_optionStyle = new OptionStyle;
    m_optionStyle->setParent(this);
    // Controls come before Event_Open so the window is complete when placed and shown; every group
    // box starts disabled until its toggle or school box enables it.
    CreateControls();
    Event_Open();
    show();
}

FilterWdw::~FilterWdw() = default;

void FilterWdw::Event_Open()
{
    // No field is switched on yet: the filters stand as created, empty.
    activeFilters.clear();
    // At the right edge of the main screen's available area, below its top.
    const QRect area = ScreenGeometry::availableArea();
    // Example: an area from x 0 that is 1920 wide and a window 800 wide give a left edge of 1114,
    // leaving 6 pixels to the area's right edge.
    setGeometry(area.left() + area.width() - width() - 6, area.top() + 24, width(), height());
}

// ---- Building the controls --------------------------------------------------

void FilterWdw::CreateControls()
{
    // Each member builds its group box, and that box's parent, on first need; a box that no array
    // named would never be built.
    for (int i = 0; i < int(std::size(kMembers)); ++i)
        MakeMember(i);
    // Must follow the loop: ChainFocus fetches every member through Member, which gives nullptr
    // for one not yet made.
    ChainFocus();
}

QGroupBox* FilterWdw::MakeBox(Box box)
{
    if (box == Box::Window)
        return nullptr;
    // A reference into m_boxes, so the assignment below also caches the box for later calls.
    QGroupBox*& made = m_boxes[size_t(box)];
    if (made)
        return made;
    // A parent is built before what it holds.
    const BoxDef& def = DefOf(box);
    // Recursion ends within two steps: sub-school groups sit in SchoolBox, which sits on the
    // window.
    QWidget* parent = MakeBox(def.parent);
    made = new QGroupBox(QString::fromUtf8(def.caption), parent ? parent : this);
    made->setObjectName(QString::fromLatin1(def.name));
    made->setGeometry(InParent(def.rect, def.parent));
    // Qt keeps an explicitly disabled child disabled when its parent is enabled, so a sub-school
    // group stays off after its field toggle goes down until schoolChk_Action enables it.
    made->setEnabled(false);
    return made;
}

void FilterWdw::MakeMember(int defIndex)
{
    const MemberDef& def = kMembers[defIndex];
    const ArrayDef& array = DefOf(def.array);
    QWidget* parent = MakeBox(array.box);
    if (!parent)
        parent = this;

    QAbstractButton* button = nullptr;
    int height = kOptionHeight;
    if (const auto* handler = std::get_if<CheckHandler>(&array.handler)) {
        auto* box = new OptionCheck(def.index, parent);
        // Runs the handler on every tick and untick; h is the member-function pointer copied out
        // of the variant.
        connect(box, &QCheckBox::toggled, this, [this, box, h = *handler] { (this->*h)(*box); });
        button = box;
    } else if (const auto* handler = std::get_if<RadioHandler>(&array.handler)) {
        auto* radio = new OptionRadio(def.index, parent);
        // Each pair is exclusive on its own, whatever else shares its parent.
        QButtonGroup*& group = m_radioGroups[size_t(def.array)];
        if (!group) {
            group = new QButtonGroup(this);
            group->setExclusive(true);
        }
        group->addButton(radio, def.index);
        connect(radio, &QRadioButton::toggled, this, [this, radio, h = *handler](bool chosen) {
            // An exclusive switch emits toggled for both buttons; acting only on the newly chosen
            // one calls the handler once per switch, with the button that is now on.
            if (chosen)
                (this->*h)(*radio);
        });
        button = radio;
    } else {
        auto* toggle = new FieldToggle(def.index, parent);
        // Checkable, so a press holds the field on until pressed again; NoFocus keeps the toggles
        // from taking focus in ChainFocus.
        toggle->setCheckable(true);
        toggle->setAutoDefault(false);
        toggle->setFocusPolicy(Qt::NoFocus);
        QPalette palette = toggle->palette();
        palette.setColor(QPalette::ButtonText, Qt::black);
        toggle->setPalette(palette);
        const ToggleHandler h = std::get<ToggleHandler>(array.handler);
        connect(toggle, &QPushButton::toggled, this, [this, toggle, h] { (this->*h)(*toggle); });
        button = toggle;
        height = kToggleHeight;
    }
    if (!std::holds_alternative<ToggleHandler>(array.handler))
        UseOptionFont(button);

    // Object names join the array name and index, e.g. "schoolChk8" for Transmutation.
    button->setObjectName(QString::fromLatin1(array.name) + QString::number(def.index));
    button->setText(QString::fromUtf8(def.caption));
    button->setGeometry(InParent(QRect(def.left, def.top, def.width, height), array.box));
    // Hidden options keep the plain style and font, since they are never seen.
    if (!std::holds_alternative<ToggleHandler>(array.handler) && !def.hidden) {
        // Each caption shows whole in the option's place.
        button->setStyle(m_optionStyle);
        button->setFont(
            OptionStyle::FittingFont(button->font(), button->text(), OptionStyle::CaptionRoom(*button), *button));
    }
    if (def.hidden) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    QList<QAbstractButton*>& members = m_members[size_t(def.array)];
    // Position in m_members must equal Index(), so that Member(array, i) finds the i-th member;
    // this holds only while kMembers lists each array from 0 without gaps.
    Q_ASSERT(members.size() == def.index);
    members.append(button);
}

// One focus chain through the whole window: within each parent (the window
// or a box) the controls go in ascending tab position, and a box's own
// controls take the box's place.
void FilterWdw::ChainFocus()
{
    struct Stop
    {
        int tab;
        QWidget* control; // a member, or nullptr for a box
        Box box;
    };
    // Gathers one parent's boxes first, then its members, each with its tab; stable_sort keeps
    // that order among equal tabs.
    const auto stopsIn = [this](Box parent) {
        QList<Stop> stops;
        for (const BoxDef& b : kBoxes) {
            if (b.parent == parent)
                stops.append({b.tab, nullptr, b.box});
        }
        for (const MemberDef& m : kMembers) {
            if (DefOf(m.array).box == parent)
                stops.append({m.tab, Member(m.array, m.index), parent});
        }
        // Example: in SchoolBox the sub-school groups have tabs 0 to 3 and the school boxes 4 to
        // 12, so the members of IllBox, TransBox, DivBox and CnjBox come before the schools; on
        // the window DescBox (6) leads and the toggles (20 to 31) come last.
        std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.tab < b.tab; });
        return stops;
    };

    QList<QWidget*> chain;
    // std::function lets the lambda call itself for each nested box, whose members then take the
    // box's place in the chain.
    const std::function<void(Box)> walk = [&](Box parent) {
        for (const Stop& stop : stopsIn(parent)) {
            if (stop.control)
                chain.append(stop.control);
            else
                walk(stop.box);
        }
    };
    walk(Box::Window);
    // Each focusable control is placed after the one before it; a toggle is never linked in as the
    // second of a pair.
    for (int i = 1; i < chain.size(); ++i) {
        // The toggles never take the focus.
        if (chain.at(i)->focusPolicy() != Qt::NoFocus)
            setTabOrder(chain.at(i - 1), chain.at(i));
    }
}

// ---- Control accessors ------------------------------------------------------

QAbstractButton* FilterWdw::Member(Array array, int index) const
{
    // QList::value gives nullptr for an index out of range instead of failing.
    return m_members[size_t(array)].value(index, nullptr);
}

OptionCheck* FilterWdw::Check(Array array, int index) const
{
    // The cast is unchecked: callers must name an array whose members are check boxes, as Radio
    // must name a radio array.
    return static_cast<OptionCheck*>(Member(array, index));
}

OptionRadio* FilterWdw::Radio(Array array, int index) const
{
    return static_cast<OptionRadio*>(Member(array, index));
}

FieldToggle* FilterWdw::FieldBevel(int index) const
{
    return static_cast<FieldToggle*>(Member(Array::FieldBevel, index));
}

// ---- Asking -----------------------------------------------------------------

bool FilterWdw::PassesFilters(const std::shared_ptr<ClassSpell>& spell) const
{
    // A null record never passes; otherwise, with activeFilters empty, every record passes.
    if (!spell)
        return false;
    for (const auto& entry : activeFilters) {
        // Stops at the first filter that rejects, so later filters are not asked.
        if (!entry.value->PassesFilter(spell))
            return false;
    }
    return true;
}

QString FilterWdw::CurrentClass() const
{
    return lvlFilter.className;
}

void FilterWdw::CurrentClass(const QString& className)
{
    // Stores the short form, so the getter returns that and not the name passed in; the level
    // filter tests against this value.
    lvlFilter.className = SpellListModule::ShortFormForClassName(className);
}

const SLFilter* FilterWdw::FieldFilter(const QString& caption) const
{
    const FieldDef* field = FieldFor(caption);
    // FieldDef::filter takes a non-const window, hence the const_cast; the filter is handed back
    // only as const. nullptr for a caption that names no field.
    return field ? &field->filter(const_cast<FilterWdw&>(*this)) : nullptr;
}

bool FilterWdw::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}

// ---- Field switching --------------------------------------------------------

const FilterWdw::FieldDef* FilterWdw::FieldFor(const QString& caption)
{
    for (const FieldDef& field : kFields) {
        // Case-insensitive, so "st" finds the "ST" row; the first match wins.
        if (caption.compare(QLatin1String(field.caption), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

int FilterWdw::SettingsCount(Array array)
{
    for (const FieldDef& field : kFields) {
        // Example: STCheck gives 15, so TickBit ignores its hidden box 15; arrays that no field
        // names as options, such as the sub-school arrays or FieldBevel, give 0.
        if (field.options == array)
            return field.settingsCount;
    }
    return 0;
}

QStringList FilterWdw::CheckedCaptions(Array array) const
{
    QStringList captions;
    // Captions come in index order, the order of kMembers.
    for (const QAbstractButton* box : m_members[size_t(array)]) {
        if (box->isChecked())
            captions.append(box->text());
    }
    return captions;
}

FieldSettings FilterWdw::SettingsFor(const FieldDef& field) const
{
    FieldSettings settings;
    // The first settingsCount boxes are appended in index order with their state and caption; for
    // School these become keys 0 to 8.
    for (int i = 0; i < field.settingsCount; ++i) {
        const QAbstractButton* box = Member(field.options, i);
        settings.AppendCheck(box->isChecked(), box->text());
    }
    if (field.box == Box::School) {
        // The sub-school choices count whether or not their school is ticked.
        const QStringList conjuration = CheckedCaptions(Array::ConjCheck);
        // An empty list is left out, so the key is absent rather than empty.
        if (!conjuration.isEmpty())
            settings.SetList(FieldSettings::ConjurationKey, conjuration);
        const QStringList illusion = CheckedCaptions(Array::IllCheck);
        if (!illusion.isEmpty())
            settings.SetList(FieldSettings::IllusionKey, illusion);
        // Index 1 of each pair is the narrowing choice; with "All" or neither button chosen the
        // mark is left off, and no button is chosen until the user picks one.
        if (DivRadio(1)->isChecked())
            settings.SetMark(FieldSettings::ScryingKey);
        if (TransRadio(1)->isChecked())
            settings.SetMark(FieldSettings::PolymorphKey);
    }
    return settings;
}

void FilterWdw::FieldBevel_Action(FieldToggle& toggle)
{
    const QString caption = toggle.text();
    // The toggle's text, not its index, picks the field.
    const FieldDef* field = FieldFor(caption);
    if (!field)
        return;
    SLFilter& filter = field->filter(*this);
    const bool on = toggle.isChecked();
    if (on) {
        // The level field tests the class chosen in the main list; without
        // one it lets nothing through. It is switched on all the same.
        if (&filter == &lvlFilter
            && (lvlFilter.className.isEmpty()
                || lvlFilter.className.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0))
            Dialogs().showMessage(kClassRequired);
        // Zero must come first because SyncFilter only adds, as with the school filter's
        // sub-school sets. The filter then mirrors the controls as they stand, including choices
        // made while the field was off.
        filter.Zero();
        filter.SyncFilter(SettingsFor(*field));
        // Keyed by the toggle's caption, the same key the else branch removes.
        activeFilters.insert(caption, &filter);
    } else {
        activeFilters.remove(caption);
    }
    // Enabling SchoolBox leaves each sub-school group as schoolChk_Action last set it.
    GroupBox(field->box)->setEnabled(on);
}

// ---- Option handlers ----------------------------------------------------------

template <class Bits>
void FilterWdw::TickBit(Bits& bits, const OptionCheck& box, Array array)
{
    // A hidden box past the field's settings stands for no option.
    if (box.Index() < SettingsCount(array))
        SetBit(bits, box.Index(), box.isChecked());
}

namespace {

// A keyword box sets the filter's flag that its index stands for; a hidden
// box stands for none.
void SetFlag(bool* flag, const OptionCheck& box)
{
    if (flag)
        *flag = box.isChecked();
}

// A sub-school box adds or removes its caption as a key of the set.
void TickKey(CaseDict<bool>& set, const OptionCheck& box)
{
    // The dictionary ignores case and every value is true, so presence alone marks a sub-school as
    // accepted.
    if (box.isChecked())
        set.insert(box.text(), true);
    else
        set.remove(box.text());
}

// The second button of a pair ("No", "Polymorph", "Scrying") sets the flag,
// the first clears it.
void SetByRadio(bool& flag, const OptionRadio& radio)
{
    // Example: TargetRadio "No" (index 1) sets target true, so only records without a Target line
    // pass.
    flag = radio.Index() > 0;
}

} // namespace

void FilterWdw::schoolChk_Action(OptionCheck& box)
{
    // Example: ticking "Transmutation" (index 8) adds it to schools and enables TransBox;
    // unticking removes it and disables TransBox but keeps its radio choice, which SettingsFor
    // still reads.
    const bool ticked = box.isChecked();
    if (ticked)
        schoolFilter.AddSchool(box.text());
    else
        schoolFilter.RemoveSchool(box.text());
    for (const BoxDef& group : kBoxes) {
        if (group.enabledBy == box.Index())
            GroupBox(group.box)->setEnabled(ticked);
    }
}

void FilterWdw::ConjCheck_Action(OptionCheck& box)
{
    // Writes to the school filter whether or not the School field is on; the next switch-on
    // rebuilds the sets from the boxes anyway.
    TickKey(schoolFilter.cnjSet, box);
}

void FilterWdw::IllCheck_Action(OptionCheck& box)
{
    TickKey(schoolFilter.illusionSet, box);
}

void FilterWdw::TransRadio_Action(OptionRadio& radio)
{
    // polyFlag is true only while "Polymorph" is chosen; choosing "All" clears it.
    SetByRadio(schoolFilter.polyFlag, radio);
}

void FilterWdw::DivRadio_Action(OptionRadio& radio)
{
    // scryFlag is true only while "Scrying" is chosen; choosing "All" clears it.
    SetByRadio(schoolFilter.scryFlag, radio);
}

void FilterWdw::DescCheck_Action(OptionCheck& box)
{
    // Descriptors go by caption, not by index, into the filter through AddDesc and RemoveDesc.
    if (box.isChecked())
        descFilter.AddDesc(box.text());
    else
        descFilter.RemoveDesc(box.text());
}

void FilterWdw::levelChk_Action(OptionCheck& box)
{
    // Level, component and saving-throw boxes map their index straight to a bit; the other check
    // fields go through FlagForKey or a caption.
    TickBit(lvlFilter.levelFlag, box, Array::levelChk);
}

void FilterWdw::CompCheck_Action(OptionCheck& box)
{
    TickBit(compFilter.compFlags, box, Array::CompCheck);
}

void FilterWdw::STCheck_Action(OptionCheck& box)
{
    TickBit(stFilter.STFlags, box, Array::STCheck);
}

void FilterWdw::TargetRadio_Action(OptionRadio& radio)
{
    SetByRadio(targetFilter.target, radio);
}

void FilterWdw::EffRadio_Action(OptionRadio& radio)
{
    SetByRadio(effFilter.effect, radio);
}

void FilterWdw::AreaRadio_Action(OptionRadio& radio)
{
    SetByRadio(areaFilter.area, radio);
}

void FilterWdw::CTCheck_Action(OptionCheck& box)
{
    // FlagForKey maps the box index to one of the filter's flags; the index goes as it is, hidden
    // boxes included.
    SetFlag(ctFilter.FlagForKey(box.Index()), box);
}

void FilterWdw::rgeCheck_Action(OptionCheck& box)
{
    SetFlag(rgeFilter.FlagForKey(box.Index()), box);
}

void FilterWdw::DurCheck_Action(OptionCheck& box)
{
    SetFlag(durFilter.FlagForKey(box.Index()), box);
}

void FilterWdw::SRCheck_Action(OptionCheck& box)
{
    SetFlag(srFilter.FlagForKey(box.Index()), box);
}
