// Cards tiled on pages: the grid of a surface, and print runs into real PDF
// files read back with poppler.

#include "cardlayout/CCPrinting.h"
#include "platform/ScriptedDialogService.h"

#include "OrvaneTestMain.h"
#include "PdfReader.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <stdexcept>

using CCPrinting::Grid;
using CCPrinting::RunResult;

namespace {

constexpr qreal kMargin = 18;
// Where the test's card drawing puts a card's name, from the card's corner.
const QPoint kNameAt(10, 20);

QPageLayout PageOf(qreal width, qreal height, qreal margin = kMargin)
{
    return QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

// A page whose printable area holds 3 x 3 cards.
QPageLayout NineCardPage()
{
    return PageOf(3 * 244 + 2 * kMargin + 20, 3 * 151 + 2 * kMargin + 10);
}

QStringList Names(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("Card%1").arg(i, 2, 10, QLatin1Char('0')));
    return names;
}

// Draws the card's frame and its name, 10 points high, at kNameAt.
void DrawNameCard(QPainter& p, const Grid& grid, int slot, const QString& name)
{
    const auto origin = grid.SlotOrigin(slot);
    if (!origin)
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10 * 72.0 / p.device()->logicalDpiY());
    p.setFont(font);
    p.drawText(*origin + kNameAt, name);
    p.drawRect(QRect(*origin, QSize(244, 151)));
}

// A PDF writer whose pages after the first cannot be begun.
class OnePageWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override { return false; }
};

} // namespace

