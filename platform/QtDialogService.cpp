#include "platform/QtDialogService.h"

#include "platform/FileType.h"
#include "platform/SafeFileWriter.h"
#include "platform/StandardFolders.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

int runMessageBox(const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}

// The save dialog for one file type. The file it answers is the chosen name
// with the type's first extension added when it carries none of the type's
// extensions ("notes.txt" becomes "notes.txt.cclayout"), and its checks are
// made on that file: a folder of that name is opened rather than answered,
// and a file of that name is replaced only when the user says so. A file
// that merely has the name as typed is neither asked about nor touched. The
// chosen name is the one the name field shows; only an empty name field
// leaves the choice to the row selected in the list.
class SaveFileDialog : public QFileDialog
{
public:
    SaveFileDialog(const ::FileType& type, const QString& defaultName)
        : QFileDialog(nullptr, QString(), StandardFolders::documents(), type.dialogFilter())
        , m_type(type)
    {
        // Qt's own dialog, so that the checks below are the ones made.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        const QStringList exts = type.extensionList();
        if (!exts.isEmpty())
            setDefaultSuffix(exts.first());
        selectFile(defaultName);
    }

    // The file chosen, once the dialog was accepted.
    QString chosenFile() const
    {
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : m_type.withExtension(files.constFirst());
    }

    void accept() override
    {
        // The name field says which file is meant whenever it holds text.
        // Typing selects the row of a file that the name passes through
        // ("plain1" selects "plain1.txt"), and the row stays selected when
        // the rest is typed while the field lacks the focus; Qt would answer
        // that row. Without a selection, Qt answers the typed name, resolved
        // against the dialog's folder.
        const auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const auto* list = findChild<QListView*>(QStringLiteral("listView"));
        if (nameEdit && !nameEdit->text().isEmpty() && list && list->selectionModel())
            list->selectionModel()->clearSelection();

        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !QFileInfo(files.constFirst()).isDir()) {
            const QFileInfo file(m_type.withExtension(files.constFirst()));
            if (file.isDir()) {
                setDirectory(file.absoluteFilePath());
                return;
            }
            if (file.exists() && !askToReplace(file.fileName()))
                return;
        }
        // Goes into a folder, or ends the dialog; it asks nothing itself.
        QFileDialog::accept();
    }

private:
    bool askToReplace(const QString& fileName)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(fileName),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    const ::FileType& m_type; // "::", as QFileDialog names a label FileType
};

// The print dialog. Confirming a print to a file, Qt's dialog checks the
// file by opening it for writing; on a named pipe that open waits, with the
// whole program, until a program reads from the pipe, and one that already
// reads takes the check's close for the end of its input. Such a file, and
// any other that a print cannot go to, is refused before that check, and
// the dialog stays open for another name.
class PrintDialog : public QPrintDialog
{
public:
    PrintDialog(QPrinter* printer, const DialogService::PrintFileRefusal& refused)
        : QPrintDialog(printer)
        , m_refused(refused)
    {
        // The Print button (and Return) reach Qt's check through the button
        // box's accepted signal; ours comes first, and passes it on.
        auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!buttons)
            return;
        disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (RefusesOutputFile())
                return;
            // Qt's check, which accepts the dialog when the file will do.
            if (!QMetaObject::invokeMethod(this, "_q_checkFields"))
                accept();
        });
    }

private:
    // Whether the job goes to a file that a print cannot go to; the user is
    // then told why.
    bool RefusesOutputFile()
    {
        // The output file's field is enabled while the job goes to a file,
        // as Qt's own check tells.
        const auto* fileName = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!fileName || !fileName->isEnabled() || fileName->text().isEmpty())
            return false;
        const QString path = fileName->text();
        const QString reason = SafeFileWriter::refusedPrintTarget(path);
        if (reason.isEmpty())
            return false;
        QMessageBox box(QMessageBox::Warning, windowTitle(), m_refused ? m_refused(QFileInfo(path), reason) : reason,
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return true;
    }

    DialogService::PrintFileRefusal m_refused;
};

} // namespace

void QtDialogService::showMessage(const QString& text)
{
    runMessageBox(text, QMessageBox::Ok);
}

bool QtDialogService::askOkCancel(const QString& text)
{
    return runMessageBox(text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QFileInfo> QtDialogService::chooseOpenFile(const FileType& type)
{
    const QString path = QFileDialog::getOpenFileName(nullptr, QString(), StandardFolders::documents(),
                                                      type.dialogFilter());
    if (path.isEmpty())
        return std::nullopt;
    return QFileInfo(path);
}

std::optional<QFileInfo> QtDialogService::chooseSaveFile(const FileType& type, const QString& defaultName)
{
    SaveFileDialog dialog(type, defaultName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString file = dialog.chosenFile();
    if (file.isEmpty())
        return std::nullopt;
    return QFileInfo(file);
}

std::optional<QColor> QtDialogService::chooseColour(const QString& prompt, const QColor& initial)
{
    const QColor c = QColorDialog::getColor(initial, nullptr, prompt);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QPageLayout> QtDialogService::pageSetup()
{
    QPrinter printer;
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return printer.pageLayout();
}

bool QtDialogService::print(QPrinter& printer, const PrintFileRefusal& refused)
{
    PrintDialog dialog(&printer, refused);
    // The range of pages and the collation are offered, and left in the
    // printer for the caller to honour.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogService::beep()
{
    QApplication::beep();
}

void QtDialogService::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
