/*
 * Builds the card layout designer window from the table kControls and puts twenty card fields on
 * its design canvas. The constructor runs CreateControls and then Event_Open. The template field
 * is made first at index 0, so the card fields take indices 1 to 20 in the order of kFields. A
 * press on a card field reaches SelectedCC, which makes that field the one every style control,
 * arrow key and canvas drag works on. Every change copies the field's data, alters the copy and
 * hands it back through CCField::SetData, which shows it at once. The check boxes show or hide
 * fields by key, and the free-text editor edits the text of the selected free-text field.
 */
#include "cardlayout/CCLayoutWdw.h"

#include "cardlayout/CCField.h"
#include "cardlayout/CCSpellSelect.h"
#include "cardlayout/CardCanvas.h"
#include "cardlayout/CardFont.h"
#include "cardlayout/CardGeometry.h"
#include "cardlayout/FreeText.h"
#include "cardlayout/FreeTextValidator.h"
#include "cardlayout/InstalledFonts.h"
#include "platform/ScreenGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

// The controls in the order they are made, which is also the tab order.
enum CCLayoutWdw::Control : int {
    // Each value indexes m_controls, and kControls lists its rows in this same order. Tab order is
    // built from the table's order as well.
    kCCCanvas,
    kAttrField0,
    kNameCheck,
    kSchoolCheck,
    kSubSchCheck,
    kDescCheck,
    kLevelCheck,
    kCompCheck,
    kCTCheck,
    kRgeCheck,
    kEffCheck,
    kTargetCheck,
    kAreaCheck,
    kDurationCheck,
    kSTCheck,
    kSRCheck,
    kXPCheck,
    kShortDescCheck,
    kFontSizePop,
    kLabel1,
    kLabel2,
    kFontPop,
    kBoldCheck,
    kUnderlineCheck,
    kItalicCheck,
    kPositionLabel,
    kSizeLabel,
    kSaveBtn,
    kLoadBtn,
    kPreviewBtn,
    kCCPreview,
    kPrintBtn,
    kSSelectBtn,
    kGenericCheck0,
    kGenericCheck1,
    kGenericCheck2,
    kGenericCheck3,
    kGenericField,
    kControlCount
};

