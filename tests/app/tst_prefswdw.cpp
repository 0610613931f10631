/*
 * Tests PrefsWdw, the preferences window, which keeps one colour per school and a list of spell
 * files to load automatically. TestHost is installed as SpellListModule's host: it passes colour
 * changes on to whichever window pw names and hands the module that window's automatic loads, or
 * only records them. init gives each test fresh default school colours in the model and a new
 * window, and points the host at it; cleanup clears that pointer before the window is destroyed.
 * ScriptedDialogService plays the colour and file dialogs, beeps and questions each test expects,
 * and pending() shows that every answer was used. The checks cover layout, the two colour stores
 * (window and spell model), the automatic-load list, preference lines written and read back, and
 * closing.
 */
#include "app/PrefsWdw.h"
#include "app/SchoolColourSwatch.h"
#include "platform/StdFileTypes.h"
#include "platform/ScreenGeometry.h"
#include "platform/ScriptedDialogService.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellModelHost.h"

#include "OrvaneTestMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// The application's side of the spell model, as the program's App gives it:
// the data folder, and the preferences window's colours and automatic loads.
class TestHost : public SpellModelHost
{
public:
    // The folder SpellListModule::Init reads its lists from; it is set once in initTestCase.
    QString dataFolder;
    // Not owned: init points it at the test's window and cleanup clears it before that window is
    // destroyed, so the host never calls a freed window.
    PrefsWdw* pw = nullptr;
    // Whether the automatic loads get the window's files; when not, they are
    // only recorded, so that a test loads nothing into the spell table.
    bool load = false;
    // Mutable because GetAutoLoadItems is const yet counts its calls.
    mutable int autoLoadAsks = 0;
    // The window's last answer, kept even when load is false, so a test can see what would have
    // been loaded.
    mutable QList<QFileInfo> asked;

    QFileInfo SpellListFolder() const override { return QFileInfo(dataFolder); }
    void SetColours(const CaseDict<QColor>* colours) override
    {
        // Without a window, colours passed to the host are dropped.
        if (pw)
            pw->SetColours(colours);
    }
    QList<QFileInfo> GetAutoLoadItems() const override
    {
        ++autoLoadAsks;
        asked = pw ? pw->GetAutoLoadItems() : QList<QFileInfo>();
        return load ? asked : QList<QFileInfo>();
    }
};

// Colours as a list of QRgb, so a failed comparison prints the differing school's value.
QList<QRgb> rgbs(const PrefLines::SchoolColourArray& colours)
{
    QList<QRgb> out;
    for (const QColor& c : colours)
        out.append(c.rgb());
    return out;
}

// The spell model's colours in school order, the second store that SetColour and swatch clicks
// must change along with the window.
QList<QRgb> modelRgbs()
{
    QList<QRgb> out;
    for (int i = 0; i < SpellListModule::kSchoolCount; ++i)
        out.append(SpellListModule::ColourForSchool(SpellListModule::SchoolForIndex(i)).rgb());
    return out;
}

// The grey ramp 31 * i: school 0 is (0, 0, 0) and school 8 is (248, 248, 248); this is what a
// window built without colours shows and what SetColours(nullptr) leaves.
QList<QRgb> rampRgbs()
{
    QList<QRgb> out;
    for (int i = 0; i < SpellListModule::kSchoolCount; ++i)
        out.append(QColor(31 * i, 31 * i, 31 * i).rgb());
    return out;
}

QList<QRgb> defaultRgbs()
{
    QList<QRgb> out;
    for (int i = 0; i < SpellListModule::kSchoolCount; ++i)
        out.append(SpellListModule::DefaultColourForSchool(i).rgb());
    return out;
}

// The preferences dictionary as the application reads it from the file:
// key before the first colon, value after it.
CaseDict<QString> prefsFromLines(const QStringList& lines)
{
    CaseDict<QString> prefs;
    for (const QString& line : lines) {
        // Every line given here holds a colon; with none, indexOf would give -1, and both key and
        // value would be the whole line.
        const qsizetype colon = line.indexOf(':');
        prefs.insert(line.left(colon), line.mid(colon + 1));
    }
    return prefs;
}

// The list's rows as shown, compared with autoLoadPaths so that the list and the stored paths
// agree.
QStringList rowTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

