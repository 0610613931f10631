#include "cardlayout/CardTextLayout.h"

#include "cardlayout/CardGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// A cut of text after about n characters that does not part a surrogate pair.
qsizetype CutNear(const QString& text, qsizetype n)
{
    if (n >= text.size())
        return text.size();
    if (n > 0 && text.at(n).isLowSurrogate() && text.at(n - 1).isHighSurrogate())
        --n;
    return n;
}

// The bidirectional embeddings, overrides and isolates, with the pops that
// end them.
bool IsBidiLevelControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The text as the card lays it out (see CardTextLayout), made from the start
// only as far as it is asked for: every run of marks and format characters
// keeps its first marks and the first of each format character up to a
// limit, and every bidirectional level control.
class ShownText
{
public:
    ShownText(const QString& text, int runLimit)
        : m_text(text)
        , m_runLimit(runLimit)
    {
    }

    // The text made so far, at least n characters long unless the whole text
    // is in (AtEnd).
    const QString& Upto(qsizetype n)
    {
        const QChar* const text = m_text.constData();
        const qsizetype size = m_text.size();
        while (m_shown.size() < n && m_read < size) {
            // The same character as the one dropped last is dropped too:
            // passed over without a look at its properties.
            if (m_dropped != 0) {
                while (m_read < size && text[m_read].unicode() == m_dropped)
                    ++m_read;
                if (m_read == size)
                    break;
            }
            const qsizetype at = m_read;
            char32_t c = text[at].unicode();
            qsizetype length = 1;
            if (QChar::isHighSurrogate(c) && at + 1 < size && text[at + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(char16_t(c), text[at + 1].unicode());
                length = 2;
            }
            m_read += length;
            if (Keeps(c)) {
                m_shown.append(QStringView(m_text).sliced(at, length));
                m_dropped = 0;
            } else {
                m_dropped = length == 1 ? char16_t(c) : 0;
            }
        }
        return m_shown;
    }

    bool AtEnd() const { return m_read >= m_text.size(); }

private:
    // Whether the character that comes next is kept, given the run before it.
    bool Keeps(char32_t c)
    {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            return Counts(m_marks);
        case QChar::Other_Format: {
            if (IsBidiLevelControl(c))
                return true;
            for (auto& [format, count] : m_formats) {
                if (format == c)
                    return Counts(count);
            }
            m_formats.append({c, 1});
            return true;
        }
        default:
            // A character that takes room ends the run.
            m_marks = 0;
            m_formats.clear();
            return true;
        }
    }

    // Whether one more of a kind counted so far is kept, counting it if so.
    bool Counts(int& count) const
    {
        if (count >= m_runLimit)
            return false;
        ++count;
        return true;
    }

    const QString& m_text;
    const int m_runLimit;
    qsizetype m_read = 0;
    QString m_shown;
    char16_t m_dropped = 0; // the character dropped last, while the next is unread
    // The run so far: its marks, and how many of each format character.
    int m_marks = 0;
    QVarLengthArray<std::pair<char32_t, int>, 4> m_formats;
};

} // namespace

int CardTextLayout::ShownRun(const QFont& font, QPaintDevice* device)
{
    // For fonts far smaller than a card field's smallest size.
    constexpr int kMost = 4096;
    const qreal lineHeight = QFontMetricsF(font, device).height();
    if (!(lineHeight > 0))
        return kMost;
    const qreal rising = std::ceil(CardGeometry::kCardHeight / (lineHeight / 10));
    return int(std::clamp<qreal>(rising, kShownRunAtLeast, kMost));
}

CardTextLayout::CardTextLayout(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                               qreal depth)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The direction of the whole text, which a piece of it need not show.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    ShownText shown(text, ShownRun(font, device));
    for (qsizetype piece = kFirstPiece;; piece *= 2) {
        // One character more than the piece tells whether it is the whole.
        const QString& made = shown.Upto(piece + 1);
        const qsizetype cut = CutNear(made, piece);
        const bool whole = cut == made.size() && shown.AtEnd();
        m_layout = std::make_unique<QTextLayout>(cut == made.size() ? made : made.left(cut), font, device);
        m_layout->setTextOption(option);
        m_layout->beginLayout();
        m_kept = 0;
        int beyond = 0;
        qreal top = 0;
        for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            if (line.lineNumber() == 0)
                m_firstAscent = line.ascent();
            if (beyond == 0 && top - m_firstAscent < depth)
                ++m_kept;
            else if (++beyond == (whole ? 1 : 2))
                break;
            top += line.height();
        }
        m_layout->endLayout();
        // The whole text, or two lines past the kept ones: no line kept can
        // depend on the cut.
        if (whole || beyond == 2)
            return;
    }
}

CardTextLayout::~CardTextLayout() = default;

QTextLine CardTextLayout::LineAt(int i) const
{
    return i >= 0 && i < m_kept ? m_layout->lineAt(i) : QTextLine();
}

QString CardTextLayout::LaidOutText() const
{
    return m_layout->text();
}

void CardTextLayout::Draw(QPainter& g, QPointF firstBaseline) const
{
    const QPointF origin(firstBaseline.x(), firstBaseline.y() - m_firstAscent);
    for (int i = 0; i < m_kept; ++i)
        m_layout->lineAt(i).draw(&g, origin);
}
