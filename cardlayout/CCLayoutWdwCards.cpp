// The card designer's card layout file, preview, printing and spell chooser
// actions. The work itself is done by plain functions over the card design:
// CCLayoutFile (the file), CCCard (drawing a card) and CCPrinting (pages).
#include "cardlayout/CCLayoutWdw.h"

#include "cardlayout/CCCard.h"
#include "cardlayout/CCField.h"
#include "cardlayout/CCLayoutFile.h"
#include "cardlayout/CCPrinting.h"
#include "cardlayout/CCSpellSelect.h"
#include "cardlayout/CardCanvas.h"
#include "platform/DialogService.h"
#include "platform/PageSetupString.h"
#include "platform/StdFileTypes.h"
#include "platform/TextFileReader.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QSignalBlocker>

#include <exception>

namespace {

const QString kSaveFailed = QStringLiteral("Could not save the card layout due to filing system error");
const QString kLoadFailed = QStringLiteral("Could not read the card layout file");
const QString kSampleSpell = QStringLiteral("magic missile");

} // namespace

// ---- The card layout file ---------------------------------------------------

void CCLayoutWdw::SaveBtn_Action()
{
    if (const auto file = Dialogs().chooseSaveFile(StdFileTypes::CCLayout(), QStringLiteral("CCLayout")))
        SaveCCLayout(*file);
}

void CCLayoutWdw::LoadBtn_Action()
{
    if (const auto file = Dialogs().chooseOpenFile(StdFileTypes::CCLayout()))
        LoadCCLayout(*file);
}

CardDesign CCLayoutWdw::CurrentDesign() const
{
    CardDesign design;
    for (const auto& entry : m_ccFields)
        design.insert(entry.key, entry.value->Data());
    return design;
}

void CCLayoutWdw::ApplyDesign(const CardDesign& design)
{
    for (const auto& entry : design) {
        if (CCField* field = CCFieldFor(entry.key))
            field->SetData(entry.value);
    }
    // The check boxes, the read-out of the selected field, the free texts
    // on the card and the free-text editor follow, so that typing edits the
    // loaded text; the style controls wait until a field is next selected.
    ShowVisibilityInChecks();
    for (int slot = 0; slot < kFreeTextCount; ++slot) {
        if (CCField* field = CCFieldFor(QString::number(slot)))
            field->SetShownText(field->Data().freeText);
    }
    if (!m_selectedCC)
        return;
    ShowPlaceAndSize(m_selectedCC);
    if (const int slot = m_selectedCC->FreeTextSlot(); slot >= 0) {
        // The text is stored already; the editor only shows it.
        const QSignalBlocker block(GenericField());
        ShowFreeTextInEditor(genericText(slot));
    }
}

void CCLayoutWdw::SaveCCLayout(const QFileInfo& file)
{
    // Every line is built before the file is touched; the old file is
    // replaced only once the new one is wholly written.
    const QStringList lines = CCLayoutFile::SaveLines(CurrentDesign());
    QString reason;
    if (!CCLayoutFile::Write(file.absoluteFilePath(), lines, &reason))
        Dialogs().showMessage(reason.isEmpty() ? kSaveFailed : kSaveFailed + u'\n' + reason);
}

void CCLayoutWdw::LoadCCLayout(const QFileInfo& file)
{
    QStringList lines;
    if (!TextFileReader::readLines(file.absoluteFilePath(), lines)) {
        Dialogs().showMessage(kLoadFailed);
        return;
    }
    CardDesign design = CurrentDesign();
    for (const QString& line : std::as_const(lines)) {
        // A line that cannot be read is passed over.
        try {
            CCLayoutFile::ParseCCLine(line, design);
        } catch (const std::exception&) {
        }
    }
    ApplyDesign(design);
}

void CCLayoutWdw::ParseCCLine(const QString& line)
{
    CardDesign design = CurrentDesign();
    CCLayoutFile::ParseCCLine(line, design);
    ApplyDesign(design);
}

// ---- Preview and printing ---------------------------------------------------

void CCLayoutWdw::PrintSpell(QPainter& g, const CCPrinting::Grid& grid, int slot,
                             const std::shared_ptr<ClassSpell>& spell) const
{
    CCCard::PrintSpell(g, grid, slot, spell.get(), CurrentDesign());
}

void CCLayoutWdw::Preview()
{
    CCPreview()->update();
}

void CCLayoutWdw::PreviewBtn_Action()
{
    Preview();
}

void CCLayoutWdw::CCPreview_Paint(QPainter& g)
{
    const QSize size = CCPreview()->size();
    g.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PrintSpell(g, CCPrinting::Grid::ForSurface(size), 0, SpellListModule::GetSpell(kSampleSpell));
}

void CCLayoutWdw::PrintCC()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!pgInfo.isEmpty()) {
        if (const auto layout = PageSetupString::toPageLayout(pgInfo))
            printer.setPageLayout(*layout);
    }
    // A pipe, a socket or a disk device named as the PDF file is refused in
    // the dialog, with the message of a print that could not be saved.
    const auto refused = [](const QFileInfo& file, const QString& reason) {
        return CCPrinting::NotSavedMessage(file.fileName(), false, reason);
    };
    if (!Dialogs().print(printer, refused))
        return;
    const QStringList names = slw ? slw->FilteredSpells() : QStringList();
    const CardDesign design = CurrentDesign();
    const auto drawCard = [&design](QPainter& g, const CCPrinting::Grid& grid, int slot, const QString& name) {
        CCCard::PrintSpell(g, grid, slot, SpellListModule::GetSpell(name).get(), design);
    };
    // The pages and copies the user chose in the dialog are left in the printer.
    const CCPrinting::PageChoice choice = CCPrinting::PageChoice::Of(printer);
    QString message;
    if (printer.outputFileName().isEmpty()) {
        message = CCPrinting::MessageFor(CCPrinting::PrintCards(printer, names, drawCard, choice));
    } else {
        // A job printed to a file is saved like every other file.
        const QFileInfo target(printer.outputFileName());
        const bool hadFile = target.isFile();
        QString reason;
        const CCPrinting::RunResult result = CCPrinting::PrintCardsToFile(printer, names, drawCard, choice, &reason);
        message = result == CCPrinting::RunResult::NotSaved
                      ? CCPrinting::NotSavedMessage(target.fileName(), hadFile, reason)
                      : CCPrinting::MessageFor(result);
    }
    if (!message.isEmpty())
        Dialogs().showMessage(message);
}

void CCLayoutWdw::PrintBtn_Action()
{
    PrintCC();
}

// ---- The spell chooser ------------------------------------------------------

void CCLayoutWdw::SSelectBtn_Action()
{
    if (!slw)
        return;
    slw->show();
    slw->raise();
    slw->activateWindow();
}
