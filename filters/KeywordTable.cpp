#include "filters/KeywordTable.h"

namespace KeywordTable {

bool ContainsAny(const QString& text, const Keywords& keywords)
{
    for (QStringView keyword : keywords) {
        if (!keyword.isEmpty() && text.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace KeywordTable
