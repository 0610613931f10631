/*
 * Tests of the About window as one shared instance. Get builds and shows it once, centred on the
 * screen area set for the test. Closing it destroys it, after which the next Get builds a fresh
 * window in the same place, whether or not the program is quitting. The home button opens the home
 * page through the scripted dialog service.
 */
#include "app/AboutWdw.h"
#include "platform/ScreenGeometry.h"
#include "platform/ScriptedDialogService.h"

#include "OrvaneTestMain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

class TestAboutWdw : public QObject
{
    Q_OBJECT

    static void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // Deletes any About window a test left behind and clears the quitting flag, so the next test's
    // Get has to build a new window.
    void cleanup()
    {
        AppWindow::SetApplicationQuitting(false);
        for (QWidget* w : QApplication::topLevelWidgets())
            delete qobject_cast<AboutWdw*>(w);
    }

    void get_makesOneVisibleWindow()
    {
        AboutWdw* first = AboutWdw::Get();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowTitle(), QString("Orvane"));
        QCOMPARE(first->size(), QSize(328, 264));
        QCOMPARE(first->minimumSize(), first->maximumSize());
        QCOMPARE(first->findChild<QLabel*>("Label1")->text(), QString("Orvane v3.1."));
        QCOMPARE(first->findChild<QPushButton*>("HomeBtn")->text(), QString("Home Site"));
        QVERIFY(first->findChild<QLabel*>("ImageWell1")->pixmap().isNull());

        // A second Get returns the same window, and only one About window exists among the
        // top-level widgets.
        QCOMPARE(AboutWdw::Get(), first);
        int abouts = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            abouts += qobject_cast<AboutWdw*>(w) ? 1 : 0;
        QCOMPARE(abouts, 1);
    }

    void get_centresTheWindowOnTheScreen()
    {
        const QRect screen(1280, 25, 1024, 743);
        ScreenGeometry::setAvailableAreaForTesting(screen);
        AboutWdw* w = AboutWdw::Get();
        // The area override is cleared right after Get, yet the centre still matches, so the
        // window was placed when it was built.
        ScreenGeometry::setAvailableAreaForTesting(std::nullopt);
        QCOMPARE(w->geometry().center(), screen.center());
    }

    void close_destroysWindow_nextGetBuildsNewOne_data()
    {
        QTest::addColumn<bool>("quitting");
        QTest::newRow("while running") << false;
        QTest::newRow("while quitting") << true;
    }
    void close_destroysWindow_nextGetBuildsNewOne()
    {
        QFETCH(bool, quitting);
        AppWindow::SetApplicationQuitting(quitting);
        QPointer<AboutWdw> first = AboutWdw::Get();
        const QPoint place = first->pos();
        QVERIFY(first->close());
        // The window is deleted only once deferred deletions are delivered; that is when the
        // QPointer turns null.
        processDeferredDeletes();
        QVERIFY(first.isNull());

        AboutWdw* second = AboutWdw::Get();
        QVERIFY(second);
        QVERIFY(second->isVisible());
        // The rebuilt window appears where the closed one stood.
        QCOMPARE(second->pos(), place);
    }

    void homeButton_opensHomePageEachTime_windowStays()
    {
        ScriptedDialogService dialogs;
        // Two opens are expected for two clicks; pending() of 0 afterwards shows that each click
        // used exactly one.
        dialogs.expectOpenUrl(AboutWdw::HomeSiteAddress());
        dialogs.expectOpenUrl(AboutWdw::HomeSiteAddress());
        AboutWdw* about = AboutWdw::Get();
        auto* home = about->findChild<QPushButton*>("HomeBtn");
        QTest::mouseClick(home, Qt::LeftButton);
        QTest::mouseClick(home, Qt::LeftButton);
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(!dialogs.hadUnexpected());
        QCOMPARE(AboutWdw::Get(), about);
        QVERIFY(about->isVisible());

        const QUrl url(AboutWdw::HomeSiteAddress());
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QString("https"));
    }
};

ORVANE_TEST_MAIN(TestAboutWdw)
#include "tst_aboutwdw.moc"
