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

// What the screen shows of swatch i is its colour alone.
bool ShowsColour(PrefsWdw& w, int i, const QColor& colour)
{
    return orvane_test::shareOfColour(orvane_test::grabOnScreen(w.schoolColour(i)), colour, 0) == 1.0;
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
