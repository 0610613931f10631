// The main list on a real display: what the screen shows of each row after
// the clicks a user makes, with the table holding the keyboard focus.
#include "AppTestSupport.h"

#include "app/PrefsWdw.h"
#include "app/SchoolColourSwatch.h"
#include "app/SpellListModel.h"
#include "app/SpellListWdw.h"
#include "platform/ScriptedDialogService.h"

#include "OrvaneTestMain.h"
#include "RealDisplay.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

using namespace apptest;

namespace {

const QString kMini = QStringLiteral(ORVANE_FIXTURES "/spells/mini.txt");
// "Dread Whisper", a necromancy spell, is the fourth row of the mini list.
constexpr int kNecromancyRow = 3;

// The pixels of an area of the window's grab that are neither the
// background colour nor a shade between it and the text colour (the edges
// of the text blend the two). Empty when the area shows only the row's
// background and its text.
QList<QPoint> ForeignPixels(const QImage& image, const QRect& area, const QColor& background, const QColor& text)
{
    const double dr = background.red() - text.red();
    const double dg = background.green() - text.green();
    const double db = background.blue() - text.blue();
    const double length2 = dr * dr + dg * dg + db * db;
    QList<QPoint> out;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double pr = c.red() - text.red();
            const double pg = c.green() - text.green();
            const double pb = c.blue() - text.blue();
            const double t = qBound(0.0, (pr * dr + pg * dg + pb * db) / length2, 1.0);
            const double err = qMax(qMax(qAbs(pr - t * dr), qAbs(pg - t * dg)), qAbs(pb - t * db));
            if (err > 3.0)
                out.append(QPoint(x, y));
        }
    }
    return out;
}

class MainListOnScreen
{
public:
    explicit MainListOnScreen(const QByteArray& masterList)
    {
        m_home.writeMasterList(masterList);
    }

    bool start()
    {
        if (!m_program.start())
            return false;
        w = m_program->mainWdw;
        table = w->SpellListTable();
        if (!orvane_test::showAndWaitExposed(w))
            return false;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }

    QWidget* viewport() const { return table->viewport(); }
    App* app() const { return m_program.app.get(); }

    void click(const QPoint& inViewport)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, inViewport);
        settle();
    }
    void clickRow(int row) { click(QPoint(40, table->rowViewportPosition(row) + table->rowHeight(row) / 2)); }
    // A click on the white area below the last row.
    void clickBelowTheRows() { click(QPoint(40, viewport()->height() - 10)); }

    static void settle()
    {
        QApplication::processEvents();
        QTest::qWait(80);
    }

    QImage grab() const { return orvane_test::grabOnScreen(w); }

    // The part of a cell that the table shows, in window coordinates.
    QRect cellOnScreen(int row, int column) const
    {
        const QRect cell = table->visualRect(table->model()->index(row, column)) & viewport()->rect();
        return QRect(viewport()->mapTo(w, cell.topLeft()), cell.size());
    }
    QList<int> shownColumns() const
    {
        QList<int> out;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            if (!cellOnScreen(0, c).isEmpty())
                out.append(c);
        }
        return out;
    }

    // The cells of a row that show anything but the row's colour and its
    // text, as "column (x,y)" of the first foreign pixel.
    QStringList foreignCells(const QImage& image, int row, const QColor& background, const QColor& text) const
    {
        QStringList out;
        for (int c : shownColumns()) {
            const QList<QPoint> foreign = ForeignPixels(image, cellOnScreen(row, c), background, text);
            if (!foreign.isEmpty()) {
                const QColor seen = image.pixelColor(foreign.first());
                out.append(QStringLiteral("column %1 at (%2,%3): %4,%5,%6 (%7 pixels)")
                               .arg(c)
                               .arg(foreign.first().x())
                               .arg(foreign.first().y())
                               .arg(seen.red())
                               .arg(seen.green())
                               .arg(seen.blue())
                               .arg(foreign.size()));
            }
        }
        return out;
    }

    QColor schoolColour(int row) const
    {
        return SpellListModule::ColourForSchool(w->Model()->Rows()[size_t(row)][SpellListRows::kSchool]);
    }

    // The window pixels of the ring, two pixels wide, just outside the
    // table's frame that are not the window's background.
    int markedPixelsAroundTheTable(const QImage& image) const
    {
        const QRect inner(table->mapTo(w, QPoint(0, 0)), table->size());
        const QRect outer = inner.adjusted(-2, -2, 2, 2);
        const QColor background = w->palette().color(QPalette::Window);
        int marked = 0;
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            for (int x = outer.left(); x <= outer.right(); ++x) {
                if (!inner.contains(x, y) && image.pixelColor(x, y) != background)
                    ++marked;
            }
        }
        return marked;
    }

    SpellListWdw* w = nullptr;
    QTableView* table = nullptr;

