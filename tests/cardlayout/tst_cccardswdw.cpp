// The card designer's file, preview, print and chooser buttons, with the
// dialogs scripted and the print jobs sent to PDF files that poppler reads.

#include "cardlayout/CCField.h"
#include "cardlayout/CCLayoutWdw.h"
#include "cardlayout/CCSpellSelect.h"
#include "cardlayout/CCSpellTicks.h"
#include "cardlayout/CardCanvas.h"
#include "filterwindow/FilterWdw.h"
#include "platform/PageSetupString.h"
#include "platform/ScriptedDialogService.h"
#include "platform/StdFileTypes.h"

#include "CardDesignSupport.h"
#include "CardTestSupport.h"
#include "OrvaneTestMain.h"
#include "PdfReader.h"

#include <QCheckBox>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The exact message expected when the page cannot hold one card.
const QString kTooSmall = QStringLiteral("Page setting is too small for layout. Please change it in printer settings");

// The bytes the designer saves before anything is changed: one line per field, its key, then
// settings each ending in ";", each line ending in a bare "\r". No line names "visible", so every
// field is hidden; lefts step 20, 75, 130, 185 and tops 14, 44, 74, 104, 134, and the four free
// texts carry an empty generic.
const QByteArray kFreshLayout =
    "name:fontSize=9;font=Helvetica;colour=0;top=14;left=20;width=50;height=16;\r"
    "school:fontSize=9;font=Helvetica;colour=0;top=14;left=185;width=50;height=16;\r"
    "subschool:fontSize=9;font=Helvetica;colour=0;top=44;left=130;width=50;height=16;\r"
    "descriptor:fontSize=9;font=Helvetica;colour=0;top=74;left=75;width=50;height=16;\r"
    "level:fontSize=9;font=Helvetica;colour=0;top=104;left=20;width=50;height=16;\r"
    "components:fontSize=9;font=Helvetica;colour=0;top=104;left=130;width=50;height=16;\r"
    "CT:fontSize=9;font=Helvetica;colour=0;top=14;left=75;width=50;height=16;\r"
    "range:fontSize=9;font=Helvetica;colour=0;top=44;left=20;width=50;height=16;\r"
    "effect:fontSize=9;font=Helvetica;colour=0;top=44;left=185;width=50;height=16;\r"
    "target:fontSize=9;font=Helvetica;colour=0;top=74;left=130;width=50;height=16;\r"
    "area:fontSize=9;font=Helvetica;colour=0;top=104;left=75;width=50;height=16;\r"
    "duration:fontSize=9;font=Helvetica;colour=0;top=104;left=185;width=50;height=16;\r"
    "ST:fontSize=9;font=Helvetica;colour=0;top=14;left=130;width=50;height=16;\r"
    "SR:fontSize=9;font=Helvetica;colour=0;top=44;left=75;width=50;height=16;\r"
    "XP:fontSize=9;font=Helvetica;colour=0;top=74;left=20;width=50;height=16;\r"
    "short desc:fontSize=9;font=Helvetica;colour=0;top=74;left=185;width=50;height=16;\r"
    "0:fontSize=9;font=Helvetica;colour=0;top=134;left=20;width=50;height=16;generic=;\r"
    "1:fontSize=9;font=Helvetica;colour=0;top=134;left=75;width=50;height=16;generic=;\r"
    "2:fontSize=9;font=Helvetica;colour=0;top=134;left=130;width=50;height=16;generic=;\r"
    "3:fontSize=9;font=Helvetica;colour=0;top=134;left=185;width=50;height=16;generic=;\r";

// 23 spells, "Spell01" to "Spell23", and the sample spell of the preview.
QByteArray ManySpells()
{
    // Each entry opens with ":\n", then name, school and level lines; rightJustified pads the
    // number, so 1 gives "Spell01".
    QByteArray list;
    for (int i = 1; i <= 23; ++i)
        list += ":\nSpell" + QByteArray::number(i).rightJustified(2, '0') + "\nSchool: Evocation\nLevel: Wiz 1\n";
    // With the sample spell that makes 24 entries, the count the chooser test expects.
    return list + ":\nMagic Missile\nSchool: Evocation [Force]\nLevel: Sor/Wiz 1\n";
}

