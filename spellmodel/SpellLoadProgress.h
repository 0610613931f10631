#pragma once

#include <QString>

// What the spell list loaders tell the user while they run: a title, a bar
// and two lines of text. The progress window implements it; tests put a
// recorder in its place. Every call is made from inside a running load, so
// the "Redraw" calls must paint at once instead of waiting for the event
// loop.
class SpellLoadProgress
{
public:
    virtual ~SpellLoadProgress();

    virtual void SetTitle(const QString& title) = 0;
    // A maximum of 0 gives a bar without a scale that only shows activity.
    virtual void SetBarMaximum(int maximum) = 0;
    virtual void SetBarValue(int value) = 0;
    virtual void SetInfoText1(const QString& text) = 0;
    virtual void SetInfoText2(const QString& text) = 0;
    virtual void RedrawInfoText1() = 0;
    virtual void RedrawBarAndInfoText2() = 0;
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;
};
