#pragma once

#include <QList>
#include <QString>

class QFontMetricsF;

// The help text beside the template: the template language in 39 lines,
// joined by CR, with its title and its two headings styled.
namespace LayoutHelpText {

QString Text();

// A styled stretch of the help text.
struct StyledRange
{
    int start = 0; // 0-based
    int length = 0;
    bool bold = false;
    bool underline = false;

    bool operator==(const StyledRange&) const = default;
};

// The title and the heading "Divider Format" in bold, the heading "If
// Styled is selected" underlined, each over its own characters.
QList<StyledRange> StyledRanges();

// The tab stops, in pixels from the text's left edge, that set the help's
// descriptions in two columns, for text in the font of metrics, with no
// line longer than its tokens and descriptions need. Two is as few as the
// help's tabs allow: ":t:" takes one tab to its description and ":CT:", no
// narrower, two. The first stop lies just past every token that two tabs
// follow; the descriptions of the narrower tokens with one tab (":::",
// ":B:" and the like) stand there. Every other description stands at the
// second stop, which clears every token, the ones after a leading tab
// included: the table of placeholders stands in one column wherever the
// font makes the tokens with two tabs the narrower ones.
QList<qreal> TabStops(const QFontMetricsF& metrics);

} // namespace LayoutHelpText
