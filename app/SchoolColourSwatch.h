#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// One colour swatch of the preferences window, the member of its control
// array "schoolColour" with a fixed index 0..8 (the school index). The swatch
// has no behaviour of its own: its paint and mouse-down events go to the
// handlers its window installs, which tell the swatches apart by index().
class SchoolColourSwatch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)

public:
    using PaintHandler = std::function<void(SchoolColourSwatch&, QPainter&)>;
    // Answers whether the click is tracked further; the swatch ignores it.
    using MouseDownHandler = std::function<bool(SchoolColourSwatch&, int x, int y)>;

    explicit SchoolColourSwatch(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }

    void setPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }
    void setMouseDownHandler(MouseDownHandler handler) { m_mouseDown = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const int m_index;
    PaintHandler m_paint;
    MouseDownHandler m_mouseDown;
};
