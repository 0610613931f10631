#include "platform/QtDialogService.h"
#include "platform/StandardFolders.h"
#include "platform/StdFileTypes.h"

#include "OrvaneTestMain.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTimer>

#include <sys/stat.h>

namespace {

// The program's file dialog once it shows, or nothing after five seconds;
// then whatever runs modally is closed, so that the test fails instead of
// hanging.
QFileDialog* ShownFileDialog()
{
    const QDeadlineTimer shown(5000);
    while (!shown.hasExpired()) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                return d;
        }
        QTest::qWait(20);
    }
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    return nullptr;
}

// The file names that the program's open-file dialog for a type lists in the
// folder it opens on, read from the dialog itself while it runs; then the
// dialog is answered with the first of them.
struct Offer
{
    QStringList names;
    std::optional<QFileInfo> chosen;
};

Offer OpenDialogOffers(const FileType& type, int expectedCount)
{
    Offer offer;
    QTimer::singleShot(0, [&offer, expectedCount] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog)
            return;
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        const auto names = [view] {
            QStringList out;
            for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
                out.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
            out.sort();
            return out;
        };
        // The folder is listed in the background; give it time to show
        // everything, and a little more for anything it should not show.
        const QDeadlineTimer deadline(5000);
        while (names().size() < expectedCount && !deadline.hasExpired())
            QTest::qWait(20);
        QTest::qWait(200);
        offer.names = names();
        if (offer.names.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed in, as a user would.
        if (auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nameEdit->setText(offer.names.constFirst());
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which checks the file
        if (dialog->isVisible())
            dialog->reject();
    });
    QtDialogService service;
    offer.chosen = service.chooseOpenFile(type);
    return offer;
}

// What the program's save dialog did when a name was typed into it and
// Return pressed: the questions it asked before replacing a file (each
// answered with replace), whether it was still open afterwards (then it is
// cancelled), and the file it answered. When passedThrough is given, it is
// typed first, as the start of the name, and the rest of the name comes
// while the name field lacks the focus (as when the completion list holds
// the keys).
struct SaveRun
{
    QStringList questions;
    bool stayedOpen = false;
    std::optional<QFileInfo> chosen;
};

SaveRun SaveDialogRun(const FileType& type, const QString& proposed, const QString& typed, bool replace,
                      const QString& passedThrough = QString())
{
    SaveRun run;
    QTimer::singleShot(0, [&run, typed, replace, passedThrough] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog)
            return;
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameEdit) {
            dialog->reject();
            return;
        }
        if (!passedThrough.isEmpty()) {
            nameEdit->setText(passedThrough);
            nameEdit->clearFocus();
        }
        if (!typed.isEmpty())
            nameEdit->setText(typed);
        // Every question is answered, however many come, so that a second
        // one fails the test rather than hanging it.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&run, replace] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                run.questions.append(box->text());
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        answer.start(10);
        QTest::keyClick(nameEdit, Qt::Key_Return);
        answer.stop();
        if (dialog->isVisible()) {
            run.stayedOpen = true;
            dialog->reject();
        }
    });
    QtDialogService service;
    run.chosen = service.chooseSaveFile(type, proposed);
    return run;
}

} // namespace

