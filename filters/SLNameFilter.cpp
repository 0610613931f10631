/*
 * Strips an asterisk from either end of the pattern, then compares the name case-insensitively:
 * exact, as prefix, as suffix or as substring, depending on which ends had one.
 */
#include "filters/SLNameFilter.h"

#include "spellmodel/ClassSpell.h"
#include "spellmodel/StringStuff.h"

bool SLNameFilter::PassesFilter(const std::shared_ptr<ClassSpell>& spell) const
{
    if (!spell)
        return false;
    if (nameString.isEmpty())
        return true;

    const QString star = QStringLiteral("*");
    const bool leading = nameString.startsWith(star);
    const bool trailing = nameString.endsWith(star);
    QString rest = nameString;
    if (leading)
        rest = StringStuff::StripLeading(rest, star);
    if (trailing)
        rest = StringStuff::StripTrailingChars(rest, star);

    const QString name = spell->GetName();
    // A name shorter than the stripped pattern cannot hold it: "fire*" against "Fir" fails here.
    if (name.size() < rest.size())
        return false;
    if (leading && trailing)
        return rest.isEmpty() || name.contains(rest, Qt::CaseInsensitive); // "*" alone: every name
    if (leading)
        return name.endsWith(rest, Qt::CaseInsensitive);
    if (trailing)
        return name.startsWith(rest, Qt::CaseInsensitive);
    return name.compare(rest, Qt::CaseInsensitive) == 0;
}
