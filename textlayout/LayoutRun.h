#pragma once

#include <QString>

#include <functional>
#include <memory>

class ClassSpell;
class LaidOutText;

// The layout run without its window: every spell of the spell table, in
// sorted name order, through the template.
namespace LayoutRun {

// Whether a spell is laid out; an empty function lays out every spell.
using Filter = std::function<bool(const std::shared_ptr<ClassSpell>& spell)>;
// Appends laid-out text to the end of the output.
using Flush = std::function<void(const LaidOutText& text)>;

// Lays out every spell of the spell table that passes: its filled template,
// a CR and the divider (":CR:" made a CR), which make the spell's block. The
// text is collected in memory
// and handed to flush after each laid-out spell whose index in the sorted
// name list is a multiple of 10 (a spell that does not pass never causes a
// flush), and once more at the end for what is left.
void Run(const QString& tmpl, const QString& divider, const Filter& passes, const Flush& flush);

} // namespace LayoutRun
