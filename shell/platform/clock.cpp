/*
 * Runs timers on a real clock or on a virtual one. RealClock gives each Timer a QTimer, created
 * when the timer is first armed, whose timeout calls the Timer's fire. VirtualClock keeps its
 * armed timers in a set ordered by due time and then by arming order. advance walks that set up to
 * the target time, re-arming each timer before firing it and running the after-tick hook after
 * each tick.
 */
#include "shell/platform/clock.h"

#include "shell/platform/timer.h"

#include <QTimer>

RealClock::RealClock()
{
    m_elapsed.start();
}

qint64 RealClock::elapsedMs() const
{
    return m_elapsed.elapsed();
}

QTime RealClock::timeOfDay() const
{
    return QTime::currentTime();
}

void RealClock::arm(Timer& timer)
{
    if (!timer.m_qtimer) {
        // The QTimer is parented to the Timer, so it is deleted with it. start on a running QTimer
        // counts the interval again from now.
        timer.m_qtimer = new QTimer(&timer);
        timer.m_qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.m_qtimer, &QTimer::timeout, &timer, [&timer] { timer.fire(); });
    }
    timer.m_qtimer->start(timer.m_interval);
    timer.m_armed = true;
}

void RealClock::disarm(Timer& timer)
{
    if (timer.m_qtimer)
        timer.m_qtimer->stop();
    timer.m_armed = false;
}

bool VirtualClock::Earlier::operator()(const Timer* a, const Timer* b) const
{
    if (a->m_due != b->m_due)
        return a->m_due < b->m_due;
    return a->m_order < b->m_order;
}

QTime VirtualClock::timeOfDay() const
{
    // The time passed since the base was set, wrapped to one day, is added to the base. Base 10:00
    // and 90 minutes later gives 11:30.
    return m_dayBase.addMSecs(int((m_now - m_dayBaseAt) % (24 * 3600 * 1000)));
}

void VirtualClock::setTimeOfDay(QTime time)
{
    m_dayBase = time;
    m_dayBaseAt = m_now;
}

void VirtualClock::reset()
{
    // The timers are only marked unarmed, not told. Their own m_armed flags must agree with the
    // now-empty set.
    for (Timer* timer : m_armed)
        timer->m_armed = false;
    m_armed.clear();
    m_now = 0;
    m_sequence = 0;
    m_dayBase = QTime(10, 0, 0);
    m_dayBaseAt = 0;
}

void VirtualClock::arm(Timer& timer)
{
    // The timer has to leave the set before its due time and order change, because the set is
    // ordered by them. Changing them in place would break that order.
    if (timer.m_armed)
        m_armed.erase(&timer);
    timer.m_due = m_now + timer.m_interval;
    // The growing sequence breaks ties: two timers due at the same time fire in the order they
    // were armed.
    timer.m_order = ++m_sequence;
    timer.m_armed = true;
    m_armed.insert(&timer);
}

void VirtualClock::disarm(Timer& timer)
{
    m_armed.erase(&timer);
    timer.m_armed = false;
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    while (!m_armed.empty()) {
        Timer* next = *m_armed.begin();
        if (next->m_due > target)
            break;
        // Time jumps straight to each due time. Advancing 50 ms with a 20 ms timer fires it at 20
        // and 40, then stops at 50.
        m_now = next->m_due;
        // A window timer repeats until it is disabled: count the next
        // interval from now, then let the tick change it if it wants.
        arm(*next);
        next->fire();
        if (m_afterTick)
            m_afterTick();
    }
    m_now = target;
}
