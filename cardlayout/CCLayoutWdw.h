#pragma once

#include "platform/AppWindow.h"

#include <QString>

// The spell card designer. It exists once for the whole run and stays hidden
// until shown.
class CCLayoutWdw : public AppWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 400;

    explicit CCLayoutWdw(QWidget* parent = nullptr);
    ~CCLayoutWdw() override;

    // Hides the window unless the application is quitting.
    bool Event_CancelClose(bool appQuitting) override;

    // The printer setup string of the last confirmed Page Setup (see
    // platform/PageSetupString.h); empty until then. Card printing applies it.
    QString pgInfo;
};