class TestStdFileTypes : public QObject
{
    Q_OBJECT

private slots:
    void types_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extensions");
        QTest::addColumn<QString>("macType");
        QTest::addColumn<QString>("macCreator");
        QTest::newRow("Text") << 0 << "text/plain"
                              << ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt"
                              << "TEXT" << "R*ch";
        QTest::newRow("OrvaneLayout") << 1 << "orvaneLayout" << "splLyt" << "OLay" << "Orvs";
        QTest::newRow("PlainText") << 2 << "plainText" << "txt" << "TEXT" << "R*ch";
        QTest::newRow("RTF") << 3 << "RTF" << "rtf" << "" << "";
        QTest::newRow("CCLayout") << 4 << "CCLayout" << "cclayout" << "TEXT" << "Orvs";
    }
    void types()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        QFETCH(QString, extensions);
        QFETCH(QString, macType);
        QFETCH(QString, macCreator);
        StdFileTypes::_Initialize();
        const FileType* types[] = {&StdFileTypes::Text(), &StdFileTypes::OrvaneLayout(), &StdFileTypes::PlainText(),
                                   &StdFileTypes::RTF(), &StdFileTypes::CCLayout()};
        const FileType& t = *types[which];
        QCOMPARE(t.name(), name);
        QCOMPARE(t.extensions(), extensions);
        QCOMPARE(t.macType(), macType);
        QCOMPARE(t.macCreator(), macCreator);
        // The accessors hand out the same object every time, also after a
        // second initialisation.
        StdFileTypes::_Initialize();
        const FileType* again[] = {&StdFileTypes::Text(), &StdFileTypes::OrvaneLayout(), &StdFileTypes::PlainText(),
                                   &StdFileTypes::RTF(), &StdFileTypes::CCLayout()};
        QCOMPARE(again[which], &t);
    }

    // The open-file dialogs offer what their file type names: the Import
    // dialog only ".txt" files, the automatic-load Pick dialog every text
    // extension of its type; letter case does not count.
    void openDialog_offersTheFilesOfItsType_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("Import (plainText)") << 2 << QStringList{"SPELLS.TXT", "spells.txt"};
        QTest::newRow("Pick (text/plain)")
            << 0 << QStringList{"SPELLS.TXT", "notes.cpp", "readme.TEXT", "spells.txt"};
        QTest::newRow("card layouts") << 4 << QStringList{"cards.cclayout"};
    }
    void openDialog_offersTheFilesOfItsType()
    {
        QFETCH(int, which);
        QFETCH(QStringList, offered);
        StdFileTypes::_Initialize();
        const FileType* types[] = {&StdFileTypes::Text(), &StdFileTypes::OrvaneLayout(), &StdFileTypes::PlainText(),
                                   &StdFileTypes::RTF(), &StdFileTypes::CCLayout()};
        const QDir documents(StandardFolders::documents());
        QVERIFY(documents.mkpath("."));
        for (const char* name : {"spells.txt", "SPELLS.TXT", "readme.TEXT", "notes.cpp", "spells.rtf", "spells",
                                 "spells.txt.bak", "cards.cclayout"}) {
            QFile f(documents.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        const Offer offer = OpenDialogOffers(*types[which], int(offered.size()));

        QCOMPARE(offer.names, offered);
        QVERIFY(offer.chosen.has_value());
        QCOMPARE(offer.chosen->absoluteFilePath(), documents.filePath(offered.constFirst()));
        QCOMPARE(types[which]->extensionList().size(), which == 0 ? 17 : 1);
    }

    // The save dialog, with a name typed into it: the file it answers carries
    // the type's extension, and the file it asks about before replacing is
    // that same file, never the name as typed; it never answers a folder. Of
    // the files made in Documents, names ending in ".fifo" are named pipes and
    // names ending in "/" folders.
    void saveDialog_asksAboutTheFileItAnswers_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("askedAbout");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("passedThrough");
        QTest::newRow("other extension, the full name exists")
            << 4 << "CCLayout" << QStringList{"notes.txt.cclayout"} << "notes.txt" << true
            << "notes.txt.cclayout" << "notes.txt.cclayout" << QString();
        QTest::newRow("other extension, the full name exists, not replaced")
            << 4 << "CCLayout" << QStringList{"notes.txt.cclayout"} << "notes.txt" << false
            << "notes.txt.cclayout" << "" << QString();
        QTest::newRow("other extension, only the typed name exists (a pipe)")
            << 4 << "CCLayout" << QStringList{"save1.fifo"} << "save1.fifo" << true
            << "" << "save1.fifo.cclayout" << QString();
        QTest::newRow("other extension, a folder has the full name")
            << 4 << "CCLayout" << QStringList{"notes.txt", "notes.txt.cclayout/"} << "notes.txt" << true << ""
            << "" << QString();
        QTest::newRow("no extension, the full name exists")
            << 4 << "CCLayout" << QStringList{"cards.cclayout"} << "cards" << true << "cards.cclayout"
            << "cards.cclayout" << QString();
        QTest::newRow("the extension in capitals")
            << 4 << "CCLayout" << QStringList{"Cards.CCLAYOUT"} << "Cards.CCLAYOUT" << true << "Cards.CCLAYOUT"
            << "Cards.CCLAYOUT" << QString();
        QTest::newRow("the proposed name") << 1 << "SpellFormat" << QStringList{} << "" << true << ""
                                           << "SpellFormat.splLyt" << QString();
        // Typing "plain1" selects the row of "plain1.cclayout"; the name
        // field's text is still what is answered and asked about.
        QTest::newRow("a row the name passed through")
            << 4 << "CCLayout" << QStringList{"plain1.cclayout"} << "plain1s" << true << "" << "plain1s.cclayout"
            << "plain1";
    }
    void saveDialog_asksAboutTheFileItAnswers()
    {
        QFETCH(int, which);
        QFETCH(QString, proposed);
        QFETCH(QStringList, existing);
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        QFETCH(QString, askedAbout);
        QFETCH(QString, saved);
        QFETCH(QString, passedThrough);
        StdFileTypes::_Initialize();
        const FileType* types[] = {&StdFileTypes::Text(), &StdFileTypes::OrvaneLayout(), &StdFileTypes::PlainText(),
                                   &StdFileTypes::RTF(), &StdFileTypes::CCLayout()};
        QDir documents(StandardFolders::documents());
        QVERIFY(documents.removeRecursively());
        QVERIFY(documents.mkpath("."));
        for (const QString& name : existing) {
            const QString path = documents.filePath(name);
            if (name.endsWith('/')) {
                QVERIFY(documents.mkpath(name));
            } else if (name.endsWith(".fifo")) {
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } else {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("kept");
            }
        }

        const SaveRun run = SaveDialogRun(*types[which], proposed, typed, replace, passedThrough);

        const QString questions = run.questions.join(" | ");
        if (askedAbout.isEmpty()) {
            QVERIFY2(run.questions.isEmpty(), qPrintable(questions));
        } else {
            QCOMPARE(run.questions.size(), 1);
            QVERIFY2(run.questions.constFirst().startsWith(askedAbout + " already exists"), qPrintable(questions));
        }
        QCOMPARE(run.stayedOpen, saved.isEmpty());
        QCOMPARE(run.chosen.has_value(), !saved.isEmpty());
        if (run.chosen)
            QCOMPARE(run.chosen->absoluteFilePath(), documents.filePath(saved));
        // The dialog itself writes nothing.
        for (const QString& name : existing) {
            QFile f(documents.filePath(name));
            if (!name.endsWith('/') && !name.endsWith(".fifo") && f.open(QIODevice::ReadOnly))
                QCOMPARE(f.readAll(), QByteArray("kept"));
        }
    }
};

ORVANE_TEST_MAIN(TestStdFileTypes)
#include "tst_stdfiletypes.moc"