namespace {

// Decides how CreateControls builds a table row and which signal, if any, it connects to the row's
// handler.
enum class Kind { Canvas, Template, Check, Popup, Label, Button, FreeTextCheck, FreeTextEditor };

using Handler = void (CCLayoutWdw::*)();

// One row of kControls: everything CreateControls needs to make, place and wire one control.
struct ControlDef
{
    CCLayoutWdw::Control id;
    Kind kind;
    const char* name;
    QRect rect; // window coordinates
    const char* text;
    bool enabled;
    // Check boxes, pop-ups and buttons connect it; canvases and free-text boxes have none here, as
    // they are wired in CreateControls itself.
    Handler handler; // click, choice changed or text edited
    // Read by FieldCheck_Action and ShowVisibilityInChecks to tie a box to its field.
    const char* fieldKey; // field check boxes: the key of their card field
};

// clang-format off
const ControlDef kControls[] = {
    {CCLayoutWdw::kCCCanvas, Kind::Canvas, "CCCanvas", {20, 14, 244, 151}, "", true, nullptr, nullptr},
    {CCLayoutWdw::kAttrField0, Kind::Template, "AttrField0", {177, 137, 80, 12}, "Base Field", true, nullptr, nullptr},
    {CCLayoutWdw::kNameCheck, Kind::Check, "NameCheck", {276, 14, 100, 20}, "Name", true, &CCLayoutWdw::NameCheck_Action, "name"},
    {CCLayoutWdw::kSchoolCheck, Kind::Check, "SchoolCheck", {276, 38, 100, 20}, "School", true, &CCLayoutWdw::SchoolCheck_Action, "school"},
    {CCLayoutWdw::kSubSchCheck, Kind::Check, "SubSchCheck", {276, 62, 100, 20}, "SubSchool", true, &CCLayoutWdw::SubSchCheck_Action, "subschool"},
    {CCLayoutWdw::kDescCheck, Kind::Check, "DescCheck", {276, 85, 100, 20}, "Descriptor", true, &CCLayoutWdw::DescCheck_Action, "descriptor"},
    {CCLayoutWdw::kLevelCheck, Kind::Check, "LevelCheck", {276, 107, 100, 20}, "Level", true, &CCLayoutWdw::LevelCheck_Action, "level"},
    {CCLayoutWdw::kCompCheck, Kind::Check, "CompCheck", {276, 129, 106, 20}, "Components", true, &CCLayoutWdw::CompCheck_Action, "components"},
    {CCLayoutWdw::kCTCheck, Kind::Check, "CTCheck", {388, 14, 100, 20}, "CT", true, &CCLayoutWdw::CTCheck_Action, "CT"},
    {CCLayoutWdw::kRgeCheck, Kind::Check, "RgeCheck", {388, 38, 100, 20}, "Range", true, &CCLayoutWdw::RgeCheck_Action, "range"},
    {CCLayoutWdw::kEffCheck, Kind::Check, "EffCheck", {388, 62, 100, 20}, "Effect", true, &CCLayoutWdw::EffCheck_Action, "effect"},
    {CCLayoutWdw::kTargetCheck, Kind::Check, "TargetCheck", {388, 85, 100, 20}, "Target", true, &CCLayoutWdw::TargetCheck_Action, "target"},
    {CCLayoutWdw::kAreaCheck, Kind::Check, "AreaCheck", {388, 107, 100, 20}, "Area", true, &CCLayoutWdw::AreaCheck_Action, "area"},
    {CCLayoutWdw::kDurationCheck, Kind::Check, "DurationCheck", {500, 107, 100, 20}, "Duration", true, &CCLayoutWdw::DurationCheck_Action, "duration"},
    {CCLayoutWdw::kSTCheck, Kind::Check, "STCheck", {500, 14, 100, 20}, "ST", true, &CCLayoutWdw::STCheck_Action, "ST"},
    {CCLayoutWdw::kSRCheck, Kind::Check, "SRCheck", {500, 38, 100, 20}, "SR", true, &CCLayoutWdw::SRCheck_Action, "SR"},
    {CCLayoutWdw::kXPCheck, Kind::Check, "XPCheck", {500, 62, 100, 20}, "XP", true, &CCLayoutWdw::XPCheck_Action, "XP"},
    // The designer never shows the "short desc" field: its box stays disabled.
    {CCLayoutWdw::kShortDescCheck, Kind::Check, "ShortDescCheck", {500, 85, 100, 20}, "Short Desc", false, nullptr, "short desc"},
    {CCLayoutWdw::kFontSizePop, Kind::Popup, "FontSizePop", {94, 176, 49, 20}, "", false, &CCLayoutWdw::FontSizePop_Change, nullptr},
    {CCLayoutWdw::kLabel1, Kind::Label, "Label1", {20, 177, 62, 20}, "Font Size", true, nullptr, nullptr},
    {CCLayoutWdw::kLabel2, Kind::Label, "Label2", {20, 209, 62, 20}, "Font", true, nullptr, nullptr},
    {CCLayoutWdw::kFontPop, Kind::Popup, "FontPop", {94, 208, 170, 20}, "", false, &CCLayoutWdw::FontPop_Change, nullptr},
    {CCLayoutWdw::kBoldCheck, Kind::Check, "BoldCheck", {20, 240, 52, 20}, "Bold", false, &CCLayoutWdw::BoldCheck_Action, nullptr},
    {CCLayoutWdw::kUnderlineCheck, Kind::Check, "UnderlineCheck", {94, 240, 85, 20}, "Underline", false, &CCLayoutWdw::UnderlineCheck_Action, nullptr},
    {CCLayoutWdw::kItalicCheck, Kind::Check, "ItalicCheck", {207, 240, 57, 20}, "Italic", false, &CCLayoutWdw::ItalicCheck_Action, nullptr},
    {CCLayoutWdw::kPositionLabel, Kind::Label, "PositionLabel", {20, 310, 96, 20}, "x=0 y=0", true, nullptr, nullptr},
    {CCLayoutWdw::kSizeLabel, Kind::Label, "SizeLabel", {132, 310, 132, 20}, "w=0 h=0", true, nullptr, nullptr},
    {CCLayoutWdw::kSaveBtn, Kind::Button, "SaveBtn", {112, 360, 80, 20}, "Save", true, &CCLayoutWdw::SaveBtn_Action, nullptr},
    {CCLayoutWdw::kLoadBtn, Kind::Button, "LoadBtn", {20, 360, 80, 20}, "Load", true, &CCLayoutWdw::LoadBtn_Action, nullptr},
    {CCLayoutWdw::kPreviewBtn, Kind::Button, "PreviewBtn", {428, 360, 80, 20}, "Preview", true, &CCLayoutWdw::PreviewBtn_Action, nullptr},
    {CCLayoutWdw::kCCPreview, Kind::Canvas, "CCPreview", {355, 197, 244, 151}, "", true, nullptr, nullptr},
    {CCLayoutWdw::kPrintBtn, Kind::Button, "PrintBtn", {520, 360, 80, 20}, "Print", true, &CCLayoutWdw::PrintBtn_Action, nullptr},
    {CCLayoutWdw::kSSelectBtn, Kind::Button, "SSelectBtn", {207, 360, 99, 20}, "Spell Select", true, &CCLayoutWdw::SSelectBtn_Action, nullptr},
    {CCLayoutWdw::kGenericCheck0, Kind::FreeTextCheck, "GenericCheck0", {388, 129, 100, 20}, "Text#1", true, nullptr, nullptr},
    {CCLayoutWdw::kGenericCheck1, Kind::FreeTextCheck, "GenericCheck1", {499, 129, 100, 20}, "Text#2", true, nullptr, nullptr},
    {CCLayoutWdw::kGenericCheck2, Kind::FreeTextCheck, "GenericCheck2", {388, 151, 100, 20}, "Text#3", true, nullptr, nullptr},
    {CCLayoutWdw::kGenericCheck3, Kind::FreeTextCheck, "GenericCheck3", {499, 151, 100, 20}, "Text#4", true, nullptr, nullptr},
    {CCLayoutWdw::kGenericField, Kind::FreeTextEditor, "GenericField", {276, 155, 99, 16}, "Generic Text", false, &CCLayoutWdw::GenericField_TextChange, nullptr},
};
// clang-format on
static_assert(std::size(kControls) == size_t(CCLayoutWdw::kControlCount));

// The card fields in the order they are made: index i (1 to 20) is entry
// i - 1. A spell field shows its placeholder; a free-text field its cue,
// the number one above its key, while its text is empty.
struct FieldDef
{
    // The field's key in m_ccFields and in the layout file.
    const char* key;
    const char* placeholder; // nullptr for a free-text field
};
// Entry i - 1 is the field of index i, and its place in this list sets its cell on the starting
// grid. "name" (index 1) lands in column 0, row 0, and "range" (index 5) lands in column 0, row 1.
const FieldDef kFields[] = {
    {"name", "<name>"},         {"CT", "<casting time>"},    {"ST", "<ST>"},           {"school", "<school>"},
    {"range", "<range>"},       {"SR", "<SR>"},              {"subschool", "<subschool>"}, {"effect", "<effect>"},
    {"XP", "<XP>"},             {"descriptor", "<descriptor>"}, {"target", "<target>"}, {"short desc", "<short desc>"},
    {"level", "<level>"},       {"area", "<area>"},          {"components", "<components>"}, {"duration", "<duration>"},
    {"0", nullptr},             {"1", nullptr},              {"2", nullptr},           {"3", nullptr},
};

// The starting grid: four fields to a row, 55 points apart across and 30 down.
constexpr int kGridColumns = 4;
// Across: a field is 50 wide, so neighbours are 5 apart.
constexpr int kGridStepX = 55;
// Down: a field is 16 high.
constexpr int kGridStepY = 30;

const QColor kBlack(0, 0, 0);

// The 9-point system font of the free-text editor, sized as a card field's
// text, since it edits one.
QFont EditorFont(const QWidget& editor)
{
    // A default field style with the application's default font family, so the editor's text is
    // drawn at the same size as a card field's text at this DPI.
    CardFieldData style;
    style.font = QFont().family();
    return CardFont::ForField(style, editor.logicalDpiY());
}

} // namespace

