#pragma once

#include <QString>

// Writes a synthetic spell list of count spells to path: every stat key,
// "As" references to spells above and below, material components that are
// description text, and long descriptions. The same count always gives the
// same file. Returns the file's size in bytes, or -1 when it cannot be
// written.
qint64 WriteSyntheticSpellList(const QString& path, int count);
