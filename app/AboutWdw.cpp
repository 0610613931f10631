/*
 * Shows a single fixed-size About window with a version label, an empty picture area and a button
 * that opens the home page through the dialog service. Get keeps the open window in a guarded
 * pointer, which becomes null once the window deletes itself on close, so the next call builds and
 * shows a new one. The constructor sets up the frame, then lays out the controls by fixed
 * geometry, and a click on the button reaches HomeBtn_Action.
 */
#include "app/AboutWdw.h"

#include "app/WindowHelpers.h"
#include "platform/DialogService.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

// The program's version as the About window names it (the project's version).
constexpr char kVersion[] = ORVANE_VERSION;

// The maker's home page. The program reads it from nowhere else.
constexpr char kHomeSite[] = "https://orvane.example.org/";

// The pointer is a function-local static, so it is made on first use, and QPointer clears itself
// when the window it holds is destroyed.
QPointer<AboutWdw>& openWindow()
{
    static QPointer<AboutWdw> window;
    return window;
}

} // namespace

AboutWdw* AboutWdw::Get()
{
    QPointer<AboutWdw>& window = openWindow();
    // The pointer is null before the first call and again after a closed window has been deleted,
    // so each case builds and shows a window.
    if (!window) {
        window = new AboutWdw;
        window->show();
    }
    return window;
}

QString AboutWdw::HomeSiteAddress()
{
    return QString::fromLatin1(kHomeSite);
}

AboutWdw::AboutWdw(QWidget* parent)
    : AppWindow(parent,
                Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Deleting the window on close is what nulls the pointer in openWindow, so the next Get makes
    // a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvane"));
    setFixedSize(328, 264);
    WindowHelpers::CentreOnScreen(this);
    _CreateControls0();
}

void AboutWdw::_CreateControls0()
{
    m_imageWell1 = new QLabel(this);
    m_imageWell1->setObjectName(QStringLiteral("ImageWell1"));
    m_imageWell1->setGeometry(100, 14, 128, 128);

    // The label reads the version string from kVersion followed by a full stop.
    m_label1 = WindowHelpers::NewLabel(QStringLiteral("Orvane v%1.").arg(QLatin1String(kVersion)), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(51, 163, 226, 49);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setWordWrap(true);
    m_label1->setAutoFillBackground(true);
    QFont font = m_label1->font();
    font.setPointSize(18);
    m_label1->setFont(font);

    m_homeBtn = new QPushButton(QStringLiteral("Home Site"), this);
    m_homeBtn->setObjectName(QStringLiteral("HomeBtn"));
    m_homeBtn->setGeometry(228, 224, 80, 20);
    m_homeBtn->setAutoDefault(false);
    connect(m_homeBtn, &QPushButton::clicked, this, &AboutWdw::HomeBtn_Action);
}

void AboutWdw::HomeBtn_Action()
{
    // The address is built from kHomeSite on each click and handed to the dialog service to open.
    Dialogs().openUrl(QUrl(HomeSiteAddress()));
}
