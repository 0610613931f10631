#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ClassSpell;

// The rows of the main spell list and how they are built: one row of texts
// per listed spell, one text per column. A row holds text only; the spell
// behind it is found again by the name in its first cell.
namespace SpellListRows {

inline constexpr int kColumnCount = 14;

enum Column {
    kName, kSchool, kSubschool, kDescriptors, kLevel, kComponents, kCastingTime, kRange,
    kEffect, kTarget, kArea, kDuration, kST, kSR
};

using Row = std::array<QString, kColumnCount>;
using Rows = std::vector<Row>;

// The column headings and their widths in points, in column order.
const QStringList& Headings();
const std::array<int, kColumnCount>& Widths();

// What one rebuild lists.
struct Request
{
    // The short form of the chosen class ("Wiz"); empty when none is chosen.
    QString classShortForm;
    // The name pattern of the name field.
    QString nameString;
    // Asked for each spell when the filter window takes part; empty when not.
    std::function<bool(const std::shared_ptr<ClassSpell>&)> windowFilter;
    // The Descriptors column as the flag string rather than the names.
    bool descAsFlags = false;
};

// Builds the rows of every spell of the spell table, in sorted name order,
// that passes the name filter, the filter window (when asked) and the class
// filter (when a class is chosen).
//
// The trace holds one line per name (CR-terminated): the name alone for a
// listed spell, the name with " <class> :<level>" and an empty line for a
// listed spell while a class is chosen, the name with " failed filter" for
// one that is left out. At names 0, 20, 40, ... traceFlush receives the trace
// text added since its previous call, so what it was given in all holds the
// lines up to the last such name.
Rows Build(const Request& request, const std::function<void(const QString&)>& traceFlush);
// The same rows, written over those that rows holds (a list built before),
// so that a rebuild replaces texts instead of freeing and allocating every
// row of a long list again.
void Build(const Request& request, const std::function<void(const QString&)>& traceFlush, Rows& rows);

// The Descriptors cell of a spell: its flag string or its descriptor names.
QString DescriptorsCell(const ClassSpell& spell, bool descAsFlags);

} // namespace SpellListRows
