#pragma once

#include "platform/DialogService.h"

#include <QList>
#include <QPageRanges>
#include <QString>

#include <deque>

// The dialog service for tests. A test says beforehand which dialogs it
// expects, in order, and how each is answered; the service answers from that
// queue and logs every call. A dialog that was not expected, or one of another
// kind than the next expected, fails the running test and is answered as if
// cancelled. An expectation left unanswered when the service is destroyed
// fails the test too.
//
// Constructing the service installs it; destroying it restores the previous one.
class ScriptedDialogService : public DialogService
{
public:
    enum class Kind { Message, OkCancel, OpenFile, SaveFile, Colour, PageSetup, Print, Beep, OpenUrl };

    // One dialog as it was asked for: its kind and its text (the message, the
    // prompt, the file type's name, or the address).
    struct Call
    {
        Kind kind;
        QString text;
    };

    // What the user sets in the print dialog beside the printer: the pages
    // (counted from 1, as the dialog shows them; empty for all of them), the
    // number of copies and whether the copies are collated.
    struct PrintSettings
    {
        QPageRanges pages;
        int copies = 1;
        bool collate = true;
    };

    ScriptedDialogService();
    ~ScriptedDialogService() override;
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;

    // Expectations. A non-empty text must equal the dialog's text exactly.
    void expectMessage(const QString& text = QString());
    void expectOkCancel(bool answerOk, const QString& text = QString());
    void expectOpenFile(std::optional<QFileInfo> answer, const QString& fileTypeName = QString());
    void expectSaveFile(std::optional<QFileInfo> answer, const QString& fileTypeName = QString());
    void expectColour(std::optional<QColor> answer, const QString& prompt = QString());
    void expectPageSetup(std::optional<QPageLayout> answer);
    void expectPrint(bool answerOk);
    // Answers the print dialog with OK and sends the job to the PDF file at
    // pdfPath instead of a printer, keeping the page layout the printer had.
    // The settings are left in the printer as the print dialog leaves them.
    void expectPrintToPdf(const QString& pdfPath);
    void expectPrintToPdf(const QString& pdfPath, const PrintSettings& settings);
    void expectBeep();
    void expectOpenUrl(const QString& url = QString());

    // Every call made so far, expected or not, in order.
    const QList<Call>& calls() const { return m_calls; }
    // The texts of the message boxes (both kinds) shown so far.
    QStringList messages() const;
    // How many expectations are still waiting.
    qsizetype pending() const { return qsizetype(m_expected.size()); }
    // Whether a dialog came that was not expected.
    bool hadUnexpected() const { return m_unexpected; }
    // Forgets the log (not the expectations).
    void clearCalls() { m_calls.clear(); }

    static QString kindName(Kind kind);

    void showMessage(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    std::optional<QFileInfo> chooseOpenFile(const FileType& type) override;
    std::optional<QFileInfo> chooseSaveFile(const FileType& type, const QString& defaultName) override;
    std::optional<QColor> chooseColour(const QString& prompt, const QColor& initial) override;
    std::optional<QPageLayout> pageSetup() override;
    bool print(QPrinter& printer, const PrintFileRefusal& refused = PrintFileRefusal()) override;
    void beep() override;
    void openUrl(const QUrl& url) override;

private:
    struct Expectation
    {
        Expectation(Kind k, QString t)
            : kind(k)
            , text(std::move(t))
        {
        }
        Kind kind;
        QString text;
        bool ok = false;
        std::optional<QFileInfo> file;
        std::optional<QColor> colour;
        std::optional<QPageLayout> page;
        QString pdfPath;
        PrintSettings print;
    };

    // Logs the call and takes the next expectation when it matches; nullopt
    // (after failing the test) when it does not.
    std::optional<Expectation> take(Kind kind, const QString& text);

    std::deque<Expectation> m_expected;
    QList<Call> m_calls;
    bool m_unexpected = false;
    DialogService* m_previous = nullptr;
};
