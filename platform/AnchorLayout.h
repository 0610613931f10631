#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

// Places controls at fixed positions in a window designed at one size and
// keeps each control's distance to the window edges it is anchored to when
// the window is resized. A control anchored to two opposite edges stretches;
// one anchored to neither keeps its place relative to the left or top edge.
// A control whose height cannot change (a pop-up menu) and that is anchored
// to both the top and the bottom edge follows the bottom edge.
class AnchorLayout : public QLayout
{
    Q_OBJECT

public:
    enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    Q_DECLARE_FLAGS(Anchors, Anchor)

    // designSize: the size of the area the design rectangles are given in.
    explicit AnchorLayout(QWidget* parent, QSize designSize);
    ~AnchorLayout() override;

    // Adds widget at its rectangle of the design, anchored as given.
    void addWidget(QWidget* widget, const QRect& designRect, Anchors anchors = Anchors(Left | Top));

    QSize designSize() const { return m_designSize; }

    // The rectangle of a control for the area rect, as setGeometry places it.
    static QRect placed(const QRect& designRect, Anchors anchors, QSize designSize, const QRect& rect,
                        bool fixedHeight = false);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placed
    {
        QLayoutItem* item;
        QRect designRect;
        Anchors anchors;
    };
    QList<Placed> m_items;
    QSize m_designSize;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorLayout::Anchors)
