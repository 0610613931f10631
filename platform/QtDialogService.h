/*
 * Declares the dialog service that shows Qt's standard dialogs, overriding DialogService's
 * requests.
 */
#pragma once

#include "platform/DialogService.h"

// The dialog service on Qt's standard dialogs.
class QtDialogService : public DialogService
{
public:
    void showMessage(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    std::optional<QFileInfo> chooseOpenFile(const FileType& type) override;
    std::optional<QFileInfo> chooseSaveFile(const FileType& type, const QString& defaultName) override;
    std::optional<QColor> chooseColour(const QString& prompt, const QColor& initial) override;
    std::optional<QPageLayout> pageSetup() override;
    // With the default empty refusal callback, a refused print file is reported with the bare
    // reason alone.
    bool print(QPrinter& printer, const PrintFileRefusal& refused = PrintFileRefusal()) override;
    void beep() override;
    void openUrl(const QUrl& url) override;
};
