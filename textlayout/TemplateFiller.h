#pragma once

#include <QString>

#include <memory>
#include <vector>

class ClassSpell;

// One template made ready to be filled with the fields of many spells, as a
// layout run does: the steps that do not depend on the spell (":::" and
// ":t:") are done once, and the filling works in buffers that are kept from
// one spell to the next. The result is exactly LayoutTemplate's
// ParseFormatter of the template and the spell.
class TemplateFiller
{
public:
    explicit TemplateFiller(const QString& tmpl);

    // Appends the template filled with the spell's fields to out; nothing
    // for an empty template or no spell.
    void FillInto(QString& out, const std::shared_ptr<ClassSpell>& spell);

private:
    // The working text and where its colons stand, in order. Every
    // placeholder begins with a colon, so only those places are tried.
    struct Text
    {
        QString text;
        std::vector<qsizetype> colons;

        void Assign(const QString& value);
    };

    // Replaces every occurrence of placeholder, from left to right without
    // overlaps, by the value that value() gives, asked once and only when
    // there is an occurrence. The value is not searched again.
    template <typename ValueFn>
    void ReplaceAll(const char* placeholder, ValueFn value);
    // Fills every complete ":PREFIX_x:" from left to right, each with the
    // value made for its own x.
    void FillSeparators(const char* prefix, QString (*value)(const ClassSpell&, const QString&),
                        const ClassSpell& spell);
    // Where placeholder next stands from index from on; -1 when it does not.
    qsizetype Find(QLatin1StringView placeholder, qsizetype from) const;

    bool m_empty;
    // The template after the steps that do not depend on the spell.
    Text m_start;
    Text m_work;
    Text m_next;
    std::vector<qsizetype> m_hits;
};
