// The preferences window on a real display: a swatch shows a new colour as
// soon as it is set, whichever way it was set.
#include "app/PrefsWdw.h"
#include "app/SchoolColourSwatch.h"
#include "platform/ScriptedDialogService.h"
#include "spellmodel/SpellListModule.h"

#include "OrvaneTestMain.h"
#include "RealDisplay.h"

#include <memory>

namespace {

// What the screen shows of swatch i inside its one-pixel frame is its colour
// alone.
bool ShowsColour(PrefsWdw& w, int i, const QColor& colour)
{
    const QImage swatch = orvane_test::grabOnScreen(w.schoolColour(i));
    return orvane_test::shareOfColour(swatch.copy(swatch.rect().adjusted(1, 1, -1, -1)), colour, 0) == 1.0;
}

// The largest difference of one channel between two colours.
int Distance(const QColor& a, const QColor& b)
{
    return qMax(qMax(qAbs(a.red() - b.red()), qAbs(a.green() - b.green())), qAbs(a.blue() - b.blue()));
}

} // namespace

class TestPrefsDisplay : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrefsWdw> m_pw;

private slots:
    void init()
    {
        QVERIFY(orvane_test::onRealDisplay());
        SpellListModule::CreateSchoolColours();
        m_pw = std::make_unique<PrefsWdw>(SpellListModule::SchoolColours());
        QVERIFY(orvane_test::showAndWaitExposed(m_pw.get()));
        for (int i = 0; i < PrefLines::kSchoolCount; ++i)
            QVERIFY(ShowsColour(*m_pw, i, m_pw->schoolColours()[size_t(i)]));
    }
    void cleanup() { m_pw.reset(); }

    void setColour_swatchShowsItAtOnce()
    {
        const QColor colour(200, 30, 90);
        m_pw->SetColour("nec", colour);
        QTRY_VERIFY(ShowsColour(*m_pw, 6, colour));
        QVERIFY(ShowsColour(*m_pw, 5, SpellListModule::DefaultColourForSchool(5)));
    }

    void setColours_everySwatchShowsItsNewColour()
    {
        m_pw->SetColours(nullptr);
        for (int i = 0; i < PrefLines::kSchoolCount; ++i)
            QTRY_VERIFY2(ShowsColour(*m_pw, i, QColor(31 * i, 31 * i, 31 * i)), qPrintable(QString::number(i)));
    }

    // The universal swatch, white by default, stands on the light tab: its
    // edge shows all round, and inside it stays white.
    void universalSwatch_edgeStandsOutFromTheTab()
    {
        SchoolColourSwatch* swatch = m_pw->schoolColour(8);
        QCOMPARE(m_pw->schoolColours()[8], QColor(255, 255, 255));
        // The swatch with a margin of four pixels of the tab around it.
        const QRect onScreen(swatch->mapToGlobal(QPoint(0, 0)), swatch->size());
        const QImage image = orvane_test::grabScreen(onScreen.adjusted(-4, -4, 4, 4));
        orvane_test::keepGrab(orvane_test::grabOnScreen(m_pw.get()), "prefs-colours.png");
        const QRect inImage(QPoint(4, 4), swatch->size());

        const QColor tab = image.pixelColor(1, 1);
        for (const QPoint p : {QPoint(1, image.height() - 2), QPoint(image.width() - 2, 1),
                               QPoint(image.width() - 2, image.height() - 2)})
            QCOMPARE(image.pixelColor(p), tab);

        QStringList flat;
        for (int x = inImage.left(); x <= inImage.right(); ++x) {
            for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
                const bool edge = x == inImage.left() || x == inImage.right() || y == inImage.top()
                                  || y == inImage.bottom();
                if (edge && Distance(image.pixelColor(x, y), tab) < 48)
                    flat.append(QStringLiteral("(%1,%2)").arg(x - 4).arg(y - 4));
            }
        }
        QVERIFY2(flat.isEmpty(), qPrintable(QStringLiteral("%1 edge pixels like the tab: ").arg(flat.size())
                                            + flat.mid(0, 8).join(' ')));
        QCOMPARE(orvane_test::shareOfColour(image.copy(inImage.adjusted(1, 1, -1, -1)), Qt::white, 0), 1.0);
    }

    void clickAndPick_swatchShowsThePickedColour()
    {
        const QColor colour(12, 150, 240);
        ScriptedDialogService dialogs;
        dialogs.expectColour(colour, "Select new colour");
        QTest::mouseClick(m_pw->schoolColour(2), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(dialogs.pending(), 0);
        QTRY_VERIFY(ShowsColour(*m_pw, 2, colour));
    }
};

ORVANE_TEST_MAIN(TestPrefsDisplay)
#include "tst_prefsdisplay.moc"
