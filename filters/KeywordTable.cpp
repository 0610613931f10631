/*
 * Tests whether any non-empty keyword of a pair occurs in the folded text, letter case ignored.
 */
#include "filters/KeywordTable.h"

namespace KeywordTable {

bool ContainsAny(const FoldedText& text, const Keywords& keywords)
{
    for (const FoldedText::Word& keyword : keywords) {
        if (!keyword.isEmpty() && text.contains(keyword))
            return true;
    }
    return false;
}

} // namespace KeywordTable
