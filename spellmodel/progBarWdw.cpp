#include "spellmodel/progBarWdw.h"

#include "platform/TickCounter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

#include <array>
#include <limits>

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

// What the window lets through while a load runs: the window system's
// exposure and the paint requests, never the user's input, and no timers.
constexpr QEventLoop::ProcessEventsFlags kPaintOnly = QEventLoop::ExcludeUserInputEvents
                                                      | QEventLoop::ExcludeSocketNotifiers
                                                      | QEventLoop::X11ExcludeTimers;

// How long showing the window waits for the window system to expose it.
constexpr int kExposeWaitMs = 500;

constexpr qint64 kNotPainted = std::numeric_limits<qint64>::min();

// Notes whether the window system has exposed a window since the watcher was
// made.
class ExposeWatcher : public QObject
{
public:
    explicit ExposeWatcher(QWindow* window)
        : m_window(window)
    {
        if (m_window)
            m_window->installEventFilter(this);
    }
    ~ExposeWatcher() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    ExposeWatcher(const ExposeWatcher&) = delete;
    ExposeWatcher& operator=(const ExposeWatcher&) = delete;

    bool exposed() const { return m_exposed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose)
            m_exposed = true;
        return false;
    }

private:
    QPointer<QWindow> m_window;
    bool m_exposed = false;
};

} // namespace

progBarWdw::progBarWdw(QWidget* parent)
    : AppWindow(parent,
                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                    | Qt::WindowMinimizeButtonHint)
    , m_paintedTick(kNotPainted)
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
    m_barValue = value;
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
    PaintChanges();
}

void progBarWdw::RedrawBarAndInfoText2()
{
    PaintChanges();
}

void progBarWdw::ShowProgress()
{
    progBar->setValue(m_barValue);
    if (isVisible()) {
        PaintChanges();
        return;
    }
    // A window shown from inside a running load is exposed only once the
    // window system's events are handled; until then nothing it paints
    // reaches the screen. The exposure to wait for is one that comes after
    // this show: the window system may not yet have reported that the
    // previous pass hid it.
    if (!windowHandle())
        create();
    ExposeWatcher watcher(windowHandle());
    show();
    const QDeadlineTimer deadline(kExposeWaitMs);
    QCoreApplication::processEvents(kPaintOnly);
    while (!(watcher.exposed() && IsExposed()) && !deadline.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(kPaintOnly);
    }
    m_paintedTick = TickCounter::Ticks();
}

void progBarWdw::HideProgress()
{
    progBar->setValue(m_barValue);
    hide();
    m_paintedTick = kNotPainted;
}

void progBarWdw::PaintChanges()
{
    if (!isVisible())
        return;
    const qint64 now = TickCounter::Ticks();
    if (now == m_paintedTick)
        return;
    m_paintedTick = now;
    progBar->setValue(m_barValue);
    QCoreApplication::processEvents(kPaintOnly);
}

bool progBarWdw::IsExposed() const
{
    const QWindow* window = windowHandle();
    return window && window->isExposed();
}