CCLayoutWdw::CCLayoutWdw(FilterWdw* filters, QWidget* parent)
    : AppWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::WindowMinimizeButtonHint)
    , m_filters(filters)
{
    // The window's settings: not resizable, centred on the main screen.
    setObjectName(QStringLiteral("CCLayoutWdw"));
    // The size is fixed, and the window has no maximise button among its flags.
    setWindowTitle(QStringLiteral("CC Layout"));
    setFixedSize(kWidth, kHeight);
    // The window is centred only when the screen area is known; otherwise it keeps the place the
    // platform gives it.
    const QRect screen = ScreenGeometry::availableArea();
    if (screen.isValid())
        move(screen.center() - rect().center());

    // The order matters. Event_Open fills FontPop and puts fields on CCCanvas, and it relies on
    // the template already being index 0 in m_attrFields.
    CreateControls();
    Event_Open();
}

CCLayoutWdw::~CCLayoutWdw() = default;

// ---- Construction -----------------------------------------------------------

void CCLayoutWdw::CreateControls()
{
    // Filled with nulls first, so that each m_controls[def.id] below is in range.
    m_controls.resize(kControlCount, nullptr);
    // The last control that can take the focus, chaining the tab order in table order.
    QWidget* previous = nullptr;
    for (const ControlDef& def : kControls) {
        const QString text = QString::fromUtf8(def.text);
        QWidget* w = nullptr;
        switch (def.kind) {
        case Kind::Canvas: {
            auto* canvas = new CardCanvas(this);
            w = canvas;
            // Only the design canvas takes the focus and the mouse. The preview canvas only paints
            // and stays out of the tab chain.
            if (def.id == kCCCanvas) {
                canvas->setFocusPolicy(Qt::StrongFocus);
                canvas->SetFocusRing(true);
                canvas->SetPaintHandler([this](QPainter& g) { CCCanvas_Paint(g); });
                canvas->SetMouseDownHandler([this](int x, int y) { return CCCanvas_MouseDown(x, y); });
                canvas->SetMouseDragHandler([this](int x, int y) { CCCanvas_MouseDrag(x, y); });
                canvas->SetMouseUpHandler([this](int x, int y) { CCCanvas_MouseUp(x, y); });
            } else {
                canvas->setFocusPolicy(Qt::NoFocus);
                canvas->SetPaintHandler([this](QPainter& g) { CCPreview_Paint(g); });
            }
            break;
        }
        case Kind::Template: {
            // The template of the card fields stands on the design canvas and
            // is never shown.
            auto* field = new CCField(0, CCCanvas());
            m_attrFields.append(field);
            w = field;
            break;
        }
        case Kind::Check:
        case Kind::FreeTextCheck: {
            auto* box = new QCheckBox(text, this);
            if (def.kind == Kind::FreeTextCheck) {
                // The free-text boxes are counted in table order, giving 0 to 3. Each box passes
                // its index to GenericCheck_Action, which shows the field with key "0" to "3".
                const int index = int(m_genericChecks.size());
                m_genericChecks.append(box);
                connect(box, &QCheckBox::toggled, this, [this, index] { GenericCheck_Action(index); });
            } else if (def.handler) {
                // The disabled "Short Desc" box has no handler, so it is left unconnected.
                connect(box, &QCheckBox::toggled, this, def.handler);
            }
            w = box;
            break;
        }
        case Kind::Popup: {
            auto* pop = new QComboBox(this);
            pop->setEditable(false);
            // The handler also runs when the index becomes -1; both handlers return at once then.
            connect(pop, &QComboBox::currentIndexChanged, this, def.handler);
            w = pop;
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(text, this);
            label->setTextFormat(Qt::PlainText);
            label->setTextInteractionFlags(Qt::NoTextInteraction);
            // The label fills its own background, so each text change repaints the whole
            // rectangle.
            label->setAutoFillBackground(true);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, kBlack);
            label->setPalette(p);
            w = label;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(text, this);
            // The buttons are never default, so Return in another control does not press one.
            button->setAutoDefault(false);
            button->setDefault(false);
            connect(button, &QPushButton::clicked, this, def.handler);
            w = button;
            break;
        }
        case Kind::FreeTextEditor: {
            auto* edit = new QLineEdit(this);
            edit->setPlaceholderText(text);
            edit->setMaxLength(FreeText::kMaxTypedLength);
            edit->setValidator(new FreeTextValidator(edit));
            edit->setFont(EditorFont(*edit));
            QPalette p = edit->palette();
            p.setColor(QPalette::Base, Qt::white);
            p.setColor(QPalette::Text, kBlack);
            edit->setPalette(p);
            // Only what the user types or pastes counts as a change: showing a
            // stored text must neither cut nor store it.
            connect(edit, &QLineEdit::textEdited, this, def.handler);
            w = edit;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(def.name));
        // The template places itself on the canvas from its own design.
        if (def.kind != Kind::Template)
            w->setGeometry(def.rect);
        w->setEnabled(def.enabled);
        m_controls[def.id] = w;

        // The window's arrow-key handling sees a key before the control with
        // the focus does; only the free-text editor keeps its arrow keys.
        if (def.kind != Kind::FreeTextEditor)
            w->installEventFilter(this);
        // Only focusable controls join the tab chain, each after the one before it, in table
        // order.
        if (w->focusPolicy() != Qt::NoFocus) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }

    QComboBox* sizes = FontSizePop();
    // Rows 0 to 18 hold sizes 6 to 24, so a size's row is size - 6 (9 is row 3), the rule
    // SetFieldInfo relies on.
    for (int size = 6; size <= 24; ++size)
        sizes->addItem(QString::number(size));
    sizes->setCurrentIndex(0);
}

