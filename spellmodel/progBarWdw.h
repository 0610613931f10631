#pragma once

#include "platform/AppWindow.h"
#include "spellmodel/SpellLoadProgress.h"

class QLabel;
class QProgressBar;

// The small movable-modal window that shows which spell list file is being
// loaded and how far the load has come. It has no behaviour of its own: the
// loaders drive it through SpellLoadProgress. Its labels show file names and
// spell names, always as plain text.
//
// The loads run inside one handler, without returning to the event loop, so
// the window gets the window system's events itself: when it is shown it
// waits (briefly) until it is exposed, and each redraw lets it paint, at most
// once per tick. The user's input is left queued meanwhile; it arrives once
// the load has ended.
class progBarWdw : public AppWindow, public SpellLoadProgress
{
    Q_OBJECT

public:
    explicit progBarWdw(QWidget* parent = nullptr);
    ~progBarWdw() override;

    QLabel* infotext1 = nullptr;
    QLabel* InfoText2 = nullptr;
    QProgressBar* progBar = nullptr;

    void SetTitle(const QString& title) override;
    void SetBarMaximum(int maximum) override;
    void SetBarValue(int value) override;
    void SetInfoText1(const QString& text) override;
    void SetInfoText2(const QString& text) override;
    void RedrawInfoText1() override;
    void RedrawBarAndInfoText2() override;
    void ShowProgress() override;
    void HideProgress() override;

private:
    // Hands the bar its value and lets the window paint what changed, unless
    // it already painted in this tick.
    void PaintChanges();
    bool IsExposed() const;

    // The value the bar shows at the next paint: the bar would otherwise
    // repaint itself on every change.
    int m_barValue = 0;
    qint64 m_paintedTick;
};
