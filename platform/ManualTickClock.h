#pragma once

#include <QtGlobal>

// A clock for tests: installed on construction, removed on destruction.
class ManualTickClock
{
public:
    explicit ManualTickClock(qint64 start = 0);
    ~ManualTickClock();
    ManualTickClock(const ManualTickClock&) = delete;
    ManualTickClock& operator=(const ManualTickClock&) = delete;

    void advance(qint64 ticks) { m_now += ticks; }
    void set(qint64 ticks) { m_now = ticks; }
    qint64 now() const { return m_now; }

private:
    qint64 m_now;
};
