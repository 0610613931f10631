#pragma once

#include <QByteArray>
#include <QString>

// Runs bytes through everything that reads a spell list: the text reader,
// the framing into blocks and the spell records with their "As" references
// and queries. The first byte chooses where the rest is cut into two files
// and whether the second one has the first one's name (and so whether the
// replace question comes, and its answer); the two files are written into
// folder and loaded one after the other.
//
// Returns what went wrong (an invariant that did not hold), or "" when all
// held. A crash is for the sanitizers to catch. Leaves the spell model as
// at program start.
QString ExerciseSpellList(const QByteArray& bytes, const QString& folder);
