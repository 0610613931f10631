#pragma once

#include <QString>

// What sets the spells of a synthetic list apart.
enum class SyntheticMix {
    // Descriptors on every third spell, and a Target, an Area, an Effect or
    // an "Area or Target" line on each spell in turn.
    Varied,
    // Descriptors on every spell, and an "Area or Target" line on nine
    // spells in ten (an Effect line on the tenth): nearly every spell has a
    // value for each field of the filter window.
    EveryField,
};

// Writes a synthetic spell list of count spells to path: every stat key,
// "As" references to spells above and below, material components that are
// description text, and long descriptions. The same count and mix always
// give the same file. Returns the file's size in bytes, or -1 when it cannot
// be written.
qint64 WriteSyntheticSpellList(const QString& path, int count, SyntheticMix mix = SyntheticMix::Varied);

// Writes a list of count spells that copy one another through "As" lines in
// a chain, ending at one spell with statistics of its own at the end of the
// file. Backward, each spell names the one above it and the first names
// the last (so every record waits until the end of the file, and they
// complete from the first one down); forward, each names the one below it.
// Returns the file's size in bytes, or -1.
qint64 WriteChainSpellList(const QString& path, int count, bool backward);