private:
    TestHome m_home;
    RunningApp m_program;
};

QByteArray Mini()
{
    QFile f(kMini);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSpellListScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(orvane_test::onRealDisplay()); }

    // A click on a row and then on the empty area below the rows clears the
    // selection while the table keeps the focus and its current cell; no
    // cell of any row may show anything but its school's colour and its
    // black text.
    void clickRowThenBelowTheRows_everyRowOnlyItsSchoolsColour()
    {
        MainListOnScreen list(Mini());
        QVERIFY(list.start());
        QCOMPARE(list.schoolColour(kNecromancyRow), QColor(128, 128, 0));

        list.clickRow(kNecromancyRow);
        QVERIFY(list.table->selectionModel()->isRowSelected(kNecromancyRow, QModelIndex()));
        list.clickBelowTheRows();
        QVERIFY(!list.table->selectionModel()->hasSelection());
        QVERIFY(list.table->hasFocus());
        QCOMPARE(list.table->currentIndex(), list.table->model()->index(kNecromancyRow, 0));

        const QImage image = list.grab();
        for (int row = 0; row < list.table->model()->rowCount(); ++row) {
            const QStringList foreign = list.foreignCells(image, row, list.schoolColour(row), Qt::black);
            QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("row %1: ").arg(row) + foreign.join("; ")));
        }
        // The table still shows that it has the keyboard focus.
        QVERIFY(list.markedPixelsAroundTheTable(image) > 0);
    }

    // A colour confirmed in the preferences window shows at once on the rows
    // of its school, with no "Refresh"; the other rows keep their colours.
    // The preferences window stands beside the main window, so nothing that
    // covered the list uncovers it.
    void colourConfirmedInPreferences_rowsOfItsSchoolShowItAtOnce()
    {
        MainListOnScreen list(Mini());
        QVERIFY(list.start());
        const QColor before(128, 128, 0);
        QCOMPARE(list.schoolColour(kNecromancyRow), before);
        QVERIFY(list.foreignCells(list.grab(), kNecromancyRow, before, Qt::black).isEmpty());
        QList<QColor> others;
        for (int row = 0; row < list.table->model()->rowCount(); ++row)
            others.append(list.schoolColour(row));

        PrefsWdw* pw = list.app()->pw;
        QVERIFY(list.app()->InvokeMenuHandler(QStringLiteral("PrefsMI")));
        pw->move(list.w->frameGeometry().right() + 8, list.w->y());
        QVERIFY(QTest::qWaitForWindowExposed(pw));
        QVERIFY2(!pw->frameGeometry().intersects(list.w->frameGeometry()),
                 "the screen is too narrow for both windows side by side");
        MainListOnScreen::settle();

        const QColor picked(40, 160, 220);
        ScriptedDialogService dialogs;
        dialogs.expectColour(picked, "Select new colour");
        QTest::mouseClick(pw->schoolColour(6), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(dialogs.pending(), 0);

        QStringList foreign;
        QTRY_VERIFY2((foreign = list.foreignCells(list.grab(), kNecromancyRow, picked, Qt::black)).isEmpty(),
                     qPrintable(foreign.join("; ")));
        const QImage image = list.grab();
        for (int row = 0; row < list.table->model()->rowCount(); ++row) {
            if (row == kNecromancyRow)
                continue;
            const QStringList wrong = list.foreignCells(image, row, others.at(row), Qt::black);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("row %1: ").arg(row) + wrong.join("; ")));
        }
    }

    // The clicked row stays black in every cell, its text in the
    // highlighted-text colour, with the table holding the focus; the other
    // rows keep their colours.
    void clickRow_selectedRowBlackInEveryCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first row") << 0;
        QTest::newRow("necromancy row") << kNecromancyRow;
        QTest::newRow("last row, a school without a colour") << 4;
    }
    void clickRow_selectedRowBlackInEveryCell()
    {
        QFETCH(int, row);
        MainListOnScreen list(Mini());
        QVERIFY(list.start());
        list.clickRow(row);
        QVERIFY(list.table->hasFocus());
        QCOMPARE(list.table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list.table->selectionModel()->selectedRows().first().row(), row);

        const QImage image = list.grab();
        const QColor highlightedText = list.table->palette().color(QPalette::Active, QPalette::HighlightedText);
        const QStringList foreign = list.foreignCells(image, row, Qt::black, highlightedText);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join("; ")));
        // The name stands out on the black row.
        const QRect name = list.cellOnScreen(row, SpellListRows::kName);
        int light = 0;
        for (int y = name.top(); y <= name.bottom(); ++y)
            for (int x = name.left(); x <= name.right(); ++x)
                light += image.pixelColor(x, y).lightness() > 128 ? 1 : 0;
        QVERIFY(light > 10);
        for (int other = 0; other < list.table->model()->rowCount(); ++other) {
            if (other == row)
                continue;
            const QStringList wrong = list.foreignCells(image, other, list.schoolColour(other), Qt::black);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("row %1: ").arg(other) + wrong.join("; ")));
        }
    }

    // Tabbing into the table, which then has a current cell but no selected
    // row, marks the table and nothing inside it; the mark goes with the
    // focus.
    void tabIntoTheTable_focusShownAroundItNotInACell()
    {
        MainListOnScreen list(Mini());
        QVERIFY(list.start());
        list.w->ClassPopup()->setFocus(Qt::OtherFocusReason);
        MainListOnScreen::settle();
        QCOMPARE(list.markedPixelsAroundTheTable(list.grab()), 0);

        QTest::keyClick(list.w->ClassPopup(), Qt::Key_Backtab, Qt::ShiftModifier);
        MainListOnScreen::settle();
        QVERIFY(list.table->hasFocus());
        QVERIFY(list.table->currentIndex().isValid());
        QVERIFY(!list.table->selectionModel()->hasSelection());
        QImage image = list.grab();
        QVERIFY(list.markedPixelsAroundTheTable(image) > 0);
        for (int row = 0; row < list.table->model()->rowCount(); ++row) {
            const QStringList foreign = list.foreignCells(image, row, list.schoolColour(row), Qt::black);
            QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("row %1: ").arg(row) + foreign.join("; ")));
        }

        // The keyboard moves the selection, which shows as ever.
        QTest::keyClick(list.table, Qt::Key_Down);
        MainListOnScreen::settle();
        const int selected = list.table->selectionModel()->selectedRows().value(0).row();
        QVERIFY(list.table->selectionModel()->isRowSelected(selected, QModelIndex()));
        image = list.grab();
        const QColor highlightedText = list.table->palette().color(QPalette::Active, QPalette::HighlightedText);
        QVERIFY(list.foreignCells(image, selected, Qt::black, highlightedText).isEmpty());

        list.w->nameEdit()->setFocus(Qt::TabFocusReason);
        MainListOnScreen::settle();
        QCOMPARE(list.markedPixelsAroundTheTable(list.grab()), 0);
    }
};

ORVANE_TEST_MAIN(TestSpellListScreen)
#include "tst_spelllistscreen.moc"
