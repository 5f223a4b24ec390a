#include "games/robbers/robbers_timing.h"

#include <QTest>

using namespace Robbers;

namespace {
// Ticks a move until it arrives; how many ticks it took and where it ended.
template <typename Tick> std::pair<int, int> runMove(int from, Tick tick)
{
    int ticks = 0;
    MoveTick step { from, false };
    while (!step.done && ticks < 1000) {
        step = tick(step.value);
        ++ticks;
    }
    return { ticks, step.value };
}
} // namespace

class RobbersTimingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moves_data();
    void moves();
    void figuresPartEvenly();
};

void RobbersTimingTest::moves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("end");
    // 45 a tick until 135 or less: 3975 - 86 * 45 = 105.
    QTest::newRow("lift from down") << 0 << ScreenDownHeight << 86 << 105;
    // The drop starts where the lift stopped; its first tick already moves.
    QTest::newRow("drop from up") << 1 << 105 << 65 << 4005;
    QTest::newRow("drop one step short") << 1 << 3915 << 1 << 3975;
    QTest::newRow("lift one step short") << 0 << 180 << 1 << 135;
    // 90 a tick from 4320 until 2640 or less.
    QTest::newRow("police man apart") << 2 << PoliceManShownLeft << 19 << 2610;
}

void RobbersTimingTest::moves()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(int, ticks);
    QFETCH(int, end);
    const auto tick = kind == 0 ? liftTick : kind == 1 ? dropTick : apartTick;
    const auto [taken, at] = runMove(from, tick);
    QCOMPARE(taken, ticks);
    QCOMPARE(at, end);
}

void RobbersTimingTest::figuresPartEvenly()
{
    QCOMPARE(womanLeftFor(PoliceManShownLeft), PoliceWomanShownLeft);
    QCOMPARE(womanLeftFor(PoliceManShownLeft - 90), PoliceWomanShownLeft + 90);
    QCOMPARE(womanLeftFor(2610), 7710);
}

QTEST_GUILESS_MAIN(RobbersTimingTest)
#include "robbers_timing_test.moc"
