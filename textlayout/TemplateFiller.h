#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class ClassSpell;
class LaidOutText;

// One template made ready to be filled with the fields of many spells, as a
// layout run does. Placeholders are sought only in the template's own text,
// never in a value put in for one, so where each placeholder stands and
// what it is depends on the template alone: the filler finds them once, and
// filling a spell is putting the template's text and the spell's values one
// after the other. The result is exactly LayoutTemplate's ParseFormatter of
// the template and the spell.
class TemplateFiller
{
public:
    explicit TemplateFiller(const QString& tmpl);

    // Appends the template filled with the spell's fields to out; nothing
    // for an empty template or no spell. Laid-out text keeps apart the
    // template's text and the values put in, and a separator's protected
    // colon is a plain ":" there, part of the value; the plain string keeps
    // the protected colon for the passes to turn back.
    void FillInto(QString& out, const std::shared_ptr<ClassSpell>& spell);
    void FillInto(LaidOutText& out, const std::shared_ptr<ClassSpell>& spell);

private:
    // A stretch of the template's text, or the place of one placeholder.
    struct Piece
    {
        // The template's text from start on, length characters of m_text.
        qsizetype start = 0;
        qsizetype length = 0;
        // For a placeholder, the value it takes (an index into m_sources);
        // -1 for text.
        int value = -1;
    };

    // What a value is made of: a step of the filling and, for a separator
    // step, the separator, as the template's text has it and as laid-out
    // text shows it (a protected colon there is the colon the user wrote).
    // Placeholders that take the same value share one.
    struct Source
    {
        int step;
        QString separator;
        QString shownSeparator;
    };

    // Splits every stretch of text of m_pieces at the placeholders of the
    // step, found from left to right without overlaps.
    void FindPlaceholders(int step);
    // The value index for a step and a separator, made when it is new.
    int ValueFor(int step, const QString& separator);
    // The value of a placeholder for the spell, fetched once per spell,
    // with the separator as laid-out text shows it when shown is set.
    const QString& Value(int value, const ClassSpell& spell, bool shown);
    // Calls text(stretch) for each stretch of the template's text and
    // value(text) for each value, in order.
    template <typename TextFn, typename ValueFn>
    void Fill(const std::shared_ptr<ClassSpell>& spell, bool shown, TextFn text, ValueFn value);

    bool m_empty;
    // The template after the steps that rewrite its own text (":::" and
    // ":t:").
    QString m_text;
    std::vector<Piece> m_pieces;
    std::vector<Source> m_sources;
    // Where each source stands in m_sources, by its step (one character)
    // and its separator.
    QHash<QString, int> m_sourceIndex;
    // The values of the spell being filled, each fetched once for the spell.
    std::vector<QString> m_values;
    std::vector<bool> m_fetched;
};
