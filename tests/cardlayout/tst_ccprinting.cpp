// Cards tiled on pages: the grid of a surface, the pages and copies chosen
// in the print dialog, and print runs into real PDF files read back with
// poppler.

#include "cardlayout/CCLayoutWdw.h"
#include "cardlayout/CCPrinting.h"
#include "platform/PageSetupString.h"
#include "platform/ScriptedDialogService.h"

#include "BoundSocket.h"
#include "CardTestSupport.h"
#include "OrvaneTestMain.h"
#include "PdfReader.h"
#include "PipeWatchdog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

#include <sys/stat.h>

using CCPrinting::Grid;
using CCPrinting::PageChoice;
using CCPrinting::RunResult;

namespace {

// Tests how cards are tiled onto printed pages, which pages and copies a run draws from the print
// dialog's answers, and what finished PDF files hold. Small helpers build page layouts, name lists
// and a card drawing that puts each name at a fixed spot, so the PDF read-back can check each
// name's page and position. Grid tests check the whole-card count and slot origins for a surface.
// The print tests pass a writer, printer or PDF writer to CCPrinting::PrintCards, then compare its
// RunResult with the pages and words in the file. The last tests use the layout window and a
// scripted or real print dialog to cover page ranges, copies and refused targets.
constexpr qreal kMargin = 18;
// Where the test's card drawing puts a card's name, from the card's corner.
const QPoint kNameAt(10, 20);

// QPageSize::ExactMatch keeps the custom size as given instead of snapping it to the nearest
// standard paper, so page sizes stay exact; each side gets the same margin, in points.
QPageLayout PageOf(qreal width, qreal height, qreal margin = kMargin)
{
    return QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

// A page whose printable area holds 3 x 3 cards.
QPageLayout NineCardPage()
{
    // The page is 788 x 499 points, and its printable area is 752 x 463, which holds 3 whole cards
    // of 244 x 151 each way; the extra 20 and 10 points stay below a fourth card.
    return PageOf(3 * 244 + 2 * kMargin + 20, 3 * 151 + 2 * kMargin + 10);
}

// Names count from 0 and are padded to two digits, "Card00" to "Card22" for 23, unlike
// TwentySixSpells, which counts from 1.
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
    // With no place for the slot on the grid, nothing is drawn, so a name never lands outside the
    // page.
    const auto origin = grid.SlotOrigin(slot);
    if (!origin)
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is divided by the device's dots per point so the drawn name ends up about 10 points
    // high, as print_eachNameInItsSlotOfTheGrid checks; at 1200 dpi this sets 0.6 points.
    font.setPointSizeF(10 * 72.0 / p.device()->logicalDpiY());
    p.setFont(font);
    p.drawText(*origin + kNameAt, name);
    // The frame has the same 244 x 151 size as a grid slot, so neighbouring frames touch without
    // overlapping.
    p.drawRect(QRect(*origin, QSize(244, 151)));
}

// 26 spells, "Card01" to "Card26"; the card chooser lists them in that order.
QByteArray TwentySixSpells()
{
    QByteArray list;
    for (int i = 1; i <= 26; ++i)
        list += ":\nCard" + QByteArray::number(i).rightJustified(2, '0') + "\nSchool: Evocation\nLevel: Wiz 1\n";
    return list;
}

// Letter paper less half-inch margins, 576 x 756 points: 2 x 5 cards.
QString TenCardPageSetup()
{
    return PageSetupString::fromPageLayout(PageOf(576 + 2 * kMargin, 756 + 2 * kMargin));
}

// The names on each page of a PDF, in page order.
QList<QStringList> NamesByPage(const QString& path)
{
    // A negative count from a file that cannot be read becomes an empty list rather than an error.
    QList<QStringList> pages(qMax(cardtest::PdfPageCount(path), 0));
    for (const cardtest::PdfWord& w : cardtest::PdfWords(path)) {
        // A word whose page lies outside the counted pages is dropped, so the list never grows
        // past the page count.
        if (w.page >= 0 && w.page < pages.size())
            pages[w.page].append(w.text);
    }
    return pages;
}

// The names on page k (from 0) of the whole run of 26 cards, 10 to a page.
QStringList CardsOfPage(int k)
{
    QStringList names;
    // With 10 cards to a page, page 2 starts at card 21 and is cut at 26 by qMin, giving Card21 to
    // Card26.
    for (int card = k * 10 + 1; card <= qMin(k * 10 + 10, 26); ++card)
        names.append(QStringLiteral("Card%1").arg(card, 2, 10, QLatin1Char('0')));
    return names;
}

// A disk device of this machine, or nothing when it shows none (as in many
// containers).
QString FirstDiskDevice()
{
    const QDir dev(QStringLiteral("/dev"));
    // QDir::System lists device nodes, pipes and sockets, which plain file filters skip; sorting
    // by name makes the choice repeatable on one machine.
    for (const QString& name : dev.entryList(QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        struct stat st{};
        const QString path = dev.filePath(name);
        // S_ISBLK keeps only block devices, so character devices such as /dev/null are passed
        // over; an entry stat cannot read is skipped.
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISBLK(st.st_mode))
            return path;
    }
    return QString();
}

// The print dialog once it shows, or nothing after ten seconds.
QPrintDialog* ShownPrintDialog()
{
    // The dialog runs its own modal loop, so it is polled as the active modal widget every 20 ms;
    // qWait keeps events flowing so the dialog can appear meanwhile.
    const QDeadlineTimer shown(10000);
    while (!shown.hasExpired()) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            return dialog;
        QTest::qWait(20);
    }
    return nullptr;
}

