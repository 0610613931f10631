#include "platform/QtDialogService.h"

#include "platform/FileType.h"
#include "platform/StandardFolders.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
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
    QFileDialog dialog(nullptr, QString(), StandardFolders::documents(), type.dialogFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList exts = type.extensionList();
    if (!exts.isEmpty())
        dialog.setDefaultSuffix(exts.first());
    dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(type.withExtension(dialog.selectedFiles().constFirst()));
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

bool QtDialogService::print(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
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
