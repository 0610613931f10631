/*
 * Answers each dialog request from a queue of scripted expectations instead of showing anything.
 * Every request method hands its kind and text to take, which logs the call, compares it with the
 * front of m_expected and either pops that expectation or fails the running test. The method then
 * builds its answer from the expectation, treating a missing one as a cancel.
 */
#include "platform/ScriptedDialogService.h"

#include "platform/FileType.h"

#include <QPrinter>
#include <QTest>

ScriptedDialogService::ScriptedDialogService()
    : m_previous(DialogService::install(this))
{
}

ScriptedDialogService::~ScriptedDialogService()
{
    // The previous service goes back first, whether or not the queue is empty. With two entries
    // left and a beep at the front, the failure reads "2 expected dialog(s) never came; the next
    // was a beep".
    DialogService::install(m_previous);
    if (!m_expected.empty()) {
        const QByteArray msg = QStringLiteral("%1 expected dialog(s) never came; the next was a %2")
                                   .arg(m_expected.size())
                                   .arg(kindName(m_expected.front().kind))
                                   .toUtf8();
        QTest::qFail(msg.constData(), __FILE__, __LINE__);
    }
}

QString ScriptedDialogService::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message: return QStringLiteral("message box");
    case Kind::OkCancel: return QStringLiteral("OK/Cancel message box");
    case Kind::OpenFile: return QStringLiteral("open-file dialog");
    case Kind::SaveFile: return QStringLiteral("save-file dialog");
    case Kind::Colour: return QStringLiteral("colour picker");
    case Kind::PageSetup: return QStringLiteral("page setup dialog");
    case Kind::Print: return QStringLiteral("print dialog");
    case Kind::Beep: return QStringLiteral("beep");
    case Kind::OpenUrl: return QStringLiteral("web address");
    }
    // Reached only for a value outside the enumerators, giving an empty name.
    return QString();
}

void ScriptedDialogService::expectMessage(const QString& text)
{
    m_expected.push_back(Expectation(Kind::Message, text));
}

void ScriptedDialogService::expectOkCancel(bool answerOk, const QString& text)
{
    Expectation e(Kind::OkCancel, text);
    e.ok = answerOk;
    m_expected.push_back(e);
}

void ScriptedDialogService::expectOpenFile(std::optional<QFileInfo> answer, const QString& fileTypeName)
{
    Expectation e(Kind::OpenFile, fileTypeName);
    e.file = std::move(answer);
    m_expected.push_back(e);
}

void ScriptedDialogService::expectSaveFile(std::optional<QFileInfo> answer, const QString& fileTypeName)
{
    Expectation e(Kind::SaveFile, fileTypeName);
    e.file = std::move(answer);
    m_expected.push_back(e);
}

void ScriptedDialogService::expectColour(std::optional<QColor> answer, const QString& prompt)
{
    Expectation e(Kind::Colour, prompt);
    e.colour = answer;
    m_expected.push_back(e);
}

void ScriptedDialogService::expectPageSetup(std::optional<QPageLayout> answer)
{
    Expectation e(Kind::PageSetup, QString());
    e.page = std::move(answer);
    m_expected.push_back(e);
}

void ScriptedDialogService::expectPrint(bool answerOk)
{
    Expectation e(Kind::Print, QString());
    e.ok = answerOk;
    m_expected.push_back(e);
}

void ScriptedDialogService::expectPrintToPdf(const QString& pdfPath)
{
    expectPrintToPdf(pdfPath, PrintSettings());
}

void ScriptedDialogService::expectPrintToPdf(const QString& pdfPath, const PrintSettings& settings)
{
    Expectation e(Kind::Print, QString());
    e.ok = true;
    e.pdfPath = pdfPath;
    e.print = settings;
    m_expected.push_back(e);
}

void ScriptedDialogService::expectBeep()
{
    m_expected.push_back(Expectation(Kind::Beep, QString()));
}

void ScriptedDialogService::expectOpenUrl(const QString& url)
{
    m_expected.push_back(Expectation(Kind::OpenUrl, url));
}

QStringList ScriptedDialogService::messages() const
{
    QStringList out;
    for (const Call& c : m_calls) {
        // OK/Cancel boxes count as messages too; other kinds are skipped.
        if (c.kind == Kind::Message || c.kind == Kind::OkCancel)
            out.append(c.text);
    }
    return out;
}

