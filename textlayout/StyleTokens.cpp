#include "textlayout/StyleTokens.h"

#include "textlayout/LayoutTemplate.h"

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

// The scan that both passes share. For each stretch of text between tokens
// it calls text(stretch); for each token token(token) (both colons
// included); and for the rest of the text from a colon that no later colon
// follows, rest(rest). A stretch may come in several calls where pieces of
// the source end within it.
template <typename TextFn, typename TokenFn, typename RestFn>
void scan(const Source& laidOut, TextFn text, TokenFn token, RestFn rest)
{
    // The text from a colon that no colon has followed yet: the start of a
    // token, or of the rest. It is searched only in the pieces after it.
    QString open;
    laidOut([&](QStringView piece) {
        const qsizetype n = piece.size();
        qsizetype p = 0;
        if (!open.isEmpty()) {
            const qsizetype close = piece.indexOf(u':');
            if (close < 0) {
                open += piece;
                return;
            }
            open += piece.first(close + 1);
            token(QStringView(open));
            open.resize(0);
            p = close + 1;
        }
        while (p < n) {
            const qsizetype colon = piece.indexOf(u':', p);
            if (colon < 0) {
                text(piece.sliced(p));
                return;
            }
            if (colon > p)
                text(piece.sliced(p, colon - p));
            const qsizetype close = piece.indexOf(u':', colon + 1);
            if (close < 0) {
                open += piece.sliced(colon);
                return;
            }
            token(piece.sliced(colon, close + 1 - colon));
            p = close + 1;
        }
    });
    if (!open.isEmpty())
        rest(QStringView(open));
}

} // namespace

Styled ParseStyledStuff2(const QString& laidOut)
{
    Styled out;
    // A run starts at the text's start or after a token, and every token
    // takes two colons.
    out.runs.reserve(laidOut.count(u':') / 2 + 1);
    out.text.reserve(laidOut.size());
    out.styledLength =
        ParseStyledStuff2(Whole(laidOut), out.text, [&out](const StyleRun& run) { out.runs.append(run); });
    return out;
}

qsizetype ParseStyledStuff2(const Source& laidOut, QString& text, const std::function<void(const StyleRun&)>& runDone)
{
    State state;
    StyleRun run;
    bool inRun = false;
    qsizetype styledLength = -1;
    scan(
        laidOut,
        [&](QStringView stretch) {
            if (inRun && run.flags == state.flags && run.size == state.size && run.font == state.font) {
                run.length += stretch.size();
            } else {
                if (inRun)
                    runDone(run);
                run = StyleRun{text.size(), stretch.size(), state.flags, state.size, state.font};
                inRun = true;
            }
            text += stretch;
        },
        [&](QStringView token) { apply(token, state); },
        [&](QStringView rest) {
            styledLength = text.size();
            text += rest;
        });
    if (inRun)
        runDone(run);
    return styledLength < 0 ? text.size() : styledLength;
}

QString RemoveStyledStuff(const QString& laidOut)
{
    QString out;
    out.reserve(laidOut.size());
    RemoveStyledStuff(Whole(laidOut), [&out](QStringView piece) { out += piece; });
    return RestoreColons(std::move(out));
}

Source Whole(const QString& laidOut)
{
    return [&laidOut](const Feed& feed) { feed(laidOut); };
}

void RemoveStyledStuff(const Source& laidOut, const Feed& keep)
{
    State ignored;
    scan(
        laidOut, keep,
        [&](QStringView token) {
            if (!apply(token, ignored))
                keep(token);
        },
        keep);
}

QString RestoreColons(QString text)
{
    return text.replace(QChar(LayoutTemplate::kProtectedColon), QChar(u':'));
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
