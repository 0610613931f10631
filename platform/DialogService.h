#pragma once

#include <QColor>
#include <QFileInfo>
#include <QPageLayout>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class FileType;
class QPrinter;

// Every modal interaction of the program goes through the one installed
// DialogService: message boxes, file dialogs, the colour picker, page setup,
// the print dialog, the system beep and opening a web address. The program
// runs on QtDialogService; tests install a ScriptedDialogService that answers
// from a queue.
class DialogService
{
public:
    virtual ~DialogService();

    // A modal message box with an OK button. The text is shown as plain text.
    virtual void showMessage(const QString& text) = 0;

    // A modal message box with OK and Cancel, no title; true when the user
    // answers OK.
    virtual bool askOkCancel(const QString& text) = 0;

    // The open-file dialog, offering files of the given type; nothing when
    // the user cancels.
    virtual std::optional<QFileInfo> chooseOpenFile(const FileType& type) = 0;

    // The save-file dialog for the given type and default file name; the
    // returned file carries one of the type's extensions, and when it exists
    // the user was asked about that file before it is replaced. Nothing on
    // cancel.
    virtual std::optional<QFileInfo> chooseSaveFile(const FileType& type,
                                                    const QString& defaultName) = 0;

    // The colour picker with a prompt, preset to initial; nothing on cancel.
    virtual std::optional<QColor> chooseColour(const QString& prompt, const QColor& initial) = 0;

    // The page setup dialog, starting from the printer's default settings;
    // the confirmed page layout, or nothing on cancel.
    virtual std::optional<QPageLayout> pageSetup() = 0;

    // The message shown when a print to a file names a file that it cannot
    // go to, given that file and the reason.
    using PrintFileRefusal = std::function<QString(const QFileInfo& file, const QString& reason)>;

    // The print dialog for printer; true when the user confirms printing.
    // What the user chose stays in printer: where the job goes, the page,
    // the range of pages (printRange and pageRanges, pages counted from 1)
    // and the copy count with its collation. The caller prints only the
    // pages of the range, and makes the copies where the printer does not
    // make them itself (QPrinter::supportsMultipleCopies). A print to a file
    // that names a named pipe, a socket or a disk device is refused at once
    // with refused's message (the reason alone without one), and the dialog
    // stays open for another name.
    virtual bool print(QPrinter& printer, const PrintFileRefusal& refused = PrintFileRefusal()) = 0;

    virtual void beep() = 0;

    virtual void openUrl(const QUrl& url) = 0;

    // The installed service (a QtDialogService unless another is installed).
    static DialogService& instance();

    // Installs service (not owned) and returns the one it replaces; nullptr
    // goes back to the QtDialogService.
    static DialogService* install(DialogService* service);
};

// Shorthand for DialogService::instance().
inline DialogService& Dialogs()
{
    return DialogService::instance();
}
