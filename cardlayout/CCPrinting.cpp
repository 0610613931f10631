/*
 * Splits a page into a grid of whole-point card slots, decides which pages and copies to draw, and
 * draws the cards onto a paged device or into a PDF file. PageGrid turns the device's paint rect
 * into a Grid. CannotPrint rejects a run before anything is begun. PrintCards then walks the page
 * order from PageOrder and hands each slot to the caller's draw function in point units.
 * PrintCardsToFile runs the same drawing through SafeFileWriter into a QPdfWriter that copies the
 * printer's settings, and MessageFor and NotSavedMessage turn the result into text for the user.
 */
#include "cardlayout/CCPrinting.h"

#include "platform/SafeFileWriter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace CCPrinting {

namespace {

// A page size of 488 points may come back from the page layout as
// 487.9999...; that is still 488 whole points.
int WholePoints(qreal v)
{
    // Zero or negative sizes give 0. For example, 487.9999999 plus 1e-6 floors to 488, while 487.5
    // stays 487.
    return v <= 0 ? 0 : int(std::floor(v + 1e-6));
}

// Why a run on a page of that grid cannot print, before anything is begun;
// nothing when it can.
std::optional<RunResult> CannotPrint(const Grid& grid, const QStringList& names, const PageChoice& choice)
{
    // The checks run in this order, so an empty list on a page too small for a card reports
    // TooSmall, not NothingToPrint.
    if (!grid.HoldsACard())
        return RunResult::TooSmall;
    if (names.isEmpty())
        return RunResult::NothingToPrint;
    const int perPage = grid.PerPage();
    // This is a ceiling division. For example, 7 names at 4 per page give (7 + 3) / 4 = 2 pages,
    // so a chosen range of only pages 3 to 5 leaves the order empty.
    if (PageOrder(int((names.size() + perPage - 1) / perPage), choice).isEmpty())
        return RunResult::NoPageChosen;
    return std::nullopt;
}

} // namespace

Grid Grid::ForSurface(const QSizeF& points)
{
    Grid g;
    // Integer division drops any partial card. Points left over at the right and bottom stay
    // blank.
    g.columns = WholePoints(points.width()) / kCardWidth;
    g.rows = WholePoints(points.height()) / kCardHeight;
    return g;
}

std::optional<QPoint> Grid::SlotOrigin(int slot) const
{
    if (!HoldsACard() || slot < 0)
        return std::nullopt;
    // Slots fill row by row. With 2 columns, slot 5 lies in row 2, column 1, at (kCardWidth, 2 *
    // kCardHeight). HoldsACard is tested first, before this division by columns.
    const int row = slot / columns;
    if (row >= rows)
        return std::nullopt;
    return QPoint((slot % columns) * kCardWidth, row * kCardHeight);
}

PageChoice PageChoice::Of(const QPrinter& printer)
{
    return From(printer.printRange() == QPrinter::PageRange, printer.pageRanges(), printer.copyCount(),
                printer.supportsMultipleCopies(), printer.collateCopies());
}

PageChoice PageChoice::From(bool rangeChosen, const QPageRanges& pages, int copyCount, bool printerMakesCopies,
                            bool collate)
{
    PageChoice choice;
    // With no range chosen, pages stays empty, which PageOrder reads as every page.
    if (rangeChosen)
        choice.pages = pages;
    // Where the printer makes the copies, drawing them too would double them.
    choice.copies = printerMakesCopies ? 1 : std::max(copyCount, 1);
    choice.collate = collate;
    return choice;
}

QList<int> PageOrder(int pageCount, const PageChoice& choice)
{
    QList<int> chosen;
    for (int page = 0; page < pageCount; ++page) {
        // Page ranges count from 1, while the order holds page indices from 0.
        if (choice.pages.isEmpty() || choice.pages.contains(page + 1))
            chosen.append(page);
    }
    const int copies = std::max(choice.copies, 1);
    QList<int> order;
    order.reserve(chosen.size() * copies);
    // With pages 0 and 1 and 2 copies, collating gives 0, 1, 0, 1; otherwise the order is 0, 0, 1,
    // 1.
    if (choice.collate) {
        for (int copy = 0; copy < copies; ++copy)
            order.append(chosen);
    } else {
        for (const int page : std::as_const(chosen)) {
            for (int copy = 0; copy < copies; ++copy)
                order.append(page);
        }
    }
    return order;
}

Grid PageGrid(const QPagedPaintDevice& device)
{
    return Grid::ForSurface(device.pageLayout().paintRect(QPageLayout::Point).size());
}

