// The card designer as the user works it: its controls, the twenty card
// fields and their check boxes, selecting, moving, resizing and styling a
// field, and typing the free texts.
#include "cardlayout/CCField.h"
#include "cardlayout/CCLayoutWdw.h"
#include "cardlayout/CardCanvas.h"
#include "cardlayout/InstalledFonts.h"
#include "platform/ScreenGeometry.h"

#include "OrvaneTestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>
#include <memory>

namespace {

// The installed fonts the tests see: what the platform lists differs between
// machines. "helvetica" stands before "Helvetica" to show that the first row
// equal without regard to case is the one chosen; "Times" is listed twice as
// a platform may.
const QStringList kFonts = {"Courier", "helvetica", "Times", "Helvetica", "Times", "Zapf Chancery"};

// A card field's place and size on the card: canvas x and y, width, height.
struct CardRect
{
    int x, y, w, h;
    // The defaulted comparison checks all four members, so QCOMPARE on two CardRects fails when
    // any one of place or size differs, and the toString overload below prints all four for the
    // message.
    bool operator==(const CardRect&) const = default;
};

// Converts the field's stored left and top, which count from the window, into canvas coordinates
// by taking off the canvas origin (20, 14). For example, a stored left of 185 and top of 14 gives
// x=165 y=0, which the position label shows for "school".
CardRect cardRect(const CCField* field)
{
    const CardFieldData& d = field->Data();
    return {d.left - 20, d.top - 14, d.width, d.height};
}

// QTest finds this overload by argument lookup when a CardRect QCOMPARE fails. It hands back the
// char buffer from QTest::toString, which QTest releases after printing it.
char* toString(const CardRect& r)
{
    return QTest::toString(QStringLiteral("x=%1 y=%2 w=%3 h=%4").arg(r.x).arg(r.y).arg(r.w).arg(r.h));
}

} // namespace

// Registers CardRect with the meta-type system so it can be a QTest data column, through
// addColumn<CardRect> and QFETCH in the arrow-key test.
Q_DECLARE_METATYPE(CardRect)

class TestCCDesigner : public QObject
{
    Q_OBJECT

    std::unique_ptr<CCLayoutWdw> w;

    // A field's check box by the field's key.
    QCheckBox* checkFor(const QString& key) const
    {
        // A function-local static, so it is built on the first call only. The lookup is exact, so
        // a key cased differently from these finds no box here, even though CCFieldFor accepts any
        // case.
        static const QHash<QString, QString> boxes = {
            {"name", "NameCheck"},   {"school", "SchoolCheck"}, {"subschool", "SubSchCheck"},
            {"descriptor", "DescCheck"}, {"level", "LevelCheck"}, {"components", "CompCheck"},
            {"CT", "CTCheck"},       {"range", "RgeCheck"},     {"effect", "EffCheck"},
            {"target", "TargetCheck"}, {"area", "AreaCheck"},   {"duration", "DurationCheck"},
            {"ST", "STCheck"},       {"SR", "SRCheck"},         {"XP", "XPCheck"},
            {"short desc", "ShortDescCheck"}, {"0", "GenericCheck0"}, {"1", "GenericCheck1"},
            {"2", "GenericCheck2"},  {"3", "GenericCheck3"},
        };
        return w->findChild<QCheckBox*>(boxes.value(key));
    }

    // Clicks a check box on its indicator (a click right of a short caption
    // misses the box).
    static void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

    // Ticks the field's box and clicks the field, as the user selects it.
    CCField* showAndSelect(const QString& key)
    {
        // Clicks only an unticked box, because a second click would untick it and hide the field
        // again before the click on the field below.
        QCheckBox* box = checkFor(key);
        if (!box->isChecked())
            click(box);
        CCField* field = w->CCFieldFor(key);
        // The point (5, 5) lies inside every field's default 50 by 16 area, so the press lands on
        // the field and not on the canvas behind it.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        return field;
    }

    // Puts the field where a loaded layout file could have put it.
    static void place(CCField* field, const CardRect& r)
    {
        // The inverse of cardRect: it adds the canvas origin back and writes the data straight to
        // the field. This skips the key and drag limits, so a test can start from places those
        // limits never allow, such as x=-30 or y=5000.
        CardFieldData d = field->Data();
        d.left = r.x + 20;
        d.top = r.y + 14;
        d.width = r.w;
        d.height = r.h;
        field->SetData(d);
    }