void CCLayoutWdw::Event_Open()
{
    // The font pop-up lists the installed fonts in the platform's order, with
    // no row chosen.
    {
        // The blocker keeps FontPop_Change from running while the list is filled.
        const QSignalBlocker block(FontPop());
        FontPop()->addItems(InstalledFonts::Families());
        FontPop()->setCurrentIndex(-1);
    }

    // The twenty card fields, on their starting grid.
    m_ccFields.clear();
    for (const FieldDef& def : kFields) {
        auto* field = new CCField(int(m_attrFields.size()), CCCanvas());
        m_attrFields.append(field);
        if (def.placeholder) {
            field->SetShownText(QString::fromUtf8(def.placeholder));
        } else {
            // The key "0" gives the cue "1", and so on up to "3", which gives "4".
            field->SetCueText(QString::number(QString::fromLatin1(def.key).toInt() + 1));
            field->SetShownText(QString());
        }
        // This also sets the field's CCWindow, without which its press could not reach this
        // window.
        SetPosForNewCC(field);
        m_ccFields.insert(QString::fromLatin1(def.key), field);
    }

    // The spell chooser, hidden until "Spell Select".
    slw = std::make_unique<CCSpellSelect>(m_filters);
}

void CCLayoutWdw::SetPosForNewCC(CCField* field)
{
    // n is the field's cell, 0 to 19, counted across four columns. Index 18 (key "1") gives n =
    // 17: row 4, column 1, so top = 14 + 120 = 134 and left = 20 + 55 = 75.
    const int n = field->Index() - 1;
    // The canvas's geometry is in window coordinates, so stored positions include the canvas's
    // corner (20, 14).
    const QRect canvas = CCCanvas()->geometry();
    CardFieldData data = field->Data();
    data.top = canvas.top() + (n / kGridColumns) * kGridStepY;
    data.left = canvas.left() + (n % kGridColumns) * kGridStepX;
    data.width = 50;
    data.height = 16;
    data.textSize = 9;
    data.font = QStringLiteral("Helvetica");
    // Every new field starts hidden until its box is ticked.
    data.visible = false;
    field->CCWindow = this;
    field->SetData(data);
}

