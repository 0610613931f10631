// The card designer's card layout file, preview, printing and spell chooser
// actions.
#include "cardlayout/CCLayoutWdw.h"

#include <QPainter>

void CCLayoutWdw::SaveBtn_Action()
{
}

void CCLayoutWdw::LoadBtn_Action()
{
}

void CCLayoutWdw::PreviewBtn_Action()
{
}

void CCLayoutWdw::CCPreview_Paint(QPainter& g)
{
    Q_UNUSED(g);
}

void CCLayoutWdw::PrintBtn_Action()
{
}

void CCLayoutWdw::SSelectBtn_Action()
{
}
