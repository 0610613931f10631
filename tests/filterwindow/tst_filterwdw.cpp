#include "filterwindow/FilterWdw.h"
#include "platform/ScreenGeometry.h"

#include "OrvaneTestMain.h"

class TestFilterWdw : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ScreenGeometry::setAvailableAreaForTesting(std::nullopt); }

    void opens_visibleAtTheRightEdge_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1920 wide") << QRect(0, 25, 1920, 1055) << QRect(1115, 49, 799, 729);
        QTest::newRow("offset small screen") << QRect(100, 0, 1024, 768) << QRect(319, 24, 799, 729);
    }
    void opens_visibleAtTheRightEdge()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        ScreenGeometry::setAvailableAreaForTesting(screen);
        FilterWdw w;
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Filter"));
        QCOMPARE(w.geometry(), expected);
        QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    }

    void passesFilters_noSpellFails()
    {
        FilterWdw w;
        QVERIFY(!w.PassesFilters(nullptr));
    }

    void currentClass_keepsTheShortForm_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        QTest::newRow("long form") << "Wizard" << "Wiz";
        QTest::newRow("any case") << "cLeRiC" << "Clr";
        QTest::newRow("None") << "None" << "None";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("short form") << "Drd" << "Drd";
        QTest::newRow("unknown") << "Warlock" << "Warlock";
    }
    void currentClass_keepsTheShortForm()
    {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        FilterWdw w;
        QCOMPARE(w.CurrentClass(), QString());
        w.CurrentClass(given);
        QCOMPARE(w.CurrentClass(), kept);
    }

    void close_hidesUnlessQuitting()
    {
        FilterWdw w;
        QVERIFY(!w.close());
        QVERIFY(!w.isVisible());
        w.show();
        AppWindow::SetApplicationQuitting(true);
        QVERIFY(w.close());
        AppWindow::SetApplicationQuitting(false);
    }
};

ORVANE_TEST_MAIN(TestFilterWdw)
#include "tst_filterwdw.moc"
