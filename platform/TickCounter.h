#pragma once

#include <QtGlobal>

#include <functional>

// The tick counter: 60 ticks a second from a monotonic clock, counted from the
// first time it is read. Tests replace the clock to drive time by hand.
class TickCounter
{
public:
    static qint64 Ticks();

    // Replaces the clock; an empty function restores the real one.
    static void setClock(std::function<qint64()> clock);
};
