#pragma once

#include <QList>
#include <QPageRanges>
#include <QPoint>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Spell cards tiled on pages: the grid of cards a drawing surface holds and
// the run that draws one card per name over as many pages as it takes.
// Everything is in points; a card is 244 x 151.
namespace CCPrinting {

inline constexpr int kCardWidth = 244;
inline constexpr int kCardHeight = 151;

// The cards a surface holds: as many whole cards across and down as fit,
// touching, from the surface's origin. Slot n lies in column n mod columns
// and row n div columns.
struct Grid
{
    int columns = 0;
    int rows = 0;

    // The grid of a surface of the given size in points (fractions of a
    // point are dropped before dividing).
    static Grid ForSurface(const QSizeF& points);

    bool HoldsACard() const { return columns > 0 && rows > 0; }
    int PerPage() const { return columns * rows; }
    // The top-left corner of slot n; nothing when the slot has no place on
    // the surface (or the surface holds no card).
    std::optional<QPoint> SlotOrigin(int slot) const;
};

// Which pages of a run reach the device, and how many times the run itself
// draws them.
struct PageChoice
{
    QPageRanges pages;   // counted from 1, as the print dialog shows them; empty: every page
    int copies = 1;      // how many times the run draws the chosen pages
    bool collate = true; // whole runs one after another (1 2 3 1 2 3), or each page repeated (1 1 2 2 3 3)

    // What the user chose in the print dialog, which leaves it in the
    // printer. A printer that makes the copies itself gets the run once.
    static PageChoice Of(const QPrinter& printer);
    // The same from the printer's answers: a page range chosen or not, the
    // pages, the copy count, whether the printer makes the copies itself,
    // and whether the copies are collated.
    static PageChoice From(bool rangeChosen, const QPageRanges& pages, int copyCount, bool printerMakesCopies,
                           bool collate);
};

// The pages a run of pageCount pages draws, in the order they are drawn,
// counted from 0. Chosen pages past the last page are dropped.
QList<int> PageOrder(int pageCount, const PageChoice& choice);

// How a print run ended.
enum class RunResult {
    Printed,          // every card was drawn and the job finished
    TooSmall,         // the page holds no card: nothing was begun
    NothingToPrint,   // no name: nothing was begun
    NoPageChosen,     // every chosen page lies past the last one: nothing was begun
    CouldNotBegin,    // the device did not start the job
    CouldNotTurnPage, // the device refused a new page: the run stopped there
    DeviceError,      // the job ended, but the device reports a failure
    Interrupted,      // drawing a card failed: the cards drawn so far stand
    NotSaved,         // the run's file could not be written: the file there stays as it was
};

// Draws the card of name in slot of a page whose painter is in points.
using DrawCard = std::function<void(QPainter& painter, const Grid& grid, int slot, const QString& name)>;

// The grid of the device's page, from its printable area in points.
Grid PageGrid(const QPagedPaintDevice& device);

// Prints one card per name, in order, filling each page's slots before the
// next page is begun; of those pages, the ones choice names, as often as it
// says. Checks that a page holds a card, that there is a name and a page to
// draw before it begins anything, so a run that cannot print leaves no page
// and no file behind. The painter is scaled to points, so draw works in
// points whatever the device's resolution.
RunResult PrintCards(QPagedPaintDevice& device, const QStringList& names, const DrawCard& draw,
                     const PageChoice& choice = PageChoice());

// Prints as PrintCards does, for a job that goes to a file (the print
// dialog's "print to file") rather than to a printer. The run is made as a
// PDF with the printer's page, resolution and document name, and saved with
// SafeFileWriter: through a temporary file beside the target, which replaces
// it only once the run ended and every byte was written. A full disk or the
// file-size limit then leaves the old file whole, answers NotSaved and puts
// the reason in saveError. A run that cannot print touches no file. A pipe
// or device named as the file is written into as SafeFileWriter writes
// into one.
RunResult PrintCardsToFile(const QPrinter& printer, const QStringList& names, const DrawCard& draw,
                           const PageChoice& choice, QString* saveError);

// The message that tells the user why a run failed; empty for the results
// that need none (printed, nothing to print, interrupted) and for NotSaved,
// whose message is NotSavedMessage.
QString MessageFor(RunResult result);

// The message for a run whose file could not be saved: it names the file,
// says whether the file that was there before was kept, and gives the
// reason.
QString NotSavedMessage(const QString& fileName, bool oldFileKept, const QString& reason);

} // namespace CCPrinting
