#pragma once

#include <QList>
#include <QString>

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

} // namespace LayoutHelpText
