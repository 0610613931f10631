#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A canvas of the card designer: the window paints it through its paint
// handler and, for the design canvas, takes its mouse presses, drags and
// releases. A drag and a release reach the handlers only after a press that
// the press handler took (answered true).
class CardCanvas : public QWidget
{
    Q_OBJECT

public:
    using PaintHandler = std::function<void(QPainter&)>;
    using MouseDownHandler = std::function<bool(int x, int y)>;
    using MouseHandler = std::function<void(int x, int y)>;

    explicit CardCanvas(QWidget* parent = nullptr);

    void SetPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }
    void SetMouseDownHandler(MouseDownHandler handler) { m_mouseDown = std::move(handler); }
    void SetMouseDragHandler(MouseHandler handler) { m_mouseDrag = std::move(handler); }
    void SetMouseUpHandler(MouseHandler handler) { m_mouseUp = std::move(handler); }

    // Whether the canvas shows a focus ring while it has the keyboard focus:
    // a thin ring along its edge, over what the paint handler drew, once the
    // keyboard has moved the focus in the window.
    void SetFocusRing(bool on) { m_focusRing = on; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PaintHandler m_paint;
    MouseDownHandler m_mouseDown;
    MouseHandler m_mouseDrag;
    MouseHandler m_mouseUp;
    bool m_pressTaken = false;
    bool m_focusRing = false;
};
