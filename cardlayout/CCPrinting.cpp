#include "cardlayout/CCPrinting.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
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
    return v <= 0 ? 0 : int(std::floor(v + 1e-6));
}

} // namespace

Grid Grid::ForSurface(const QSizeF& points)
{
    Grid g;
    g.columns = WholePoints(points.width()) / kCardWidth;
    g.rows = WholePoints(points.height()) / kCardHeight;
    return g;
}

std::optional<QPoint> Grid::SlotOrigin(int slot) const
{
    if (!HoldsACard() || slot < 0)
        return std::nullopt;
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
        if (choice.pages.isEmpty() || choice.pages.contains(page + 1))
            chosen.append(page);
    }
    const int copies = std::max(choice.copies, 1);
    QList<int> order;
    order.reserve(chosen.size() * copies);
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
    if (!grid.HoldsACard())
        return RunResult::TooSmall;
    if (names.isEmpty())
        return RunResult::NothingToPrint;
    const int perPage = grid.PerPage();
    const QList<int> order = PageOrder(int((names.size() + perPage - 1) / perPage), choice);
    if (order.isEmpty())
        return RunResult::NoPageChosen;

    QPainter painter;
    if (!painter.begin(&device))
        return RunResult::CouldNotBegin;
    // Points from here on, whatever the device's resolution.
    const qreal scale = device.logicalDpiX() / 72.0;
    const qreal scaleY = device.logicalDpiY() / 72.0;

    RunResult result = RunResult::Printed;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const qsizetype pageStart = qsizetype(order.at(i)) * perPage;
        if (i > 0 && !device.newPage()) {
            result = RunResult::CouldNotTurnPage;
            break;
        }
        painter.resetTransform();
        painter.scale(scale, scaleY);
        try {
            for (int slot = 0; slot < perPage && pageStart + slot < names.size(); ++slot) {
                painter.save();
                draw(painter, grid, slot, names.at(pageStart + slot));
                painter.restore();
            }
        } catch (const std::exception&) {
            result = RunResult::Interrupted;
            break;
        }
    }

    const bool ended = painter.end();
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    if (result == RunResult::Printed && (!ended || (printer && printer->printerState() == QPrinter::Error)))
        result = RunResult::DeviceError;
    return result;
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
    case RunResult::NothingToPrint:
    case RunResult::Interrupted:
        break;
    }
    return QString();
}

} // namespace CCPrinting
