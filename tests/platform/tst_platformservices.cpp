/*
 * Tests the platform layer's services. While it exists, a ScriptedDialogService is what Dialogs()
 * returns; it answers each dialog call from expectations queued in order, records the calls and
 * the texts shown, and fails the test on a call or text it was not told to expect. The real
 * QtDialogService is driven through its print dialog by a timer that fills in the dialog's
 * controls. The remaining tests cover FileType filters and extension matching, TickCounter under a
 * ManualTickClock, AppWindow's close veto with the quit flag, and where StandardFolders point.
 */
#include "platform/AppWindow.h"
#include "platform/FileType.h"
#include "platform/ManualTickClock.h"
#include "platform/QtDialogService.h"
#include "platform/ScriptedDialogService.h"
#include "platform/StandardFolders.h"
#include "platform/TickCounter.h"

#include "OrvaneTestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

class TestPlatformServices : public QObject
{
    Q_OBJECT

private slots:
    void scriptedDialogs_answerInOrderAndLogCalls()
    {
        ScriptedDialogService dialogs;
        // Constructing the scripted service installs it, so Dialogs() returns it. The
        // unexpected-dialog test checks that the earlier service is back once it is destroyed.
        QCOMPARE(&Dialogs(), static_cast<DialogService*>(&dialogs));
        const QFileInfo chosen("/tmp/spells.txt");
        const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(1, 2, 3, 4));
        dialogs.expectMessage("Hello");
        dialogs.expectOkCancel(false);
        // The optional text is what the dialog must show. The expectation above has none, so
        // "Replace?" is accepted with any text.
        dialogs.expectOkCancel(true, "Sure?");
        dialogs.expectOpenFile(chosen, "plainText");
        // std::nullopt scripts a cancelled save dialog, so chooseSaveFile gives an empty optional.
        dialogs.expectSaveFile(std::nullopt);
        dialogs.expectColour(QColor(1, 2, 3), "Select new colour");
        dialogs.expectPageSetup(page);
        dialogs.expectPrint(true);
        dialogs.expectBeep();
        dialogs.expectOpenUrl("https://example.org/");

