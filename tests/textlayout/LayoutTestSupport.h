#pragma once

// What the text layout tests share: spells built from block text, and spell
// list files loaded into the spell table.

#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"
#include "textlayout/StyleTokens.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>
#include <optional>

namespace layouttest {

// A spell record built from block text, one line per "\n", name first.
inline std::shared_ptr<ClassSpell> Spell(const QString& block)
{
    return std::make_shared<ClassSpell>(block.split(u'\n'));
}

// A spell with every field the template language fills.
inline QString FullBlock()
{
    return QStringLiteral("Burning Veil\n"
                          "School: Evocation (Creation) [Fire, Light]\n"
                          "Level: Clr 2, Wiz 3\n"
                          "Components: V, S, M, F/DF, XP\n"
                          "Casting Time: 1 standard action\n"
                          "Range: Medium (100 ft. + 10 ft./level)\n"
                          "Effect: a veil of flame\n"
                          "Target: one creature\n"
                          "Area: 20-ft. radius\n"
                          "Duration: 1 minute/level\n"
                          "Saving Throw: Reflex half\n"
                          "Spell Resistance: Yes\n"
                          "XP Cost: 250 XP\n"
                          "The veil burns: it never goes out.");
}

// A spell with a name and an unknown school and nothing else.
inline QString BareBlock()
{
    return QStringLiteral("Odd Rune\nSchool: Glyphcraft");
}

// Loads spell list text into the spell table as the program's loader does.
// The table starts empty; call SpellListModule::ResetForTesting() after.
inline void LoadSpells(const QByteArray& listText)
{
    SpellListModule::ResetForTesting();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("spells.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(listText), listText.size());
    f.close();
    QCOMPARE(SpellListModule::LoadSpellFile(QFileInfo(path)), 0);
    SpellListModule::CreateClassSpell(QStringLiteral("spells.txt"));
}

// A spell list of count spells named "Spell 00" ... in sorted order, each
// with a school and the level "Wiz 1".
inline QByteArray NumberedList(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += ":\nSpell " + QByteArray::number(i).rightJustified(2, '0') + "\nSchool: Evocation\nLevel: Wiz 1\n";
    return text;
}

// The raw bytes of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Styles written out, run by run: each run's text, then in braces what it
// has: "B", "I", "U" for bold, italic and underline switched on, its size
// and its font in quotes. A line break belongs to the run before it.
//
//   "x{12,'Helvetica'}bold{B,12,'Helvetica'}:rest{'Times'}"
inline QString DescribeStyle(bool bold, bool italic, bool underline, std::optional<double> size,
                             std::optional<QString> font)
{
    QStringList parts;
    if (bold)
        parts << "B";
    if (italic)
        parts << "I";
    if (underline)
        parts << "U";
    if (size)
        parts << QString::number(*size);
    if (font)
        parts << "'" + *font + "'";
    return "{" + parts.join(u',') + "}";
}

class RunDescriber
{
public:
    void add(const QString& text, const QString& style)
    {
        for (const QChar c : text) {
            if (c != u'\r' && style != m_style && !m_out.isEmpty())
                m_out += m_style;
            if (c != u'\r')
                m_style = style;
            m_out += c;
        }
    }
    QString result() const { return m_out.isEmpty() ? QString() : m_out + m_style; }

private:
    QString m_out;
    QString m_style;
};

// What the styled pass makes of laid-out text, protected colons restored;
// the text of a run without a style of its own is marked "{rest}".
inline QString Describe(const StyleTokens::Styled& styled)
{
    const QString text = StyleTokens::FinishedText(styled);
    RunDescriber d;
    qsizetype covered = 0;
    for (const StyleTokens::StyleRun& run : styled.runs) {
        if (run.start != covered)
            return QStringLiteral("gap before %1").arg(run.start);
        d.add(text.mid(run.start, run.length),
              run.styled ? DescribeStyle(run.flags & StyleTokens::Bold, run.flags & StyleTokens::Italic,
                                         run.flags & StyleTokens::Underline, run.size, run.font)
                         : QStringLiteral("{rest}"));
        covered += run.length;
    }
    if (covered != text.size())
        return QStringLiteral("runs cover %1 of %2").arg(covered).arg(text.size());
    return d.result();
}

// A test's two rows: the plain pass and the styled pass, as the bool
// column "styled".
inline void AddPassRows()
{
    QTest::addColumn<bool>("styled");
    QTest::newRow("plain pass") << false;
    QTest::newRow("styled pass") << true;
}

// The character formats of a document, as they stand: only what a format
// sets is shown.
inline QString Describe(const QTextDocument& document)
{
    RunDescriber d;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            d.add("\r", QString());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            std::optional<double> size;
            if (f.hasProperty(QTextFormat::FontPointSize))
                size = f.fontPointSize();
            std::optional<QString> font;
            if (f.hasProperty(QTextFormat::FontFamilies))
                font = f.fontFamilies().toStringList().join(u'/');
            const bool bold = f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::Bold;
            // A line break within a paragraph reads as a CR, as a paragraph
            // break does.
            d.add(QString(fragment.text()).replace(QChar::LineSeparator, u'\r'),
                  DescribeStyle(bold, f.fontItalic(), f.fontUnderline(), size, font));
        }
    }
    return d.result();
}

} // namespace layouttest
