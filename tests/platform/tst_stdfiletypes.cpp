#include "platform/QtDialogService.h"
#include "platform/StandardFolders.h"
#include "platform/StdFileTypes.h"

#include "OrvaneTestMain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

namespace {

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
        QFileDialog* dialog = nullptr;
        const QDeadlineTimer shown(5000);
        while (!dialog && !shown.hasExpired()) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                    dialog = d;
            }
            if (!dialog)
                QTest::qWait(20);
        }
        if (!dialog) {
            // Whatever runs modally now ends, so that the test fails instead of hanging.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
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
};

ORVANE_TEST_MAIN(TestStdFileTypes)
#include "tst_stdfiletypes.moc"
