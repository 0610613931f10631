#include "cardlayout/CCLayoutWdw.h"

CCLayoutWdw::CCLayoutWdw(QWidget* parent)
    : AppWindow(parent)
{
    setObjectName(QStringLiteral("CCLayoutWdw"));
    setWindowTitle(QStringLiteral("CC Layout"));
    resize(kWidth, kHeight);
}

CCLayoutWdw::~CCLayoutWdw() = default;

bool CCLayoutWdw::Event_CancelClose(bool appQuitting)
{
    return HideUnlessQuitting(appQuitting);
}