const QStringList& CCLayoutWdw::FieldKeys()
{
    // Built once, in the order the fields are made, which is not the layout file's order.
    static const QStringList keys = [] {
        QStringList out;
        for (const FieldDef& def : kFields)
            out.append(QString::fromLatin1(def.key));
        return out;
    }();
    return keys;
}

// ---- The card design --------------------------------------------------------

CCField* CCLayoutWdw::CCFieldFor(const QString& key) const
{
    // Answers null for a key that names no field.
    return m_ccFields.value(key, nullptr);
}

QString CCLayoutWdw::genericText(int slot) const
{
    // A slot outside 0 to kFreeTextCount - 1, or a missing field, gives an empty text.
    if (slot < 0 || slot >= kFreeTextCount)
        return QString();
    const CCField* field = CCFieldFor(QString::number(slot));
    return field ? field->Data().freeText : QString();
}

void CCLayoutWdw::SetGenericText(int slot, const QString& text)
{
    if (slot < 0 || slot >= kFreeTextCount)
        return;
    CCField* field = CCFieldFor(QString::number(slot));
    if (!field)
        return;
    CardFieldData data = field->Data();
    // Line breaks are taken out before the text is stored. The field's shown text is not changed
    // here; GenericField_TextChange does that itself.
    data.freeText = FreeText::WithoutLineBreaks(text);
    field->SetData(data);
}

// ---- Control accessors ------------------------------------------------------

QWidget* CCLayoutWdw::control(Control id) const
{
    // An id outside m_controls answers null.
    return m_controls.value(id, nullptr);
}

QCheckBox* CCLayoutWdw::check(Control id) const
{
    // The id must name a check-box row; the cast does not check it.
    return static_cast<QCheckBox*>(control(id));
}

CardCanvas* CCLayoutWdw::CCCanvas() const { return static_cast<CardCanvas*>(control(kCCCanvas)); }
CCField* CCLayoutWdw::AttrField(int index) const { return m_attrFields.value(index, nullptr); }
QCheckBox* CCLayoutWdw::NameCheck() const { return check(kNameCheck); }
QCheckBox* CCLayoutWdw::SchoolCheck() const { return check(kSchoolCheck); }
QCheckBox* CCLayoutWdw::SubSchCheck() const { return check(kSubSchCheck); }
QCheckBox* CCLayoutWdw::DescCheck() const { return check(kDescCheck); }
QCheckBox* CCLayoutWdw::LevelCheck() const { return check(kLevelCheck); }
QCheckBox* CCLayoutWdw::CompCheck() const { return check(kCompCheck); }
QCheckBox* CCLayoutWdw::CTCheck() const { return check(kCTCheck); }
QCheckBox* CCLayoutWdw::RgeCheck() const { return check(kRgeCheck); }
QCheckBox* CCLayoutWdw::EffCheck() const { return check(kEffCheck); }
QCheckBox* CCLayoutWdw::TargetCheck() const { return check(kTargetCheck); }
QCheckBox* CCLayoutWdw::AreaCheck() const { return check(kAreaCheck); }
QCheckBox* CCLayoutWdw::DurationCheck() const { return check(kDurationCheck); }
QCheckBox* CCLayoutWdw::STCheck() const { return check(kSTCheck); }
QCheckBox* CCLayoutWdw::SRCheck() const { return check(kSRCheck); }
QCheckBox* CCLayoutWdw::XPCheck() const { return check(kXPCheck); }
QCheckBox* CCLayoutWdw::ShortDescCheck() const { return check(kShortDescCheck); }
QComboBox* CCLayoutWdw::FontSizePop() const { return static_cast<QComboBox*>(control(kFontSizePop)); }
QLabel* CCLayoutWdw::Label1() const { return static_cast<QLabel*>(control(kLabel1)); }
QLabel* CCLayoutWdw::Label2() const { return static_cast<QLabel*>(control(kLabel2)); }
QComboBox* CCLayoutWdw::FontPop() const { return static_cast<QComboBox*>(control(kFontPop)); }
QCheckBox* CCLayoutWdw::BoldCheck() const { return check(kBoldCheck); }
QCheckBox* CCLayoutWdw::UnderlineCheck() const { return check(kUnderlineCheck); }
QCheckBox* CCLayoutWdw::ItalicCheck() const { return check(kItalicCheck); }
QLabel* CCLayoutWdw::PositionLabel() const { return static_cast<QLabel*>(control(kPositionLabel)); }
QLabel* CCLayoutWdw::SizeLabel() const { return static_cast<QLabel*>(control(kSizeLabel)); }
QPushButton* CCLayoutWdw::SaveBtn() const { return static_cast<QPushButton*>(control(kSaveBtn)); }
QPushButton* CCLayoutWdw::LoadBtn() const { return static_cast<QPushButton*>(control(kLoadBtn)); }
QPushButton* CCLayoutWdw::PreviewBtn() const { return static_cast<QPushButton*>(control(kPreviewBtn)); }
CardCanvas* CCLayoutWdw::CCPreview() const { return static_cast<CardCanvas*>(control(kCCPreview)); }
QPushButton* CCLayoutWdw::PrintBtn() const { return static_cast<QPushButton*>(control(kPrintBtn)); }
QPushButton* CCLayoutWdw::SSelectBtn() const { return static_cast<QPushButton*>(control(kSSelectBtn)); }
QCheckBox* CCLayoutWdw::GenericCheck(int index) const { return m_genericChecks.value(index, nullptr); }
QLineEdit* CCLayoutWdw::GenericField() const { return static_cast<QLineEdit*>(control(kGenericField)); }