std::optional<ScriptedDialogService::Expectation> ScriptedDialogService::take(Kind kind, const QString& text)
{
    // Logged before any check, so calls() also holds the dialogs that failed the test.
    m_calls.append(Call{kind, text});
    QString problem;
    // The checks run in order: nothing queued, a front of another kind, then a differing text; an
    // empty expected text accepts any text. A kind mismatch leaves the front queued, so the next
    // call is compared with it again.
    if (m_expected.empty()) {
        problem = QStringLiteral("unexpected %1: \"%2\"").arg(kindName(kind), text);
    } else if (m_expected.front().kind != kind) {
        problem = QStringLiteral("expected a %1 but got a %2: \"%3\"")
                      .arg(kindName(m_expected.front().kind), kindName(kind), text);
    } else if (!m_expected.front().text.isEmpty() && m_expected.front().text != text) {
        // For example, expectMessage("Saved") answered by showMessage("Done") fails with: message
        // box text: expected "Saved" but got "Done".
        problem = QStringLiteral("%1 text: expected \"%2\" but got \"%3\"")
                      .arg(kindName(kind), m_expected.front().text, text);
        m_expected.pop_front(); // it was the expected dialog, but with the wrong text
    }
    if (!problem.isEmpty()) {
        // Set for every failure above, a wrong text included, not only for a dialog nobody
        // expected.
        m_unexpected = true;
        const QByteArray msg = problem.toUtf8();
        QTest::qFail(msg.constData(), __FILE__, __LINE__);
        // Callers read nullopt as a cancel: askOkCancel and print answer false, the choosers
        // nullopt.
        return std::nullopt;
    }
    Expectation e = m_expected.front();
    m_expected.pop_front();
    return e;
}

void ScriptedDialogService::showMessage(const QString& text)
{
    take(Kind::Message, text);
}

bool ScriptedDialogService::askOkCancel(const QString& text)
{
    const auto e = take(Kind::OkCancel, text);
    return e && e->ok;
}

std::optional<QFileInfo> ScriptedDialogService::chooseOpenFile(const FileType& type)
{
    const auto e = take(Kind::OpenFile, type.name());
    // The scripted answer may itself be nullopt, which plays a cancelled dialog.
    return e ? e->file : std::nullopt;
}

std::optional<QFileInfo> ScriptedDialogService::chooseSaveFile(const FileType& type, const QString& defaultName)
{
    // Only the file type's name is matched; the suggested name plays no part.
    Q_UNUSED(defaultName);
    const auto e = take(Kind::SaveFile, type.name());
    return e ? e->file : std::nullopt;
}

std::optional<QColor> ScriptedDialogService::chooseColour(const QString& prompt, const QColor& initial)
{
    Q_UNUSED(initial);
    const auto e = take(Kind::Colour, prompt);
    return e ? e->colour : std::nullopt;
}

std::optional<QPageLayout> ScriptedDialogService::pageSetup()
{
    const auto e = take(Kind::PageSetup, QString());
    return e ? e->page : std::nullopt;
}

// The refusal callback is never called: no output file is checked here.
bool ScriptedDialogService::print(QPrinter& printer, const PrintFileRefusal&)
{
    const auto e = take(Kind::Print, QString());
    if (!e || !e->ok)
        return false;
    // expectPrint(true) leaves pdfPath empty, so the printer is returned unchanged.
    if (!e->pdfPath.isEmpty()) {
        // Switching the output format may reset the page, so the layout the
        // caller set goes back on afterwards.
        const QPageLayout layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(e->pdfPath);
        printer.setPageLayout(layout);
        // As the print dialog does when it is confirmed.
        if (e->print.pages.isEmpty()) {
            // With no pages set the range is all pages and earlier ranges are cleared; pages 2-3
            // would instead give PageRange with that range.
            printer.setPrintRange(QPrinter::AllPages);
            printer.setPageRanges(QPageRanges());
        } else {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(e->print.pages);
        }
        // The one-argument expectPrintToPdf passes default settings, so that case gives one
        // collated copy.
        printer.setCopyCount(e->print.copies);
        printer.setCollateCopies(e->print.collate);
    }
    return true;
}

void ScriptedDialogService::beep()
{
    take(Kind::Beep, QString());
}

void ScriptedDialogService::openUrl(const QUrl& url)
{
    // Matched as the URL's toString form, which an expected address must equal exactly.
    take(Kind::OpenUrl, url.toString());
}