    // Finds the window's controls by the object names listed in the geometry table below.
    QLabel* label(const char* name) const { return w->findChild<QLabel*>(name); }
    QComboBox* pop(const char* name) const { return w->findChild<QComboBox*>(name); }
    QLineEdit* editor() const { return w->findChild<QLineEdit*>("GenericField"); }

private slots:
    // Fixes the font list and the available screen area before init builds any window, so the
    // FontPop rows and the centring check come out the same on every machine.
    void initTestCase()
    {
        InstalledFonts::SetFamiliesForTesting(kFonts);
        ScreenGeometry::setAvailableAreaForTesting(QRect(0, 0, 1280, 800));
    }
    // Passing nullopt hands both back to what the platform reports, so later test cases in the
    // same process see real values.
    void cleanupTestCase()
    {
        InstalledFonts::SetFamiliesForTesting(std::nullopt);
        ScreenGeometry::setAvailableAreaForTesting(std::nullopt);
    }
    // A new window for every test function and every data row, so selections, moved fields and
    // typed texts never carry over between cases. Waiting for exposure comes before the mouse
    // clicks and grab() calls that need a mapped window.
    void init()
    {
        w = std::make_unique<CCLayoutWdw>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Deletes the window after each case. A hidden window would not be enough, because its fields
    // keep their data.
    void cleanup() { w.reset(); }

    // ---- The window -----------------------------------------------------

    void window_isFixedCentredAndHiddenUntilShown()
    {
        // Builds its own window because the one from init is already shown. The 620 by 400 window
        // in the 1280 by 800 area leaves 330 pixels on each side and 200 above and below, so both
        // centres meet.
        CCLayoutWdw fresh;
        QVERIFY(!fresh.isVisible());
        QCOMPARE(fresh.windowTitle(), QString("CC Layout"));
        QCOMPARE(fresh.size(), QSize(620, 400));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(fresh.minimumSize(), fresh.maximumSize());
        QCOMPARE(fresh.geometry().center(), QRect(0, 0, 1280, 800).center());
        QVERIFY(fresh.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(fresh.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!fresh.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!fresh.windowFlags().testFlag(Qt::Tool));
    }

    // One row per control, giving its object name, its geometry in window coordinates, its caption
    // or current text, and whether it starts enabled. The style controls and GenericField start
    // disabled until a field is selected, and ShortDescCheck stays disabled.
    void controls_standWhereTheDesignPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // The object name serves both as the row tag and as the value fetched, so a failing row
        // names its control.
        const auto row = [](const char* name, QRect rect, const char* text, bool enabled) {
            QTest::newRow(name) << QString(name) << rect << QString(text) << enabled;
        };
        row("CCCanvas", {20, 14, 244, 151}, "", true);
        row("NameCheck", {276, 14, 100, 20}, "Name", true);
        row("SchoolCheck", {276, 38, 100, 20}, "School", true);
        row("SubSchCheck", {276, 62, 100, 20}, "SubSchool", true);
        row("DescCheck", {276, 85, 100, 20}, "Descriptor", true);
        row("LevelCheck", {276, 107, 100, 20}, "Level", true);
        row("CompCheck", {276, 129, 106, 20}, "Components", true);
        row("CTCheck", {388, 14, 100, 20}, "CT", true);
        row("RgeCheck", {388, 38, 100, 20}, "Range", true);
        row("EffCheck", {388, 62, 100, 20}, "Effect", true);
        row("TargetCheck", {388, 85, 100, 20}, "Target", true);
        row("AreaCheck", {388, 107, 100, 20}, "Area", true);
        row("DurationCheck", {500, 107, 100, 20}, "Duration", true);
        row("STCheck", {500, 14, 100, 20}, "ST", true);
        row("SRCheck", {500, 38, 100, 20}, "SR", true);
        row("XPCheck", {500, 62, 100, 20}, "XP", true);
        row("ShortDescCheck", {500, 85, 100, 20}, "Short Desc", false);
        row("FontSizePop", {94, 176, 49, 20}, "6", false);
        row("Label1", {20, 177, 62, 20}, "Font Size", true);
        row("Label2", {20, 209, 62, 20}, "Font", true);
        row("FontPop", {94, 208, 170, 20}, "", false);
        row("BoldCheck", {20, 240, 52, 20}, "Bold", false);
        row("UnderlineCheck", {94, 240, 85, 20}, "Underline", false);
        row("ItalicCheck", {207, 240, 57, 20}, "Italic", false);
        row("PositionLabel", {20, 310, 96, 20}, "x=0 y=0", true);
        row("SizeLabel", {132, 310, 132, 20}, "w=0 h=0", true);
        row("SaveBtn", {112, 360, 80, 20}, "Save", true);
        row("LoadBtn", {20, 360, 80, 20}, "Load", true);
        row("PreviewBtn", {428, 360, 80, 20}, "Preview", true);
        row("CCPreview", {355, 197, 244, 151}, "", true);
        row("PrintBtn", {520, 360, 80, 20}, "Print", true);
        row("SSelectBtn", {207, 360, 99, 20}, "Spell Select", true);
        row("GenericCheck0", {388, 129, 100, 20}, "Text#1", true);
        row("GenericCheck1", {499, 129, 100, 20}, "Text#2", true);
        row("GenericCheck2", {388, 151, 100, 20}, "Text#3", true);
        row("GenericCheck3", {499, 151, 100, 20}, "Text#4", true);
        row("GenericField", {276, 155, 99, 16}, "", false);
    }
    void controls_standWhereTheDesignPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QWidget* c = w->findChild<QWidget*>(name);
        QVERIFY(c);
        // Each control must be a direct child of the window, not of the canvas or of a layout
        // widget, so its geometry is in window coordinates.
        QCOMPARE(c->parentWidget(), static_cast<QWidget*>(w.get()));
        QCOMPARE(c->geometry(), rect);
        QCOMPARE(c->isEnabled(), enabled);
        QVERIFY(c->isVisible());
        // QAbstractButton covers both the check boxes and the push buttons, so this single branch
        // checks every button caption.
        if (auto* box = qobject_cast<QAbstractButton*>(c))
            QCOMPARE(box->text(), text);
        // No field's box is ticked at the start, which matches the fields starting hidden.
        if (auto* box = qobject_cast<QCheckBox*>(c))
            QVERIFY(!box->isChecked());
        if (auto* l = qobject_cast<QLabel*>(c)) {
            QCOMPARE(l->text(), text);
            // Plain text keeps the labels from reading "x=0 y=0" or "w=0 h=0" as rich text.
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
        // For FontSizePop this is "6", row 0. For FontPop it is empty, because no row is current
        // yet.
        if (auto* p = qobject_cast<QComboBox*>(c))
            QCOMPARE(p->currentText(), text);
        if (auto* button = qobject_cast<QPushButton*>(c))
            QVERIFY(!button->autoDefault() && !button->isDefault());
    }

    // Sizes 6 through 24 give 19 rows, and a size's row is size minus 6: 14 is row 8 and 24 is row
    // 18.
    void fontSizePop_offersSixToTwentyFour()
    {
        QStringList sizes;
        for (int size = 6; size <= 24; ++size)
            sizes << QString::number(size);
        QComboBox* p = pop("FontSizePop");
        QStringList rows;
        for (int i = 0; i < p->count(); ++i)
            rows << p->itemText(i);
        QCOMPARE(rows, sizes);
        QCOMPARE(p->currentIndex(), 0);
    }

    // The rows must equal kFonts exactly, so the list is not sorted, not rid of the second "Times"
    // and not folded for case.
    void fontPop_listsTheInstalledFontsWithNoRowChosen()
    {
        QComboBox* p = pop("FontPop");
        QStringList rows;
        for (int i = 0; i < p->count(); ++i)
            rows << p->itemText(i);
        QCOMPARE(rows, kFonts);
        QCOMPARE(p->currentIndex(), -1);
    }

    void freeTextEditor_isEmptyWithItsCue()
    {
        // The editor's own cue is "Generic Text" only until a free-text field is selected. From
        // then on it shows that field's key.
        QCOMPARE(editor()->text(), QString());
        QCOMPARE(editor()->placeholderText(), QString("Generic Text"));
        QCOMPARE(editor()->maxLength(), 32);
        QVERIFY(!editor()->isReadOnly());
    }

    // While the application is not quitting, close() returns false and only hides the window. The
    // selection, the field's place, its ticked box and pgInfo must all survive being shown again.
    void closeBox_hidesAndKeepsTheDesign()
    {
        CCField* field = showAndSelect("name");
        place(field, {30, 40, 60, 20});
        w->pgInfo = "setup";
        QVERIFY(!w->close());
        QVERIFY(!w->isVisible());
        w->show();
        QCOMPARE(w->selectedCC(), field);
        QCOMPARE(cardRect(field), (CardRect{30, 40, 60, 20}));
        QVERIFY(checkFor("name")->isChecked());
        QCOMPARE(w->pgInfo, QString("setup"));
        // Only with the quitting flag set does close() succeed. The flag is cleared right after so
        // the cases that follow see normal closing.
        AppWindow::SetApplicationQuitting(true);
        QVERIFY(w->close());
        AppWindow::SetApplicationQuitting(false);
    }

    // ---- The card fields ------------------------------------------------

    void fields_standOnTheStartingGrid_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("cardPos");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cue");
        // Keys in grid order, four to a row. A key's card position is ((i % 4) * 55, (i / 4) *
        // 30): "SR" at i=5 stands at (55, 30) and "short desc" at i=11 at (165, 60).
        const QStringList keys = {"name", "CT", "ST", "school", "range", "SR", "subschool", "effect", "XP",
                                  "descriptor", "target", "short desc", "level", "area", "components",
                                  "duration"};
        const QStringList texts = {"<name>", "<casting time>", "<ST>", "<school>", "<range>", "<SR>",
                                   "<subschool>", "<effect>", "<XP>", "<descriptor>", "<target>",
                                   "<short desc>", "<level>", "<area>", "<components>", "<duration>"};
        // Rows 16 to 19 are the four free-text fields, keyed "0" to "3". They have no starting
        // text, and their cue is one more than the key: i=17 gives key "1", cue "2" and position
        // (55, 120).
        for (int i = 0; i < 20; ++i) {
            const bool freeText = i >= 16;
            const QString key = freeText ? QString::number(i - 16) : keys[i];
            // Index is i + 1 because AttrField(0) is the hidden template, so the card fields run
            // from 1 to 20.
            QTest::addRow("%s", qPrintable(key))
                << key << i + 1 << QPoint((i % 4) * 55, (i / 4) * 30) << (freeText ? QString() : texts[i])
                << (freeText ? QString::number(i - 15) : QString("Base Field"));
        }
    }
    void fields_standOnTheStartingGrid()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(QPoint, cardPos);
        QFETCH(QString, text);
        QFETCH(QString, cue);
        CCField* field = w->CCFieldFor(key);
        QVERIFY(field);
        QCOMPARE(field->Index(), index);
        // AttrField by index and CCFieldFor by key must reach the same object.
        QCOMPARE(w->AttrField(index), field);
        QCOMPARE(field->CCWindow, w.get());
        // The fields live on the canvas, so their widget geometry is in canvas coordinates, the
        // same ones cardRect returns.
        QCOMPARE(field->parentWidget(), static_cast<QWidget*>(w->CCCanvas()));
        QCOMPARE(cardRect(field), (CardRect{cardPos.x(), cardPos.y(), 50, 16}));
        // On the canvas, the field stands at its card position.
        QCOMPARE(field->geometry(), QRect(cardPos, QSize(50, 16)));
        QCOMPARE(field->text(), text);
        QCOMPARE(field->CueText(), cue);

