/*
 * Exercises the layout window through its accessors and simulated clicks. It covers the window and
 * its controls, the help area, and plain and styled layout runs that turn a template and divider
 * into output text and a trace. It also covers the format file round trip and text or RTF export.
 * Before each test, init loads two spells and builds a fresh window wired to a RecordingTrace and
 * a new temporary directory; cleanup destroys both and resets the spell list, so no test sees
 * another's state. File dialogs and messages go through a ScriptedDialogService whose answers are
 * queued before the action that asks for them.
 */
#include "filterwindow/FilterWdw.h"
#include "platform/SafeFileWriter.h"
#include "platform/ScriptedDialogService.h"
#include "platform/StdFileTypes.h"
#include "platform/TraceSink.h"
#include "textlayout/LayoutDocument.h"
#include "textlayout/LayoutHelpText.h"
#include "textlayout/LayoutWdw.h"

#include "ClickButton.h"
#include "FileSizeLimit.h"
#include "LayoutTestSupport.h"
#include "OrvaneTestMain.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

using layouttest::Describe;
using layouttest::ReadAll;
using orvane_test::FileSizeLimit;

namespace {

// The debug window's side of the trace: what a layout run wrote.
class RecordingTrace : public TraceSink
{
public:
    // A run that clears the trace and appends nothing leaves an empty string, which the plain row
    // of layout_emptyTable expects.
    void ClearTrace() override { text.clear(); }
    void AppendTrace(const QString& more) override { text += more; }
    // Starts as "(untouched)" so a run that never wrote the trace can be told apart from one that
    // cleared it.
    QString text = QStringLiteral("(untouched)");
};

// Two spell records, each opened by a ":" line and followed by the name and "Field: value" lines.
// Only the second has an XP cost. The layout output lists Amber Lantern first although it comes
// second here.
const QByteArray kSpells = ":\nBurning Veil\nSchool: Evocation [Fire]\nLevel: Clr 2, Wiz 3\nComponents: V, S\n"
                           "Casting Time: 1 standard action\nRange: Close (25 ft.)\n"
                           ":\nAmber Lantern\nSchool: Illusion (Glamer)\nLevel: Brd 1\nComponents: V\n"
                           "Casting Time: 1 round\nRange: Touch\nXP Cost: 5\n";

// The rule the styled pass writes into the trace between the laid-out text and the scanned text.
const QString kRule = QStringLiteral("------------------------------");

// The expectations below compare against the document's text as RawText gives it, with each line
// ended by "\r".
QString Text(const QTextEdit* area)
{
    return LayoutDocument::RawText(*area->document());
}

} // namespace

class TestLayoutWdw : public QObject
{
    Q_OBJECT

    RecordingTrace m_trace;
    // Rebuilt in init and released in cleanup. It is given a pointer to m_trace, a member that
    // outlives it.
    std::unique_ptr<LayoutWdw> m_w;
    // A new directory for each test; scripted save and open dialogs point into it, and resetting
    // it removes whatever a test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;

    // Fills the template, divider and Styled box, then clicks Layout, so the run goes through the
    // button's connection as a user's would.
    void layOut(const QString& tmpl, const QString& divider, bool styled)
    {
        m_w->FormatEdit()->setPlainText(tmpl);
        m_w->DividerEdit()->setText(divider);
        m_w->StyledCheck()->setChecked(styled);
        QTest::mouseClick(m_w->LayoutBtn(), Qt::LeftButton);
    }

    QString path(const QString& name) const { return m_dir->filePath(name); }

private slots:
    // A save past the file-size limit fails instead of ending the process,
    // as it does in the program from its start-up on.
    void initTestCase() { SafeFileWriter::ignoreFileSizeSignal(); }

    // The spells are loaded before the window is built, and a fresh RecordingTrace is assigned so
    // the trace again reads "(untouched)".
    void init()
    {
        layouttest::LoadSpells(kSpells);
        m_trace = RecordingTrace();
        m_w = std::make_unique<LayoutWdw>(nullptr, &m_trace);
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // Undoes init in reverse: window first, then the directory and the spell list.
        m_w.reset();
        m_dir.reset();
        // Empties the spell list; layout_emptyTable also calls this on its own to get an empty
        // table.
        SpellListModule::ResetForTesting();
    }

    // ---- The window ----------------------------------------------------------

