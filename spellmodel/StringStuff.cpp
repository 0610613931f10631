/*
 * Case-insensitive scans of a String, each testing characters against a set through inSet. They
 * cut text at its first stop character, trim runs of set characters from either end, or find the
 * first set character, or the first list entry equal to a string. All of them return early at the
 * first decisive character.
 */
#include "spellmodel/StringStuff.h"

namespace StringStuff {

namespace {

bool inSet(QChar c, const QString& set)
{
    return set.contains(c, Qt::CaseInsensitive);
}

} // namespace

QString FindUntil(const QString& text, const QString& stops)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (inSet(text[i], stops))
            return text.left(i);
    }
    return text;
}

QString StripLeading(const QString& text, const QString& set)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!inSet(text[i], set))
            return text.mid(i);
    }
    return QString();
}

QString StripTrailingChars(const QString& text, const QString& set)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (!inSet(text[i], set))
            return text.left(i + 1);
    }
    return QString();
}

int FindIndexOFChars(const QString& text, const QString& set)
{
    // An empty set can match nothing, so 0 comes back at once. A found character gives its index
    // plus one, e.g. "abc" with set "B" gives 2.
    if (set.isEmpty())
        return 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (inSet(text[i], set))
            return int(i + 1);
    }
    return 0;
}

int FindIndexOfString(const QStringList& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace StringStuff
