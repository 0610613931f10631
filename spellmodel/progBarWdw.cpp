#include "spellmodel/progBarWdw.h"

#include <QLabel>
#include <QProgressBar>

#include <array>

SpellLoadProgress::~SpellLoadProgress() = default;

namespace {

struct ControlPlace
{
    const char* name;
    QRect geometry;
};

// From top to bottom.
const std::array<ControlPlace, 3> kControls{{
    {"infotext1", QRect(20, 14, 357, 20)},
    {"InfoText2", QRect(20, 46, 357, 20)},
    {"progBar", QRect(20, 78, 357, 20)},
}};

QLabel* makeLabel(QWidget* parent, const ControlPlace& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(place.name));
    label->setGeometry(place.geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

progBarWdw::progBarWdw(QWidget* parent)
    : AppWindow(parent,
                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                    | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("progBarWdw"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(398, 117);

    infotext1 = makeLabel(this, kControls[0]);
    InfoText2 = makeLabel(this, kControls[1]);

    progBar = new QProgressBar(this);
    progBar->setObjectName(QString::fromLatin1(kControls[2].name));
    progBar->setGeometry(kControls[2].geometry);
    progBar->setRange(0, 100);
    progBar->setValue(0);

    setTabOrder(progBar, infotext1);
    setTabOrder(infotext1, InfoText2);
}

progBarWdw::~progBarWdw() = default;

void progBarWdw::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void progBarWdw::SetBarMaximum(int maximum)
{
    progBar->setMaximum(maximum);
}

void progBarWdw::SetBarValue(int value)
{
    progBar->setValue(value);
}

void progBarWdw::SetInfoText1(const QString& text)
{
    infotext1->setText(text);
}

void progBarWdw::SetInfoText2(const QString& text)
{
    InfoText2->setText(text);
}

void progBarWdw::RedrawInfoText1()
{
    infotext1->repaint();
}

void progBarWdw::RedrawBarAndInfoText2()
{
    progBar->repaint();
    InfoText2->repaint();
}

void progBarWdw::ShowProgress()
{
    show();
}

void progBarWdw::HideProgress()
{
    hide();
}