// A PDF writer whose pages after the first cannot be begun.
class OnePageWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    // The first page is begun with the painter, so only the second and later pages are refused;
    // PrintCards must then stop with what it has drawn.
    bool newPage() override { return false; }
};

} // namespace

// Each private slot is a QtTest test; a slot ending in _data supplies the rows that the slot of
// the same name reads through QFETCH. Every PDF goes into the temporary directory m_dir.
class TestCCPrinting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Paths inside m_dir, which QTemporaryDir deletes with its contents when the test object is
    // destroyed.
    QString pdf(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Only whole cards count: 487 is under 2 x 244, so one column, while 576 x 756 gives 2 x 5
    // (756 / 151 is just over 5).
    void grid_wholeCardsOfTheSurface_data()
    {
        QTest::addColumn<QSizeF>("surface");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("the preview canvas") << QSizeF(244, 151) << 1 << 1;
        QTest::newRow("fractions of a card dropped") << QSizeF(487, 301) << 1 << 1;
        QTest::newRow("two by two") << QSizeF(488, 302) << 2 << 2;
        // This row requires a width within a hair of a whole number of cards to count as that
        // number, so rounding error in a page's printable size never drops a column.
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
        // HoldsACard must agree with the counts, true only when both are positive.
        QCOMPARE(g.HoldsACard(), columns > 0 && rows > 0);
    }

    void grid_slotOrigins_data()
    {
        QTest::addColumn<QSizeF>("surface");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("origin"); // (-1, -1): no place
        QTest::newRow("slot 0") << QSizeF(576, 756) << 0 << QPoint(0, 0);
        // In two columns, slot 3 is column 1 of row 1, so its origin is (1 x 244, 1 x 151).
        QTest::newRow("slot 3 of two columns") << QSizeF(576, 756) << 3 << QPoint(244, 151);
        // Slot 9 is column 1 of row 4, at y = 4 x 151 = 604; slot 10 would need a sixth row.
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
        // An empty optional is mapped to (-1, -1) so that rows with no place compare with one
        // value.
        QCOMPARE(got.value_or(QPoint(-1, -1)), origin);
    }

    void print_pagesOfNine_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("pages");
        QTest::newRow("one card") << 1 << 1;
        QTest::newRow("one page exactly") << 9 << 1;
        QTest::newRow("two pages exactly: no blank third") << 18 << 2;
        // 23 cards fill 9 + 9 + 5 slots, so three pages; 18 must give exactly two, with no empty
        // page after a full one.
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
        // One word per card proves no card was drawn twice or left out.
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
            // Card i sits on page i / 9 in slot i % 9; Card13, for example, is on page 1, slot 4,
            // column 1, row 1.
            const int slot = i % 9;
            QCOMPARE(w.page, i / 9);
            // For Card13 the name starts at x = 18 + 244 + 10 = 272 and has its baseline at y = 18
            // + 151 + 20 = 189; the word's box must straddle that baseline.
            const qreal x = kMargin + (slot % 3) * 244 + kNameAt.x();
            const qreal baseline = kMargin + (slot / 3) * 151 + kNameAt.y();
            // 1.5 points of slack allow for how the font's first glyph is placed within its box.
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
        // A printable width of 243 is one point under a card, so the grid has no column.
        QTest::newRow("page too narrow for a card")
            << QSizeF(243 + 2 * kMargin, 800) << 3 << int(RunResult::TooSmall);
        QTest::newRow("page too low for a card") << QSizeF(800, 150 + 2 * kMargin) << 3 << int(RunResult::TooSmall);
        QTest::newRow("no name") << QSizeF(800, 800) << 0 << int(RunResult::NothingToPrint);
        // When the page is too small and there are no names as well, TooSmall is the answer, so
        // the size is judged before the name count.
        QTest::newRow("too small and no name") << QSizeF(200, 200) << 0 << int(RunResult::TooSmall);
    }
    void print_nothingBegunWhenNothingCanBePrinted()
    {
        QFETCH(QSizeF, page);
        QFETCH(int, cards);
        QFETCH(int, result);
        const QString path = pdf(QStringLiteral("nothing.pdf"));
        // Any file from an earlier row is removed so that its absence below means nothing was
        // begun.
        QFile::remove(path);
        {
            QPdfWriter writer(path);
            writer.setPageLayout(PageOf(page.width(), page.height()));
            QCOMPARE(int(CCPrinting::PrintCards(writer, Names(cards), DrawNameCard)), result);
        }
        // The writer is destroyed at the end of the inner scope, so any begun page would be on
        // disk by now.
        QVERIFY(!QFile::exists(path));
    }

    void print_deviceThatCannotBeginGivesAMessage()
    {
        // The folder does not exist, so the writer cannot open its file and the painter cannot
        // begin.
        QPdfWriter writer(m_dir.filePath(QStringLiteral("no such folder/cards.pdf")));
        writer.setPageLayout(NineCardPage());
        const RunResult r = CCPrinting::PrintCards(writer, Names(3), DrawNameCard);
        QCOMPARE(r, RunResult::CouldNotBegin);
        // Failures the user must be told about have a message; compare the Interrupted case, whose
        // message is empty.
        QVERIFY(!CCPrinting::MessageFor(r).isEmpty());
    }

    void print_refusedNewPageStopsAfterThePagesBefore()
    {
        const QString path = pdf(QStringLiteral("onepage.pdf"));
        {
            OnePageWriter writer(path);
            writer.setPageLayout(NineCardPage());
            // With 12 names, the first 9 fill the first page; the tenth needs a new page, which
            // this writer refuses.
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
            // Names(15) runs Card00 to Card14; the throw at Card11 leaves Card00 to Card10 drawn,
            // 9 on the first page and 2 on the second.
            const RunResult r = CCPrinting::PrintCards(writer, Names(15), draw);
            QCOMPARE(r, RunResult::Interrupted);
            // An interrupted run has an empty message.
            QVERIFY(CCPrinting::MessageFor(r).isEmpty());
        }
        QCOMPARE(cardtest::PdfPageCount(path), 2);
        QCOMPARE(cardtest::PdfWords(path).size(), 11);
    }

    // ---- Pages and copies chosen in the print dialog ---------------------------

    void pageOrder_chosenPagesAndCopies_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("pages"); // as the user types them, counted from 1
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("order"); // counted from 0
        QTest::newRow("every page once") << 3 << "" << 1 << true << QList<int>{0, 1, 2};
        QTest::newRow("pages 2 to 2") << 3 << "2-2" << 1 << true << QList<int>{1};
        QTest::newRow("pages 1 and 3") << 3 << "1,3" << 1 << true << QList<int>{0, 2};
        QTest::newRow("range past the last page cut at it") << 3 << "2-9" << 1 << true << QList<int>{1, 2};
        QTest::newRow("range wholly past the last page") << 3 << "4-5" << 1 << true << QList<int>{};
        QTest::newRow("two copies collated") << 3 << "" << 2 << true << QList<int>{0, 1, 2, 0, 1, 2};
        QTest::newRow("two copies not collated") << 3 << "" << 2 << false << QList<int>{0, 0, 1, 1, 2, 2};
        QTest::newRow("copies of a range") << 3 << "2-3" << 2 << true << QList<int>{1, 2, 1, 2};
        QTest::newRow("no page at all") << 0 << "" << 2 << true << QList<int>{};
    }
    void pageOrder_chosenPagesAndCopies()
    {
        QFETCH(int, pageCount);
        QFETCH(QString, pages);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, order);
        PageChoice choice;
        choice.pages = QPageRanges::fromString(pages);
        // An empty string must give empty ranges and any other string ranges that are not empty,
        // so a mistyped row cannot pass as "every page".
        QCOMPARE(choice.pages.isEmpty(), pages.isEmpty());
        choice.copies = copies;
        choice.collate = collate;
        // Ranges are cut at the page count: "2-9" over 3 pages gives pages 1 and 2 counted from 0,
        // and "4-5" gives none.
        QCOMPARE(CCPrinting::PageOrder(pageCount, choice), order);
    }

    // What the printer answers after the print dialog, and the pages a run
    // of three pages then draws, counted from 0, in order. The run draws the
    // copies only where the printer does not make them itself, so they are
    // never doubled; a page range counts only when the user chose one; the
    // copies the run draws are collated or not as the user asked.
    void pageChoice_fromThePrintersAnswers_data()
    {
        QTest::addColumn<bool>("rangeChosen"); // the range offered is always pages 2 to 3
        QTest::addColumn<int>("copyCount");
        QTest::addColumn<bool>("printerMakesCopies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("drawn");
        QTest::newRow("to a PDF file: 3 collated copies of pages 2-3")
            << true << 3 << false << true << QList<int>{1, 2, 1, 2, 1, 2};
        QTest::newRow("to a PDF file: 3 uncollated copies of pages 2-3")
            << true << 3 << false << false << QList<int>{1, 1, 1, 2, 2, 2};
        QTest::newRow("to a PDF file: 2 uncollated copies of every page")
            << false << 2 << false << false << QList<int>{0, 0, 1, 1, 2, 2};
        QTest::newRow("to a PDF file: 2 collated copies of every page")
            << false << 2 << false << true << QList<int>{0, 1, 2, 0, 1, 2};
        QTest::newRow("printer makes 3 collated copies: pages 2-3 once")
            << true << 3 << true << true << QList<int>{1, 2};
        QTest::newRow("printer makes 3 uncollated copies: pages 2-3 once")
            << true << 3 << true << false << QList<int>{1, 2};
        QTest::newRow("printer makes 2 copies of every page: each page once")
            << false << 2 << true << false << QList<int>{0, 1, 2};
        QTest::newRow("one copy, not collated") << false << 1 << false << false << QList<int>{0, 1, 2};
        QTest::newRow("no copy count: once") << false << 0 << false << true << QList<int>{0, 1, 2};
        QTest::newRow("a negative copy count: once") << true << -2 << false << false << QList<int>{1, 2};
    }
    void pageChoice_fromThePrintersAnswers()
    {
        QFETCH(bool, rangeChosen);
        QFETCH(int, copyCount);
        QFETCH(bool, printerMakesCopies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, drawn);
        const QPageRanges pages = QPageRanges::fromString(QStringLiteral("2-3"));
        // Here From takes the range only when rangeChosen is true, draws copies only when the
        // printer does not make them, and treats a copy count of zero or below as one.
        const PageChoice choice = PageChoice::From(rangeChosen, pages, copyCount, printerMakesCopies, collate);
        QCOMPARE(CCPrinting::PageOrder(3, choice), drawn);
    }

    // The designer's "Print" button with the print dialog's pages and copies,
    // 26 ticked spells and 10 cards to a page (3 pages in all), into a PDF.
    void printButton_honoursThePagesAndCopiesOfThePrintDialog_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("printed"); // the pages of the whole run, from 0, in print order
        QTest::newRow("every page") << "" << 1 << true << QList<int>{0, 1, 2};
        QTest::newRow("pages 2 to 2: cards 11 to 20") << "2-2" << 1 << true << QList<int>{1};
        QTest::newRow("pages 1 to 1, 2 copies") << "1-1" << 2 << true << QList<int>{0, 0};
        QTest::newRow("2 copies: 6 pages") << "" << 2 << true << QList<int>{0, 1, 2, 0, 1, 2};
        QTest::newRow("2 copies not collated") << "" << 2 << false << QList<int>{0, 0, 1, 1, 2, 2};
        QTest::newRow("pages 3 to 9: only the last") << "3-9" << 1 << true << QList<int>{2};
    }
    void printButton_honoursThePagesAndCopiesOfThePrintDialog()
    {
        QFETCH(QString, pages);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, printed);
        // The loaded spells stay loaded while this object lives, so it is declared before the
        // window and outlives it.
        const cardtest::LoadedSpells spells(TwentySixSpells());
        CCLayoutWdw wdw;
        QTest::mouseClick(wdw.NameCheck(), Qt::LeftButton);
        // The page setup string gives 2 x 5 cards, so 26 spells make pages of 10, 10 and 6.
        wdw.pgInfo = TenCardPageSetup();

        const QString path = pdf(QStringLiteral("dialog.pdf"));
        QFile::remove(path);
        {
            ScriptedDialogService dialogs;
            // The scripted dialog answers the print dialog with this PDF path and the row's
            // ranges, copy count and collation.
            dialogs.expectPrintToPdf(path, {QPageRanges::fromString(pages), copies, collate});
            QTest::mouseClick(wdw.PrintBtn(), Qt::LeftButton);
            // The scripted service is checked while it still lives, in the inner scope; any
            // message shown would mean the run failed or printed nothing.
            QVERIFY(dialogs.messages().isEmpty());
        }
        const QList<QStringList> got = NamesByPage(path);
        QCOMPARE(got.size(), printed.size());
        for (int i = 0; i < printed.size(); ++i)
            QCOMPARE(got.at(i), CardsOfPage(printed.at(i)));
    }

    // The real print dialog, printing to a PDF file: a named pipe, a socket
    // or a disk device named as the file is refused at once with the message
    // of a print that could not be saved, and the dialog stays open for
    // another name; a character device is printed into.
    void printDialog_refusesAPipeSocketOrDiskDeviceAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // how the reason starts; empty when the file is taken
        QTest::newRow("a named pipe that no program reads") << "pipe" << "It is a named pipe";
        QTest::newRow("a socket") << "socket" << "It is a socket";
        QTest::newRow("a disk device") << "disk" << "It is a disk device";
        QTest::newRow("a character device") << "/dev/null" << "";
    }
    void printDialog_refusesAPipeSocketOrDiskDeviceAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString target = kind;
        std::unique_ptr<orvane_test::BoundSocket> socket;
        // Each kind gets a real file of that type: a FIFO made with mkfifo, a socket bound by
        // BoundSocket and kept bound through the test, or the machine's first block device.
        if (kind == "pipe") {
            target = pdf(QStringLiteral("cards.fifo"));
            QFile::remove(target);
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        } else if (kind == "socket") {
            target = pdf(QStringLiteral("cards.sock"));
            QFile::remove(target);
            socket = std::make_unique<orvane_test::BoundSocket>(target);
            QVERIFY(socket->isBound());
        } else if (kind == "disk") {
            target = FirstDiskDevice();
            // Containers often show no block device, so the row is skipped rather than failed.
            if (target.isEmpty())
                QSKIP("this machine shows no disk device");
        }
        const QString instead = pdf(QStringLiteral("instead.pdf"));
        QFile::remove(instead);
        const cardtest::LoadedSpells spells(TwentySixSpells());
        CCLayoutWdw wdw;
        QTest::mouseClick(wdw.NameCheck(), Qt::LeftButton);

        // Every message box is answered, whatever shows it: the dialog's
        // own question before it replaces an existing file with Yes.
        QStringList messages;
        QTimer answer;
        // The timer polls every 10 ms, records each message box's text and answers it with Yes,
        // else Ok, else by rejecting it, so no box blocks the test.
        connect(&answer, &QTimer::timeout, this, [&messages] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.append(box->text());
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->reject();
            }
        });
        answer.start(10);
        QString problem;
        bool stayedOpen = false;
        // This runs once the Print click has entered the dialog's modal loop, and it drives the
        // real dialog from inside that loop.
        QTimer::singleShot(0, this, [&] {
            QPrintDialog* dialog = ShownPrintDialog();
            if (!dialog) {
                problem = "no print dialog showed";
                return;
            }
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            // The controls are found by object name; without them the row ends with a problem
            // instead of hanging on an open dialog.
            if (!fileName || !printers || !buttons || !buttons->button(QDialogButtonBox::Ok)) {
                problem = "this Qt's print dialog has other controls";
                dialog->reject();
                return;
            }
            // "Print to File (PDF)" is the last entry.
            if (!fileName->isEnabled())
                printers->setCurrentIndex(printers->count() - 1);
            fileName->setText(target);
            buttons->button(QDialogButtonBox::Ok)->click();
            // A refused file leaves the dialog open, so visibility after Ok tells whether the
            // target was refused.
            stayedOpen = dialog->isVisible();
            if (!stayedOpen)
                return;
            // The second name must be accepted and close the dialog; this shows that the dialog
            // was still usable after the refusal.
            fileName->setText(instead);
            buttons->button(QDialogButtonBox::Ok)->click();
            if (dialog->isVisible()) {
                problem = "the dialog stayed open for a file";
                dialog->reject();
            }
        });
        // The pipe's path is passed only for the pipe row, and the wait is capped at 20 seconds;
        // atOnce is checked before the other results.
        const bool atOnce = orvane_test::ReturnsAtOnce(
            kind == "pipe" ? target : QString(), [&] { QTest::mouseClick(wdw.PrintBtn(), Qt::LeftButton); },
            std::chrono::seconds(20));
        answer.stop();

        QVERIFY2(atOnce, "the print dialog waited on the file");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The character-device row has no reason: /dev/null is taken as the file, so the dialog
        // closes on the first Ok and the second name is never used.
        if (reason.isEmpty()) {
            // At most the dialog's own question about replacing the file.
            QVERIFY2(messages.size() <= 1, qPrintable(messages.join(" | ")));
            for (const QString& message : std::as_const(messages))
                QVERIFY2(message.contains("already exists"), qPrintable(message));
            QVERIFY(!stayedOpen);
            QVERIFY(!QFile::exists(instead));
        } else {
            QCOMPARE(messages.size(), 1);
            // The refusal names only the file's last component, for example 'cards.fifo', and then
            // gives the reason, so only its start is compared.
            const QString refusal = QStringLiteral("The cards could not be printed to the file '%1'.\n%2")
                                        .arg(QFileInfo(target).fileName(), reason);
            QVERIFY2(messages.constFirst().startsWith(refusal), qPrintable(messages.constFirst()));
            QVERIFY(stayedOpen);
            // The second name was printed into, so the run itself still works once a usable file
            // is given.
            QVERIFY(cardtest::PdfPageCount(instead) > 0);
        }
    }

    void printButton_pagesPastTheLastOne_printNothingAndSaySo()
    {
        const cardtest::LoadedSpells spells(TwentySixSpells());
        CCLayoutWdw wdw;
        QTest::mouseClick(wdw.NameCheck(), Qt::LeftButton);
        wdw.pgInfo = TenCardPageSetup();
        const QString path = pdf(QStringLiteral("past.pdf"));
        ScriptedDialogService dialogs;
        // Pages 4 to 5 lie wholly past the 3 pages of this run, so no page is chosen, even with 2
        // copies.
        dialogs.expectPrintToPdf(path, {QPageRanges::fromString(QStringLiteral("4-5")), 2, true});
        dialogs.expectMessage(CCPrinting::MessageFor(RunResult::NoPageChosen));
        // The action is called directly rather than through a click; the scripted service answers
        // the dialog and the expected message.
        wdw.PrintBtn_Action();
        // No file may exist, so the run must stop before any page is begun.
        QVERIFY(!QFile::exists(path));
    }

    // The scripted print dialog sends a printer's job to a PDF file with the
    // page the printer was set up for.
    void print_throughThePrintDialogKeepsThePageSetup()
    {
        const QString path = pdf(QStringLiteral("printer.pdf"));
        ScriptedDialogService dialogs;
        dialogs.expectPrintToPdf(path);
        // HighResolution gives the printer a high device resolution, so this also checks the font
        // scaling in DrawNameCard on a printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(NineCardPage());
        // Dialogs() must route the print request to the scripted service, which sends the job to
        // the PDF at path.
        QVERIFY(Dialogs().print(printer));
        QCOMPARE(CCPrinting::PrintCards(printer, Names(10), DrawNameCard), RunResult::Printed);
        QCOMPARE(cardtest::PdfPageCount(path), 2);
        const QSizeF size = cardtest::PdfPageSize(path);
        // The PDF page must keep the 788 x 499 point layout set on the printer, not a default
        // paper size.
        QCOMPARE(qRound(size.width()), 3 * 244 + 2 * int(kMargin) + 20);
        QCOMPARE(qRound(size.height()), 3 * 151 + 2 * int(kMargin) + 10);
        const cardtest::PdfWord w = cardtest::FindWord(cardtest::PdfWords(path), QStringLiteral("Card04"));
        // Card04 is slot 4 of the first page, column 1, so its name starts at 18 + 244 + 10 = 272
        // points.
        QVERIFY(qAbs(w.box.left() - (kMargin + 244 + kNameAt.x())) < 1.5);
    }
};

// The class is declared in this .cpp, so the moc output for its Q_OBJECT is included here.
ORVANE_TEST_MAIN(TestCCPrinting)
#include "tst_ccprinting.moc"
