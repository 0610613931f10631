#pragma once

#include "spellmodel/SpellLines.h"

#include <QList>

// One loaded spell list file (a batch): its lines, and where its separator
// lines (a single ":") are. The records built from it share its lines.
class SpellFileStore
{
public:
    // Every line of the file in order, followed by the separator line the
    // reader appended when the file did not end with one.
    SpellLines spellLine;
    // The indexes into spellLine of every separator line, ascending; the last
    // one is always the last index of spellLine.
    QList<int> seperators;
};