RunResult PrintCards(QPagedPaintDevice& device, const QStringList& names, const DrawCard& draw,
                     const PageChoice& choice)
{
    const Grid grid = PageGrid(device);
    if (const auto cannot = CannotPrint(grid, names, choice))
        return *cannot;
    const int perPage = grid.PerPage();
    const QList<int> order = PageOrder(int((names.size() + perPage - 1) / perPage), choice);

    QPainter painter;
    if (!painter.begin(&device))
        return RunResult::CouldNotBegin;
    // Points from here on, whatever the device's resolution.
    const qreal scale = device.logicalDpiX() / 72.0;
    const qreal scaleY = device.logicalDpiY() / 72.0;

    RunResult result = RunResult::Printed;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // A page repeated for a copy starts at the same name again, so its cards are drawn again.
        const qsizetype pageStart = qsizetype(order.at(i)) * perPage;
        if (i > 0 && !device.newPage()) {
            result = RunResult::CouldNotTurnPage;
            break;
        }
        // The transform is reset on each page, so the scale is never applied on top of the
        // previous page's scale.
        painter.resetTransform();
        painter.scale(scale, scaleY);
        try {
            for (int slot = 0; slot < perPage && pageStart + slot < names.size(); ++slot) {
                // Saving and restoring the painter keeps one card's pen, font or transform from
                // reaching the next card.
                painter.save();
                draw(painter, grid, slot, names.at(pageStart + slot));
                painter.restore();
            }
        } catch (const std::exception&) {
            // The pages already drawn stay in the output. The painter is still ended below.
            result = RunResult::Interrupted;
            break;
        }
    }

    const bool ended = painter.end();
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    // Only a run that otherwise printed becomes DeviceError, so an earlier failure keeps its own
    // reason. A device that is not a QPrinter, such as the PDF writer, is judged only by whether
    // end succeeded.
    if (result == RunResult::Printed && (!ended || (printer && printer->printerState() == QPrinter::Error)))
        result = RunResult::DeviceError;
    return result;
}

RunResult PrintCardsToFile(const QPrinter& printer, const QStringList& names, const DrawCard& draw,
                           const PageChoice& choice, QString* saveError)
{
    // Checked before the file is touched, so that a run that cannot print
    // says why, whatever the file is.
    if (const auto cannot = CannotPrint(PageGrid(printer), names, choice))
        return *cannot;
    // This stays empty when the writer never calls the drawing step.
    std::optional<RunResult> run;
    const bool saved = SafeFileWriter::save(
        printer.outputFileName(),
        [&](QIODevice& device) {
            QPdfWriter pdf(&device);
            pdf.setPdfVersion(printer.pdfVersion());
            pdf.setResolution(printer.resolution());
            pdf.setPageLayout(printer.pageLayout());
            pdf.setTitle(printer.docName());
            pdf.setCreator(printer.creator());
            run = PrintCards(pdf, names, draw, choice);
            // A run cut short by a card that could not be drawn keeps the
            // cards drawn before it, as on paper.
            return *run == RunResult::Printed || *run == RunResult::Interrupted;
        },
        saveError);
    if (saved)
        return *run;
    // The file could not be opened, or the run was made but not written.
    if (!run || *run == RunResult::Printed || *run == RunResult::Interrupted)
        return RunResult::NotSaved;
    return *run; // the run itself failed, and says why
}

QString MessageFor(RunResult result)
{
    switch (result) {
    case RunResult::TooSmall:
        return QStringLiteral("Page setting is too small for layout. Please change it in printer settings");
    case RunResult::NoPageChosen:
        return QStringLiteral("Nothing was printed: the pages chosen lie past the last page of cards.");
    case RunResult::CouldNotBegin:
        return QStringLiteral("The cards could not be printed: the printer did not start the job.");
    case RunResult::CouldNotTurnPage:
        return QStringLiteral("Printing stopped: the printer could not begin a new page. "
                              "The pages before it were printed.");
    case RunResult::DeviceError:
        return QStringLiteral("The printer reported an error. The cards may not have been printed.");
    case RunResult::Printed:
    // These give an empty string. The window shows no message for an empty string, and it builds
    // the NotSaved text with NotSavedMessage instead.
    case RunResult::NothingToPrint:
    case RunResult::Interrupted:
    case RunResult::NotSaved:
        break;
    }
    return QString();
}

QString NotSavedMessage(const QString& fileName, bool oldFileKept, const QString& reason)
{
    QString message = QStringLiteral("The cards could not be printed to the file '%1'.").arg(fileName);
    // When the old file is kept, an extra sentence says so. Any reason follows on a line of its
    // own.
    if (oldFileKept)
        message += QStringLiteral(" The file that was there is left as it was.");
    if (!reason.isEmpty())
        message += u'\n' + reason;
    return message;
}

} // namespace CCPrinting