    void window_isAFixedDocumentWindow()
    {
        QVERIFY(!m_w->isVisible());
        // Minimum equal to maximum fixes the size at 820 by 711, and with no maximize hint the
        // window cannot be enlarged.
        QCOMPARE(m_w->size(), QSize(820, 711));
        QCOMPARE(m_w->minimumSize(), m_w->maximumSize());
        QVERIFY(m_w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(m_w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!m_w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!m_w->windowFlags().testFlag(Qt::Tool));
    }

    // Each row names a child by objectName, with its geometry and the text to check. For buttons
    // that text is the label; for line edits it is the placeholder. Rows for other controls check
    // geometry alone.
    void controls_placedAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("FormatEdit") << "FormatEdit" << QRect(20, 14, 362, 165) << "";
        QTest::newRow("DividerEdit") << "DividerEdit" << QRect(20, 191, 362, 22) << "Divider text between each spell";
        QTest::newRow("UseFilterCheck") << "UseFilterCheck" << QRect(20, 225, 84, 20) << "Use Filter";
        QTest::newRow("SaveFmtBtn") << "SaveFmtBtn" << QRect(110, 225, 80, 20) << "Save";
        QTest::newRow("LoadFmtBtn") << "LoadFmtBtn" << QRect(202, 225, 80, 20) << "Load";
        QTest::newRow("LayoutBtn") << "LayoutBtn" << QRect(294, 225, 80, 20) << "Layout";
        QTest::newRow("TextArea2") << "TextArea2" << QRect(26, 257, 356, 434) << "";
        QTest::newRow("LayoutField") << "LayoutField" << QRect(400, 14, 400, 644) << "";
        QTest::newRow("StyledCheck") << "StyledCheck" << QRect(400, 671, 67, 20) << "Styled";
        QTest::newRow("SaveLayoutBtn") << "SaveLayoutBtn" << QRect(720, 671, 80, 20) << "Save";
    }
    void controls_placedAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        auto* control = m_w->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        // Buttons must be enabled, and checkable ones (Use Filter, Styled) must start unchecked.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(button->text(), text);
            QVERIFY(button->isEnabled());
            QVERIFY(!button->isCheckable() || !button->isChecked());
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(field->placeholderText(), text);
            QVERIFY(field->text().isEmpty());
        }
    }

    void controls_focusOrder()
    {
        // The expected tab order differs from the screen order: LayoutField comes third, straight
        // after the divider.
        const QStringList order{"FormatEdit", "DividerEdit", "LayoutField", "UseFilterCheck", "LayoutBtn",
                                "SaveFmtBtn", "LoadFmtBtn",  "TextArea2",   "SaveLayoutBtn",  "StyledCheck"};
        QStringList seen;
        QWidget* w = m_w->FormatEdit();
        // Walks the focus chain once round, back to FormatEdit, keeping only the first sighting of
        // each listed name; any other widget in the chain is ignored.
        do {
            if (order.contains(w->objectName()) && !seen.contains(w->objectName()))
                seen.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w != m_w->FormatEdit());
        QCOMPARE(seen, order);
    }

    void textAreas_editableOrReadOnly()
    {
        QVERIFY(!m_w->FormatEdit()->isReadOnly());
        QVERIFY(!m_w->FormatEdit()->tabChangesFocus());
        // The output area takes Tab as a character and does not wrap, so each laid-out line stays
        // on one screen line.
        QVERIFY(!m_w->LayoutField()->isReadOnly());
        QVERIFY(!m_w->LayoutField()->tabChangesFocus());
        QCOMPARE(m_w->LayoutField()->lineWrapMode(), QTextEdit::NoWrap);
        QVERIFY(m_w->TextArea2()->isReadOnly());
        // The help is read-only and passes Tab on, so focus can leave it with the keyboard.
        QVERIFY(m_w->TextArea2()->tabChangesFocus());
        QVERIFY(Text(m_w->FormatEdit()).isEmpty());
        QVERIFY(Text(m_w->LayoutField()).isEmpty());
    }

    void helpArea_holdsTheHelp_withOnlyItsHeadingsStyled()
    {
        const QTextDocument& help = *m_w->TextArea2()->document();
        const QString text = LayoutHelpText::Text();
        QCOMPARE(LayoutDocument::RawText(help), text);
        QString bold, underlined;
        // const_cast only because QTextCursor needs a non-const document; the loop just reads
        // formats.
        QTextCursor cursor(const_cast<QTextDocument*>(&help));
        for (int i = 0; i < text.size(); ++i) {
            // charFormat gives the format of the character before the cursor, so position i + 1
            // reports character i.
            cursor.setPosition(i + 1);
            const QTextCharFormat f = cursor.charFormat();
            // Line ends are left out, so the collected strings hold only the styled characters
            // themselves.
            if (text.at(i) == u'\r')
                continue;
            if (f.fontWeight() >= QFont::Bold)
                bold += text.at(i);
            if (f.fontUnderline())
                underlined += text.at(i);
        }
        // Bold characters from every heading are concatenated with nothing between them.
        QCOMPARE(bold, QString("Orvane Layout FormatDivider Format"));
        QCOMPARE(underlined, QString("If Styled is selected"));
        // Filling the help left no undo step.
        QVERIFY(!help.isUndoAvailable());
    }

    // ---- The layout run ------------------------------------------------------

    void layout_plainPass_fillsTheOutputAndTracesTheLaidOutText()
    {
        // Traced against the expected text. "lvl:::" gives "lvl:" in the output, while the trace
        // shows U+00BF where ":::" was written. ":LVL_/:" turns "Clr 2, Wiz 3" into "Clr 2/ Wiz
        // 3". The unknown ":x:" passes through. ":B:" is dropped from the plain output but kept in
        // the trace. The missing XP cost gives 0. Each spell ends with "\r", then the divider
        // ":CR:--" adds "\r--", after the last spell too.
        layOut(":NAME:, lvl::: :LVL_/: :x:\r:B::XP:", ":CR:--", false);
        QCOMPARE(Text(m_w->LayoutField()), QString("Amber Lantern, lvl: Brd 1 :x:\r5\r\r--"
                                                   "Burning Veil, lvl: Clr 2/ Wiz 3 :x:\r0\r\r--"));
        QCOMPARE(m_trace.text, QString("Amber Lantern, lvl\u00BF Brd 1 :x:\r:B:5\r\r--"
                                       "Burning Veil, lvl\u00BF Clr 2/ Wiz 3 :x:\r:B:0\r\r--"));
        // A plain run leaves the output with no formatting, which Describe shows as the text
        // followed by a single "{}".
        QCOMPARE(Describe(*m_w->LayoutField()->document()), Text(m_w->LayoutField()) + "{}");
        // A run marks the window modified; a successful export clears it.
        QVERIFY(m_w->isWindowModified());
    }

    // The output's lines are held as line breaks within paragraphs; the
    // area still shows each on a line of its own.
    void layout_outputArea_showsEachLineOnALineOfItsOwn_data()
    {
        // AddPassRows supplies the "styled" column fetched below, one row per pass.
        layouttest::AddPassRows();
    }

    void layout_outputArea_showsEachLineOnALineOfItsOwn()
    {
        QFETCH(bool, styled);
        m_w->resize(900, 700);
        layOut(":I::NAME::/I:\r:SCHL:\r:LVL:", ":CR:", styled);
        QTextDocument& output = *m_w->LayoutField()->document();
        // Two spells of three lines and a blank line each, all in one
        // paragraph.
        QCOMPARE(output.blockCount(), 1);
        // Forcing the whole layout here is needed before line counts and positions can be read.
        output.documentLayout()->documentSize(); // lays the whole text out
        QTextLayout* lines = output.begin().layout();
        // Worked number: two spells of three lines, plus the blank line the ":CR:" divider adds
        // after each, give 8 lines. The separator after the last one opens a ninth, empty line.
        // Splitting the text on "\r" likewise ends with an empty element.
        QCOMPARE(lines->lineCount(), 9);
        const QStringList expected = Text(m_w->LayoutField()).split(u'\r');
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            QString shown = output.begin().text().mid(line.textStart(), line.textLength());
            // A line's text range includes the separator that ends it; removing it leaves just
            // what the line shows.
            shown.remove(QChar::LineSeparator);
            QCOMPARE(shown, expected.at(i));
            // Each line stands below the one before, so the separators really break lines even
            // though the area does not wrap.
            if (i > 0)
                QVERIFY(line.y() > lines->lineAt(i - 1).y());
        }
    }

    void layout_styledPass_stylesTheOutputArea_andTracesBothTexts()
    {
        // Output runs are shown as text followed by its formats. ":B::NAME::/B:" bolds the name,
        // and ":font=..::sz=9:" sets font and size from that point on. ":I:" italicises the
        // casting time. These settings still hold when the second spell begins, so its bold name
        // also shows at 9 points in italic.
        layOut(":B::NAME::/B: at:::\t:font=Courier::sz=9::SCH3:\r:I::CT:", "", true);
        QCOMPARE(Describe(*m_w->LayoutField()->document()),
                 QString("Amber Lantern{B,12,'Helvetica'} at:\t{12,'Helvetica'}ill\r{9,'Courier'}1 Rd\r{I,9,'Courier'}"
                         "Burning Veil{B,I,9,'Courier'} at:\tevo\rstd act\r{I,9,'Courier'}"));
        // The trace holds the laid-out text with its tokens, then the rule, then the scanned text
        // with tokens removed; ":::" appears as U+00BF in both.
        const QString laidOut = ":B:Amber Lantern:/B: at\u00BF\t:font=Courier::sz=9:ill\r:I:1 Rd\r"
                                ":B:Burning Veil:/B: at\u00BF\t:font=Courier::sz=9:evo\r:I:std act\r";
        const QString scanned = "Amber Lantern at\u00BF\till\r1 Rd\rBurning Veil at\u00BF\tevo\rstd act\r";
        QCOMPARE(m_trace.text, laidOut + "\r" + kRule + "\r" + scanned);
        QVERIFY(m_w->isWindowModified());
        // The styled output replaces the area's content without leaving an undo step.
        QVERIFY(!m_w->LayoutField()->document()->isUndoAvailable());
    }

    // A colon in a spell's own text, or a colon of the template's that no
    // other follows, keeps every spell whole and on its own line in either
    // pass, and a spell's text that looks like a token stays as written.
    void layout_colonsOfSpellsAndLabels_keepEachSpellWhole_data()
    {
        // Each of the five templates runs once per pass against the three spells loaded in the
        // test body, with one expected output shared by both passes.
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QString>("expected");
        for (const bool styled : {false, true}) {
            const char* pass = styled ? "styled" : "plain";
            QTest::addRow("%s: a colon in a target", pass)
                << styled << ":NAME: | :TRGT: | :RGE:"
                << "Alpha | one creature: see text | 30 ft.\rBeta | you | Touch\rGamma | :B:x:/B: | Personal\r";
            QTest::addRow("%s: a label's colon", pass)
                << styled << "Level: :LVL: :NAME:" << "Level: Wiz 1 Alpha\rLevel: Clr 2, Wiz 3 Beta\rLevel: Drd 3 Gamma\r";
            QTest::addRow("%s: tokens around values", pass)
                << styled << ":B::NAME::/B: :sz=14::LVL:" << "Alpha Wiz 1\rBeta Clr 2, Wiz 3\rGamma Drd 3\r";
            // A separator written as ":::" is the colon the user wrote; a
            // spell's own "¿" stays as it is.
            QTest::addRow("%s: a colon written as a separator", pass)
                << styled << ":NAME:=:DSCL_::::|:LVL_::::"
                << "Alpha=|Wiz 1\rBeta=Fire:Good|Clr 2: Wiz 3\rGamma=Sp\u00BFell:Air|Drd 3\r";
            QTest::addRow("%s: separators within a size run and a token", pass)
                << styled << ":sz=:DSCL_::::9::I::LVL_::::/I: :NAME:"
                << "Wiz 1/I: Alpha\rClr 2: Wiz 3/I: Beta\rDrd 3/I: Gamma\r";
        }
    }
    void layout_colonsOfSpellsAndLabels_keepEachSpellWhole()
    {
        QFETCH(bool, styled);
        QFETCH(QString, tmpl);
        QFETCH(QString, expected);
        // Replaces the two default spells. Alpha has no bracketed descriptor, Beta has a
        // comma-separated level and Gamma's target text looks like a bold token.
        layouttest::LoadSpells(":\nAlpha\nSchool: Evocation\nLevel: Wiz 1\nRange: 30 ft.\nTarget: one creature: see text\n"
                               ":\nBeta\nSchool: Abjuration [Fire, Good]\nLevel: Clr 2, Wiz 3\nRange: Touch\nTarget: you\n"
                               ":\nGamma\nSchool: Divination [Sp\u00BFell, Air]\nLevel: Drd 3\nRange: Personal\n"
                               "Target: :B:x:/B:\n");
        layOut(tmpl, "", styled);
        QCOMPARE(Text(m_w->LayoutField()), expected);
    }

    // The template's tokens pair as written around the values; a colon of
    // the template's that no other of its spell's block follows stays, with
    // the rest of the block, in the font "Times", and the style goes on in
    // the next block.
    void layout_styledPass_stylesTheTemplatesTokensAroundValues()
    {
        // The size 14 set in the first spell carries into the second, so Burning Veil's bold name
        // shows at 14 points.
        layOut(":B::NAME::/B: :sz=14::LVL::/x:\rLevel: :LVL:", "--", true);
        QCOMPARE(Describe(*m_w->LayoutField()->document()),
                 QString("Amber Lantern{B,12,'Helvetica'} {12,'Helvetica'}Brd 1\rLevel{14,'Helvetica'}: Brd 1\r--{'Times'}"
                         "Burning Veil{B,14,'Helvetica'} Clr 2, Wiz 3\rLevel{14,'Helvetica'}: Clr 2, Wiz 3\r--{'Times'}"));
    }

    void layout_emptyTable_emptiesOutputAndTrace_data()
    {
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QString>("trace");
        QTest::newRow("plain") << false << "";
        // Even with no spells, the styled pass writes the rule between two empty texts.
        QTest::newRow("styled") << true << "\r" + kRule + "\r";
    }
    void layout_emptyTable_emptiesOutputAndTrace()
    {
        QFETCH(bool, styled);
        QFETCH(QString, trace);
        // Empties the table; the output's earlier text must still be removed by the run.
        SpellListModule::ResetForTesting();
        m_w->LayoutField()->setPlainText(QStringLiteral("an earlier output"));
        layOut(":NAME:", "--", styled);
        QCOMPARE(Text(m_w->LayoutField()), QString());
        QCOMPARE(m_trace.text, trace);
    }

    void layout_replacesEditsAndEarlierOutput()
    {
        layOut(":NAME:", "", false);
        // An edit typed into the output after a run is lost when the next run rebuilds the whole
        // area.
        QTextCursor cursor(m_w->LayoutField()->document());
        cursor.insertText(QStringLiteral("an edit "));
        layOut(":SCH3:", "", false);
        // ":SCH3:" gives a short lower-case school: Illusion becomes "ill" and Evocation "evo".
        QCOMPARE(Text(m_w->LayoutField()), QString("ill\revo\r"));
    }

    void layout_useFilter_asksTheFilterWindow()
    {
        // The school field switched on with only "Evocation" ticked: the
        // illusion drops out of a run that uses the filter.
        FilterWdw fw;
        QVERIFY(orvane_test::clickButtons(&fw, {"FieldBevel0", "schoolChk3"}));
        LayoutWdw w(&fw, &m_trace);
        w.FormatEdit()->setPlainText(QStringLiteral(":NAME:"));
        // Use Filter starts unchecked, so this run ignores the filter window and lists both
        // spells.
        w.DoLayout();
        QCOMPARE(Text(w.LayoutField()), QString("Amber Lantern\rBurning Veil\r"));
        orvane_test::clickButton(w.UseFilterCheck());
        QVERIFY(w.UseFilterCheck()->isChecked());
        w.DoLayout();
        QCOMPARE(Text(w.LayoutField()), QString("Burning Veil\r"));

        // With no criterion switched on the filter window passes every
        // spell; without a filter window, too.
        FilterWdw none;
        LayoutWdw all(&none, &m_trace);
        // m_w was built with no filter window, so with the box checked it must still list both
        // spells.
        for (LayoutWdw* window : {&all, m_w.get()}) {
            window->UseFilterCheck()->setChecked(true);
            window->FormatEdit()->setPlainText(QStringLiteral(":NAME:"));
            window->DoLayout();
            QCOMPARE(Text(window->LayoutField()), QString("Amber Lantern\rBurning Veil\r"));
        }
    }

    // ---- Layout format file ----------------------------------------------------

    void formatFile_savesAndLoadsTemplateAndDividerExactly()
    {
        // Pasted text may begin with U+FEFF; it comes back too.
        const QString tmpl = QStringLiteral("\uFEFF:B::NAME:\u00A0\t\r:::\r");
        const QString divider = QStringLiteral(":CR: \u00A0--");
        m_w->FormatEdit()->setPlainText(tmpl);
        m_w->DividerEdit()->setText(divider);
        {
            ScriptedDialogService dialogs;
            // The scripted service answers the next save dialog with this path and checks the file
            // type offered.
            dialogs.expectSaveFile(QFileInfo(path("SpellFormat.splLyt")), StdFileTypes::OrvaneLayout().name());
            QTest::mouseClick(m_w->SaveFmtBtn(), Qt::LeftButton);
        }
        // Worked bytes: a UTF-8 byte order mark, then the template's own U+FEFF encoded the same
        // way, then the template. The literal tag ":DIVIDER:" follows, then the divider. U+00A0
        // becomes C2 A0 and each "\r" stays one byte.
        QCOMPARE(ReadAll(path("SpellFormat.splLyt")),
                 QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF:B::NAME:\xC2\xA0\t\r:::\r:DIVIDER::CR: \xC2\xA0--"));

        m_w->FormatEdit()->setPlainText(QStringLiteral("other"));
        m_w->DividerEdit()->setText(QStringLiteral("other"));
        {
            ScriptedDialogService dialogs;
            dialogs.expectOpenFile(QFileInfo(path("SpellFormat.splLyt")), StdFileTypes::OrvaneLayout().name());
            QTest::mouseClick(m_w->LoadFmtBtn(), Qt::LeftButton);
        }
        // Loading drops exactly one leading byte order mark, since the template's own U+FEFF comes
        // back.
        QCOMPARE(Text(m_w->FormatEdit()), tmpl);
        QCOMPARE(m_w->DividerEdit()->text(), divider);
    }

    void formatFile_emptyFields_giveTheTagAlone()
    {
        ScriptedDialogService dialogs;
        dialogs.expectSaveFile(QFileInfo(path("empty.splLyt")));
        m_w->SaveFormat();
        // With both fields empty the file holds only the tag, with no byte order mark.
        QCOMPARE(ReadAll(path("empty.splLyt")), QByteArray(":DIVIDER:"));
    }

    void formatFile_cancelOrUnreadable_changesNothing()
    {
        m_w->FormatEdit()->setPlainText(QStringLiteral("kept"));
        m_w->DividerEdit()->setText(QStringLiteral("kept too"));
        ScriptedDialogService dialogs;
        // Queued answers are used in call order: the save is cancelled, the first load is
        // cancelled, and the second load gets a file that does not exist.
        dialogs.expectSaveFile(std::nullopt);
        dialogs.expectOpenFile(std::nullopt);
        dialogs.expectOpenFile(QFileInfo(path("missing.splLyt")));
        m_w->SaveFormat();
        m_w->LoadFormat();
        m_w->LoadFormat();
        QCOMPARE(Text(m_w->FormatEdit()), QString("kept"));
        QCOMPARE(m_w->DividerEdit()->text(), QString("kept too"));
        // The cancelled save created no file.
        QVERIFY(QDir(m_dir->path()).isEmpty());
        // A file that cannot be read is passed over without a message.
        QCOMPARE(dialogs.messages(), QStringList());
    }

    // ---- Export --------------------------------------------------------------

    void exportText_writesTheOutputExactly_andClearsModified()
    {
        layOut(":NAME:\u00A0:t:", "", false);
        // The euro sign goes in at the start of the output, so the export must write the area as
        // it now stands, edits included.
        QTextCursor(m_w->LayoutField()->document()).insertText(QStringLiteral("\u20AC"));
        QVERIFY(m_w->isWindowModified());
        ScriptedDialogService dialogs;
        dialogs.expectSaveFile(QFileInfo(path("SpellList.txt")), StdFileTypes::PlainText().name());
        QTest::mouseClick(m_w->SaveLayoutBtn(), Qt::LeftButton);
        QCOMPARE(ReadAll(path("SpellList.txt")),
                 QByteArray("\xE2\x82\xAC" "Amber Lantern\xC2\xA0    \rBurning Veil\xC2\xA0    \r"));
        QVERIFY(!m_w->isWindowModified());
    }

    void exportStyled_writesRtf_evenOfAPlainRun()
    {
        layOut(":NAME:", "", false);
        // Styled is checked after a plain run, and the export follows the box at save time rather
        // than the pass that made the output.
        m_w->StyledCheck()->setChecked(true);
        ScriptedDialogService dialogs;
        dialogs.expectSaveFile(QFileInfo(path("SpellList.rtf")), StdFileTypes::RTF().name());
        QTest::mouseClick(m_w->SaveLayoutBtn(), Qt::LeftButton);
        const QByteArray rtf = ReadAll(path("SpellList.rtf"));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        // Each output line ends with \par in the RTF.
        QVERIFY(rtf.contains("Amber Lantern\\par\nBurning Veil\\par\n"));
        QVERIFY(!m_w->isWindowModified());
    }

    void export_cancelled_answersFalse_andKeepsModified_data()
    {
        QTest::addColumn<bool>("styled");
        QTest::newRow("text") << false;
        QTest::newRow("RTF") << true;
    }
    void export_cancelled_answersFalse_andKeepsModified()
    {
        QFETCH(bool, styled);
        layOut(":NAME:", "", styled);
        ScriptedDialogService dialogs;
        dialogs.expectSaveFile(std::nullopt);
        QTest::mouseClick(m_w->SaveLayoutBtn(), Qt::LeftButton);
        QVERIFY(m_w->isWindowModified());
        dialogs.expectSaveFile(std::nullopt);
        // Calling the save method directly with a cancelled dialog answers false.
        QVERIFY(styled ? !m_w->SaveLayoutStyled() : !m_w->SaveLayoutText());
        QCOMPARE(dialogs.messages(), QStringList());
    }

    void emptyOutput_exportsAnEmptyFile()
    {
        ScriptedDialogService dialogs;
        dialogs.expectSaveFile(QFileInfo(path("empty.txt")));
        // With the window never run, the output is empty; the save still answers true and writes a
        // zero-byte file.
        QVERIFY(m_w->SaveLayoutText());
        QVERIFY(QFileInfo(path("empty.txt")).exists());
        QCOMPARE(ReadAll(path("empty.txt")), QByteArray());
    }

    // A save that fails half-way keeps the old file whole, names the file
    // in a message, answers false and leaves the output modified.
    void save_failingHalfWay_keepsTheOldFile_andSaysSo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("text export") << "SaveLayoutBtn" << false << "SpellList.txt";
        QTest::newRow("RTF export") << "SaveLayoutBtn" << true << "SpellList.rtf";
        QTest::newRow("format file") << "SaveFmtBtn" << false << "SpellFormat.splLyt";
    }
    void save_failingHalfWay_keepsTheOldFile_andSaysSo()
    {
        QFETCH(QString, button);
        QFETCH(bool, styled);
        QFETCH(QString, fileName);
        const QString target = path(fileName);
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old file");
        }
        // A template of over 4000 characters makes the output and the format file each larger than
        // the 1000-byte limit below.
        const QString big = ":NAME:" + QString(4000, u'x');
        layOut(big, "", styled);
        QVERIFY(m_w->isWindowModified());

        ScriptedDialogService dialogs;
        dialogs.expectSaveFile(QFileInfo(target));
        dialogs.expectMessage();
        {
            // Lowers the file-size limit only for this scope. Because of initTestCase, an
            // oversized write then fails instead of a signal ending the process.
            FileSizeLimit limit(1000);
            QTest::mouseClick(m_w->findChild<QPushButton*>(button), Qt::LeftButton);
        }
        QCOMPARE(ReadAll(target), QByteArray("the old file"));
        // Only the original file remains, with no partial or temporary file beside it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{fileName});
        QCOMPARE(dialogs.messages().size(), 1);
        QVERIFY2(dialogs.messages().constFirst().startsWith("Could not save '" + fileName + "'."),
                 qPrintable(dialogs.messages().constFirst()));
        // The window stays modified for every row, the format-file save included.
        QVERIFY(m_w->isWindowModified());
    }

    void save_unwritableLocation_answersFalse_andSaysSo()
    {
        ScriptedDialogService dialogs;
        // The folder does not exist inside the temporary directory, so the write fails; the
        // message names only the file, not its path.
        dialogs.expectSaveFile(QFileInfo(path("no/such/folder/SpellList.txt")));
        dialogs.expectMessage();
        QVERIFY(!m_w->SaveLayoutText());
        QVERIFY(dialogs.messages().constFirst().startsWith("Could not save 'SpellList.txt'."));
    }
};

ORVANE_TEST_MAIN(TestLayoutWdw)
#include "tst_layoutwdw.moc"
