/*
 * Gives ticks from the test clock when one is set, otherwise from a timer started on its first
 * real read.
 */
#include "platform/TickCounter.h"

#include <QElapsedTimer>

namespace {

std::function<qint64()>& testClock()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 realTicks()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // For example, 1,500,000,000 ns (1.5 seconds) gives 90 ticks.
    return timer.nsecsElapsed() * 60 / 1000000000;
}

} // namespace

qint64 TickCounter::Ticks()
{
    const auto& clock = testClock();
    return clock ? clock() : realTicks();
}

void TickCounter::setClock(std::function<qint64()> clock)
{
    testClock() = std::move(clock);
}