        const FileType plain("plainText", "txt", "TEXT", "R*ch");
        QPrinter printer;
        Dialogs().showMessage("Hello");
        QVERIFY(!Dialogs().askOkCancel("Replace?"));
        QVERIFY(Dialogs().askOkCancel("Sure?"));
        QCOMPARE(Dialogs().chooseOpenFile(plain), std::optional<QFileInfo>(chosen));
        QVERIFY(!Dialogs().chooseSaveFile(plain, "x.txt"));
        QCOMPARE(Dialogs().chooseColour("Select new colour", Qt::red), std::optional<QColor>(QColor(1, 2, 3)));
        QVERIFY(Dialogs().pageSetup()->isEquivalentTo(page));
        QVERIFY(Dialogs().print(printer));
        Dialogs().beep();
        Dialogs().openUrl(QUrl("https://example.org/"));

        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(!dialogs.hadUnexpected());
        // Ten expectations, ten calls. messages() keeps only the texts shown: the message and the
        // two questions.
        QCOMPARE(dialogs.calls().size(), 10);
        QCOMPARE(dialogs.messages(), (QStringList{"Hello", "Replace?", "Sure?"}));
    }

    void scriptedDialogs_failOnUnexpectedDialog_data()
    {
        QTest::addColumn<bool>("expectSomething");
        QTest::newRow("nothing expected") << false;
        QTest::newRow("other kind expected") << true;
    }
    void scriptedDialogs_failOnUnexpectedDialog()
    {
        QFETCH(bool, expectSomething);
        DialogService* before = &Dialogs();
        {
            ScriptedDialogService dialogs;
            if (expectSomething)
                dialogs.expectBeep();
            // The scripted service fails the running test when a dialog it was not told to expect
            // is shown. QEXPECT_FAIL marks that one failure as expected, and Continue lets the
            // checks below still run.
            QEXPECT_FAIL("", "an unexpected dialog fails the test", Continue);
            // A dialog that was not expected is answered as if cancelled.
            QVERIFY(!Dialogs().askOkCancel("Overwrite?"));
            QVERIFY(dialogs.hadUnexpected());
            if (expectSomething)
                Dialogs().beep();
        }
        QCOMPARE(&Dialogs(), before);
    }

    void scriptedDialogs_failOnWrongText()
    {
        ScriptedDialogService dialogs;
        dialogs.expectMessage("Expected text");
        QEXPECT_FAIL("", "a message with other text fails the test", Continue);
        Dialogs().showMessage("Other text");
        QVERIFY(dialogs.hadUnexpected());
    }

    // The scripted print dialog leaves the pages and copies in the printer as
    // the real one does.
    void scriptedPrintDialog_leavesThePagesAndCopiesInThePrinter()
    {
        ScriptedDialogService dialogs;
        // The first call prints to a PDF with pages 2 to 3, four copies and no collation. The
        // second gives no options, and the checks show the printer is back to all pages, one copy
        // and collation, so nothing carries over from the first call.
        dialogs.expectPrintToPdf("/tmp/a.pdf", {QPageRanges::fromString("2-3"), 4, false});
        dialogs.expectPrintToPdf("/tmp/b.pdf");
        QPrinter printer;
        QVERIFY(Dialogs().print(printer));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.printRange(), QPrinter::PageRange);
        QCOMPARE(printer.pageRanges().toString(), QString("2-3"));
        QCOMPARE(printer.copyCount(), 4);
        QVERIFY(!printer.collateCopies());
        QVERIFY(Dialogs().print(printer));
        QCOMPARE(printer.printRange(), QPrinter::AllPages);
        QVERIFY(printer.pageRanges().isEmpty());
        QCOMPARE(printer.copyCount(), 1);
        QVERIFY(printer.collateCopies());
    }

    // What the user sets in the real print dialog reaches the printer: the
    // pages "from" and "to", the copies and the collation. The dialog prints
    // to a file, and nothing is drawn, so no job is ever sent.
    void qtPrintDialog_leavesThePagesAndCopiesInThePrinter()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("cards.pdf"));
        QString missing;
        int tries = 0;
        QTimer poll;
        // The dialog is modal and print() blocks inside it, so a timer started beforehand looks
        // every 20 ms for it as the active modal widget. After 250 misses, about 5 seconds, it
        // stops, and the checks after print() fail.
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++tries > 250)
                    poll.stop(); // the failure shows below
                return;
            }
            poll.stop();
            // Controls are found by object name. If any is missing, the dialog is rejected and the
            // test is skipped below.
            auto* range = dialog->findChild<QRadioButton*>("printRange");
            auto* from = dialog->findChild<QSpinBox*>("from");
            auto* to = dialog->findChild<QSpinBox*>("to");
            auto* copies = dialog->findChild<QSpinBox*>("copies");
            auto* collate = dialog->findChild<QCheckBox*>("collate");
            if (!range || !from || !to || !copies || !collate) {
                missing = "this Qt's print dialog has other controls";
                dialog->reject();
                return;
            }
            range->setChecked(true);
            to->setValue(2);
            from->setValue(2);
            copies->setValue(2);
            collate->setChecked(false);
            dialog->accept();
        });
        poll.start();
        QtDialogService service;
        const bool accepted = service.print(printer);
        // The skip is decided here, after print() returns, and not inside the lambda: QSKIP
        // returns from the function it is written in.
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY(accepted);
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.printRange(), QPrinter::PageRange);
        QCOMPARE(printer.fromPage(), 2);
        QCOMPARE(printer.toPage(), 2);
        QCOMPARE(printer.copyCount(), 2);
        QVERIFY(!printer.collateCopies());
        // A PDF file holds each page once: the copies are the program's to draw.
        QVERIFY(!printer.supportsMultipleCopies());
    }

    void fileType_filterAndMatching_data()
    {
        QTest::addColumn<QString>("extensions");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("saved");
        // The filter lists each extension with its dot removed. Matching ignores the extension's
        // case, so "Spells.TXT" matches and is saved unchanged.
        QTest::newRow("no dots") << "txt" << "T (*.txt)" << "Spells.TXT" << true << "Spells.TXT";
        QTest::newRow("with dots") << ".asc;.text;.txt" << "T (*.asc *.text *.txt)" << "a.text" << true << "a.text";
        QTest::newRow("no extension") << "cclayout" << "T (*.cclayout)" << "card" << false << "card.cclayout";
        // "atxt" ends in txt but has no dot before it, so it has no extension and gets ".txt"
        // added.
        QTest::newRow("suffix is not extension") << "txt" << "T (*.txt)" << "atxt" << false << "atxt.txt";
        // withExtension adds the type's extension whenever the name does not match it, even after
        // another extension: "a.txt" becomes "a.txt.rtf".
        QTest::newRow("other extension") << "rtf" << "T (*.rtf)" << "a.txt" << false << "a.txt.rtf";
    }
    void fileType_filterAndMatching()
    {
        QFETCH(QString, extensions);
        QFETCH(QString, filter);
        QFETCH(QString, fileName);
        QFETCH(bool, matches);
        QFETCH(QString, saved);
        const FileType type("T", extensions, "TEXT", "Orvs");
        QCOMPARE(type.dialogFilter(), filter);
        QCOMPARE(type.matches(fileName), matches);
        QCOMPARE(type.withExtension(fileName), saved);
    }

    void tickCounter_manualClockReplacesAndRestores()
    {
        {
            // While it exists, the manual clock is what TickCounter reads: ticks start at 100 and
            // move only by advance(), so 100 + 31 gives 131.
            ManualTickClock clock(100);
            QCOMPARE(TickCounter::Ticks(), 100);
            clock.advance(31);
            QCOMPARE(TickCounter::Ticks(), 131);
        }
        // Once the manual clock is gone, ticks come from real time again, so a 120 ms sleep must
        // show a bounded number of ticks.
        const qint64 a = TickCounter::Ticks();
        QTest::qSleep(120);
        const qint64 b = TickCounter::Ticks();
        QVERIFY2(b - a >= 6 && b - a <= 60, qPrintable(QString::number(b - a)));
    }

    void appWindow_asksCancelCloseWithQuitState()
    {
        struct HidingWindow : AppWindow
        {
            QList<bool> asked;
            // Returning true cancels the close. On a normal close the window hides itself instead,
            // so close() reports false but the window is gone. While the application is quitting,
            // it lets the close go ahead.
            bool Event_CancelClose(bool appQuitting) override
            {
                asked.append(appQuitting);
                if (appQuitting)
                    return false;
                hide();
                return true;
            }
        };
        HidingWindow w;
        w.show();
        QVERIFY(!w.close());
        QVERIFY(!w.isVisible());
        w.show();
        // The quitting flag is global, so it is set back straight after the close, before other
        // tests run.
        AppWindow::SetApplicationQuitting(true);
        QVERIFY(w.close());
        AppWindow::SetApplicationQuitting(false);
        QCOMPARE(w.asked, (QList<bool>{false, true}));

        // Without an override, an AppWindow closes.
        AppWindow plain;
        plain.show();
        QVERIFY(plain.close());
    }

    void standardFolders_liveInTheTestHome()
    {
        const QString home = QDir::homePath();
        // Both folders sit under QDir::homePath(), whatever home the test run uses.
        QVERIFY(StandardFolders::documents().startsWith(home));
        QVERIFY(StandardFolders::preferences().startsWith(home));
    }
};

ORVANE_TEST_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
