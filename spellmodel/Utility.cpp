/*
 * Copies a string list element by element into a new list reserved to its size.
 */
#include "spellmodel/Utility.h"

namespace Utility {

QStringList CopyArray(const QStringList& list)
{
    QStringList copy;
    copy.reserve(list.size());
    for (const QString& s : list)
        copy.append(s);
    return copy;
}

} // namespace Utility