class TestCCPrinting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString pdf(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void grid_wholeCardsOfTheSurface_data()
    {
        QTest::addColumn<QSizeF>("surface");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("the preview canvas") << QSizeF(244, 151) << 1 << 1;
        QTest::newRow("fractions of a card dropped") << QSizeF(487, 301) << 1 << 1;
        QTest::newRow("two by two") << QSizeF(488, 302) << 2 << 2;
        QTest::newRow("a hair under a whole number") << QSizeF(487.9999999, 301.9999999) << 2 << 2;
        QTest::newRow("letter less margins") << QSizeF(576, 756) << 2 << 5;
        QTest::newRow("too narrow") << QSizeF(243, 900) << 0 << 5;
        QTest::newRow("too low") << QSizeF(900, 150) << 3 << 0;
        QTest::newRow("nothing") << QSizeF() << 0 << 0;
    }
    void grid_wholeCardsOfTheSurface()
    {
        QFETCH(QSizeF, surface);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const Grid g = Grid::ForSurface(surface);
        QCOMPARE(g.columns, columns);
        QCOMPARE(g.rows, rows);
        QCOMPARE(g.HoldsACard(), columns > 0 && rows > 0);
    }

    void grid_slotOrigins_data()
    {
        QTest::addColumn<QSizeF>("surface");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("origin"); // (-1, -1): no place
        QTest::newRow("slot 0") << QSizeF(576, 756) << 0 << QPoint(0, 0);
        QTest::newRow("slot 3 of two columns") << QSizeF(576, 756) << 3 << QPoint(244, 151);
        QTest::newRow("last slot of the page") << QSizeF(576, 756) << 9 << QPoint(244, 604);
        QTest::newRow("beyond the last row") << QSizeF(576, 756) << 10 << QPoint(-1, -1);
        QTest::newRow("second slot of one card") << QSizeF(244, 151) << 1 << QPoint(-1, -1);
        QTest::newRow("no column") << QSizeF(200, 756) << 0 << QPoint(-1, -1);
        QTest::newRow("negative slot") << QSizeF(576, 756) << -1 << QPoint(-1, -1);
    }
    void grid_slotOrigins()
    {
        QFETCH(QSizeF, surface);
        QFETCH(int, slot);
        QFETCH(QPoint, origin);
        const auto got = Grid::ForSurface(surface).SlotOrigin(slot);
        QCOMPARE(got.value_or(QPoint(-1, -1)), origin);
    }

    void print_pagesOfNine_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("pages");
        QTest::newRow("one card") << 1 << 1;
        QTest::newRow("one page exactly") << 9 << 1;
        QTest::newRow("two pages exactly: no blank third") << 18 << 2;
        QTest::newRow("23 cards") << 23 << 3;
    }
    void print_pagesOfNine()
    {
        QFETCH(int, cards);
        QFETCH(int, pages);
        const QString path = pdf(QStringLiteral("nine-%1.pdf").arg(cards));
        QPdfWriter writer(path);
        writer.setPageLayout(NineCardPage());
        QCOMPARE(CCPrinting::PrintCards(writer, Names(cards), DrawNameCard), RunResult::Printed);
        QCOMPARE(cardtest::PdfPageCount(path), pages);
        QCOMPARE(cardtest::PdfWords(path).size(), cards);
    }

    void print_eachNameInItsSlotOfTheGrid()
    {
        const QString path = pdf(QStringLiteral("grid.pdf"));
        QPdfWriter writer(path);
        writer.setPageLayout(NineCardPage());
        const QStringList names = Names(23);
        QCOMPARE(CCPrinting::PrintCards(writer, names, DrawNameCard), RunResult::Printed);
        const QList<cardtest::PdfWord> words = cardtest::PdfWords(path);
        for (int i = 0; i < names.size(); ++i) {
            const cardtest::PdfWord w = cardtest::FindWord(words, names[i]);
            const int slot = i % 9;
            QCOMPARE(w.page, i / 9);
            const qreal x = kMargin + (slot % 3) * 244 + kNameAt.x();
            const qreal baseline = kMargin + (slot / 3) * 151 + kNameAt.y();
            QVERIFY2(qAbs(w.box.left() - x) < 1.5, qPrintable(names[i]));
            QVERIFY2(w.box.top() < baseline && w.box.bottom() > baseline, qPrintable(names[i]));
            // Ten points high, not scaled twice by the device's resolution.
            QVERIFY2(w.box.height() > 8 && w.box.height() < 14, qPrintable(QString::number(w.box.height())));
        }
    }

    void print_nothingBegunWhenNothingCanBePrinted_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("result");
        QTest::newRow("page too narrow for a card")
            << QSizeF(243 + 2 * kMargin, 800) << 3 << int(RunResult::TooSmall);
        QTest::newRow("page too low for a card") << QSizeF(800, 150 + 2 * kMargin) << 3 << int(RunResult::TooSmall);
        QTest::newRow("no name") << QSizeF(800, 800) << 0 << int(RunResult::NothingToPrint);
        QTest::newRow("too small and no name") << QSizeF(200, 200) << 0 << int(RunResult::TooSmall);
    }
    void print_nothingBegunWhenNothingCanBePrinted()
    {
        QFETCH(QSizeF, page);
        QFETCH(int, cards);
        QFETCH(int, result);
        const QString path = pdf(QStringLiteral("nothing.pdf"));
        QFile::remove(path);
        {
            QPdfWriter writer(path);
            writer.setPageLayout(PageOf(page.width(), page.height()));
            QCOMPARE(int(CCPrinting::PrintCards(writer, Names(cards), DrawNameCard)), result);
        }
        QVERIFY(!QFile::exists(path));
    }

    void print_deviceThatCannotBeginGivesAMessage()
    {
        QPdfWriter writer(m_dir.filePath(QStringLiteral("no such folder/cards.pdf")));
        writer.setPageLayout(NineCardPage());
        const RunResult r = CCPrinting::PrintCards(writer, Names(3), DrawNameCard);
        QCOMPARE(r, RunResult::CouldNotBegin);
        QVERIFY(!CCPrinting::MessageFor(r).isEmpty());
    }

    void print_refusedNewPageStopsAfterThePagesBefore()
    {
        const QString path = pdf(QStringLiteral("onepage.pdf"));
        {
            OnePageWriter writer(path);
            writer.setPageLayout(NineCardPage());
            const RunResult r = CCPrinting::PrintCards(writer, Names(12), DrawNameCard);
            QCOMPARE(r, RunResult::CouldNotTurnPage);
            QVERIFY(!CCPrinting::MessageFor(r).isEmpty());
        }
        QCOMPARE(cardtest::PdfPageCount(path), 1);
        QCOMPARE(cardtest::PdfWords(path).size(), 9);
    }

    void print_failedCardEndsTheRunKeepingTheCardsBefore()
    {
        const QString path = pdf(QStringLiteral("interrupted.pdf"));
        {
            QPdfWriter writer(path);
            writer.setPageLayout(NineCardPage());
            const auto draw = [](QPainter& p, const Grid& g, int slot, const QString& name) {
                if (name == QLatin1String("Card11"))
                    throw std::runtime_error("cannot draw");
                DrawNameCard(p, g, slot, name);
            };
            const RunResult r = CCPrinting::PrintCards(writer, Names(15), draw);
            QCOMPARE(r, RunResult::Interrupted);
            QVERIFY(CCPrinting::MessageFor(r).isEmpty());
        }
        QCOMPARE(cardtest::PdfPageCount(path), 2);
        QCOMPARE(cardtest::PdfWords(path).size(), 11);
    }

    // The scripted print dialog sends a printer's job to a PDF file with the
    // page the printer was set up for.
    void print_throughThePrintDialogKeepsThePageSetup()
    {
        const QString path = pdf(QStringLiteral("printer.pdf"));
        ScriptedDialogService dialogs;
        dialogs.expectPrintToPdf(path);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(NineCardPage());
        QVERIFY(Dialogs().print(printer));
        QCOMPARE(CCPrinting::PrintCards(printer, Names(10), DrawNameCard), RunResult::Printed);
        QCOMPARE(cardtest::PdfPageCount(path), 2);
        const QSizeF size = cardtest::PdfPageSize(path);
        QCOMPARE(qRound(size.width()), 3 * 244 + 2 * int(kMargin) + 20);
        QCOMPARE(qRound(size.height()), 3 * 151 + 2 * int(kMargin) + 10);
        const cardtest::PdfWord w = cardtest::FindWord(cardtest::PdfWords(path), QStringLiteral("Card04"));
        QVERIFY(qAbs(w.box.left() - (kMargin + 244 + kNameAt.x())) < 1.5);
    }
};

ORVANE_TEST_MAIN(TestCCPrinting)
#include "tst_ccprinting.moc"