// ---- Showing and hiding fields ----------------------------------------------

void CCLayoutWdw::ShowField(const QString& key, bool shown)
{
    CCField* field = CCFieldFor(key);
    if (!field)
        return;
    // The data is copied and handed back, and SetData shows or hides the field at once.
    CardFieldData data = field->Data();
    data.visible = shown;
    field->SetData(data);
}

void CCLayoutWdw::FieldCheck_Action(Control id)
{
    // Finds the table row of the box and shows or hides the field of its key as the box now
    // stands. A row without a field key does nothing.
    const auto def = std::find_if(std::begin(kControls), std::end(kControls),
                                   [id](const ControlDef& def) { return def.id == id; });
    if (def != std::end(kControls) && def->fieldKey)
        ShowField(QString::fromLatin1(def->fieldKey), check(id)->isChecked());
}

void CCLayoutWdw::NameCheck_Action() { FieldCheck_Action(kNameCheck); }
void CCLayoutWdw::SchoolCheck_Action() { FieldCheck_Action(kSchoolCheck); }
void CCLayoutWdw::SubSchCheck_Action() { FieldCheck_Action(kSubSchCheck); }
void CCLayoutWdw::DescCheck_Action() { FieldCheck_Action(kDescCheck); }
void CCLayoutWdw::LevelCheck_Action() { FieldCheck_Action(kLevelCheck); }
void CCLayoutWdw::CompCheck_Action() { FieldCheck_Action(kCompCheck); }
void CCLayoutWdw::CTCheck_Action() { FieldCheck_Action(kCTCheck); }
void CCLayoutWdw::RgeCheck_Action() { FieldCheck_Action(kRgeCheck); }
void CCLayoutWdw::EffCheck_Action() { FieldCheck_Action(kEffCheck); }
void CCLayoutWdw::TargetCheck_Action() { FieldCheck_Action(kTargetCheck); }
void CCLayoutWdw::AreaCheck_Action() { FieldCheck_Action(kAreaCheck); }
void CCLayoutWdw::DurationCheck_Action() { FieldCheck_Action(kDurationCheck); }
void CCLayoutWdw::STCheck_Action() { FieldCheck_Action(kSTCheck); }
void CCLayoutWdw::SRCheck_Action() { FieldCheck_Action(kSRCheck); }
void CCLayoutWdw::XPCheck_Action() { FieldCheck_Action(kXPCheck); }

void CCLayoutWdw::GenericCheck_Action(int index)
{
    // Index 0 to 3 maps to the free-text key "0" to "3".
    if (const QCheckBox* box = GenericCheck(index))
        ShowField(QString::number(index), box->isChecked());
}

// ---- Selection ----------------------------------------------------------------

void CCLayoutWdw::SelectedCC(CCField* field)
{
    if (!field)
        return;
    // The old selection loses its highlight; the new field highlights itself in its own press
    // handler.
    if (m_selectedCC)
        m_selectedCC->SetBackground(CCField::kNormalBackground);
    m_selectedCC = field;
    // This fills the style controls and the labels from the new field with their signals blocked,
    // so nothing is written back to it.
    SetFieldInfo(field);

    const int slot = field->FreeTextSlot();
    if (slot >= 0) {
        const QString text = genericText(slot);
        ShowFreeTextInEditor(text);
        GenericField()->setEnabled(true);
        // A slot of 0 to 3 is shown as "0" to "3" while the editor is empty.
        GenericField()->setPlaceholderText(QString::number(slot));
        // Shows the stored text on the field, so the canvas agrees with the editor.
        field->SetShownText(text);
    } else {
        // A spell field has no free text, so the editor is off while one is selected.
        GenericField()->setEnabled(false);
    }

    // The style controls start disabled and are turned on by the first selection. Nothing here
    // turns them off again.
    for (QWidget* w : {static_cast<QWidget*>(FontPop()), static_cast<QWidget*>(FontSizePop()),
                       static_cast<QWidget*>(BoldCheck()), static_cast<QWidget*>(ItalicCheck()),
                       static_cast<QWidget*>(UnderlineCheck())})
        w->setEnabled(true);
}

// The editor shows a stored free text whole: its length limit stretches to a
// longer text that a layout file gave, so typing never makes a text longer
// than 32 characters, or longer than it was when its field was selected.
// The limit is set only here, never while the user edits: setting it sets
// the text anew, which moves the cursor to the end and clears undo.
void CCLayoutWdw::ShowFreeTextInEditor(const QString& text)
{
    QLineEdit* editor = GenericField();
    // For a 40-character stored text the limit becomes 40. For a 10-character text it is
    // kMaxTypedLength.
    editor->setMaxLength(std::max<int>(FreeText::kMaxTypedLength, int(text.size())));
    editor->setText(text);
}