        // A default-built CardFieldData differs from a fresh field only in left and top, which
        // carry the grid place plus the canvas origin.
        CardFieldData expected;
        expected.left = cardPos.x() + 20;
        expected.top = cardPos.y() + 14;
        QCOMPARE(field->Data(), expected); // hidden, Helvetica 9, plain, black, no free text
        QVERIFY(!field->isVisible());
        // 0xE6E6E6 is the unselected background. The selection tests check that only the selected
        // field changes it.
        QCOMPARE(field->Background(), QColor(0xE6, 0xE6, 0xE6));
        // Read-only, with no focus and no context menu, so a click on a field selects it instead
        // of editing it or opening a menu.
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->focusPolicy(), Qt::NoFocus);
        QCOMPARE(field->contextMenuPolicy(), Qt::NoContextMenu);
    }

    void fields_areTwentyKeysFoundInAnyCase()
    {
        // Both the window's map and the static key list hold 20 entries. The distinct count below
        // shows that no two keys lead to the same field.
        QCOMPARE(w->CCFields().size(), 20);
        QCOMPARE(CCLayoutWdw::FieldKeys().size(), 20);
        QSet<CCField*> distinct;
        for (const QString& key : CCLayoutWdw::FieldKeys())
            distinct.insert(w->CCFieldFor(key));
        QCOMPARE(distinct.size(), 20);
        // Lookup ignores case: "ct", "Name" and "SHORT DESC" find the same fields as the listed
        // keys.
        QCOMPARE(w->CCFieldFor("Name"), w->CCFieldFor("name"));
        QCOMPARE(w->CCFieldFor("ct"), w->CCFieldFor("CT"));
        QCOMPARE(w->CCFieldFor("SHORT DESC"), w->CCFieldFor("short desc"));
        // "Base Field" is the template's text, not a key. "4" lies past the four free-text keys
        // "0" to "3", and the empty key matches nothing.
        QCOMPARE(w->CCFieldFor("Base Field"), nullptr);
        QCOMPARE(w->CCFieldFor(""), nullptr);
        QCOMPARE(w->CCFieldFor("4"), nullptr);
    }

    void template_isHiddenAndNoCardField()
    {
        // Index 0 is the template the card fields are built after. It keeps the "System" font, has
        // no CCWindow and must not appear among the card fields.
        CCField* base = w->AttrField(0);
        QVERIFY(base);
        QCOMPARE(base->objectName(), QString("AttrField0"));
        QVERIFY(!base->isVisible());
        QCOMPARE(base->geometry(), QRect(157, 123, 80, 12));
        QCOMPARE(base->text(), QString("Base Field"));
        QCOMPARE(base->Data().font, QString("System"));
        QCOMPARE(base->CCWindow, nullptr);
        for (const auto& entry : w->CCFields())
            QVERIFY(entry.value != base);
        // Index 21 lies one past the last card field, so valid indexes run from 0 to 20.
        QCOMPARE(w->AttrField(21), nullptr);
    }

    // ---- Check boxes ----------------------------------------------------

    void checkBox_showsAndHidesItsField_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : CCLayoutWdw::FieldKeys()) {
            // "short desc" has a disabled box, so clicking it could not show the field. That case
            // has its own test below.
            if (key != "short desc")
                QTest::addRow("%s", qPrintable(key)) << key;
        }
    }
    void checkBox_showsAndHidesItsField()
    {
        QFETCH(QString, key);
        CCField* field = w->CCFieldFor(key);
        const CardFieldData before = field->Data();
        // Ticking shows only this field and sets its stored visible flag, but it does not select
        // the field.
        click(checkFor(key));
        QVERIFY(field->isVisible());
        QVERIFY(field->Data().visible);
        for (const auto& entry : w->CCFields())
            QCOMPARE(entry.value->isVisible(), entry.value == field);
        QCOMPARE(w->selectedCC(), nullptr);

        // Unticking hides the field again and puts its data back to exactly what it was, with
        // visible false once more.
        click(checkFor(key));
        QVERIFY(!field->isVisible());
        QCOMPARE(field->Data(), before);
    }

    void shortDescCheck_staysDisabled()
    {
        QCheckBox* box = checkFor("short desc");
        QVERIFY(!box->isEnabled());
        // The click on the disabled box changes nothing: the box stays unticked and the field
        // stays hidden.
        click(box);
        QVERIFY(!box->isChecked());
        QVERIFY(!w->CCFieldFor("short desc")->isVisible());
    }

    void freeTextField_showsItsCueWhileEmpty()
    {
        click(checkFor("0"));
        CCField* field = w->CCFieldFor("0");
        QVERIFY(field->isVisible());
        QCOMPARE(field->text(), QString());
        // The field's own cue is one more than its key, so key "0" shows "1", while the editor's
        // cue for the same field is "0".
        QCOMPARE(field->placeholderText(), QString("1"));
    }

    // ---- Selecting ------------------------------------------------------

    void pressOnAField_selectsAndHighlightsIt()
    {
        const QColor normal(0xE6, 0xE6, 0xE6);
        const QColor selected(0xFF, 0xCC, 0x66);
        // Ticks CT first so that two fields are on the canvas and the change of highlight between
        // them can be seen.
        click(checkFor("CT"));
        CCField* name = showAndSelect("name");
        CCField* ct = w->CCFieldFor("CT");
        QCOMPARE(w->selectedCC(), name);
        QCOMPARE(name->Background(), selected);
        for (const auto& entry : w->CCFields())
            QCOMPARE(entry.value->Background(), entry.value == name ? selected : normal);
        // What the field paints is that colour.
        QCOMPARE(name->grab().toImage().pixelColor(48, 14), selected);

        // (45, 3) lies inside CT's 50 by 16 area. The press moves the highlight, and the earlier
        // field goes back to grey.
        QTest::mouseClick(ct, Qt::LeftButton, {}, QPoint(45, 3));
        QCOMPARE(w->selectedCC(), ct);
        QCOMPARE(name->Background(), normal);
        QCOMPARE(ct->Background(), selected);
        QCOMPARE(name->grab().toImage().pixelColor(48, 14), normal);

        // Pressing the field that is already selected leaves it selected and does not toggle it
        // off.
        QTest::mouseClick(ct, Qt::LeftButton, {}, QPoint(45, 3));
        QCOMPARE(ct->Background(), selected);
        // A press takes no text selection and gives the canvas the focus.
        QVERIFY(!ct->hasSelectedText());
        // With the focus on the canvas, the arrow keys reach the window's key handling and not a
        // text field.
        QVERIFY(w->CCCanvas()->hasFocus());
    }

    void firstSelection_enablesTheStyleControlsAndShowsTheField()
    {
        CCField* field = showAndSelect("school");
        QCOMPARE(w->selectedCC(), field);
        for (const char* name : {"FontSizePop", "FontPop", "BoldCheck", "ItalicCheck", "UnderlineCheck"})
            QVERIFY2(w->findChild<QWidget*>(name)->isEnabled(), name);
        // The controls show the field's default style: size 9 is row 3, and the default font
        // "Helvetica" matches "helvetica" in row 1 before "Helvetica" in row 3.
        QCOMPARE(pop("FontSizePop")->currentText(), QString("9"));
        QCOMPARE(pop("FontPop")->currentIndex(), 1); // "helvetica", the first equal row
        // "school" is the fourth field on the grid (i=3), so it stands at (165, 0).
        QCOMPARE(label("PositionLabel")->text(), QString("x=165 y=0"));
        QCOMPARE(label("SizeLabel")->text(), QString("w=50 h=16"));
        // The free-text editor is enabled only for the four free-text fields, not for a spell
        // field such as this one.
        QVERIFY(!editor()->isEnabled());
    }

    void selecting_showsStoredValuesWithoutChangingThem_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("sizeRow");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("fontRow");
        // A whole size from 6 to 24 finds row size minus 6: 14 gives 8, 6 gives 0 and 24 gives 18.
        // Sizes off the list, such as 30, 10.5 and 0, leave no row chosen (-1).
        QTest::newRow("whole size in the list") << 14.0 << 8 << "Times" << 2;
        // "COURIER" matches row 0 regardless of case, and a font not in the installed list,
        // "Palatino", leaves FontPop with no row (-1).
        QTest::newRow("smallest") << 6.0 << 0 << "COURIER" << 0;
        QTest::newRow("largest") << 24.0 << 18 << "Zapf Chancery" << 5;
        QTest::newRow("size 30") << 30.0 << -1 << "Helvetica" << 1;
        QTest::newRow("size 10.5") << 10.5 << -1 << "Helvetica" << 1;
        QTest::newRow("size 0") << 0.0 << -1 << "Helvetica" << 1;
        QTest::newRow("font not installed") << 9.0 << 3 << "Palatino" << -1;
    }
    void selecting_showsStoredValuesWithoutChangingThem()
    {
        QFETCH(double, size);
        QFETCH(int, sizeRow);
        QFETCH(QString, font);
        QFETCH(int, fontRow);
        // CT is selected first so the controls already hold another field's values. Switching to
        // "level" then tests that showing its values does not write anything back into it.
        showAndSelect("CT"); // the controls are enabled and show another field
        CCField* field = w->CCFieldFor("level");
        click(checkFor("level"));
        CardFieldData d = field->Data();
        d.textSize = size;
        d.font = font;
        d.bold = true;
        d.underline = true;
        // Writes the style straight into the data as a loaded layout would, so sizes and fonts
        // that the controls cannot offer get stored.
        field->SetData(d);
        const CardFieldData loaded = field->Data();

        showAndSelect("level");
        QCOMPARE(pop("FontSizePop")->currentIndex(), sizeRow);
        QCOMPARE(pop("FontPop")->currentIndex(), fontRow);
        QVERIFY(w->BoldCheck()->isChecked());
        QVERIFY(w->UnderlineCheck()->isChecked());
        QVERIFY(!w->ItalicCheck()->isChecked());
        // Even when a control shows no row (-1), selecting the field leaves its stored size and
        // font as they were.
        QCOMPARE(field->Data(), loaded);

        // An arrow key shows the field again and still changes no style.
        QTest::keyClick(w->CCCanvas(), Qt::Key_Right);
        QCOMPARE(field->Data().textSize, size);
        QCOMPARE(field->Data().font, font);
        QCOMPARE(pop("FontSizePop")->currentIndex(), sizeRow);
    }

    // ---- Moving and resizing with the keys --------------------------------

    void arrowKeys_moveAndResizeWithinTheLimits_data()
    {
        QTest::addColumn<CardRect>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<CardRect>("end");
        // Plain arrows move the field by 4 pixels and with Alt by 1. With Shift they change the
        // width or height instead of the place.
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        const auto row = [](const char* name, CardRect start, int key, int mods, CardRect end) {
            QTest::newRow(name) << start << key << mods << end;
        };
        // The x limit is 0 to 224 and the y limit is 0 to 141, that is the canvas's 244 less 20
        // and its 151 less 10, whatever the field's own size. That is why a 200-wide field still
        // reaches x=224, past the card's edge.
        row("right by 4", {10, 10, 50, 16}, Qt::Key_Right, none, {14, 10, 50, 16});
        row("left by 4", {10, 10, 50, 16}, Qt::Key_Left, none, {6, 10, 50, 16});
        row("up by 4", {10, 10, 50, 16}, Qt::Key_Up, none, {10, 6, 50, 16});
        row("down by 4", {10, 10, 50, 16}, Qt::Key_Down, none, {10, 14, 50, 16});
        row("Alt right by 1", {10, 10, 50, 16}, Qt::Key_Right, alt, {11, 10, 50, 16});
        row("Alt up by 1", {10, 10, 50, 16}, Qt::Key_Up, alt, {10, 9, 50, 16});
        row("right stops at 224", {222, 10, 50, 16}, Qt::Key_Right, none, {224, 10, 50, 16});
        row("left stops at 0", {2, 10, 50, 16}, Qt::Key_Left, none, {0, 10, 50, 16});
        row("down stops at 141", {0, 139, 50, 16}, Qt::Key_Down, none, {0, 141, 50, 16});
        row("up stops at 0", {0, 1, 50, 16}, Qt::Key_Up, none, {0, 0, 50, 16});
        row("wide field reaches past the card", {222, 0, 200, 16}, Qt::Key_Right, none, {224, 0, 200, 16});
        // A place from a file outside the limits is pulled into them by the next arrow, on both
        // axes: -30 + 4 becomes 0, and y=5000 becomes 141 even though the key is Left.
        row("loaded off the left edge", {-30, 20, 50, 16}, Qt::Key_Right, none, {0, 20, 50, 16});
        row("loaded far below", {0, 5000, 50, 16}, Qt::Key_Left, none, {0, 141, 50, 16});
        row("Shift right widens", {0, 0, 50, 16}, Qt::Key_Right, shift, {0, 0, 54, 16});
        row("Shift down makes taller", {0, 0, 50, 16}, Qt::Key_Down, shift, {0, 0, 50, 20});
        row("Shift Alt down by 1", {0, 0, 50, 16}, Qt::Key_Down, shift | alt, {0, 0, 50, 17});
        // Width stays between 20 and 244 and height between 10 and 151. A loaded 8-wide field
        // widened by 4 gives 12, which is raised to 20.
        row("Shift left narrows to 20", {0, 0, 22, 16}, Qt::Key_Left, shift, {0, 0, 20, 16});
        row("Shift up shortens to 10", {0, 0, 50, 11}, Qt::Key_Up, shift, {0, 0, 50, 10});
        row("Shift right widens to 244", {0, 0, 242, 16}, Qt::Key_Right, shift, {0, 0, 244, 16});
        row("Shift down to the card's height", {0, 0, 50, 149}, Qt::Key_Down, shift, {0, 0, 50, 151});
        row("Shift down stays at 151", {0, 0, 50, 151}, Qt::Key_Down, shift, {0, 0, 50, 151});
        row("loaded narrow field widens to 20", {0, 0, 8, 16}, Qt::Key_Right, shift, {0, 0, 20, 16});
        // Resizing changes only width and height, even where x + width then passes the canvas's
        // edge.
        row("resizing keeps the place", {200, 130, 50, 16}, Qt::Key_Right, shift, {200, 130, 54, 16});
    }
    void arrowKeys_moveAndResizeWithinTheLimits()
    {
        QFETCH(CardRect, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(CardRect, end);
        CCField* field = showAndSelect("XP");
        place(field, start);
        // The key goes to the canvas, which holds the focus after the field was clicked in
        // showAndSelect.
        QTest::keyClick(w->CCCanvas(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(cardRect(field), end);
        // The data, the widget geometry on the canvas and both labels must all agree after the
        // key.
        QCOMPARE(field->geometry(), QRect(end.x, end.y, end.w, end.h));
        QCOMPARE(label("PositionLabel")->text(), QStringLiteral("x=%1 y=%2").arg(end.x).arg(end.y));
        QCOMPARE(label("SizeLabel")->text(), QStringLiteral("w=%1 h=%2").arg(end.w).arg(end.h));
    }

    void arrowKey_withNoFieldSelected_isNotUsed()
    {
        click(checkFor("name"));
        const CardFieldData before = w->CCFieldFor("name")->Data();
        // With a field shown but none selected, Event_KeyDown returns false for an arrow, which
        // tells the caller the key was not used.
        QVERIFY(!w->Event_KeyDown(Qt::Key_Right, Qt::NoModifier));
        QTest::keyClick(w->CCCanvas(), Qt::Key_Right);
        QCOMPARE(w->CCFieldFor("name")->Data(), before);
        QCOMPARE(label("PositionLabel")->text(), QString("x=0 y=0"));
    }

    void otherKeys_areNotUsed()
    {
        // Only the arrow keys count. Letters, Tab, Home and Space return false and leave the
        // selected field's data as it was.
        CCField* field = showAndSelect("name");
        const CardFieldData before = field->Data();
        for (const int key : {int(Qt::Key_A), int(Qt::Key_Tab), int(Qt::Key_Home), int(Qt::Key_Space)})
            QVERIFY(!w->Event_KeyDown(key, Qt::NoModifier));
        QCOMPARE(field->Data(), before);
    }

    void arrowKeys_moveTheFieldWhateverControlHasTheFocus()
    {
        QCheckBox* box = checkFor("name");
        CCField* field = showAndSelect("name");
        box->setFocus();
        QVERIFY(box->hasFocus());
        // The arrow moves the field even with the focus on a check box, and the box keeps the
        // focus: y goes from 0 to 4.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(cardRect(field).y, 4);
        QVERIFY(box->hasFocus());
        // On FontPop, Down moves the field to y=8 instead of stepping the list, which stays at row
        // 1.
        QTest::keyClick(pop("FontPop"), Qt::Key_Down);
        QCOMPARE(cardRect(field).y, 8);
        QCOMPARE(pop("FontPop")->currentIndex(), 1);
    }

    void arrowKeys_inTheFreeTextEditor_moveItsCursor()
    {
        // The free-text editor is the one control whose arrow keys stay its own.
        CCField* field = showAndSelect("0");
        const CardRect before = cardRect(field);
        const QString position = label("PositionLabel")->text();
        const QString size = label("SizeLabel")->text();
        editor()->setFocus();
        QTest::keyClicks(editor(), "abc");
        // After "abc" the cursor is at 3. Left puts it at 2, Shift+Left then selects the "b"
        // between 1 and 2, and Ctrl+Right jumps to the end at 3.
        QTest::keyClick(editor(), Qt::Key_Left);
        QCOMPARE(editor()->cursorPosition(), 2);
        QTest::keyClick(editor(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(editor()->selectedText(), QString("b"));
        QTest::keyClick(editor(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(editor()->cursorPosition(), 3);
        // The keys went to the editor: the field neither moved nor changed size.
        QCOMPARE(cardRect(field), before);
        QCOMPARE(label("PositionLabel")->text(), position);
        QCOMPARE(label("SizeLabel")->text(), size);
        QVERIFY(editor()->hasFocus());
    }

    // ---- Dragging on the canvas -----------------------------------------

    void drag_movesTheSelectedFieldByThePointersTravel()
    {
        // The pointer travels (10, 5) from the press point, and the field at (0, 0) moves to (10,
        // 5).
        CCField* field = showAndSelect("name"); // at card (0, 0)
        QWidget* canvas = w->CCCanvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(canvas, QPoint(110, 105));
        QCOMPARE(cardRect(field), (CardRect{10, 5, 50, 16}));
        // The next travel is (-20, +20): x would be 10 - 20 = -10 and is held at 0, while y takes
        // the full 5 + 20 = 25.
        QTest::mouseMove(canvas, QPoint(90, 125));
        QCOMPARE(cardRect(field), (CardRect{0, 25, 50, 16})); // the rest of the step is lost at the edge
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(90, 125));
        // After the release, moving the pointer drags nothing. An Alt+Right afterwards steps x
        // from 0 to 1.
        QTest::mouseMove(canvas, QPoint(120, 140));
        QCOMPARE(cardRect(field), (CardRect{0, 25, 50, 16}));
        QTest::keyClick(canvas, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(label("PositionLabel")->text(), QString("x=1 y=25"));
    }

    void drag_showsTheFieldsPlaceAsItMoves()
    {
        showAndSelect("name");
        QWidget* canvas = w->CCCanvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
        // The position label follows during the drag: travel (30, 7) shows x=30 y=7. Then (12,
        // -10) more gives x=42, and y=-3 is held at 0.
        QTest::mouseMove(canvas, QPoint(130, 107));
        QCOMPARE(label("PositionLabel")->text(), QString("x=30 y=7"));
        QTest::mouseMove(canvas, QPoint(142, 97));
        QCOMPARE(label("PositionLabel")->text(), QString("x=42 y=0"));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(142, 97));
        QCOMPARE(label("PositionLabel")->text(), QString("x=42 y=0"));
        QCOMPARE(label("SizeLabel")->text(), QString("w=50 h=16"));
    }

    void drag_pastTheCanvasEdge_keepsMovingTheField()
    {
        CCField* field = showAndSelect("name");
        place(field, {150, 0, 50, 16});
        QWidget* canvas = w->CCCanvas();
        // The press is at x=244, the canvas's right edge, and each move is to the same point 10
        // pixels past it.
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(244, 100));
        int expected = 150;
        for (int i = 0; i < 10; ++i) {
            QTest::mouseMove(canvas, QPoint(254, 100));
            // Each move there adds 10 to x: 150, 160 and so on to 220, then 224 where the x limit
            // holds for the remaining moves.
            expected = std::min(expected + 10, 224);
            QCOMPARE(cardRect(field).x, expected);
        }
        // A move far up and left pulls the field to the top left corner, and both axes stop at 0.
        QTest::mouseMove(canvas, QPoint(-500, -500));
        QCOMPARE(cardRect(field), (CardRect{0, 0, 50, 16}));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(-500, -500));
    }

    void drag_withNoFieldSelected_movesNothing()
    {
        // Ticking the box shows the field without selecting it, so the drag that follows has
        // nothing to move.
        click(checkFor("name"));
        QWidget* canvas = w->CCCanvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(canvas, QPoint(130, 120));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(130, 120));
        QCOMPARE(cardRect(w->CCFieldFor("name")), (CardRect{0, 0, 50, 16}));
    }

    // ---- Styling --------------------------------------------------------

    void styleControls_styleTheSelectedField()
    {
        CCField* field = showAndSelect("name");
        CCField* other = w->CCFieldFor("CT");
        const CardFieldData untouched = other->Data();

        // "14" is row 8. Setting the current index is enough to write the size into the selected
        // field's data.
        pop("FontSizePop")->setCurrentIndex(pop("FontSizePop")->findText("14"));
        QCOMPARE(field->Data().textSize, 14.0);
        // Row 2 is "Times", the first of its two rows.
        pop("FontPop")->setCurrentIndex(2);
        QCOMPARE(field->Data().font, QString("Times"));
        // Bold is clicked twice, so it ends off, while italic and underline stay on.
        click(w->BoldCheck());
        QVERIFY(field->Data().bold);
        click(w->ItalicCheck());
        QVERIFY(field->Data().italic);
        click(w->UnderlineCheck());
        QVERIFY(field->Data().underline);
        click(w->BoldCheck());
        QVERIFY(!field->Data().bold);

        // The field shows its style at once: the chosen family, italic and
        // underlined but no longer bold, and 14 card points, which on the
        // screen are 14 pixels to the em.
        QCOMPARE(field->font().family(), QString("Times"));
        const QFontInfo shown(field->font());
        QCOMPARE(shown.pixelSize(), 14);
        QVERIFY(shown.italic());
        QVERIFY(shown.underline());
        QVERIFY(!shown.bold());
        // Styling reaches only the selected field. CT, shown through none of this, keeps its data.
        QCOMPARE(other->Data(), untouched);
    }

    void hiddenSelectedField_staysSelectedAndEditable()
    {
        // "range" is i=4 on the grid, so it starts at (0, 30).
        CCField* field = showAndSelect("range");
        // Unticking the box hides the field but does not clear the selection, so keys and style
        // controls still act on it.
        click(checkFor("range"));
        QVERIFY(!field->isVisible());
        QCOMPARE(w->selectedCC(), field);
        // Down moves the hidden field from y=30 to 34, and the label follows even though nothing
        // is visible.
        QTest::keyClick(w->CCCanvas(), Qt::Key_Down);
        QCOMPARE(cardRect(field), (CardRect{0, 34, 50, 16}));
        QCOMPARE(label("PositionLabel")->text(), QString("x=0 y=34"));
        click(w->BoldCheck());
        QVERIFY(field->Data().bold);
        // Ticking the box again shows the field where the key moved it and with the bold set while
        // it was hidden.
        click(checkFor("range"));
        QVERIFY(field->isVisible());
        QCOMPARE(cardRect(field), (CardRect{0, 34, 50, 16}));
        QVERIFY(field->Data().bold);
    }

    // ---- Free texts -----------------------------------------------------

    void freeText_typedIntoTheEditor_goesToTheSelectedField()
    {
        CCField* field = showAndSelect("0");
        QVERIFY(editor()->isEnabled());
        // The editor's cue for a free-text field is its key, here "0".
        QCOMPARE(editor()->placeholderText(), QString("0"));
        editor()->setFocus();
        QTest::keyClicks(editor(), "Lo");
        // Each keystroke reaches the card field's text, genericText and the stored freeText
        // together, not only when the editor loses the focus.
        QCOMPARE(field->text(), QString("Lo"));
        QTest::keyClicks(editor(), "re");
        QCOMPARE(field->text(), QString("Lore"));
        QCOMPARE(w->genericText(0), QString("Lore"));
        QCOMPARE(field->Data().freeText, QString("Lore"));
        for (int slot = 1; slot < 4; ++slot)
            QCOMPARE(w->genericText(slot), QString());

        // Selecting a spell field disables the editor but leaves its text on show. Only the editor
        // changes: slot 0 keeps "Lore".
        showAndSelect("name");
        QVERIFY(!editor()->isEnabled());
        QCOMPARE(editor()->text(), QString("Lore"));

        // Selecting another free-text field loads the editor with that slot's text, empty here,
        // and its key as the cue. Typing then goes to slot 3 alone.
        CCField* fourth = showAndSelect("3");
        QCOMPARE(editor()->text(), QString());
        QCOMPARE(editor()->placeholderText(), QString("3"));
        QTest::keyClicks(editor(), "x");
        QCOMPARE(w->genericText(3), QString("x"));
        QCOMPARE(fourth->text(), QString("x"));
        QCOMPARE(w->genericText(0), QString("Lore"));
    }

    void freeText_typingStopsAt32Characters()
    {
        showAndSelect("1");
        editor()->setFocus();
        // Of the 40 characters typed, the editor's 32-character limit keeps the first 32, in both
        // the slot and the field.
        QTest::keyClicks(editor(), QString(40, 'a'));
        QCOMPARE(w->genericText(1), QString(32, 'a'));
        QCOMPARE(w->CCFieldFor("1")->text(), QString(32, 'a'));
    }

    void freeText_storedLongerThan32_isKeptWholeWhenSelected()
    {
        const QString loaded = QString("A loaded text of more than thirty-two characters");
        // Setting a slot directly, as loading a layout does, leaves the card field's text as it
        // was until the field is next selected.
        w->SetGenericText(2, loaded);
        CCField* field = w->CCFieldFor("2");
        QCOMPARE(field->text(), QString()); // shown when next selected

        // Selecting the field shows all 48 characters in the editor, the field and the slot, even
        // though the editor's limit is 32.
        showAndSelect("2");
        QCOMPARE(editor()->text(), loaded);
        QCOMPARE(field->text(), loaded);
        QCOMPARE(w->genericText(2), loaded);

        // Typing cannot make it longer than it was; shortening it works.
        editor()->setFocus();
        editor()->end(false);
        // At 48 characters the text is already over the limit, so the typed "!" is refused.
        QTest::keyClicks(editor(), "!");
        QCOMPARE(w->genericText(2), loaded);
        QTest::keyClick(editor(), Qt::Key_Backspace);
        // Backspace shortens the text to 47. "z" then brings it back to 48, and "!" is refused
        // again, so the loaded length acts as the ceiling.
        QCOMPARE(w->genericText(2), loaded.chopped(1));
        QTest::keyClicks(editor(), "z!");
        const QString edited = loaded.chopped(1) + "z";
        QCOMPARE(w->genericText(2), edited);

        // Another field selected and this one again: still whole.
        showAndSelect("name");
        // Selecting away and back reloads the editor from the slot, and the edited 48 characters
        // stay whole.
        showAndSelect("2");
        QCOMPARE(w->genericText(2), edited);
        QCOMPARE(editor()->text(), edited);
    }

    // Each step: keys typed into the editor, then what the editor, the card
    // field and the stored free text hold.
    void freeText_editsWhereTheCursorIsAndUndoes()
    {
        CCField* field = showAndSelect("0");
        editor()->setFocus();
        // On a mismatch, QCOMPARE returns from the lambda only, so the failure is recorded and the
        // steps after it still run.
        const auto holds = [&](const QString& text) {
            QCOMPARE(editor()->text(), text);
            QCOMPARE(field->text(), text);
            QCOMPARE(w->genericText(0), text);
        };
        QTest::keyClicks(editor(), "abcdef");
        QTest::keyClick(editor(), Qt::Key_Home);
        // Home puts the cursor at 0, so "XY" goes in front and the cursor ends at 2.
        QTest::keyClicks(editor(), "XY");
        holds("XYabcdef");
        QCOMPARE(editor()->cursorPosition(), 2);

        // Deleting in the middle, either way.
        QTest::keyClick(editor(), Qt::Key_Right);
        QTest::keyClick(editor(), Qt::Key_Right);
        QTest::keyClick(editor(), Qt::Key_Delete);
        holds("XYabdef");
        QTest::keyClick(editor(), Qt::Key_Backspace);
        holds("XYadef");
        QCOMPARE(editor()->cursorPosition(), 3);

        // Undo takes back the deletions, then the typing, and redo brings
        // it back.
        QTest::keySequence(editor(), QKeySequence::Undo);
        holds("XYabdef");
        QTest::keySequence(editor(), QKeySequence::Undo);
        holds("XYabcdef");
        QTest::keySequence(editor(), QKeySequence::Undo);
        holds("abcdef");
        QTest::keySequence(editor(), QKeySequence::Redo);
        holds("XYabcdef");
    }

    // The card layout file ends a value at ";": the editor takes none, so the
    // text on the card is the text the file keeps.
    void freeText_editorRefusesASemicolon()
    {
        showAndSelect("1");
        editor()->setFocus();
        // Each semicolon typed is dropped and the rest is kept. The text also arrives in the slot
        // without the semicolons.
        QTest::keyClicks(editor(), "Lore;top=900;visible;bold");
        QCOMPARE(editor()->text(), QString("Loretop=900visiblebold"));
        QCOMPARE(w->genericText(1), QString("Loretop=900visiblebold"));

        // A paste holding one is refused whole, and undo still works.
        QTest::keyClick(editor(), Qt::Key_Home);
        QGuiApplication::clipboard()->setText("a;b");
        // The pasted text holds a semicolon, so nothing of it goes in: the text is unchanged and
        // the cursor stays at 0.
        QTest::keySequence(editor(), QKeySequence::Paste);
        QCOMPARE(editor()->text(), QString("Loretop=900visiblebold"));
        QCOMPARE(editor()->cursorPosition(), 0);
        // The refused paste added no undo step, so one undo takes back the whole typed text, which
        // was a single step, and leaves the editor and slot 1 empty.
        QTest::keySequence(editor(), QKeySequence::Undo);
        QCOMPARE(editor()->text(), QString());
        QCOMPARE(w->genericText(1), QString());
    }

    void freeText_neverHoldsALineBreak_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        // Each line break becomes one space. CRLF counts as one break, a CR at the end leaves a
        // trailing space, and the Unicode paragraph separator (U+2029) is treated the same way.
        QTest::newRow("LF") << "one\ntwo" << "one two";
        QTest::newRow("CRLF") << "one\r\ntwo" << "one two";
        QTest::newRow("CR at the end") << "one\r" << "one ";
        QTest::newRow("paragraph separator") << QString("one") + QChar(0x2029) + "two" << "one two";
        QTest::newRow("none") << "one two" << "one two";
    }
    void freeText_neverHoldsALineBreak()
    {
        QFETCH(QString, given);
        QFETCH(QString, kept);

        // Set from a layout file.
        w->SetGenericText(0, given);
        // Slot 0 is set directly, as a layout file would set it, and it must already hold the
        // break replaced by a space.
        QCOMPARE(w->genericText(0), kept);

        // Pasted into the editor.
        showAndSelect("1");
        editor()->setFocus();
        QGuiApplication::clipboard()->setText(given);
        // The same text pasted into slot 1 through the editor must come out the same in the
        // editor, the slot and the card field.
        QTest::keySequence(editor(), QKeySequence::Paste);
        QCOMPARE(editor()->text(), kept);
        QCOMPARE(w->genericText(1), kept);
        QCOMPARE(w->CCFieldFor("1")->text(), kept);
    }

    void freeText_slotsOutsideZeroToThree_areIgnored()
    {
        // Only slots 0 to 3 exist. Setting -1 or 4 stores nothing, and reading any slot from -1 to
        // 4 gives empty text here.
        w->SetGenericText(-1, "x");
        w->SetGenericText(4, "x");
        for (int slot = -1; slot <= 4; ++slot)
            QCOMPARE(w->genericText(slot), QString());
        // A spell field has no free text to set through the editor.
        showAndSelect("name");
        // Selecting a spell field leaves its freeText empty, since the editor stays disabled for
        // it.
        QCOMPARE(w->CCFieldFor("name")->Data().freeText, QString());
    }
};

ORVANE_TEST_MAIN(TestCCDesigner)

#include "tst_ccdesigner.moc"
