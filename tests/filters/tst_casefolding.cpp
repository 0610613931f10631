#include "filters/CaseBlind.h"
#include "filters/FoldedText.h"

#include "OrvaneTestMain.h"

#include <array>

namespace {

// Texts and words that take every path of the searches: ASCII in either
// case, letters outside ASCII that fold to ASCII ones (the long s, the
// Kelvin sign) or to other letters, empty ones, and words longer than the
// text or than the folded search takes.
const QStringList kTexts{
    "",
    "Will negates (harmless)",
    "WILL NEGATES",
    "1 Rd/level",
    "See text",
    QString::fromUtf8("\u017Fee text"),
    QString::fromUtf8("\u212Aelvin"),
    QString::fromUtf8("Stra\u00DFe"),
    QString::fromUtf8("\u00DCnlimited"),
    "Mind-Affecting,Fire",
    "seetext",
    QString(70, u'a'),
};

const QStringList kWords{
    "",
    "see text",
    "SEE TEXT",
    "k",
    "KELVIN",
    "s",
    "no",
    "rd",
    "Mind-Aff",
    "e",
    "harmless)",
    "will negates (harmless) and more",
    QString::fromUtf8("\u00DF"),
    QString::fromUtf8("\u00FCnlimited"),
    QString::fromUtf8("\u017F"),
    QString(65, u'A'),
};

// Keywords as the filters write them, beside the same text as a QString.
struct Keyword
{
    FoldedText::Word word;
    const char* text;
};
constexpr std::array<Keyword, 9> kKeywords{{
    {{}, ""},
    {"see text", "see text"},
    {"k", "k"},
    {"s", "s"},
    {"no", "no"},
    {"rd", "rd"},
    {"mind-aff", "mind-aff"},
    {"harmless)", "harmless)"},
    {"will negates (harmless) and more", "will negates (harmless) and more"},
}};

const QStringList kNames{
    "",
    "Conjuration",
    "CONJURATION",
    "conjuratioN",
    "Conjuratio",
    "Scrying",
    QString::fromUtf8("\u017Fcrying"),
    "k",
    QString::fromUtf8("\u212A"),
    "Strasse",
    QString::fromUtf8("STRA\u00DFE"),
    QString::fromUtf8("stra\u00DFe"),
    "i",
    QString::fromUtf8("\u0130"),
    "Lang-Dep",
    "lang-dep ",
};

} // namespace

class TestCaseFolding : public QObject
{
    Q_OBJECT

private slots:
    // The folded search finds a word exactly where QString's own
    // case-blind search does, for every text and word of the tables.
    void foldedText_containsAsQStringDoes()
    {
        for (const QString& text : kTexts) {
            const FoldedText folded(text);
            QCOMPARE(folded.isEmpty(), text.isEmpty());
            for (const QString& word : kWords) {
                const bool expected = text.contains(word, Qt::CaseInsensitive);
                if (folded.contains(word) != expected)
                    QFAIL(qPrintable(QStringLiteral("\"%1\" in \"%2\": expected %3").arg(word, text).arg(expected)));
            }
            for (const Keyword& keyword : kKeywords) {
                const QString word = QString::fromLatin1(keyword.text);
                const bool expected = text.contains(word, Qt::CaseInsensitive);
                if (folded.contains(keyword.word) != expected)
                    QFAIL(qPrintable(QStringLiteral("keyword \"%1\" in \"%2\": expected %3").arg(word, text).arg(expected)));
                QCOMPARE(keyword.word.isEmpty(), word.isEmpty());
            }
        }
    }

    // Same and IndexIn answer as QString::compare with Qt::CaseInsensitive
    // does, for every pair of names.
    void caseBlind_comparesAsQStringDoes()
    {
        for (const QString& a : kNames) {
            for (const QString& b : kNames) {
                const bool expected = a.compare(b, Qt::CaseInsensitive) == 0;
                if (CaseBlind::Same(a, b) != expected)
                    QFAIL(qPrintable(QStringLiteral("\"%1\" and \"%2\": expected %3").arg(a, b).arg(expected)));
            }
            const int index = CaseBlind::IndexIn(kNames, a);
            if (a.isEmpty()) {
                QCOMPARE(index, -1);
                continue;
            }
            QVERIFY(index >= 0);
            QCOMPARE(kNames.at(index).compare(a, Qt::CaseInsensitive), 0);
            for (int i = 0; i < index; ++i)
                QVERIFY(kNames.at(i).compare(a, Qt::CaseInsensitive) != 0);
        }
        QCOMPARE(CaseBlind::IndexIn({"Air", "Acid"}, u"water"), -1);
    }
};

ORVANE_TEST_MAIN(TestCaseFolding)
#include "tst_casefolding.moc"
