#pragma once

#include <QByteArray>
#include <QString>

// Fills a template with spells as a layout run does. The bytes are read as
// UTF-8: the text before the first NUL character is the template, the text
// after it the lines (split at LF) of a spell block, name first. The
// template is filled for that spell and for a spell whose every field
// holds the placeholders of the template language, several times over,
// with one filler, as a run reuses it.
//
// It checks that the filled text is never longer than the bound: the
// template's length plus, for every place in the template where the text of
// a placeholder stands (matched without regard to case, overlapping places
// each counted), the length of that placeholder's value for the spell:
// ":::" 1, ":t:" 4, ":DESC:" 0, ":XP:" the decimal XP cost, a field
// placeholder its getter's value, and a separator placeholder (its prefix,
// one character or surrogate pair x, a colon) the list it gives for its
// own x. It also checks that one filler gives each spell the same text
// every time, and the same as a filler made afresh.
//
// Returns what went wrong, or "" when all held. A crash or a filling that
// does not end in time is for the sanitizers and the fuzzer's -timeout to
// catch.
QString ExerciseTemplateFill(const QByteArray& bytes);
