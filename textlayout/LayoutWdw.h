#pragma once

#include "platform/AppWindow.h"

// The text layout window: lays spells out through a template and exports the
// result. It exists once for the whole run and stays hidden until shown.
class LayoutWdw : public AppWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 820;
    static constexpr int kHeight = 711;

    explicit LayoutWdw(QWidget* parent = nullptr);
    ~LayoutWdw() override;

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;
};
