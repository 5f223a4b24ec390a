#pragma once

#include <QObject>
#include <QString>

class Clock;
class QTimer;

// A window timer in the old designer's sense: an interval, an enabled flag and
// a tick. It runs on a Clock, which is either the real one or a virtual one
// that moves only when a test tells it to.
//
// Enabling a timer that is already enabled changes nothing; setting the
// interval of an enabled timer starts its countdown again; an interval of 0
// never fires.
class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    Timer(Clock& clock, const QString& name, int intervalMs, QObject* parent);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void start(int ms)
    {
        setInterval(ms);
        setEnabled(true);
    }
    void stop() { setEnabled(false); }

Q_SIGNALS:
    void tick();

private:
    friend class RealClock;
    friend class VirtualClock;
    void fire();

    Clock& m_clock;
    int m_interval;
    bool m_enabled = false;
    bool m_armed = false;
    qint64 m_due = 0;
    quint64 m_order = 0;
    QTimer* m_qtimer = nullptr;
};
