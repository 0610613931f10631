/*
 * Lays out each control by shifting its design rectangle: placed works out the rectangle from how
 * far the given area differs from the design size, and setGeometry applies it to every item in
 * insertion order. The layout owns the items it holds and deletes them when it is destroyed.
 */
#include "platform/AnchorLayout.h"

#include <QWidget>

AnchorLayout::AnchorLayout(QWidget* parent, QSize designSize)
    : QLayout(parent)
    , m_designSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AnchorLayout::~AnchorLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void AnchorLayout::addWidget(QWidget* widget, const QRect& designRect, Anchors anchors)
{
    addChildWidget(widget);
    m_items.append(Placed{new QWidgetItem(widget), designRect, anchors});
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem* item)
{
    // An item added through the base API keeps its current rectangle, or its size hint at the
    // origin, as its design rectangle, anchored top-left so it neither moves nor stretches
    // relative to the area's corner.
    const QRect r = item->widget() ? item->widget()->geometry() : QRect(QPoint(0, 0), item->sizeHint());
    m_items.append(Placed{item, r, Anchors(Left | Top)});
}

int AnchorLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index].item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index).item;
}

QSize AnchorLayout::sizeHint() const
{
    return m_designSize;
}

QSize AnchorLayout::minimumSize() const
{
    return QSize(0, 0);
}

QRect AnchorLayout::placed(const QRect& d, Anchors anchors, QSize design, const QRect& rect, bool fixedHeight)
{
    // Example: a design 400 wide in an area 500 wide gives dw 100, so a control at x 10 and 100
    // wide gets width 200 when anchored Left|Right, and moves to x 110 when anchored Right alone.
    const int dw = rect.width() - design.width();
    const int dh = rect.height() - design.height();
    int x = d.x();
    int w = d.width();
    if (anchors.testFlag(Right)) {
        if (anchors.testFlag(Left))
            w += dw;
        else
            x += dw;
    }
    int y = d.y();
    int h = d.height();
    if (anchors.testFlag(Bottom)) {
        if (anchors.testFlag(Top) && !fixedHeight)
            h += dh;
        else
            y += dh;
    }
    // Shrinking below the design can push w or h under zero (a stretched 100-wide control with dw
    // -150 gives -50), hence the clamp.
    return QRect(rect.x() + x, rect.y() + y, qMax(0, w), qMax(0, h));
}

void AnchorLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Placed& p : std::as_const(m_items)) {
        QWidget* w = p.item->widget();
        const bool fixedHeight = w && w->sizePolicy().verticalPolicy() == QSizePolicy::Fixed;
        const QRect r = placed(p.designRect, p.anchors, m_designSize, rect, fixedHeight);
        // The design gives every control its exact size, so the widget's own
        // size hints do not get a say.
        if (w)
            w->setGeometry(r);
        else
            p.item->setGeometry(r);
    }
}
