// The RTF export read back by an independent reader: LibreOffice converts
// the exported files to flat ODF, and the text and character styles it
// found must be what the output area holds.

#include "platform/ScriptedDialogService.h"
#include "platform/TraceSink.h"
#include "textlayout/LayoutWdw.h"

#include "FlatOdfReader.h"
#include "LayoutTestSupport.h"
#include "OrvaneTestMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

namespace {

class NoTrace : public TraceSink
{
public:
    void ClearTrace() override {}
    void AppendTrace(const QString&) override {}
};

const QByteArray kSpells = ":\nA\xC3\xB1o Nuevo\nSchool: Conjuration\nLevel: Clr 1\nCasting Time: 1 round\n"
                           ":\nCoin of 5 \xE2\x82\xAC\nSchool: Transmutation\nLevel: Wiz 2, Brd 2\n"
                           "Casting Time: 1 standard action\n"
                           ":\nSmile \xF0\x9F\x98\x80 Ward\nSchool: Abjuration\nLevel: Pal 4\nCasting Time: 1 minute\n"
                           "Effect: a grin: wide\n";

// Every style token, braces, a backslash, tabs, an empty font name and, from
// the last spell's effect, a colon of a spell's own text, which pairs with
// nothing.
const QString kTemplate = QStringLiteral(":B::NAME::/B: :I:(:SCH3:):/I: :U:lvl::::/U: :LVL:\r"
                                         ":font=Courier New::sz=9::CT: {braces} back\\slash\t:t:tab "
                                         ":font=::sz=10:default font :font=Times::sz=14:fourteen\r"
                                         ":font=Helvetica::sz=12::EFF:");

using flatodf::CharStyle;

QString Describe(const QList<flatodf::Char>& chars)
{
    layouttest::RunDescriber d;
    for (const flatodf::Char& ch : chars) {
        const CharStyle& s = ch.style;
        d.add(QString(ch.c), layouttest::DescribeStyle(s.bold, s.italic, s.underline, s.size, s.font));
    }
    return d.result();
}

// The output area's characters with the style each is shown in: a font or
// size a character does not set is the area's own, and an empty font name
// shows the area's font too.
QList<flatodf::Char> Shown(const QTextDocument& document)
{
    QList<flatodf::Char> chars;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            chars.append(flatodf::Char{u'\r', chars.isEmpty() ? CharStyle() : chars.last().style});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QFont font = it.fragment().charFormat().font().resolve(base);
            const CharStyle style{font.family().isEmpty() ? base.family() : font.family(), font.pointSizeF(),
                                  font.bold(), font.italic(), font.underline()};
            // A line break within a paragraph is a paragraph break in RTF.
            for (const QChar c : it.fragment().text())
                chars.append(flatodf::Char{c == QChar::LineSeparator ? QChar(u'\r') : c, style});
        }
    }
    // A reader ends the document with the paragraph that the last "\par"
    // closes: a final empty line is no paragraph of its own.
    if (!chars.isEmpty() && chars.last().c == u'\r')
        chars.removeLast();
    return chars;
}

} // namespace

class TestRtfExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    NoTrace m_trace;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Exports the window's output area as RTF to name and returns what the
    // area shows.
    QList<flatodf::Char> exportRtf(LayoutWdw& w, const QString& name)
    {
        ScriptedDialogService dialogs;
        dialogs.expectSaveFile(QFileInfo(path(name)));
        w.StyledCheck()->setChecked(true);
        if (!w.SaveLayoutStyled())
            qWarning("export failed");
        return Shown(*w.LayoutField()->document());
    }

    // Converts the files with LibreOffice; each name.rtf becomes name.fodt.
    bool convert(const QStringList& names)
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty()) {
            qWarning("soffice is missing: ./test.sh installs libreoffice-writer-nogui");
            return false;
        }
        QStringList arguments{"--headless",
                              "--norestore",
                              // A profile of its own, never the user's.
                              "-env:UserInstallation=" + QUrl::fromLocalFile(path("profile")).toString(),
                              "--convert-to",
                              "fodt",
                              "--outdir",
                              path("out")};
        for (const QString& name : names)
            arguments.append(path(name));
        QProcess office;
        office.setProcessChannelMode(QProcess::MergedChannels);
        office.start(soffice, arguments);
        if (!office.waitForFinished(300000)) {
            office.kill();
            office.waitForFinished();
            qWarning("soffice did not finish");
            return false;
        }
        if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0) {
            qWarning("soffice failed: %s", office.readAll().constData());
            return false;
        }
        return true;
    }

    QString readBack(const QString& name)
    {
        flatodf::Document odf;
        QString error;
        if (!odf.read(path("out/" + QFileInfo(name).completeBaseName() + ".fodt"), &error))
            return "unreadable: " + error;
        return Describe(odf.chars());
    }