class TestPrefsWdw : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestHost m_host;
    std::unique_ptr<PrefsWdw> m_pw;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString makeFile(const QString& name) const
    {
        QFile f(path(name));
        // qFatal, not QVERIFY, because QVERIFY can only return from a void function.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot create a fixture file");
        return path(name);
    }

    // Adds files to the automatic-load list through "Pick".
    void pick(const QStringList& files)
    {
        // One scripted file-dialog answer per file, in order, each expecting the standard text
        // type; pending() being 0 shows that each Pick used exactly one answer.
        ScriptedDialogService dialogs;
        for (const QString& f : files)
            dialogs.expectOpenFile(QFileInfo(f), StdFileTypes::Text().name());
        for (int i = 0; i < files.size(); ++i)
            m_pw->PickBtn_Action();
        QCOMPARE(dialogs.pending(), 0);
    }

    void selectRow(int row)
    {
        // ClearAndSelect leaves this row as the only selection.
        m_pw->AutoLoadList()->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(path("data")));
        // all.txt goes into the data folder that Init reads; the two autoload fixtures stay
        // outside it.
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_FIXTURES "/all.txt"), path("data/all.txt")));
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_FIXTURES "/autoload_first.txt"), path("first.txt")));
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_FIXTURES "/autoload_second.txt"), path("second.txt")));
        // A folder with a ".txt" name, so that refusing it cannot rest on the extension.
        QVERIFY(QDir().mkpath(path("folder.txt")));
        // The file types must exist before pick() asks for the text type's name.
        StdFileTypes::_Initialize();
        m_host.dataFolder = path("data");
        // The host is set before Init, which reads from its data folder; 0 means success.
        SpellListModule::SetHost(&m_host);
        QCOMPARE(SpellListModule::Init(), 0);
    }

    void init()
    {
        // Not quitting, so closing only hides the window; cleanup resets this again after the test
        // that sets it.
        AppWindow::SetApplicationQuitting(false);
        // Fresh default colours in the model, since SetColour and swatch clicks change them there
        // too.
        SpellListModule::CreateSchoolColours();
        m_pw = std::make_unique<PrefsWdw>();
        m_host.pw = m_pw.get();
        // Each test starts with nothing loaded and nothing recorded; tests that load set load
        // themselves.
        m_host.load = false;
        m_host.autoLoadAsks = 0;
        m_host.asked.clear();
    }

    void cleanup()
    {
        // Detached before the window goes, so nothing reaches the host between the two steps
        // through a dangling pointer.
        m_host.pw = nullptr;
        m_pw.reset();
        AppWindow::SetApplicationQuitting(false);
    }

    void cleanupTestCase() { SpellListModule::SetHost(nullptr); }

    // ---- Window and controls ------------------------------------------------

    void construct_hiddenWindowWithGreyRamp()
    {
        QVERIFY(!m_pw->isVisible());
        QCOMPARE(m_pw->windowTitle(), QString("Preferences"));
        // Fixed at 800 x 540: equal minimum and maximum sizes, and no minimise or maximise
        // buttons.
        QCOMPARE(m_pw->size(), QSize(800, 540));
        QCOMPARE(m_pw->minimumSize(), m_pw->maximumSize());
        QVERIFY(!(m_pw->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Built without colours, the window shows the grey ramp and has an empty list, so Remove
        // starts disabled and Pick enabled.
        QCOMPARE(rgbs(m_pw->schoolColours()), rampRgbs());
        QVERIFY(m_pw->autoLoadPaths().isEmpty());
        QCOMPARE(m_pw->AutoLoadList()->count(), 0);
        QVERIFY(!m_pw->RemoveBtn()->isEnabled());
        QVERIFY(m_pw->PickBtn()->isEnabled());

        // Constructed with colours, the window takes them at once.
        const PrefsWdw withDefaults(SpellListModule::SchoolColours());
        QCOMPARE(rgbs(withDefaults.schoolColours()), defaultRgbs());
    }

    void construct_centredOnTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("wide screen below a menu bar") << QRect(0, 25, 1920, 1055);
        QTest::newRow("screen to the right of another") << QRect(1280, 0, 1024, 768);
    }
    void construct_centredOnTheScreen()
    {
        QFETCH(QRect, screen);
        // The fake screen area holds only while the window is built and is cleared at once, so
        // later windows see the real screen.
        ScreenGeometry::setAvailableAreaForTesting(screen);
        const PrefsWdw w;
        ScreenGeometry::setAvailableAreaForTesting(std::nullopt);
        QCOMPARE(w.geometry().center(), screen.center());
    }

    void layout_controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("page"); // -1: the window itself
        // Page -1: the tab widget itself, which shows whichever tab is current.
        QTest::newRow("PrefsTab") << "PrefsTab" << QRect(20, 14, 760, 506) << "" << -1;
        const char* names[] = {"Abjuration", "Conjuration", "Divination",    "Enchantment", "Evocation",
                               "Illusion",   "Necromancy",  "Transmutation", "Universal"};
        // Swatches sit at x 144 and labels at x 32, one row per school from Abjuration down to
        // Universal.
        const int swatchTops[] = {50, 88, 126, 164, 202, 238, 276, 314, 352};
        const int labelTops[] = {56, 94, 132, 170, 208, 246, 282, 320, 358};
        for (int i = 0; i < 9; ++i) {
            const QString swatch = QStringLiteral("schoolColour%1").arg(i);
            const QString label = QStringLiteral("Label%1").arg(i + 1);
            QTest::newRow(qPrintable(swatch)) << swatch << QRect(144, swatchTops[i], 32, 32) << "" << 0;
            QTest::newRow(qPrintable(label)) << label << QRect(32, labelTops[i], 100, 20) << names[i] << 0;
        }
        QTest::newRow("AutoLoadList") << "AutoLoadList" << QRect(36, 66, 458, 434) << "" << 1;
        QTest::newRow("Label10") << "Label10" << QRect(506, 66, 260, 33)
                                 << "Spell lists to auto load (all.txt is always loaded)." << 1;
        QTest::newRow("PickBtn") << "PickBtn" << QRect(506, 480, 80, 20) << "Pick" << 1;
        QTest::newRow("RemoveBtn") << "RemoveBtn" << QRect(598, 480, 80, 20) << "Remove" << 1;
    }
    void layout_controlsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, page);
        auto* control = m_pw->findChild<QWidget*>(name);
        QVERIFY(control);
        // Every control is a direct child of the window, not of a tab page, so showing only on its
        // own tab is kept by the window.
        QCOMPARE(control->parentWidget(), static_cast<QWidget*>(m_pw.get()));
        QCOMPARE(control->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            // Neither default nor auto-default, so pressing Return in the window presses no
            // button.
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
        if (page < 0)
            return;
        // A control of a tab shows only while its tab is selected.
        for (int tab : {0, 1, 0}) {
            m_pw->PrefsTab()->setCurrentIndex(tab);
            QCOMPARE(control->isVisibleTo(m_pw.get()), tab == page);
        }
    }

    void tabs_colourTabFirstAndSelected()
    {
        QTabWidget* tabs = m_pw->PrefsTab();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Colours"));
        QCOMPARE(tabs->tabText(1), QString("Spells"));
        QCOMPARE(tabs->currentIndex(), 0);
        for (int i = 0; i < 9; ++i) {
            // Swatch i knows its own index and never takes keyboard focus; there is no swatch with
            // index 9.
            QCOMPARE(m_pw->schoolColour(i)->index(), i);
            QCOMPARE(m_pw->schoolColour(i)->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(!m_pw->schoolColour(9));
        QCOMPARE(m_pw->AutoLoadList()->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // ---- Colours --------------------------------------------------------------

    void setColours_stopsAtFirstMissingSchool_data()
    {
        QTest::addColumn<bool>("nil");
        QTest::addColumn<QStringList>("keys"); // given in this order, colour (i, 2i, 3i) for key i
        QTest::addColumn<int>("taken");        // schools 0..taken-1 take the dictionary's colours
        const QStringList all{"abjuration", "conjuration", "divination",    "enchantment", "evocation",
                              "illusion",   "necromancy",  "transmutation", "universal"};
        QStringList noDivination = all;
        // Removes divination, school 2.
        noDivination.removeAt(2);
        QStringList upper;
        for (const QString& k : all)
            upper.append(k.toUpper());
        QTest::newRow("nil") << true << QStringList{} << 0;
        QTest::newRow("every school") << false << all << 9;
        QTest::newRow("keys in other case") << false << upper << 9;
        // Divination is missing, so only schools 0 and 1 take the dictionary's colours, and the
        // rest keep the ramp even though their keys are present.
        QTest::newRow("no divination, later schools present") << false << noDivination << 2;
        QTest::newRow("empty dictionary") << false << QStringList{} << 0;
        QTest::newRow("short forms are not long forms") << false << QStringList{"abj", "cnj"} << 0;
    }
    void setColours_stopsAtFirstMissingSchool()
    {
        QFETCH(bool, nil);
        QFETCH(QStringList, keys);
        QFETCH(int, taken);
        CaseDict<QColor> colours;
        for (const QString& key : keys) {
            const int i = SpellListModule::IndexForSchool(key);
            // The +1 keeps school 0 apart from the ramp: it gets (1, 1, 1), not the ramp's (0, 0,
            // 0), so a taken colour always differs.
            colours.insert(key, QColor(i + 1, 2 * i + 1, 3 * i + 1));
        }
        // SetColour changes the window and the model; SetColours then resets the window alone, so
        // the model keeps red.
        m_pw->SetColour("abj", Qt::red); // overwritten by SetColours
        m_pw->SetColours(nil ? nullptr : &colours);

        QList<QRgb> expected = rampRgbs();
        for (int i = 0; i < taken; ++i)
            expected[i] = QColor(i + 1, 2 * i + 1, 3 * i + 1).rgb();
        QCOMPARE(rgbs(m_pw->schoolColours()), expected);
        // The spell model's colours are not SetColours' business.
        QCOMPARE(SpellListModule::ColourForSchool("abjuration").rgb(), QColor(Qt::red).rgb());
    }

    void setColour_changesBothStores_data()
    {
        QTest::addColumn<QString>("school");
        QTest::addColumn<int>("index"); // -1: nothing changes
        QTest::newRow("short form") << "evo" << 4;
        QTest::newRow("long form capitalised") << "Evocation" << 4;
        QTest::newRow("long form upper case") << "NECROMANCY" << 6;
        // Neither a short nor a long form, so neither store changes.
        QTest::newRow("not a school") << "evoc" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void setColour_changesBothStores()
    {
        QFETCH(QString, school);
        QFETCH(int, index);
        // Starts from the defaults so that exactly one school can differ.
        m_pw->SetColours(SpellListModule::SchoolColours());
        const QColor colour(12, 34, 56);
        m_pw->SetColour(school, colour);

        QList<QRgb> expected = defaultRgbs();
        if (index >= 0)
            expected[index] = colour.rgb();
        QCOMPARE(rgbs(m_pw->schoolColours()), expected);
        QCOMPARE(modelRgbs(), expected);
        // For a name that is no school, ColourForSchool gives white.
        QCOMPARE(m_pw->ColourForSchool(school).rgb(), index >= 0 ? colour.rgb() : QColor(Qt::white).rgb());
    }

    // Inside its one-pixel frame a swatch is its school's colour; the frame
    // stands out from a white swatch.
    void swatch_paintsItsSchoolColourInsideAFrame()
    {
        m_pw->SetColours(SpellListModule::SchoolColours());
        // Illusion gets a colour of its own; swatches 0, 5 and 8 cover a default, a changed colour
        // and the white universal swatch.
        m_pw->SetColour("ill", QColor(1, 200, 3));
        for (int i : {0, 5, 8}) {
            const QImage image = m_pw->schoolColour(i)->grab().toImage();
            QCOMPARE(image.size(), QSize(32, 32));
            // Points one pixel in from each edge, just inside the frame, show the school's colour.
            for (const QPoint p : {QPoint(1, 1), QPoint(16, 16), QPoint(30, 30), QPoint(30, 1), QPoint(1, 30)})
                QCOMPARE(QColor(image.pixel(p)).rgb(), m_pw->schoolColours()[size_t(i)].rgb());
            for (const QPoint p : {QPoint(0, 0), QPoint(16, 0), QPoint(31, 16), QPoint(16, 31), QPoint(0, 16),
                                   QPoint(31, 31)}) {
                const QColor edge(image.pixel(p));
                // At least one channel must be 64 or more below 255, so the frame stands out from
                // white: a frame of (128, 128, 128) passes, one of (200, 200, 200) fails.
                QVERIFY2(qMax(qMax(255 - edge.red(), 255 - edge.green()), 255 - edge.blue()) >= 64,
                         qPrintable(QStringLiteral("swatch %1 at (%2,%3)").arg(i).arg(p.x()).arg(p.y())));
            }
        }
    }

    void swatchClick_confirmedChangesBothStores_cancelledNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("necromancy confirmed") << 6 << true << Qt::LeftButton;
        QTest::newRow("necromancy cancelled") << 6 << false << Qt::LeftButton;
        QTest::newRow("abjuration confirmed") << 0 << true << Qt::LeftButton;
        QTest::newRow("universal cancelled") << 8 << false << Qt::LeftButton;
        // With the right or middle button the dialog is still answered and taken, so any button
        // changes the colour.
        QTest::newRow("right button") << 2 << true << Qt::RightButton;
        QTest::newRow("middle button") << 3 << true << Qt::MiddleButton;
    }
    void swatchClick_confirmedChangesBothStores_cancelledNothing()
    {
        QFETCH(int, index);
        QFETCH(bool, confirm);
        QFETCH(Qt::MouseButton, button);
        m_pw->SetColours(SpellListModule::SchoolColours());
        m_pw->show();
        // The window must be shown and exposed before a mouse click can reach the swatch.
        QVERIFY(QTest::qWaitForWindowExposed(m_pw.get()));
        const QColor chosen(10, 20, 30);
        ScriptedDialogService dialogs;
        // The click's answer is the chosen colour, or no colour for a cancel.
        dialogs.expectColour(confirm ? std::optional<QColor>(chosen) : std::nullopt, "Select new colour");
        // This answer serves the direct MouseDown call below; it is cancelled, so the state after
        // the click stays the same.
        dialogs.expectColour(std::nullopt, "Select new colour");

        QTest::mouseClick(m_pw->schoolColour(index), button, {}, QPoint(5, 7));

        QList<QRgb> expected = defaultRgbs();
        if (confirm)
            expected[index] = chosen.rgb();
        QCOMPARE(rgbs(m_pw->schoolColours()), expected);
        QCOMPARE(modelRgbs(), expected);
        // The swatch already paints the new colour right after the click.
        QCOMPARE(QColor(m_pw->schoolColour(index)->grab().toImage().pixel(4, 4)).rgb(), expected[index]);

        // The handler does not track the click further, whatever the answer.
        QVERIFY(!m_pw->schoolColour_MouseDown(*m_pw->schoolColour(index), 0, 0));
        // Both scripted answers were used and nothing else was asked for.
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(!dialogs.hadUnexpected());
    }

    // ---- Automatic-load list ----------------------------------------------------

    void pick_addsNewFile_refusesWhatCannotBeListed_data()
    {
        QTest::addColumn<QString>("picked"); // file name in the test folder; empty: cancelled
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("beep");
        QTest::newRow("new file") << "second.txt" << true << false;
        QTest::newRow("cancelled") << "" << false << false;
        // Picking a path already in the list is refused with a beep.
        QTest::newRow("same path") << "first.txt" << false << true;
        // FIRST.txt is made as a real file, so it is refused for matching first.txt in any case,
        // not for being absent.
        QTest::newRow("same path in other case") << "FIRST.txt" << false << true;
        QTest::newRow("folder") << "folder.txt" << false << true;
        QTest::newRow("missing file") << "gone.txt" << false << true;
        // These names are real files, refused because a ';' or a line break could not be written
        // back as the same autoload entry.
        QTest::newRow("name holds the separator") << "semi;colon.txt" << false << true;
        QTest::newRow("name holds a line break") << "line\nbreak.txt" << false << true;
    }
    void pick_addsNewFile_refusesWhatCannotBeListed()
    {
        QFETCH(QString, picked);
        QFETCH(bool, added);
        QFETCH(bool, beep);
        makeFile("FIRST.txt");
        makeFile("semi;colon.txt");
        makeFile("line\nbreak.txt");
        pick({path("first.txt")});
        QCOMPARE(m_pw->autoLoadPaths(), QStringList{path("first.txt")});

        ScriptedDialogService dialogs;
        // No answer means a cancelled dialog; the expected file type is given by name here.
        dialogs.expectOpenFile(picked.isEmpty() ? std::nullopt : std::optional<QFileInfo>(QFileInfo(path(picked))),
                               "text/plain");
        // Each refusal beeps once; a cancel does not.
        if (beep)
            dialogs.expectBeep();
        // Clicking the button goes the same way as PickBtn_Action.
        m_pw->PickBtn()->click();
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(!dialogs.hadUnexpected());

        QStringList expected{path("first.txt")};
        if (added)
            expected.append(path(picked));
        QCOMPARE(m_pw->autoLoadPaths(), expected);
        QCOMPARE(rowTexts(m_pw->AutoLoadList()), expected);
    }

    void pick_relativeAnswerIsStoredAbsolute()
    {
        // A relative answer from the dialog is stored as an absolute path.
        const QString relative = QDir::current().relativeFilePath(path("second.txt"));
        ScriptedDialogService dialogs;
        dialogs.expectOpenFile(QFileInfo(relative));
        m_pw->PickBtn_Action();
        QCOMPARE(m_pw->autoLoadPaths(), QStringList{path("second.txt")});
    }

    void removeButton_enabledExactlyWhileRowSelected()
    {
        pick({path("first.txt"), path("second.txt")});
        // Picking leaves no row selected, so Remove stays disabled.
        QVERIFY(!m_pw->RemoveBtn()->isEnabled());
        selectRow(1);
        QVERIFY(m_pw->RemoveBtn()->isEnabled());
        m_pw->AutoLoadList()->clearSelection();
        QVERIFY(!m_pw->RemoveBtn()->isEnabled());
        selectRow(0);
        QVERIFY(m_pw->RemoveBtn()->isEnabled());
        m_pw->RemoveBtn()->click();
        // After a removal no row is selected, so Remove is disabled again.
        QVERIFY(!m_pw->RemoveBtn()->isEnabled());
        selectRow(0);
        m_pw->RemoveBtn()->click();
        QCOMPARE(m_pw->AutoLoadList()->count(), 0);
        QVERIFY(m_pw->autoLoadPaths().isEmpty());
        QVERIFY(!m_pw->RemoveBtn()->isEnabled());
    }

    void remove_takesSelectedRowAndItsPath_data()
    {
        QTest::addColumn<int>("selected"); // -1: no selection
        QTest::addColumn<QStringList>("left");
        // Two entries that differ only in case: the selected one goes, in
        // the list and in the paths alike.
        QTest::newRow("first") << 0 << QStringList{"FIRST.txt", "second.txt"};
        // Row 1 is FIRST.txt: only that row and its own path go, not the first.txt that matches it
        // in any case.
        QTest::newRow("twin in other case") << 1 << QStringList{"first.txt", "second.txt"};
        QTest::newRow("last") << 2 << QStringList{"first.txt", "FIRST.txt"};
        // With no selection, removing changes nothing.
        QTest::newRow("no selection") << -1 << QStringList{"first.txt", "FIRST.txt", "second.txt"};
    }
    void remove_takesSelectedRowAndItsPath()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, left);
        makeFile("FIRST.txt");
        CaseDict<QString> prefs;
        prefs.insert("autoload", path("first.txt") + ";" + path("FIRST.txt") + ";" + path("second.txt"));
        // Loaded from preferences because Pick refuses a second path that differs only in case.
        m_pw->LoadPrefs(prefs);
        QCOMPARE(m_pw->AutoLoadList()->count(), 3);

        if (selected >= 0)
            selectRow(selected);
        // Called directly because the button is disabled when no row is selected.
        m_pw->RemoveBtn_Action();

        QStringList expected;
        for (const QString& name : left)
            expected.append(path(name));
        QCOMPARE(m_pw->autoLoadPaths(), expected);
        QCOMPARE(rowTexts(m_pw->AutoLoadList()), expected);
        QVERIFY(m_pw->AutoLoadList()->selectedItems().isEmpty());
        QVERIFY(!m_pw->RemoveBtn()->isEnabled());
    }

    void getAutoLoadItems_onlyFilesThatExistNow()
    {
        const QString doomed = makeFile("doomed.txt");
        pick({path("first.txt"), doomed, path("second.txt")});
        QVERIFY(QFile::remove(doomed));
        // The picked file becomes a folder, which the list still names.
        QVERIFY(QDir().mkdir(doomed)); // a folder by that name is no file either

        const QList<QFileInfo> items = m_pw->GetAutoLoadItems();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].absoluteFilePath(), path("first.txt"));
        QCOMPARE(items[1].absoluteFilePath(), path("second.txt"));
        // The list keeps the entry until the next start.
        QCOMPARE(m_pw->autoLoadPaths().size(), 3);
        QVERIFY(QDir().rmdir(doomed));
        // The folder is removed first so later tests find the folder as it was; a new, empty
        // window gives no items.
        QVERIFY(PrefsWdw().GetAutoLoadItems().isEmpty());
    }

    // ---- Preference lines ---------------------------------------------------------

    void getPrefArray_defaultColoursWithAndWithoutPaths()
    {
        m_pw->SetColours(SpellListModule::SchoolColours());
        const QStringList colourLines{"abjColor:128 128 255", "cnjColor:0 128 128", "divColor:0 128 255",
                                      "encColor:0 128 0",     "evoColor:255 0 0",   "illColor:128 128 128",
                                      "necColor:128 128 0",   "trnColor:255 128 0", "unvColor:255 255 255"};
        // With an empty list there is no autoload line.
        QCOMPARE(m_pw->GetPrefArray(), colourLines);

        pick({path("second.txt"), path("first.txt")});
        QCOMPARE(m_pw->GetPrefArray(),
                 colourLines + QStringList{"autoload:" + path("second.txt") + ";" + path("first.txt")});
    }

    void loadPrefs_colourLines_data()
    {
        QTest::addColumn<QStringList>("lines");    // key:value, split at the first colon
        QTest::addColumn<QList<int>>("changed");   // school indexes that change
        QTest::addColumn<QList<QColor>>("colours"); // their new colours
        const QColor white(255, 255, 255);
        QTest::newRow("no colour lines") << QStringList{} << QList<int>{} << QList<QColor>{};
        QTest::newRow("one line") << QStringList{"abjColor:10 20 30"} << QList<int>{0} << QList<QColor>{{10, 20, 30}};
        QTest::newRow("upper-case key") << QStringList{"NECCOLOR:1 2 3"} << QList<int>{6} << QList<QColor>{{1, 2, 3}};
        // A blank or short value still changes the school, to white.
        QTest::newRow("blank value") << QStringList{"cnjColor:"} << QList<int>{1} << QList<QColor>{white};
        QTest::newRow("missing piece") << QStringList{"divColor:10 20"} << QList<int>{2} << QList<QColor>{white};
        QTest::newRow("non-numbers") << QStringList{"encColor:red green blue"} << QList<int>{3}
                                     << QList<QColor>{{0, 0, 0}};
        QTest::newRow("leading tab, extra number") << QStringList{"evoColor:\t 9 8 7 6"} << QList<int>{4}
                                                   << QList<QColor>{{9, 8, 7}};
        QTest::newRow("out of range") << QStringList{"illColor:300 -4 255"} << QList<int>{5}
                                      << QList<QColor>{{255, 0, 255}};
        // The header line and the long-form key "abjuration" are not colour keys and are ignored.
        QTest::newRow("two schools, other keys ignored")
            << QStringList{"trnColor:1 1 1", "#Format - <key>:<value>", "abjuration:5 5 5", "unvColor:2 2 2"}
            << QList<int>{7, 8} << QList<QColor>{{1, 1, 1}, {2, 2, 2}};
    }
    void loadPrefs_colourLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, changed);
        QFETCH(QList<QColor>, colours);
        m_pw->SetColours(SpellListModule::SchoolColours());
        const CaseDict<QString> prefs = prefsFromLines(lines);
        // Counts the emits of the signal sent once the automatic loads have been applied.
        QSignalSpy applied(m_pw.get(), &PrefsWdw::autoLoadsApplied);

        m_pw->LoadPrefs(prefs);

        QList<QRgb> expected = defaultRgbs();
        for (qsizetype i = 0; i < changed.size(); ++i)
            expected[changed[i]] = colours[i].rgb();
        QCOMPARE(rgbs(m_pw->schoolColours()), expected);
        QCOMPARE(modelRgbs(), expected);
        // Without an "autoload" entry nothing is loaded and the list is not rebuilt.
        QCOMPARE(applied.count(), 0);
        // The host was never asked for the automatic loads.
        QCOMPARE(m_host.autoLoadAsks, 0);
        QVERIFY(m_pw->autoLoadPaths().isEmpty());
    }

    void loadPrefs_autoLoadLine_data()
    {
        QTest::addColumn<QString>("value"); // names in the test folder, ";"-separated
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("empty value") << "" << QStringList{};
        QTest::newRow("two files") << "first.txt;second.txt" << QStringList{"first.txt", "second.txt"};
        QTest::newRow("middle file missing") << "second.txt;gone.txt;first.txt"
                                             << QStringList{"second.txt", "first.txt"};
        QTest::newRow("empty pieces") << ";first.txt;;" << QStringList{"first.txt"};
        QTest::newRow("folder dropped") << "folder.txt;second.txt" << QStringList{"second.txt"};
        QTest::newRow("same file twice") << "first.txt;first.txt" << QStringList{"first.txt", "first.txt"};
    }
    void loadPrefs_autoLoadLine()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, listed);
        QStringList pieces;
        // Empty pieces stay empty instead of becoming the test folder's path.
        for (const QString& name : value.split(';'))
            pieces.append(name.isEmpty() ? name : path(name));
        CaseDict<QString> prefs;
        // A mixed-case key, found all the same.
        prefs.insert("AutoLoad", pieces.join(';'));
        QSignalSpy applied(m_pw.get(), &PrefsWdw::autoLoadsApplied);
        // Start-up runs to its end without giving the event loop a turn. The
        // call is dropped with its context when the test ends.
        bool loopTurned = false;
        const QObject context;
        QTimer::singleShot(0, &context, [&loopTurned] { loopTurned = true; });

        m_pw->LoadPrefs(prefs);

        // The flag is still false, so LoadPrefs ran no events.
        QVERIFY(!loopTurned);
        QStringList expected;
        for (const QString& name : listed)
            expected.append(path(name));
        QCOMPARE(m_pw->autoLoadPaths(), expected);
        QCOMPARE(rowTexts(m_pw->AutoLoadList()), expected);
        // The host was asked once and got only the existing files, with the folder and the missing
        // file left out.
        QCOMPARE(m_host.autoLoadAsks, 1);
        QCOMPARE(m_host.asked.size(), expected.size());
        QCOMPARE(applied.count(), 1);
        // An autoload entry alone leaves the window's colours at the ramp.
        QCOMPARE(rgbs(m_pw->schoolColours()), rampRgbs());
    }

    void loadPrefs_autoLoadsTheListedFiles()
    {
        // Neither spell is present before the lists are loaded.
        QVERIFY(!SpellListModule::GetSpell("Glimmer Ward"));
        QVERIFY(!SpellListModule::GetSpell("Quiet Ember"));
        // The host now passes the window's files on to the loader.
        m_host.load = true;
        CaseDict<QString> prefs;
        // The missing file is dropped, so the host gets first.txt, second.txt and first.txt again.
        prefs.insert("autoload", QStringList{path("first.txt"), path("gone.txt"), path("second.txt"),
                                             path("first.txt")}
                                     .join(';'));
        QSignalSpy applied(m_pw.get(), &PrefsWdw::autoLoadsApplied);
        // The rebuild is asked for once every listed file has been loaded.
        bool loadedWhenApplied = false;
        connect(m_pw.get(), &PrefsWdw::autoLoadsApplied, this, [&loadedWhenApplied] {
            loadedWhenApplied = SpellListModule::GetSpell("Glimmer Ward") && SpellListModule::GetSpell("Quiet Ember");
        });
        ScriptedDialogService dialogs;
        // The same file twice: the loader asks before it replaces the batch.
        dialogs.expectOkCancel(false, "'first.txt' Spell list batch already exists. Do you wish to overwrite it?");

        m_pw->LoadPrefs(prefs);

        QVERIFY(loadedWhenApplied);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(m_host.asked.size(), 3);
        QVERIFY(SpellListModule::GetSpell("Glimmer Ward"));
        QVERIFY(SpellListModule::GetSpell("Quiet Ember"));
        QCOMPARE(applied.count(), 1);
    }

    void prefLines_writtenAndReadBack_giveSameState()
    {
        m_pw->SetColours(SpellListModule::SchoolColours());
        m_pw->SetColour("div", QColor(7, 77, 177));
        pick({path("second.txt"), path("first.txt")});
        const QStringList lines = m_pw->GetPrefArray();

        // The model goes back to the defaults, so reading back has to restore the divination
        // colour itself.
        SpellListModule::CreateSchoolColours();
        PrefsWdw next(SpellListModule::SchoolColours());
        // While it reads, the new window gets the host's colour calls, and the host points back
        // before next is destroyed at the end of the scope.
        m_host.pw = &next;
        const CaseDict<QString> prefs = prefsFromLines(lines);
        next.LoadPrefs(prefs);
        m_host.pw = m_pw.get();

        QCOMPARE(rgbs(next.schoolColours()), rgbs(m_pw->schoolColours()));
        // LoadPrefs also writes the colours into the model.
        QCOMPARE(modelRgbs(), rgbs(m_pw->schoolColours()));
        QCOMPARE(next.autoLoadPaths(), m_pw->autoLoadPaths());
        // Writing the read-back state gives the same lines.
        QCOMPARE(next.GetPrefArray(), lines);
    }

    // ---- Closing ---------------------------------------------------------------

    void closeWhileRunning_hidesAndKeepsState()
    {
        pick({path("first.txt"), path("second.txt")});
        m_pw->SetColour("abj", QColor(3, 2, 1));
        m_pw->show();
        m_pw->PrefsTab()->setCurrentIndex(1);
        selectRow(1);

        // While the application runs, close is refused and the window is only hidden.
        QVERIFY(!m_pw->close());
        QVERIFY(m_pw->isHidden());

        m_pw->show();
        // Shown again, it keeps the tab, the selected row, the colour and the paths.
        QCOMPARE(m_pw->PrefsTab()->currentIndex(), 1);
        QCOMPARE(m_pw->AutoLoadList()->selectedItems().size(), 1);
        QCOMPARE(m_pw->AutoLoadList()->row(m_pw->AutoLoadList()->selectedItems().first()), 1);
        QVERIFY(m_pw->RemoveBtn()->isEnabled());
        QCOMPARE(m_pw->schoolColours()[0].rgb(), QColor(3, 2, 1).rgb());
        QCOMPARE(m_pw->autoLoadPaths().size(), 2);
    }

    void closeWhileQuitting_closes()
    {
        m_pw->show();
        AppWindow::SetApplicationQuitting(true);
        // Once quitting, close succeeds.
        QVERIFY(m_pw->close());
        QVERIFY(!m_pw->isVisible());
        QVERIFY(!m_pw->Event_CancelClose(true));
        QVERIFY(m_pw->Event_CancelClose(false));
    }
};

ORVANE_TEST_MAIN(TestPrefsWdw)
#include "tst_prefswdw.moc"
