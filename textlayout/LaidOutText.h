#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Laid-out text as a layout run makes it: the characters, and for each
// stretch of them where it comes from: the template's own text (the line
// break and the divider after each spell count as template text) or a
// spell's own text, put in for a placeholder. It also knows where each
// spell's block ends: the spell's filled template, its line break and the
// divider. The passes take style tokens only from the template's text, and
// the styled pass pairs colons only within one block.
class LaidOutText
{
public:
    enum class Origin : quint8 { Template, Value };

    struct Stretch
    {
        QStringView text;
        Origin origin = Origin::Template;
        // The stretch is the last one of its block.
        bool endsBlock = false;
    };

    LaidOutText() = default;

    // text as the template's own text, all of it one block. Shares text's
    // data rather than copying it.
    static LaidOutText FromTemplate(const QString& text);

    void AppendTemplate(QStringView text);
    // A value adds nothing when it is empty: it separates nothing.
    void AppendValue(QStringView text);
    void Append(QStringView text, Origin origin);
    // Ends the block that the text so far belongs to.
    void EndBlock();
    // Appends other's stretches and blocks.
    void Append(const LaidOutText& other);
    // Empties the text, keeping its room.
    void Clear();

    bool IsEmpty() const { return m_text.isEmpty() && m_marks.empty(); }
    const QString& Text() const { return m_text; }

    // Calls fn(stretch) for each stretch in order. Two stretches in a row
    // differ in origin, or the first ends a block.
    template <typename Fn>
    void ForEachStretch(Fn fn) const
    {
        qsizetype start = 0;
        for (const Mark& mark : m_marks) {
            fn(Stretch{QStringView(m_text).sliced(start, mark.end - start), mark.origin, mark.endsBlock});
            start = mark.end;
        }
    }

private:
    // Where a stretch ends in m_text, and what it is.
    struct Mark
    {
        qsizetype end;
        Origin origin;
        bool endsBlock;
    };

    QString m_text;
    std::vector<Mark> m_marks;
};
