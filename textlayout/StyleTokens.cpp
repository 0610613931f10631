#include "textlayout/StyleTokens.h"

#include "textlayout/LayoutTemplate.h"

#include <algorithm>
#include <limits>

namespace StyleTokens {

namespace {

const QString kStartFont = QStringLiteral("Helvetica");
constexpr int kStartSize = 12;

const QLatin1StringView kSizePrefix(":sz=");
const QLatin1StringView kFontPrefix(":font=");

struct State
{
    quint8 flags = 0;
    int size = kStartSize;
    QString font = kStartFont;
};

// The flag of a switch token's letter ("B", "I" or "U" in either case); 0
// for any other character.
quint8 switchFlag(QChar letter)
{
    switch (letter.unicode()) {
    case u'B':
    case u'b': return Bold;
    case u'I':
    case u'i': return Italic;
    case u'U':
    case u'u': return Underline;
    default: return 0;
    }
}

// Applies token (both colons included) to state; false when it is no style
// token. Most tokens are switches, which are told apart by their length and
// letter alone.
bool apply(QStringView token, State& state)
{
    const qsizetype n = token.size();
    if (n == 3 || n == 4) {
        const bool on = n == 3;
        const quint8 flag = (on || token.at(1) == u'/') ? switchFlag(token.at(n - 2)) : 0;
        if (!flag)
            return false;
        if (on)
            state.flags |= flag;
        else
            state.flags &= quint8(~flag);
        return true;
    }
    // The token ends in its own colon, so it is longer than either prefix.
    if (n > kSizePrefix.size() && token.startsWith(kSizePrefix, Qt::CaseInsensitive)) {
        state.size = TokenSize(token.sliced(kSizePrefix.size(), n - kSizePrefix.size() - 1));
        return true;
    }
    if (n > kFontPrefix.size() && token.startsWith(kFontPrefix, Qt::CaseInsensitive)) {
        state.font = token.sliced(kFontPrefix.size(), n - kFontPrefix.size() - 1).toString();
        return true;
    }
    return false;
}

using Origin = LaidOutText::Origin;

// The styled pass's scan. For each stretch of text between tokens it calls
// text(stretch, origin); for each token token(token) (both colons
// included, and whatever value text stands between them); and for the
// text from a colon that no later colon of its block follows to the end of
// the block, rest(rest). A stretch may come in several calls where chunks
// or values end within it.
template <typename TextFn, typename TokenFn, typename RestFn>
void scan(const Source& laidOut, TextFn text, TokenFn token, RestFn rest)
{
    // The text from a colon that no colon of its block has followed yet:
    // the start of a token, or of the rest of the block. It is searched
    // only in the template's text after it.
    LaidOutText open;
    bool isOpen = false;
    const auto endBlock = [&] {
        if (!isOpen)
            return;
        rest(open);
        open.Clear();
        isOpen = false;
    };
    laidOut([&](const LaidOutText& chunk) {
        chunk.ForEachStretch([&](const LaidOutText::Stretch& stretch) {
            const QStringView piece = stretch.text;
            if (stretch.origin == Origin::Value) {
                // A value is never empty.
                if (isOpen)
                    open.AppendValue(piece);
                else
                    text(piece, Origin::Value);
            } else {
                const qsizetype n = piece.size();
                qsizetype p = 0;
                if (isOpen) {
                    const qsizetype close = piece.indexOf(u':');
                    if (close < 0) {
                        open.AppendTemplate(piece);
                        p = n;
                    } else {
                        open.AppendTemplate(piece.first(close + 1));
                        token(QStringView(open.Text()));
                        open.Clear();
                        isOpen = false;
                        p = close + 1;
                    }
                }
                while (p < n) {
                    const qsizetype colon = piece.indexOf(u':', p);
                    if (colon < 0) {
                        text(piece.sliced(p), Origin::Template);
                        break;
                    }
                    if (colon > p)
                        text(piece.sliced(p, colon - p), Origin::Template);
                    const qsizetype close = piece.indexOf(u':', colon + 1);
                    if (close < 0) {
                        open.AppendTemplate(piece.sliced(colon));
                        isOpen = true;
                        break;
                    }
                    token(piece.sliced(colon, close + 1 - colon));
                    p = close + 1;
                }
            }
            if (stretch.endsBlock)
                endBlock();
        });
    });
    endBlock();
}

// What a colon begins, for the plain pass: a switch token (length: the
// token's), a size or font run (length: its prefix's), nothing (text) or,
// when the text after it is cut short, what is not known yet.
struct AtColon
{
    enum What { Text, Switch, Run, Undecided } what;
    qsizetype length;
};

// The longest start of text the plain pass needs to tell what a colon
// begins: ":font=".
constexpr qsizetype kLongestStart = 6;

// What text, which begins with a colon and may be cut short, begins. The
// switch letters match as the styled pass takes them; the prefixes without
// regard to case, as the styled pass compares them.
AtColon plainAtColon(QStringView text)
{
    const qsizetype n = text.size();
    if (n < 2)
        return {AtColon::Undecided, 0};
    const QChar first = text.at(1);
    if (first == u'/') {
        if (n < 3)
            return {AtColon::Undecided, 0};
        if (!switchFlag(text.at(2)))
            return {AtColon::Text, 0};
        if (n < 4)
            return {AtColon::Undecided, 0};
        return text.at(3) == u':' ? AtColon{AtColon::Switch, 4} : AtColon{AtColon::Text, 0};
    }
    if (switchFlag(first)) {
        if (n < 3)
            return {AtColon::Undecided, 0};
        return text.at(2) == u':' ? AtColon{AtColon::Switch, 3} : AtColon{AtColon::Text, 0};
    }
    const QChar folded = first.toCaseFolded();
    const QLatin1StringView prefix = folded == u's' ? kSizePrefix : folded == u'f' ? kFontPrefix : QLatin1StringView();
    if (prefix.isEmpty())
        return {AtColon::Text, 0};
    for (qsizetype i = 2; i < prefix.size(); ++i) {
        if (i >= n)
            return {AtColon::Undecided, 0};
        if (text.at(i).toCaseFolded() != QChar(prefix.at(i)))
            return {AtColon::Text, 0};
    }
    return {AtColon::Run, prefix.size()};
}

// Where the first colon or protected colon at or after from stands in
// text; -1 when none does.
qsizetype closingColon(QStringView text, qsizetype from)
{
    const char16_t* data = text.utf16();
    for (qsizetype i = from, n = text.size(); i < n; ++i) {
        if (data[i] == u':' || data[i] == LayoutTemplate::kProtectedColon)
            return i;
    }
    return -1;
}

} // namespace

Styled ParseStyledStuff2(const QString& laidOut)
{
    return ParseStyledStuff2(LaidOutText::FromTemplate(laidOut));
}

Styled ParseStyledStuff2(const LaidOutText& laidOut)
{
    Styled out;
    // A run starts at the text's start or after a token, and every token
    // takes two colons.
    out.runs.reserve(laidOut.Text().count(u':') / 2 + 1);
    out.text.reserve(laidOut.Text().size());
    ParseStyledStuff2(Whole(laidOut), out.text, out.spellMarks,
                      [&out](const StyleRun& run) { out.runs.append(run); });
    return out;
}

void ParseStyledStuff2(const Source& laidOut, QString& text, QList<qsizetype>& spellMarks,
                       const std::function<void(const StyleRun&)>& runDone)
{
    State state;
    StyleRun run;
    bool inRun = false;
    const auto append = [&](QStringView stretch, Origin origin, bool styled) {
        const bool same = styled ? run.styled && run.flags == state.flags && run.size == state.size
                                       && run.font == state.font
                                 : !run.styled;
        if (inRun && same) {
            run.length += stretch.size();
        } else {
            if (inRun)
                runDone(run);
            run = styled ? StyleRun{text.size(), stretch.size(), state.flags, state.size, state.font, true}
                         : StyleRun{text.size(), stretch.size(), 0, kStartSize, QString(), false};
            inRun = true;
        }
        if (origin == Origin::Value) {
            for (qsizetype at = stretch.indexOf(LayoutTemplate::kProtectedColon); at >= 0;
                 at = stretch.indexOf(LayoutTemplate::kProtectedColon, at + 1))
                spellMarks.append(text.size() + at);
        }
        text += stretch;
    };
    scan(
        laidOut, [&](QStringView stretch, Origin origin) { append(stretch, origin, true); },
        [&](QStringView token) { apply(token, state); },
        [&](const LaidOutText& rest) {
            rest.ForEachStretch(
                [&](const LaidOutText::Stretch& stretch) { append(stretch.text, stretch.origin, false); });
        });
    if (inRun)
        runDone(run);
}

QString RemoveStyledStuff(const QString& laidOut)
{
    return RemoveStyledStuff(LaidOutText::FromTemplate(laidOut));
}

QString RemoveStyledStuff(const LaidOutText& laidOut)
{
    QString out;
    out.reserve(laidOut.Text().size());
    RemoveStyledStuff(Whole(laidOut), [&out](QStringView piece, Origin origin) {
        const qsizetype from = out.size();
        out += piece;
        if (origin == Origin::Template)
            RestoreColons(out, from);
    });
    return out;
}

Source Whole(const LaidOutText& laidOut)
{
    return [&laidOut](const Feed& feed) { feed(laidOut); };
}

void RemoveStyledStuff(const Source& laidOut, const Keep& keep)
{
    // The template's text from a colon that the text so far cannot tell
    // about yet: the start of a token cut by the end of a chunk or a value.
    QString held;
    // A size or font run whose closing colon has not come yet, values and
    // all; it stays if none comes.
    LaidOutText run;
    bool inRun = false;
    const auto templatePiece = [&](QStringView piece) {
        const qsizetype n = piece.size();
        qsizetype p = 0;
        if (inRun) {
            const qsizetype close = closingColon(piece, 0);
            if (close < 0) {
                run.AppendTemplate(piece);
                return;
            }
            run.Clear();
            inRun = false;
            p = close + 1;
        } else if (!held.isEmpty()) {
            const qsizetype before = held.size();
            held += piece.first(std::min(n, kLongestStart - before));
            const AtColon at = plainAtColon(held);
            switch (at.what) {
            case AtColon::Undecided: return;
            case AtColon::Text:
                // What stood after the colon belongs to no token and holds
                // no colon: it stays, and the piece is scanned from its start.
                keep(QStringView(held).first(before), Origin::Template);
                held.resize(0);
                break;
            case AtColon::Switch:
                held.resize(0);
                p = at.length - before;
                break;
            case AtColon::Run: {
                p = at.length - before;
                const qsizetype close = closingColon(piece, p);
                held.resize(at.length);
                if (close < 0) {
                    run.AppendTemplate(held);
                    run.AppendTemplate(piece.sliced(p));
                    held.resize(0);
                    inRun = true;
                    return;
                }
                held.resize(0);
                p = close + 1;
                break;
            }
            }
        }
        // What is kept goes out from here to the next token in one piece.
        qsizetype from = p;
        while (p < n) {
            const qsizetype colon = piece.indexOf(u':', p);
            if (colon < 0)
                break;
            const AtColon at = plainAtColon(piece.sliced(colon, std::min(kLongestStart, n - colon)));
            if (at.what == AtColon::Text) {
                p = colon + 1;
                continue;
            }
            if (colon > from)
                keep(piece.sliced(from, colon - from), Origin::Template);
            if (at.what == AtColon::Undecided) {
                held = piece.sliced(colon).toString();
                return;
            }
            p = colon + at.length;
            if (at.what == AtColon::Run) {
                const qsizetype close = closingColon(piece, p);
                if (close < 0) {
                    run.AppendTemplate(piece.sliced(colon));
                    inRun = true;
                    return;
                }
                p = close + 1;
            }
            from = p;
        }
        if (n > from)
            keep(piece.sliced(from), Origin::Template);
    };
    laidOut([&](const LaidOutText& chunk) {
        chunk.ForEachStretch([&](const LaidOutText::Stretch& stretch) {
            if (stretch.text.isEmpty())
                return;
            if (stretch.origin == Origin::Template) {
                templatePiece(stretch.text);
            } else if (inRun) {
                // A value within a run goes with the run.
                run.AppendValue(stretch.text);
            } else {
                // No token reaches into a value: a colon held back begins
                // none, and stays.
                if (!held.isEmpty()) {
                    keep(QStringView(held), Origin::Template);
                    held.resize(0);
                }
                keep(stretch.text, Origin::Value);
            }
        });
    });
    // A run that no colon closes, or a colon at the very end that begins no
    // token: either stays as it is.
    if (inRun)
        run.ForEachStretch([&](const LaidOutText::Stretch& stretch) { keep(stretch.text, stretch.origin); });
    else if (!held.isEmpty())
        keep(QStringView(held), Origin::Template);
}

QString RestoreColons(QString text)
{
    RestoreColons(text, 0);
    return text;
}

void RestoreColons(QString& text, qsizetype from)
{
    const qsizetype at = text.indexOf(LayoutTemplate::kProtectedColon, from);
    if (at < 0)
        return;
    for (QChar *c = text.data() + at, *end = text.data() + text.size(); c != end; ++c) {
        if (*c == QChar(LayoutTemplate::kProtectedColon))
            *c = u':';
    }
}

QString FinishedText(const Styled& styled)
{
    QString text = RestoreColons(styled.text);
    for (const qsizetype at : styled.spellMarks)
        text[at] = QChar(LayoutTemplate::kProtectedColon);
    return text;
}

int TokenSize(QStringView afterEquals)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    int value = 0;
    for (const QChar c : afterEquals) {
        if (c < u'0' || c > u'9')
            break;
        const int digit = c.unicode() - u'0';
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value >= 9 && value <= 48 ? value : kStartSize;
}

} // namespace StyleTokens
