#pragma once

#include <QElapsedTimer>
#include <QTime>
#include <functional>
#include <set>

class Timer;

// Where timers get their ticks and the program reads the time of day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 elapsedMs() const = 0; // since the clock was made
    virtual QTime timeOfDay() const = 0;

protected:
    friend class Timer;
    virtual void arm(Timer& timer) = 0;
    virtual void disarm(Timer& timer) = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    qint64 elapsedMs() const override;
    QTime timeOfDay() const override;

protected:
    void arm(Timer& timer) override;
    void disarm(Timer& timer) override;

private:
    QElapsedTimer m_elapsed;
};

// Time moves only through advance(): every timer that falls due on the way
// fires in order of its due time (ties in the order they were armed).
class VirtualClock final : public Clock {
public:
    qint64 elapsedMs() const override { return m_now; }
    QTime timeOfDay() const override;

    void advance(qint64 ms);
    void setTimeOfDay(QTime time);
    void reset();
    // Runs after every tick, so that posted events settle between ticks.
    void setAfterTick(std::function<void()> hook) { m_afterTick = std::move(hook); }
    int armedCount() const { return int(m_armed.size()); }

protected:
    void arm(Timer& timer) override;
    void disarm(Timer& timer) override;

private:
    struct Earlier {
        bool operator()(const Timer* a, const Timer* b) const;
    };
    std::set<Timer*, Earlier> m_armed;
    qint64 m_now = 0;
    quint64 m_sequence = 0;
    QTime m_dayBase = QTime(10, 0, 0);
    qint64 m_dayBaseAt = 0;
    std::function<void()> m_afterTick;
};