private slots:
    void rtfExport_readBackByLibreOffice_holdsWhatTheOutputAreaShows()
    {
        QVERIFY(m_dir.isValid());
        layouttest::LoadSpells(kSpells);

        // A styled run, with an edit of the user's in front: the protected
        // colon's own character and a size with a fraction.
        LayoutWdw styled(nullptr, &m_trace);
        styled.FormatEdit()->setPlainText(kTemplate);
        styled.DividerEdit()->setText(QStringLiteral("--:CR:"));
        styled.StyledCheck()->setChecked(true);
        styled.DoLayout();
        QTextCharFormat edit;
        edit.setFontFamilies({QStringLiteral("Courier New")});
        edit.setFontPointSize(10.5);
        edit.setFontUnderline(true);
        QTextCursor(styled.LayoutField()->document()).insertText(QStringLiteral("\u00BFQu\u00E9? \r"), edit);
        const QString styledShown = Describe(exportRtf(styled, "styled.rtf"));
        // The run did what this test means to check.
        QVERIFY(styledShown.contains("{B,12,'Helvetica'}"));
        QVERIFY(styledShown.contains("{I,12,'Helvetica'}"));
        QVERIFY(styledShown.contains("{U,12,'Helvetica'}"));
        QVERIFY(styledShown.contains("{9,'Courier New'}"));
        QVERIFY(styledShown.contains("{14,'Times'}"));
        QVERIFY(styledShown.contains(QString::fromUtf8("\xF0\x9F\x98\x80")));
        QVERIFY(styledShown.contains(": wide\r--"));

        // Colons in a spell's text and a label's colon: every spell on its
        // own line, in the RTF too.
        LayoutWdw colons(nullptr, &m_trace);
        colons.FormatEdit()->setPlainText(QStringLiteral("Level: :LVL: :NAME: | :EFF:"));
        colons.StyledCheck()->setChecked(true);
        colons.DoLayout();
        const QString colonsShown = Describe(exportRtf(colons, "colons.rtf"));
        QCOMPARE(QString(colonsShown).remove(QRegularExpression("\\{[^}]*\\}")),
                 QString::fromUtf8("Level: Clr 1 A\xC3\xB1o Nuevo | \rLevel: Wiz 2, Brd 2 Coin of 5 \xE2\x82\xAC | \r"
                                   "Level: Pal 4 Smile \xF0\x9F\x98\x80 Ward | a grin: wide"));

        // A plain run exported as RTF, and an empty output.
        LayoutWdw plain(nullptr, &m_trace);
        plain.FormatEdit()->setPlainText(QStringLiteral(":NAME:\t:LVL:"));
        plain.DoLayout();
        const QString plainShown = Describe(exportRtf(plain, "plain.rtf"));
        LayoutWdw empty(nullptr, &m_trace);
        QCOMPARE(Describe(exportRtf(empty, "empty.rtf")), QString());

        QVERIFY(convert({"styled.rtf", "colons.rtf", "plain.rtf", "empty.rtf"}));
        QCOMPARE(readBack("styled.rtf"), styledShown);
        QCOMPARE(readBack("colons.rtf"), colonsShown);
        QCOMPARE(readBack("plain.rtf"), plainShown);
        QCOMPARE(readBack("empty.rtf"), QString());
    }

    void cleanupTestCase() { SpellListModule::ResetForTesting(); }
};

ORVANE_TEST_MAIN(TestRtfExport)
#include "tst_rtfexport.moc"
