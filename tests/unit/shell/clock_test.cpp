/*
 * Tests for VirtualClock, Timer and ScriptedRandom, in which time passes only when clock.advance
 * is called. Each timer test builds a clock, attaches named Timers to it and uses Recorder to log
 * each tick's timer name and clock time. It then compares those logs with the exact order and
 * times its intervals imply. The cases cover equal due times, restarts from setInterval, start on
 * a running timer, interval zero, timers started inside a tick, and deletion. The last two tests
 * cover time of day and scripted random draws.
 */
#include "shell/platform/clock.h"
#include "shell/platform/random.h"
#include "shell/platform/timer.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The virtual clock is what every scenario stands on: timers must fire in
// the order of their due times, exactly as often as their intervals say.
class ClockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firesInOrderOfDueTime();
    void equalDueTimesFireInArmingOrder();
    void repeatsUntilDisabled();
    void tickThatChangesItsIntervalRestartsTheCount();
    void settingTheIntervalRestartsAnEnabledTimer();
    void enablingAnEnabledTimerChangesNothing();
    void intervalZeroNeverFires();
    void timerEnabledInATickFiresInTheSameAdvance();
    void deletedTimerNeverFires();
    void timeOfDayMovesWithTheClock();
    void scriptedDrawsComeFirst();
};

namespace {
// Logs each watched tick in order. fired holds the timer's name and at holds the clock time, so
// the two lists stay index-aligned.
struct Recorder {
    QStringList fired;
    QList<qint64> at;
    void watch(Timer& timer, const VirtualClock& clock)
    {
        // The lambda keeps references to the timer and the clock, so both must outlive the
        // connection. In every test here they are locals of the same function as the Recorder.
        QObject::connect(&timer, &Timer::tick, [this, &timer, &clock] {
            fired.append(timer.objectName());
            at.append(clock.elapsedMs());
        });
    }
};
} // namespace

void ClockTest::firesInOrderOfDueTime()
{
    VirtualClock clock;
    Timer slow(clock, u"slow"_s, 300, nullptr), fast(clock, u"fast"_s, 20, nullptr);
    Recorder r;
    r.watch(slow, clock);
    r.watch(fast, clock);
    slow.start();
    fast.start();
    // This slot is connected after the Recorder's, so fast is logged once before it stops. slow
    // repeats at 300, 600 and 900, and its next tick at 1200 lies past the advance of 1000.
    QObject::connect(&fast, &Timer::tick, [&] { fast.stop(); });
    clock.advance(1000);
    QCOMPARE(r.fired, (QStringList { u"fast"_s, u"slow"_s, u"slow"_s, u"slow"_s }));
    QCOMPARE(r.at, (QList<qint64> { 20, 300, 600, 900 }));
    QCOMPARE(clock.elapsedMs(), 1000);
}

void ClockTest::equalDueTimesFireInArmingOrder()
{
    VirtualClock clock;
    Timer a(clock, u"a"_s, 100, nullptr), b(clock, u"b"_s, 50, nullptr);
    Recorder r;
    r.watch(a, clock);
    r.watch(b, clock);
    a.start();
    // At 50, a is still due at 100 and b is armed for 100. Both are then stopped, so neither of
    // those armings counts.
    clock.advance(50);
    b.start();
    a.stop();
    b.stop();
    // Restarted with 50 at time 50, both are due at 100. a was armed first, so it must fire first.
    a.start(50);
    b.start(50);
    clock.advance(50);
    QCOMPARE(r.fired, (QStringList { u"a"_s, u"b"_s }));
}

void ClockTest::repeatsUntilDisabled()
{
    VirtualClock clock;
    Timer t(clock, u"t"_s, 250, nullptr);
    int ticks = 0;
    QObject::connect(&t, &Timer::tick, [&] {
        // Ticks come at 250, 500 and 750, and the third stops the timer, so the rest of the 10000
        // ms advance produces nothing.
        if (++ticks == 3)
            t.stop();
    });
    t.start();
    clock.advance(10000);
    QCOMPARE(ticks, 3);
    QVERIFY(!t.isEnabled());
}