// A page setup string for a page of width x height points, margins given.
QString PageString(qreal width, qreal height, qreal margin)
{
    // ExactMatch keeps the page at the given points instead of moving it to a nearby standard
    // size; the margin is the same on all four sides.
    const QPageLayout layout(QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
    return PageSetupString::fromPageLayout(layout);
}

// Finds the chooser among the top-level widgets, so it is found even while hidden; returns null
// when there is none.
CCSpellSelect* Chooser()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* chooser = qobject_cast<CCSpellSelect*>(w))
            return chooser;
    }
    return nullptr;
}

} // namespace

class TestCCCardsWdw : public QObject
{
    Q_OBJECT

    std::unique_ptr<cardtest::LoadedSpells> m_spells;
    // The designer is made with a pointer to this filter window, so it must go before it.
    std::unique_ptr<FilterWdw> m_fw;
    std::unique_ptr<CCLayoutWdw> m_wdw;
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    // One directory serves every test function of the run, so files written by earlier tests are
    // still in it.
    QTemporaryDir m_dir;

    // The old designer goes before its spells are replaced, so it never outlives the spell list it
    // was built from; the new one is built against the new list.
    void open(const QByteArray& list)
    {
        m_wdw.reset();
        m_spells = std::make_unique<cardtest::LoadedSpells>(list);
        m_wdw = std::make_unique<CCLayoutWdw>(m_fw.get());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // File types are set up once, before the first test.
    void initTestCase() { StdFileTypes::_Initialize(); }
    // Each test starts from a fresh dialog script, filter window and designer on the 24-spell
    // list.
    void init()
    {
        m_dialogs = std::make_unique<ScriptedDialogService>();
        m_fw = std::make_unique<FilterWdw>();
        open(ManySpells());
    }
    void cleanup()
    {
        m_dialogs.reset(); // fails the test on an expected dialog that never came
        // Designer first, then the filter window it was given, then the spells.
        m_wdw.reset();
        m_fw.reset();
        m_spells.reset();
    }

    // ---- The card layout file ----------------------------------------------

    void save_freshDesignerWritesTheStartingLayout()
    {
        // The second argument is checked by the script along with the file; the click goes through
        // the real button.
        m_dialogs->expectSaveFile(QFileInfo(path("fresh.cclayout")), "CCLayout");
        QTest::mouseClick(m_wdw->SaveBtn(), Qt::LeftButton);
        // Compared byte for byte, line endings included.
        QCOMPARE(cardtest::ReadAll(path("fresh.cclayout")), kFreshLayout);
    }

    void save_cancelledWritesNothing()
    {
        // The directory may already hold files from earlier tests, so the listing is compared
        // before and after instead of against an empty one.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        // An empty answer stands for the user cancelling the save dialog.
        m_dialogs->expectSaveFile(std::nullopt);
        m_wdw->SaveBtn_Action();
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    }

    void save_failureShowsAMessageAndKeepsTheOldFile()
    {
        // No temporary file can be made beside so long a name.
        const QString target = path(QString(240, u'x') + ".cclayout");
        // Old content is written first, so the test can see that the failed save left it whole.
        cardtest::WriteFile(target, "old");
        m_dialogs->expectSaveFile(QFileInfo(target));
        // The message adds the system's reason on a second line.
        m_dialogs->expectMessage("Could not save the card layout due to filing system error\nFile name too long");
        m_wdw->SaveBtn_Action();
        QCOMPARE(cardtest::ReadAll(target), QByteArray("old"));
    }

    void saveThenLoad_restoresTheDesignOntoAChangedDesigner()
    {
        CCField* name = m_wdw->CCFieldFor("name");
        CardFieldData d = name->Data();
        d.visible = true;
        d.bold = true;
        d.textSize = 14;
        d.left = 60;
        d.textColor = QColor(0, 0, 255);
        name->SetData(d);
        // A free text is changed as well, to see that it too comes back.
        m_wdw->SetGenericText(2, "Lore = old");
        m_dialogs->expectSaveFile(QFileInfo(path("mine.cclayout")));
        m_wdw->SaveBtn_Action();

        // Taken after the save, this is what the later load must restore field for field.
        const CardDesign saved = m_wdw->CurrentDesign();
        d.visible = false;
        d.left = 100;
        name->SetData(d);
        // Everything is changed again after the save, so the load has something to undo.
        m_wdw->SetGenericText(2, "changed");
        m_dialogs->expectOpenFile(QFileInfo(path("mine.cclayout")), "CCLayout");
        QTest::mouseClick(m_wdw->LoadBtn(), Qt::LeftButton);
        // Every field is compared, not only the ones that were changed.
        for (const QString& key : cardtest::kCreationOrder)
            QVERIFY2(m_wdw->CCFieldFor(key)->Data() == saved.value(key), qPrintable(key));
        QCOMPARE(m_wdw->genericText(2), QString("Lore = old"));
    }

    void load_changesOnlyTheFieldsItNamesAndNothingElse()
    {
        // A selected field keeps its selection and its read-outs.
        CCField* ct = m_wdw->CCFieldFor("CT");
        // The read-outs are taken while the field is selected, to compare once the file has moved
        // it.
        m_wdw->SelectedCC(ct);
        const QString position = m_wdw->PositionLabel()->text();
        const CardDesign before = m_wdw->CurrentDesign();

        // The key "ct" finds the field "CT" whatever its case; the line without a ":" is passed
        // over; lines may end in "\r", "\n" or "\r\n". A line leaves settings it does not name as
        // they were, except "visible", which it clears unless named.
        cardtest::WriteFile(path("two.cclayout"),
                                          "ct:top=100;visible;\r"
                                          "bogus line\n"
                                          "ct:left=99;bold;\r\n"
                                          "2:generic=Ward;\r");
        m_dialogs->expectOpenFile(QFileInfo(path("two.cclayout")));
        m_wdw->LoadBtn_Action();

        QCOMPARE(ct->Data().top, 100);  // from the first line
        QCOMPARE(ct->Data().left, 99);  // the second line wins
        QVERIFY(ct->Data().bold);
        QVERIFY(!ct->Data().visible);   // the second line has no "visible"
        // A free text changes only through its "generic" setting.
        QCOMPARE(m_wdw->genericText(2), QString("Ward"));
        for (const QString& key : cardtest::kCreationOrder) {
            if (key != "CT" && key != "2")
                QVERIFY2(m_wdw->CCFieldFor(key)->Data() == before.value(key), qPrintable(key));
        }
        // The load keeps the selection, and the CT check box follows the file's last ct line,
        // which hid the field.
        QCOMPARE(m_wdw->selectedCC(), ct);
        QVERIFY(!m_wdw->CTCheck()->isChecked());
        // The read-out follows the selected field to where the file put it.
        QCOMPARE(position, QString("x=55 y=0"));
        QCOMPARE(m_wdw->PositionLabel()->text(), QString("x=79 y=86"));
        QCOMPARE(m_wdw->SizeLabel()->text(), QString("w=50 h=16"));
    }

    // After a load every check box shows whether its field is shown, so one
    // click hides a field that the file showed; the selection and the style
    // controls stay as they were.
    void load_checkBoxesShowWhichFieldsAreShown()
    {
        // Name and free text 1 are shown, 1 is selected, typed into and made bold, so the load has
        // a state to change.
        QTest::mouseClick(m_wdw->NameCheck(), Qt::LeftButton);
        QTest::mouseClick(m_wdw->GenericCheck(1), Qt::LeftButton);
        CCField* lore = m_wdw->CCFieldFor("1");
        m_wdw->SelectedCC(lore);
        QTest::keyClicks(m_wdw->GenericField(), "typed");
        QCOMPARE(m_wdw->genericText(1), QString("typed"));
        m_wdw->BoldCheck()->setChecked(true);
        QVERIFY(lore->Data().bold);

        // Name loses "visible" and is hidden; range, short desc and 3 are shown; 1 moves, widens
        // and loses both "visible" and "bold".
        cardtest::WriteFile(path("shown.cclayout"), "name:top=14;\r"
                                                    "range:top=44;visible;\r"
                                                    "short desc:visible;\r"
                                                    "1:top=60;left=30;width=80;generic=Ward;\r"
                                                    "3:visible;generic=Rune;\r");
        m_dialogs->expectOpenFile(QFileInfo(path("shown.cclayout")));
        m_wdw->LoadBtn_Action();

        QVERIFY(!m_wdw->NameCheck()->isChecked());
        QVERIFY(m_wdw->RgeCheck()->isChecked());
        QVERIFY(m_wdw->ShortDescCheck()->isChecked());
        // The short desc box shows the file's choice but cannot be clicked.
        QVERIFY(!m_wdw->ShortDescCheck()->isEnabled());
        QVERIFY(!m_wdw->GenericCheck(1)->isChecked());
        QVERIFY(m_wdw->GenericCheck(3)->isChecked());
        for (QCheckBox* box : {m_wdw->SchoolCheck(), m_wdw->CTCheck(), m_wdw->XPCheck(), m_wdw->GenericCheck(0),
                               m_wdw->GenericCheck(2)})
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        // The selected field 1, at left 30 and top 60, reads x=10 y=46, with its new width of 80.
        QCOMPARE(m_wdw->PositionLabel()->text(), QString("x=10 y=46"));
        QCOMPARE(m_wdw->SizeLabel()->text(), QString("w=80 h=16"));

        // The selection and the style controls wait for the next selection.
        QCOMPARE(m_wdw->selectedCC(), lore);
        // The field lost bold to the file, yet the Bold box stays as it was until the next
        // selection.
        QVERIFY(!lore->Data().bold);
        QVERIFY(m_wdw->BoldCheck()->isChecked());
        QCOMPARE(m_wdw->genericText(1), QString("Ward"));

        // One click hides a field the file showed, one shows a field it hid.
        QTest::mouseClick(m_wdw->RgeCheck(), Qt::LeftButton);
        QVERIFY(!m_wdw->CCFieldFor("range")->Data().visible);
        QTest::mouseClick(m_wdw->GenericCheck(3), Qt::LeftButton);
        QVERIFY(!m_wdw->CCFieldFor("3")->Data().visible);
        QTest::mouseClick(m_wdw->NameCheck(), Qt::LeftButton);
        QVERIFY(m_wdw->CCFieldFor("name")->Data().visible);
    }

    // After a load the card shows every loaded free text, and the editor
    // the selected field's, so that typing goes on from the loaded text.
    void load_freeTextsShowOnTheCardAndInTheEditor()
    {
        // Free texts 0 and 1 are shown and typed into, so the load has texts to replace.
        QTest::mouseClick(m_wdw->GenericCheck(0), Qt::LeftButton);
        QTest::mouseClick(m_wdw->GenericCheck(1), Qt::LeftButton);
        CCField* first = m_wdw->CCFieldFor("0");
        CCField* second = m_wdw->CCFieldFor("1");
        CCField* third = m_wdw->CCFieldFor("2");
        m_wdw->SelectedCC(second);
        QTest::keyClicks(m_wdw->GenericField(), "Other1");
        m_wdw->SelectedCC(first);
        QTest::keyClicks(m_wdw->GenericField(), "Changed2");
        QCOMPARE(first->text(), QString("Changed2"));
        QCOMPARE(second->text(), QString("Other1"));

        // Three free texts, two shown; the third is loaded but stays hidden.
        cardtest::WriteFile(path("texts.cclayout"), "0:top=134;left=20;visible;generic=ShortPasteMe;\r"
                                                    "1:top=134;left=75;visible;generic=Loaded1;\r"
                                                    "2:generic=Third;\r");
        m_dialogs->expectOpenFile(QFileInfo(path("texts.cclayout")));
        m_wdw->LoadBtn_Action();

        QCOMPARE(first->text(), QString("ShortPasteMe"));
        QCOMPARE(second->text(), QString("Loaded1"));
        QCOMPARE(third->text(), QString("Third"));
        // The editor shows the selected field's new text.
        QCOMPARE(m_wdw->GenericField()->text(), QString("ShortPasteMe"));
        QCOMPARE(m_wdw->genericText(0), QString("ShortPasteMe"));

        // Typing goes on from the loaded text and reaches only the selected field.
        QTest::keyClicks(m_wdw->GenericField(), "X");
        QCOMPARE(m_wdw->genericText(0), QString("ShortPasteMeX"));
        QCOMPARE(first->text(), QString("ShortPasteMeX"));
        QCOMPARE(m_wdw->genericText(1), QString("Loaded1"));

        // With a spell field selected the editor is left as it stands.
        m_wdw->SelectedCC(m_wdw->CCFieldFor("name"));
        cardtest::WriteFile(path("again.cclayout"), "0:generic=Again;\r");
        m_dialogs->expectOpenFile(QFileInfo(path("again.cclayout")));
        m_wdw->LoadBtn_Action();
        QCOMPARE(first->text(), QString("Again"));
        QCOMPARE(m_wdw->GenericField()->text(), QString("ShortPasteMeX"));
        QVERIFY(!m_wdw->GenericField()->isEnabled());
    }

    // What is typed into a free text is what the file keeps: a ";" never
    // gets in, so nothing after it can move, show or style the field.
    void saveThenLoad_typedSemicolonNeverBecomesASetting()
    {
        CCField* lore = m_wdw->CCFieldFor("0");
        m_wdw->SelectedCC(lore);
        m_wdw->GenericField()->setFocus();
        // Focus is set first, so the key clicks land in the editor.
        QTest::keyClicks(m_wdw->GenericField(), "Lore;top=900;visible;bold");
        const CardFieldData typed = lore->Data();
        // Every ";" typed is dropped, so the settings after it run into the text.
        QCOMPARE(typed.freeText, QString("Loretop=900visiblebold"));
        m_dialogs->expectSaveFile(QFileInfo(path("lore.cclayout")));
        m_wdw->SaveBtn_Action();
        // The saved line shows the whole text as the value of generic, right after the height.
        QVERIFY(cardtest::ReadAll(path("lore.cclayout")).contains("height=16;generic=Loretop=900visiblebold;\r"));

        m_dialogs->expectOpenFile(QFileInfo(path("lore.cclayout")));
        m_wdw->LoadBtn_Action();
        // The text comes back unchanged and no setting came from it: the field stays hidden and
        // not bold.
        QVERIFY(lore->Data() == typed);
        QVERIFY(!lore->Data().visible && !lore->Data().bold);
        QVERIFY(!m_wdw->GenericCheck(0)->isChecked());
    }

    void load_unreadableFileShowsAMessage()
    {
        // The file was never written, so opening fails.
        m_dialogs->expectOpenFile(QFileInfo(path("missing.cclayout")));
        m_dialogs->expectMessage("Could not read the card layout file");
        const CardDesign before = m_wdw->CurrentDesign();
        m_wdw->LoadBtn_Action();
        // Only the name field is checked after the failed read.
        QVERIFY(m_wdw->CCFieldFor("name")->Data() == before.value("name"));
    }

    void load_cancelledChangesNothing()
    {
        // An empty answer is a cancelled open dialog.
        m_dialogs->expectOpenFile(std::nullopt);
        const CardDesign before = m_wdw->CurrentDesign();
        m_wdw->LoadBtn_Action();
        for (const QString& key : cardtest::kCreationOrder)
            QVERIFY(m_wdw->CCFieldFor(key)->Data() == before.value(key));
    }

    // ---- Preview -------------------------------------------------------------

    void preview_drawsTheSampleCardWithItsFields()
    {
        // The click shows the name field, which starts hidden.
        QTest::mouseClick(m_wdw->NameCheck(), Qt::LeftButton);
        QVERIFY(m_wdw->CCFieldFor("name")->Data().visible);
        QTest::mouseClick(m_wdw->PreviewBtn(), Qt::LeftButton);
        const QImage image = m_wdw->CCPreview()->grab().toImage();
        QCOMPARE(image.size(), QSize(244, 151));
        // "Magic Missile" in the name field at the card's corner, 50 wide:
        // "Magic" stands on the field's bottom edge (16), "Missile" wraps to
        // the line below, and nothing lies right of the field or lower down.
        QVERIFY(cardtest::DarkPixels(image, QRect(1, 4, 50, 12)) > 20);
        // The wrapped "Missile" sits in the band from 18 to 27 below the field's bottom edge.
        QVERIFY(cardtest::DarkPixels(image, QRect(1, 18, 50, 10)) > 20);
        QCOMPARE(cardtest::DarkPixels(image, QRect(60, 1, 182, 148)), 0);
        QCOMPARE(cardtest::DarkPixels(image, QRect(1, 32, 240, 117)), 0);
        // The frame along the canvas's edge.
        QCOMPARE(cardtest::DarkPixels(image, QRect(0, 150, 244, 1)), 244);
        QCOMPARE(cardtest::DarkPixels(image, QRect(243, 0, 1, 151)), 151);
    }

    void preview_withoutTheSampleSpellIsPlainWhite()
    {
        // A list without the sample spell, so the preview has nothing to draw, not even the frame.
        open(cardtest::kSpellList);
        QTest::mouseClick(m_wdw->NameCheck(), Qt::LeftButton);
        const QImage image = m_wdw->CCPreview()->grab().toImage();
        QCOMPARE(cardtest::DarkPixels(image, image.rect()), 0);
    }

    // ---- Printing --------------------------------------------------------------

    void print_oneCardPerTickedSpellOnPagesOfNine_data()
    {
        // Unticking one row leaves 23 cards, 9 to a page, so 3 pages; unticking six leaves 18,
        // exactly two full pages.
        QTest::addColumn<int>("unticked");
        QTest::addColumn<int>("pages");
        QTest::newRow("23 cards: 3 pages") << 1 << 3;
        QTest::newRow("18 cards: two full pages, no blank third") << 6 << 2;
    }
    void print_oneCardPerTickedSpellOnPagesOfNine()
    {
        QFETCH(int, unticked);
        QFETCH(int, pages);
        QTest::mouseClick(m_wdw->NameCheck(), Qt::LeftButton);
        // A page of 772 x 493 points with 18 margins leaves 736 x 457, room for three rows of
        // three 244 x 151 cards (732 x 453).
        m_wdw->pgInfo = PageString(3 * 244 + 40, 3 * 151 + 40, 18);
        CCSpellSelect* chooser = Chooser();
        QVERIFY(chooser);
        for (int row = 0; row < unticked; ++row)
            chooser->Ticks()->SetTicked(row, false); // Magic Missile first, then Spell01 ...
        const QStringList names = chooser->FilteredSpells();

        const QString pdf = path("cards.pdf");
        m_dialogs->expectPrintToPdf(pdf);
        QTest::mouseClick(m_wdw->PrintBtn(), Qt::LeftButton);
        QCOMPARE(cardtest::PdfPageCount(pdf), pages);
        const auto words = cardtest::PdfWords(pdf);
        // Only the name field is shown and each name is one word, so each card gives exactly one
        // word.
        QCOMPARE(words.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            const auto w = cardtest::FindWord(words, names[i]);
            const int slot = i % 9;
            QCOMPARE(w.page, i / 9);
            // Card i lands on page i / 9, in slot i % 9; for slot 4, column 1 and row 1, the name
            // starts at 18 + 244 = 262.
            QVERIFY(qAbs(w.box.left() - (18 + (slot % 3) * 244)) < 1.5);
            // The name's baseline is the field's bottom, 16 below the card's top: for slot 4, 18 +
            // 151 + 16 = 185.
            const qreal baseline = 18 + (slot / 3) * 151 + 16;
            QVERIFY(w.box.top() < baseline && w.box.bottom() > baseline);
        }
    }

    void print_nothingPrintedAndNoFile_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("untickAll");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        // 279 wide less two margins of 18 leaves 243, one short of a card; 186 high leaves 150,
        // one short of 151.
        QTest::newRow("page too narrow") << PageString(243 + 36, 800, 18) << false << false << kTooSmall;
        QTest::newRow("page too low") << PageString(800, 150 + 36, 18) << false << false << kTooSmall;
        // No ticked spell prints nothing and shows no message.
        QTest::newRow("no ticked spell") << QString() << true << false << QString();
        // The print dialog is cancelled before any file is named.
        QTest::newRow("dialog cancelled") << QString() << false << true << QString();
    }
    void print_nothingPrintedAndNoFile()
    {
        QFETCH(QString, page);
        QFETCH(bool, untickAll);
        QFETCH(bool, cancel);
        QFETCH(QString, message);
        m_wdw->pgInfo = page;
        if (untickAll) {
            for (int row = 0; row < Chooser()->Ticks()->rowCount(); ++row)
                Chooser()->Ticks()->SetTicked(row, false);
        }
        const QString pdf = path("none.pdf");
        if (cancel)
            m_dialogs->expectPrint(false);
        else
            m_dialogs->expectPrintToPdf(pdf);
        if (!message.isEmpty())
            m_dialogs->expectMessage(message);
        m_wdw->PrintBtn_Action();
        QVERIFY(!QFile::exists(pdf));
        // The error message shows only in the too-small rows.
        QCOMPARE(m_dialogs->messages().size(), message.isEmpty() ? 0 : 1);
    }

