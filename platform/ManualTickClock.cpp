/*
 * Each tick query reads m_now, so advance and set show at once.
 */
#include "platform/ManualTickClock.h"

#include "platform/TickCounter.h"

ManualTickClock::ManualTickClock(qint64 start)
    : m_now(start)
{
    TickCounter::setClock([this] { return m_now; });
}

ManualTickClock::~ManualTickClock()
{
    TickCounter::setClock({});
}
