/*
 * Counts time for a window through its Clock. The timer is armed only while it is enabled and its
 * interval is above zero, and the clock calls fire, which emits tick.
 */
#include "shell/platform/timer.h"

#include "shell/platform/clock.h"

Timer::Timer(Clock& clock, const QString& name, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_interval(intervalMs)
{
    setObjectName(name);
}

// Disarms on destruction, so the clock never keeps a pointer to a deleted timer.
Timer::~Timer()
{
    if (m_armed)
        m_clock.disarm(*this);
}

// A new interval starts counting again from now, because the timer is disarmed and then armed
// afresh.
void Timer::setInterval(int ms)
{
    if (m_armed)
        m_clock.disarm(*this);
    m_interval = ms;
    if (m_enabled && m_interval > 0)
        m_clock.arm(*this);
}

void Timer::setEnabled(bool on)
{
    // Enabling an enabled timer changes nothing and does not restart its count.
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on && m_interval > 0)
        m_clock.arm(*this);
    else if (!on && m_armed)
        m_clock.disarm(*this);
}

void Timer::fire()
{
    Q_EMIT tick();
}