    void print_failedStartGivesAMessageAndTheNextPrintWorks()
    {
        // The folder does not exist, so the file cannot be opened; the message names the file
        // alone.
        m_dialogs->expectPrintToPdf(path("no such folder/cards.pdf"));
        m_dialogs->expectMessage("The cards could not be printed to the file 'cards.pdf'.\nNo such file or directory");
        m_wdw->PrintCC();
        const QString pdf = path("again.pdf");
        m_dialogs->expectPrintToPdf(pdf);
        // The failed start leaves nothing behind that stops the next print.
        m_wdw->PrintCC();
        QVERIFY(cardtest::PdfPageCount(pdf) > 0);
    }

    // ---- The spell chooser -----------------------------------------------------

    void spellSelect_showsTheChooserMadeWhenTheDesignerOpened()
    {
        // The chooser was made with the designer and waits hidden, holding all 24 spells.
        CCSpellSelect* chooser = Chooser();
        QVERIFY(chooser);
        QVERIFY(!chooser->isVisible());
        QCOMPARE(chooser->FilteredSpells().size(), 24);
        QTest::mouseClick(m_wdw->SSelectBtn(), Qt::LeftButton);
        QVERIFY(chooser->isVisible());
        // The button shows that same chooser and makes no second one.
        QCOMPARE(Chooser(), chooser); // the one chooser, not a new one
    }
};

ORVANE_TEST_MAIN(TestCCCardsWdw)
#include "tst_cccardswdw.moc"
