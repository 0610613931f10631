/*
 * Builds the layout format's help text from one fixed table of lines and says how to show it. Text
 * joins the lines with CRs; StyledRanges finds the title and two headings in that text to style
 * them; TabStops measures the tokens with given font metrics and places two tab stops so that the
 * descriptions line up. All three read the same table, so changing a line changes the text, the
 * ranges and the stops together.
 */
#include "textlayout/LayoutHelpText.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace LayoutHelpText {

namespace {

// One line: a leading tab or not, the token, the tabs between token and
// text, and the text. A line without a token is its text alone.
struct Line
{
    // For these lines the token comes after the first stop, and its width pushes out the second
    // stop.
    bool leadingTab;
    const char* token;
    // TabStops measures only lines with 1 or 2 tabs, or with a leading tab; a line with 0 tabs
    // places no stop.
    int tabs;
    const char* text;
};

constexpr Line kLines[] = {
    {false, "", 0, "Orvane Layout Format"},
    {false, "", 0, ""},
    {false, ":::", 1, "Colon character"},
    {false, ":t:", 1, "Tab"},
    {false, ":NAME:", 1, "Spell name"},
    {false, ":SCHL:", 1, "Spell school, long format"},
    {false, ":SCH3:", 1, "Spell school, 3 char format"},
    {false, ":SUBS:", 1, "Subschools, long format"},
    {false, ":DSCL:", 1, "Descriptors, long format"},
    {true, ":DSCL_x:", 1, "Descriptors with separator  x"},
    {false, ":LVL:", 2, "Levels"},
    {true, ":LVL_x:", 1, "Levels with separator x "},
    {false, ":COMP:", 1, "Components"},
    {true, ":COMP_x:", 1, "Components with separator x"},
    {false, ":CT:", 2, "Casting Time"},
    {false, ":RGE:", 1, "Range"},
    {false, ":EFF:", 2, "Effect (if it exists)"},
    {false, ":TRGT:", 1, "Target (if it exists)"},
    {false, ":AREA:", 1, "Area (if it exists)"},
    {false, ":DUR:", 1, "Duration"},
    {false, ":ST:", 2, "ST"},
    {false, ":SR:", 2, "SR"},
    {false, ":XP:", 2, "XP cost"},
    {false, "", 0, ""},
    {false, "", 0, "If Styled is selected"},
    {false, ":B:", 1, "Start Bold"},
    {false, ":/B:", 1, "End Bold"},
    {false, ":U:", 1, "Underline"},
    {false, ":/U:", 1, "End Underline"},
    {false, ":I:", 1, "Start Italic (only if current font supports it)"},
    {false, ":/I:", 1, "End Italic"},
    {false, ":sz=X:", 1, "Font size 9-48"},
    {false, ":font=<font>:", 1, "font name"},
    {false, "", 0, ""},
    {false, "", 0, "Everything else is displayed as is."},
    {false, "", 0, ""},
    {false, "", 0, "Divider Format"},
    {false, "", 0, ""},
    {false, ":CR:", 2, "Line feed/Carriage return"},
};

// These must match the table's own line text: StyledRanges searches the text for them, and a
// heading that no longer matches gets no range.
const QString kTitle = QStringLiteral("Orvane Layout Format");
const QString kDividerHeading = QStringLiteral("Divider Format");
const QString kStyledHeading = QStringLiteral("If Styled is selected");

} // namespace

QString Text()
{
    QStringList lines;
    for (const Line& line : kLines) {
        QString text;
        if (line.leadingTab)
            text += u'\t';
        text += QLatin1StringView(line.token);
        // Repeats the tab tabs times; zero adds nothing.
        text += QString(line.tabs, u'\t');
        text += QLatin1StringView(line.text);
        lines.append(text);
    }
    // There is no break after the last line.
    return lines.join(u'\r');
}

QList<StyledRange> StyledRanges()
{
    const QString text = Text();
    // The title opens the text, so its range needs no search. heading() gives the divider heading
    // the same flags as the title and gives the styled heading the other flag instead.
    QList<StyledRange> ranges{{0, int(kTitle.size()), true, false}};
    const auto heading = [&](const QString& words, bool bold) {
        // The first match in any case wins; when nothing is found, no range is added.
        const qsizetype at = text.indexOf(words, 0, Qt::CaseInsensitive);
        if (at >= 0)
            ranges.append(StyledRange{int(at), int(words.size()), bold, !bold});
    };
    heading(kDividerHeading, true);
    heading(kStyledHeading, false);
    return ranges;
}

QList<qreal> TabStops(const QFontMetricsF& metrics)
{
    // Room between a token and its description.
    const qreal gap = metrics.horizontalAdvance(u' ') * 2;
    qreal twoTabs = 0;
    qreal afterLeadingTab = 0;
    QList<qreal> oneTab;
    for (const Line& line : kLines) {
        const qreal width = metrics.horizontalAdvance(QLatin1StringView(line.token));
        if (line.leadingTab)
            afterLeadingTab = std::max(afterLeadingTab, width);
        else if (line.tabs == 2)
            twoTabs = std::max(twoTabs, width);
        else if (line.tabs == 1)
            oneTab.append(width);
    }
    // The first stop lies just past every token that two tabs follow, so
    // that a token with one tab that is any wider stands with them; one
    // that reaches the first stop all but the gap moves the stop on.
    qreal first = std::floor(twoTabs) + 1;
    for (bool moved = true; moved;) {
        moved = false;
        for (const qreal width : oneTab) {
            // E.g. twoTabs 40.3 gives first 41. With a gap of 6, a one-tab token of width 38 lies
            // within the gap, so first becomes ceil(44) = 44. The scan then repeats, since the new
            // stop may catch another token.
            if (width < first && width > first - gap) {
                first = std::ceil(width + gap);
                moved = true;
            }
        }
    }
    // With no one-tab token the widest is 0.
    const qreal widest = oneTab.isEmpty() ? 0 : *std::max_element(oneTab.begin(), oneTab.end());
    // E.g. first 44, widest leading-tab token 30, widest one-tab token 60 and gap 6 give
    // ceil(max(74, 60) + 6) = 80.
    const qreal second = std::ceil(std::max(first + afterLeadingTab, widest) + gap);
    return {first, second};
}

} // namespace LayoutHelpText