void ClockTest::tickThatChangesItsIntervalRestartsTheCount()
{
    // The menu's tune: 20 ms at first, then every 46.1 seconds.
    VirtualClock clock;
    Timer tune(clock, u"MusicTimer"_s, 20, nullptr);
    Recorder r;
    r.watch(tune, clock);
    // Setting the interval inside a tick counts from that tick: 20, then 20 + 46100 = 46120, then
    // 92220. The next tick, at 138320, lies beyond 100000.
    QObject::connect(&tune, &Timer::tick, [&] { tune.setInterval(46100); });
    tune.start();
    clock.advance(100000);
    QCOMPARE(r.at, (QList<qint64> { 20, 46120, 92220 }));
}

void ClockTest::settingTheIntervalRestartsAnEnabledTimer()
{
    VirtualClock clock;
    Timer t(clock, u"t"_s, 100, nullptr);
    Recorder r;
    r.watch(t, clock);
    t.start();
    clock.advance(80);
    // The interval is set to the same 100 at time 80, yet the timer is rearmed from 80. So nothing
    // fires at 100 and the tick comes at 180.
    t.setInterval(100);
    clock.advance(80);
    QVERIFY(r.at.isEmpty());
    clock.advance(20);
    QCOMPARE(r.at, (QList<qint64> { 180 }));
}

void ClockTest::enablingAnEnabledTimerChangesNothing()
{
    VirtualClock clock;
    Timer t(clock, u"t"_s, 100, nullptr);
    Recorder r;
    r.watch(t, clock);
    t.start();
    clock.advance(60);
    // start on a running timer at 60 keeps its due time of 100 rather than moving it to 160.
    t.start();
    clock.advance(40);
    QCOMPARE(r.at, (QList<qint64> { 100 }));
}

void ClockTest::intervalZeroNeverFires()
{
    VirtualClock clock;
    Timer t(clock, u"t"_s, 0, nullptr);
    Recorder r;
    r.watch(t, clock);
    t.start();
    clock.advance(5000);
    QVERIFY(r.fired.isEmpty());
    // A zero interval leaves nothing armed on the clock at all, not just an armed timer that never
    // fires.
    QCOMPARE(clock.armedCount(), 0);
}

void ClockTest::timerEnabledInATickFiresInTheSameAdvance()
{
    VirtualClock clock;
    Timer first(clock, u"first"_s, 100, nullptr), second(clock, u"second"_s, 30, nullptr);
    Recorder r;
    r.watch(first, clock);
    r.watch(second, clock);
    QObject::connect(&first, &Timer::tick, [&] {
        first.stop();
        // second is started at 100 and is due at 130, which is still inside the advance to 200, so
        // the same advance fires it.
        second.start();
    });
    QObject::connect(&second, &Timer::tick, [&] { second.stop(); });
    first.start();
    clock.advance(200);
    QCOMPARE(r.at, (QList<qint64> { 100, 130 }));
}

void ClockTest::deletedTimerNeverFires()
{
    VirtualClock clock;
    auto* t = new Timer(clock, u"t"_s, 10, nullptr);
    t->start();
    delete t;
    clock.advance(100);
    // Deleting an armed timer must take it off the clock before the advance reaches its due time.
    QCOMPARE(clock.armedCount(), 0);
}

void ClockTest::timeOfDayMovesWithTheClock()
{
    VirtualClock clock;
    clock.setTimeOfDay(QTime(10, 59, 58));
    // 10:59:58 plus 3.5 s crosses the hour, giving 11:00:01.500.
    clock.advance(3500);
    QCOMPARE(clock.timeOfDay(), QTime(11, 0, 1, 500));
}

void ClockTest::scriptedDrawsComeFirst()
{
    ScriptedRandom random;
    // Pushed values are returned before any generated ones, and reseed does not discard them. With
    // 18 and 1, the value 0.5 gives 10 and 0.99 gives 18, which fits floor(value × 18) + 1.
    random.push({ 0.5, 0.99 });
    random.reseed();
    QCOMPARE(random.draw(18, 1), 10);
    QCOMPARE(random.draw(18, 1), 18);
    const double after = random.next();
    QVERIFY(after >= 0 && after < 1);
    // After reset, next repeats the first generated value seen after reseed.
    random.reset();
    QCOMPARE(random.next(), after);
}

QTEST_APPLESS_MAIN(ClockTest)
#include "clock_test.moc"
