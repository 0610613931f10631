#include "textlayout/LayoutWdw.h"

LayoutWdw::LayoutWdw(QWidget* parent)
    : AppWindow(parent)
{
    setObjectName(QStringLiteral("LayoutWdw"));
    setWindowTitle(QStringLiteral("Layout"));
    resize(kWidth, kHeight);
}

LayoutWdw::~LayoutWdw() = default;

bool LayoutWdw::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}
