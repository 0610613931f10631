#include "platform/StdFileTypes.h"

#include "OrvaneTestMain.h"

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

    void dialogsOfferTheRightFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("import");
        QTest::addColumn<bool>("pick");
        QTest::newRow("txt") << "spells.txt" << true << true;
        QTest::newRow("TXT upper") << "SPELLS.TXT" << true << true;
        QTest::newRow("text") << "spells.text" << false << true;
        QTest::newRow("cpp") << "notes.cpp" << false << true;
        QTest::newRow("rtf") << "spells.rtf" << false << false;
        QTest::newRow("no extension") << "spells" << false << false;
    }
    void dialogsOfferTheRightFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, import);
        QFETCH(bool, pick);
        QCOMPARE(StdFileTypes::PlainText().matches(fileName), import);
        QCOMPARE(StdFileTypes::Text().matches(fileName), pick);
        QCOMPARE(StdFileTypes::Text().extensionList().size(), 17);
    }
};

ORVANE_TEST_MAIN(TestStdFileTypes)
#include "tst_stdfiletypes.moc"