void CCLayoutWdw::SetFieldInfo(CCField* field)
{
    if (!field)
        return;
    const CardFieldData& data = field->Data();

    // Setting the controls from the field must not apply them back to it.
    const QSignalBlocker blockSize(FontSizePop());
    const QSignalBlocker blockBold(BoldCheck());
    const QSignalBlocker blockItalic(ItalicCheck());
    const QSignalBlocker blockUnderline(UnderlineCheck());
    const QSignalBlocker blockFont(FontPop());

    // A size that no row holds (fractional, or outside 6 to 24) shows no row.
    const double size = data.textSize;
    // 9 gives row 3; 10.5, 5 or 30 give -1. The blockers keep the resulting index change from
    // applying a size back to the field.
    int sizeRow = -1;
    if (std::isfinite(size) && size == std::floor(size) && size >= 6 && size <= 24)
        sizeRow = int(size) - 6;
    FontSizePop()->setCurrentIndex(sizeRow);

    BoldCheck()->setChecked(data.bold);
    ItalicCheck()->setChecked(data.italic);
    UnderlineCheck()->setChecked(data.underline);

    // The position shown is relative to the canvas: a stored left of 75 on a canvas at 20 reads
    // x=55.
    ShowPlaceAndSize(field);

    // A font not in the list gives -1, which shows no row and leaves the field's font as it is.
    FontPop()->setCurrentIndex(FindIndexForFont(data.font));
}

void CCLayoutWdw::ShowPlaceAndSize(const CCField* field)
{
    const CardFieldData& data = field->Data();
    const QRect canvas = CCCanvas()->geometry();
    PositionLabel()->setText(
        QStringLiteral("x=%1 y=%2").arg(data.left - canvas.left()).arg(data.top - canvas.top()));
    SizeLabel()->setText(QStringLiteral("w=%1 h=%2").arg(data.width).arg(data.height));
}

void CCLayoutWdw::ShowVisibilityInChecks()
{
    // Ticking a box here must not run its handler: the field is already as
    // the box shows it.
    for (const ControlDef& def : kControls) {
        // The disabled "Short Desc" box has a field key too, so it also follows its field.
        if (def.kind == Kind::Check && def.fieldKey) {
            if (const CCField* field = CCFieldFor(QString::fromLatin1(def.fieldKey))) {
                const QSignalBlocker block(check(def.id));
                check(def.id)->setChecked(field->Data().visible);
            }
        }
    }
    for (int index = 0; index < kFreeTextCount; ++index) {
        if (const CCField* field = CCFieldFor(QString::number(index))) {
            const QSignalBlocker block(GenericCheck(index));
            GenericCheck(index)->setChecked(field->Data().visible);
        }
    }
}

