/*
 * Starts the whole program on the bundled sample list in a scratch home and checks what a user
 * sees. One test runs the program, changes a school colour, quits, and runs again. It checks that
 * the snapshot of names, count, class rows, school colours and window geometries matches, and that
 * the prefs file is rewritten byte for byte. The other test presses the card designer's Preview
 * and counts dark pixels to see the frame alone, then the name field once it is ticked. Both tests
 * fail if any dialog is shown.
 */
#include "AppTestSupport.h"

#include "app/PrefsWdw.h"
#include "cardlayout/CCLayoutWdw.h"
#include "cardlayout/CardCanvas.h"
#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "filterwindow/FilterWdw.h"
#include "platform/ScriptedDialogService.h"

#include "OrvaneTestMain.h"
#include "Pixels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace apptest;
using orvane_test::DarkPixels;

namespace {

// What a user sees of the program right after it started.
struct ProgramState
{
    QStringList names;
    QString count;
    QStringList classRows;
    QStringList colours;
    QRect mainGeometry;
    QRect filterGeometry;

    // Collects the list's names, the count label's text, the class popup's rows, each school's
    // colour name by school index, and the main and filter windows' geometries.
    static ProgramState Of(App& app)
    {
        ProgramState s;
        for (const auto& row : app.mainWdw->Model()->Rows())
            s.names.append(row[SpellListRows::kName]);
        s.count = app.mainWdw->spellCountLabel()->text();
        for (int i = 0; i < app.mainWdw->ClassPopup()->count(); ++i)
            s.classRows.append(app.mainWdw->ClassPopup()->itemText(i));
        for (int i = 0; i < SpellListModule::kSchoolCount; ++i)
            s.colours.append(SpellListModule::ColourForSchool(SpellListModule::SchoolForIndex(i)).name());
        s.mainGeometry = app.mainWdw->geometry();
        s.filterGeometry = app.fw->geometry();
        return s;
    }
};

} // namespace

class TestWholeProgram : public QObject
{
    Q_OBJECT

private slots:
    void sampleData_startQuitStartAgain_sameState()
    {
        TestHome home;
        home.copyMasterList(QStringLiteral(ORVANE_SOURCE_DIR "/data/sample/all.txt"));
        ScreenArea screen(QRect(0, 25, 1920, 1055));
        ScriptedDialogService dialogs; // any dialog would fail the test
        // No prefs file exists yet, so the first run starts from defaults and its Quit writes the
        // file.
        QVERIFY(!QFileInfo::exists(home.prefsFile()));

        ProgramState first;
        QByteArray firstPrefs;
        {
            RunningApp program;
            QVERIFY(program.start());
            first = ProgramState::Of(*program.app);
            QVERIFY(first.names.size() >= 60);
            QCOMPARE(first.count, QString::number(first.names.size()));
            QVERIFY(first.classRows.size() > 1);
            // A colour chosen in the preferences lasts into the next run.
            program->pw->SetColour("necromancy", QColor(12, 34, 56));
            // Mirrors the colour set just above into the first snapshot at index 6, so the second
            // run is expected to show the new colour.
            first.colours[6] = QColor(12, 34, 56).name();
            program->Quit();
            // Read after Quit, which writes the prefs file the test then inspects.
            firstPrefs = ReadAll(home.prefsFile());
            QVERIFY(firstPrefs.startsWith("#Orvane v3 prefs file\n"));
            QVERIFY(firstPrefs.contains("\nnecColor:12 34 56\n"));
        }
        {
            RunningApp program;
            QVERIFY(program.start());
            const ProgramState second = ProgramState::Of(*program.app);
            QCOMPARE(second.names, first.names);
            QCOMPARE(second.count, first.count);
            QCOMPARE(second.classRows, first.classRows);
            QCOMPARE(second.colours, first.colours);
            QCOMPARE(second.mainGeometry, first.mainGeometry);
            QCOMPARE(second.filterGeometry, first.filterGeometry);
            program->Quit();
            // The second Quit rewrites the prefs file unchanged, so nothing drifts between runs.
            QCOMPARE(ReadAll(home.prefsFile()), firstPrefs);
        }
        QCOMPARE(dialogs.calls().size(), 0);
    }

    // The card designer's Preview draws the card of "Magic Missile", which
    // the sample list brings, so a fresh install shows a card at once.
    void sampleData_previewDrawsTheSampleSpellsCard()
    {
        TestHome home;
        home.copyMasterList(QStringLiteral(ORVANE_SOURCE_DIR "/data/sample/all.txt"));
        ScriptedDialogService dialogs; // any dialog would fail the test
        RunningApp program;
        QVERIFY(program.start());
        QVERIFY(SpellListModule::GetSpell("Magic Missile"));
        CCLayoutWdw* designer = FindWindow<CCLayoutWdw>();
        QVERIFY(designer);

        designer->PreviewBtn()->click();
        QImage card = designer->CCPreview()->grab().toImage();
        // The preview is 244 by 151 pixels, the card's size.
        QCOMPARE(card.size(), QSize(244, 151));
        // No field is on the card yet: its frame alone.
        QCOMPARE(DarkPixels(card, QRect(0, 150, 244, 1)), 244);
        QCOMPARE(DarkPixels(card, QRect(1, 1, 242, 149)), 0);

        designer->NameCheck()->click();
        QVERIFY(designer->NameCheck()->isChecked());
        designer->PreviewBtn()->click();
        card = designer->CCPreview()->grab().toImage();
        // The name at the card's top left corner.
        QVERIFY(DarkPixels(card, QRect(1, 1, 60, 30)) > 40);
        QCOMPARE(dialogs.calls().size(), 0);
    }
};

ORVANE_TEST_MAIN(TestWholeProgram)
#include "tst_wholeprogram.moc"
