#include "AppTestSupport.h"

#include "app/PrefsWdw.h"
#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "filterwindow/FilterWdw.h"
#include "platform/ScriptedDialogService.h"

#include "OrvaneTestMain.h"

#include <QComboBox>
#include <QLabel>

using namespace apptest;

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
            first.colours[6] = QColor(12, 34, 56).name();
            program->Quit();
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
            QCOMPARE(ReadAll(home.prefsFile()), firstPrefs);
        }
        QCOMPARE(dialogs.calls().size(), 0);
    }
};

ORVANE_TEST_MAIN(TestWholeProgram)
#include "tst_wholeprogram.moc"