int CCLayoutWdw::FindIndexForFont(const QString& fontName) const
{
    const QComboBox* fonts = FontPop();
    // Names are compared without case, so "helvetica" finds "Helvetica". The first match wins.
    for (int row = 0; row < fonts->count(); ++row) {
        if (fonts->itemText(row).compare(fontName, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// ---- Moving and resizing ----------------------------------------------------

void CCLayoutWdw::ShiftCC(int dx, int dy)
{
    if (!m_selectedCC)
        return;
    const QRect canvas = CCCanvas()->geometry();
    CardFieldData data = m_selectedCC->Data();
    // The corner is moved in canvas coordinates, where CardGeometry works against the canvas's
    // size, and then turned back into window coordinates.
    const QPoint corner = CardGeometry::ShiftedCorner(
        QPoint(data.left - canvas.left(), data.top - canvas.top()), dx, dy, canvas.size());
    data.left = canvas.left() + corner.x();
    data.top = canvas.top() + corner.y();
    m_selectedCC->SetData(data);
}

void CCLayoutWdw::ResizeCC(int dw, int dh)
{
    if (!m_selectedCC)
        return;
    CardFieldData data = m_selectedCC->Data();
    // The new size is worked out against the canvas's size, not the window's.
    const QSize size
        = CardGeometry::ResizedSize(QSize(data.width, data.height), dw, dh, CCCanvas()->size());
    data.width = size.width();
    data.height = size.height();
    m_selectedCC->SetData(data);
}

// ---- The design canvas --------------------------------------------------------

void CCLayoutWdw::CCCanvas_Paint(QPainter& g)
{
    // The fill is in the canvas's own coordinates, starting at its corner.
    g.fillRect(QRect(QPoint(0, 0), CCCanvas()->size()), Qt::white);
}

bool CCLayoutWdw::CCCanvas_MouseDown(int x, int y)
{
    // A press anywhere on the canvas starts a drag of the selected field, not of a field under the
    // pointer.
    fieldDrag = true;
    startX = x;
    startY = y;
    return true;
}

void CCLayoutWdw::CCCanvas_MouseDrag(int x, int y)
{
    if (!fieldDrag)
        return;
    // The move is the pointer's step since the last event: from x 100 to x 104 shifts the field 4,
    // and the next step counts from 104.
    ShiftCC(x - startX, y - startY);
    if (m_selectedCC)
        ShowPlaceAndSize(m_selectedCC);
    // The reference point stays on the canvas: held beyond its edge, the
    // pointer moves the field a step further at every drag event.
    startX = std::clamp(x, 0, CCCanvas()->width());
    // Beyond the right edge, with x held at 300 on a canvas 244 wide, each event shifts the field
    // by 56 more.
    startY = std::clamp(y, 0, CCCanvas()->height());
}

void CCLayoutWdw::CCCanvas_MouseUp(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Drags after this do nothing until the next press.
    fieldDrag = false;
}

// ---- Style controls -------------------------------------------------------------

void CCLayoutWdw::ApplyToSelected(const std::function<void(CardFieldData&)>& change)
{
    if (!m_selectedCC)
        return;
    // The change is made on a copy and handed back through SetData, which shows it. Without a
    // selection nothing happens.
    CardFieldData data = m_selectedCC->Data();
    change(data);
    m_selectedCC->SetData(data);
}

void CCLayoutWdw::FontSizePop_Change()
{
    // No row chosen (a size that no row holds) sets nothing.
    if (FontSizePop()->currentIndex() < 0)
        return;
    bool ok = false;
    // A row's text "12" reads 12.0; only rows built in CreateControls can be chosen.
    const double size = FontSizePop()->currentText().toDouble(&ok);
    if (ok)
        ApplyToSelected([size](CardFieldData& d) { d.textSize = size; });
}

void CCLayoutWdw::FontPop_Change()
{
    // No row chosen, as for a font the list lacks, leaves the field's font alone.
    if (FontPop()->currentIndex() < 0)
        return;
    const QString font = FontPop()->currentText();
    ApplyToSelected([&font](CardFieldData& d) { d.font = font; });
}

void CCLayoutWdw::BoldCheck_Action()
{
    const bool on = BoldCheck()->isChecked();
    ApplyToSelected([on](CardFieldData& d) { d.bold = on; });
}

void CCLayoutWdw::UnderlineCheck_Action()
{
    const bool on = UnderlineCheck()->isChecked();
    ApplyToSelected([on](CardFieldData& d) { d.underline = on; });
}

void CCLayoutWdw::ItalicCheck_Action()
{
    const bool on = ItalicCheck()->isChecked();
    ApplyToSelected([on](CardFieldData& d) { d.italic = on; });
}

// ---- The free-text editor -----------------------------------------------------

void CCLayoutWdw::GenericField_TextChange()
{
    // The editor has already refused a ";" and made a pasted line break a
    // blank (FreeTextValidator), and kept to its length limit.
    const QString text = GenericField()->text();

    // Returns without a selection, or when the selected field has no cue text. The slot check
    // below also turns away any field whose cue gives no slot.
    if (!m_selectedCC || m_selectedCC->CueText().isEmpty())
        return;
    const int slot = m_selectedCC->FreeTextSlot();
    if (slot < 0)
        return;
    // The text is stored first and then shown, so the design and the canvas agree.
    SetGenericText(slot, text);
    if (CCField* field = CCFieldFor(QString::number(slot)))
        field->SetShownText(text);
}

// ---- Keys ---------------------------------------------------------------------

bool CCLayoutWdw::Event_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_selectedCC)
        return false;
    // A step is 4 points, or 1 with Alt. Shift turns a move into a resize: Shift+Alt+Right widens
    // the field by 1.
    const int step = modifiers.testFlag(Qt::AltModifier) ? 1 : 4;
    QPoint vector;
    switch (key) {
    case Qt::Key_Left: vector = QPoint(-step, 0); break;
    case Qt::Key_Right: vector = QPoint(step, 0); break;
    case Qt::Key_Up: vector = QPoint(0, -step); break;
    case Qt::Key_Down: vector = QPoint(0, step); break;
    // Any key other than the four arrows answers false and goes on to the control or the window.
    default: return false;
    }
    if (modifiers.testFlag(Qt::ShiftModifier))
        ResizeCC(vector.x(), vector.y());
    else
        ShiftCC(vector.x(), vector.y());
    // This refreshes the position and size labels and the style controls after the change.
    SetFieldInfo(m_selectedCC);
    return true;
}

void CCLayoutWdw::keyPressEvent(QKeyEvent* event)
{
    // Takes the arrow keys that reach the window itself; any other key goes on to AppWindow.
    if (Event_KeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        AppWindow::keyPressEvent(event);
}

bool CCLayoutWdw::eventFilter(QObject* watched, QEvent* event)
{
    // Each control except the free-text editor sends its keys here first, so an arrow key moves
    // the selected field instead of reaching the focused control. With no selection the key goes
    // on as usual.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Event_KeyDown(key->key(), key->modifiers()))
            return true;
    }
    return AppWindow::eventFilter(watched, event);
}

// ---- Window -------------------------------------------------------------------

bool CCLayoutWdw::Event_CancelClose(bool appQuitting)
{
    // Passes appQuitting to HideUnlessQuitting and answers what it returns.
    return HideUnlessQuitting(appQuitting);
}
