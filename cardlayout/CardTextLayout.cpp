#include "cardlayout/CardTextLayout.h"

#include <QPainter>
#include <QTextOption>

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

} // namespace

CardTextLayout::CardTextLayout(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                               qreal depth)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The direction of the whole text, which a piece of it need not show.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    for (qsizetype piece = kFirstPiece;; piece *= 2) {
        const qsizetype cut = CutNear(text, piece);
        const bool whole = cut == text.size();
        m_layout = std::make_unique<QTextLayout>(whole ? text : text.left(cut), font, device);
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

qsizetype CardTextLayout::LaidOutLength() const
{
    return m_layout->text().size();
}

void CardTextLayout::Draw(QPainter& g, QPointF firstBaseline) const
{
    const QPointF origin(firstBaseline.x(), firstBaseline.y() - m_firstAscent);
    for (int i = 0; i < m_kept; ++i)
        m_layout->lineAt(i).draw(&g, origin);
}
