#pragma once

// Spell records and settings for the filter tests.

#include "filters/FieldSettings.h"
#include "spellmodel/ClassSpell.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace filtertest {

// A spell record built from the lines of a spell block, name line first.
inline std::shared_ptr<ClassSpell> spell(const QStringList& lines)
{
    return std::make_shared<ClassSpell>(lines);
}

// A spell record named "Test Spell" with the given stat lines.
inline std::shared_ptr<ClassSpell> spellWith(const QStringList& statLines)
{
    return spell(QStringList{"Test Spell"} + statLines);
}

// The settings of a field with count check boxes, those under the keys in
// ticked checked; captions, when given, label the boxes in key order.
inline FieldSettings settings(int count, const QList<int>& ticked,
                              const QStringList& captions = QStringList())
{
    FieldSettings s;
    for (int key = 0; key < count; ++key)
        s.AppendCheck(ticked.contains(key), key < captions.size() ? captions.at(key) : QString());
    return s;
}

} // namespace filtertest
