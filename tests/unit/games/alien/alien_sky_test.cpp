/*
 * Tests the sky animation of the alien game: twinkling stars, shooting stars and the arrival and
 * departure frames. starTick and shootingStarTick are pure step functions that take the current
 * timer interval, and for the shooting star its current place, and return the next state, with
 * placement drawn from a ScriptedRandom. The arrival and departure tests apply the step function
 * until the end test holds and check the step count and the final frame.
 */
#include "games/alien/alien_sky.h"
#include "shell/platform/random.h"

#include <QTest>

using namespace Alien;

namespace {
// The draw that gives k from Int(n * r + offset).
double drawFor(int k, int n, int offset = 0)
{
    // Aims at the middle of slot k. For k = 99 and n = 755, 99.5 / 755 ≈ 0.1318, and 755 × 0.1318
    // ≈ 99.5 truncates to 99.
    return (k - offset + 0.5) / n;
}
} // namespace

class AlienSkyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void star_data();
    void star();
    void aStarShowsHalfASecondAtATime();
    void shootingStarStarts_data();
    void shootingStarStarts();
    void shootingStarFalls_data();
    void shootingStarFalls();
    void arrival();
    void departure();
};

void AlienSkyTest::star_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("next");
    // The rows fit x = 15 × (Int(755 r) + 1) and y = 15 × (Int(575 r) + 1). Drawing 99 and 199
    // gives 15 × 100 = 1500 and 15 × 200 = 3000, and the largest draws give 11325 and 8625.
    QTest::newRow("first tick, top left") << 2000 << QList<double> { 0.0, 0.0 } << true << QPoint(15, 15) << 500;
    QTest::newRow("dark, bottom right") << 4000 << QList<double> { 0.99999, 0.99999 } << true << QPoint(11325, 8625)
                                        << 500;
    QTest::newRow("dark, left then top") << 1000 << QList<double> { drawFor(99, 755), drawFor(199, 575) } << true
                                         << QPoint(1500, 3000) << 500;
    // An interval of 500 means the star was showing, so it goes dark for 1000 × (Int(5 r) + 1) ms.
    // For r = 0.5 that is Int(2.5) + 1 = 3, giving 3000.
    QTest::newRow("showing, shortest dark") << 500 << QList<double> { 0.0 } << false << QPoint() << 1000;
    QTest::newRow("showing, middle dark") << 500 << QList<double> { 0.5 } << false << QPoint() << 3000;
    QTest::newRow("showing, longest dark") << 500 << QList<double> { 0.99999 } << false << QPoint() << 5000;
}

void AlienSkyTest::star()
{
    QFETCH(int, interval);
    QFETCH(QList<double>, draws);
    QFETCH(bool, shown);
    QFETCH(QPoint, place);
    QFETCH(int, next);
    ScriptedRandom random;
    random.push(draws);
    const StarTick tick = starTick(interval, random);
    QCOMPARE(tick.shown, shown);
    if (shown)
        QCOMPARE(tick.place, place);
    QCOMPARE(tick.nextInterval, next);
}

void AlienSkyTest::aStarShowsHalfASecondAtATime()
{
    ScriptedRandom random;
    for (int first : StarFirstIntervals) {
        int interval = first;
        bool shown = false;
        // The tick before the first has shown false, so every first interval must lead to a shown
        // star.
        for (int tick = 0; tick < 200; ++tick) {
            const StarTick t = starTick(interval, random);
            // It alternates, showing for 500 ms and dark for 1 to 5 seconds.
            QCOMPARE(t.shown, !shown);
            if (t.shown) {
                QCOMPARE(t.nextInterval, StarShown);
                QVERIFY(t.place.x() >= 15 && t.place.x() <= 11325 && t.place.y() >= 15 && t.place.y() <= 8625);
            } else {
                QVERIFY(t.nextInterval >= 1000 && t.nextInterval <= 5000 && t.nextInterval % 1000 == 0);
            }
            shown = t.shown;
            interval = t.nextInterval;
        }
    }
}

void AlienSkyTest::shootingStarStarts_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<bool>("bubble");
    QTest::addColumn<QPoint>("place");
    // The start column is 15 × Int(760 r + 1), from 15 at r = 0 to 11400 near r = 1, and it always
    // starts at height 900.
    QTest::newRow("the left edge") << 20000 << QList<double> { 0.0 } << false << QPoint(15, 900);
    QTest::newRow("the right edge") << 10000 << QList<double> { 0.99999 } << false << QPoint(11400, 900);
    // Columns strictly between 2400 and 4455 (draws 161 to 296) lie over the alien and are drawn
    // again. The edges themselves, in the next two rows, are accepted.
    QTest::newRow("over Zwengi, drawn again")
        << 20000 << QList<double> { drawFor(200, 760, 1), drawFor(296, 760, 1), drawFor(100, 760, 1) } << false
        << QPoint(1500, 900);
    QTest::newRow("at Zwengi's left edge")
        << 20000 << QList<double> { drawFor(160, 760, 1) } << false << QPoint(2400, 900);
    QTest::newRow("at Zwengi's right edge")
        << 20000 << QList<double> { drawFor(297, 760, 1) } << false << QPoint(4455, 900);
    // While the bubble shows, a start strictly between 5040 and 8580 is moved down to 1820.
    // Without the bubble, or at its edges, it stays at 900.
    QTest::newRow("across the bubble") << 10000 << QList<double> { drawFor(400, 760, 1) } << true << QPoint(6000, 1820);
    QTest::newRow("where the bubble would be, none showing")
        << 10000 << QList<double> { drawFor(400, 760, 1) } << false << QPoint(6000, 900);
    QTest::newRow("at the bubble's left edge")
        << 10000 << QList<double> { drawFor(336, 760, 1) } << true << QPoint(5040, 900);
    QTest::newRow("at the bubble's right edge")
        << 10000 << QList<double> { drawFor(572, 760, 1) } << true << QPoint(8580, 900);
}

void AlienSkyTest::shootingStarStarts()
{
    QFETCH(int, interval);
    QFETCH(QList<double>, draws);
    QFETCH(bool, bubble);
    QFETCH(QPoint, place);
    ScriptedRandom random;
    random.push(draws);
    // A place of (-1, -1) stands for no star in flight, so this call starts one.
    const ShootingStarTick tick = shootingStarTick(interval, QPoint(-1, -1), bubble, random);
    QVERIFY(tick.shown);
    QCOMPARE(tick.place, place);
    QCOMPARE(tick.nextInterval, ShootingStarStep);
}

void AlienSkyTest::shootingStarFalls_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("next");
    // Each step moves the star down 60. A new top of 8700 still shows, while 8760 ends the fall
    // and waits 10000 ms for the next star.
    QTest::newRow("from the top") << 900 << true << 20;
    QTest::newRow("onto the bottom") << 8640 << true << 20;
    QTest::newRow("below the bottom") << 8700 << false << 10000;
}

void AlienSkyTest::shootingStarFalls()
{
    QFETCH(int, top);
    QFETCH(bool, shown);
    QFETCH(int, next);
    ScriptedRandom random;
    const ShootingStarTick tick = shootingStarTick(ShootingStarStep, QPoint(6000, top), true, random);
    QCOMPARE(tick.place, QPoint(6000, top + 60));
    QCOMPARE(tick.shown, shown);
    QCOMPARE(tick.nextInterval, next);
}

void AlienSkyTest::arrival()
{
    QRectF frame = ArrivalStart;
    int steps = 0;
    while (!hasLanded(frame)) {
        frame = arrivalStep(frame);
        ++steps;
        QVERIFY(steps <= ArrivalSteps);
    }
    QCOMPARE(steps, ArrivalSteps);
    // The loop's bound catches a run that never lands, and the exact step count and final frame
    // are then checked.
    QCOMPARE(frame, QRectF(2520, 840, 2415, 5405));
}

void AlienSkyTest::departure()
{
    QRectF frame = DepartureStart;
    int steps = 0;
    while (!hasLeft(frame)) {
        frame = departureStep(frame);
        ++steps;
        QVERIFY(steps <= DepartureSteps);
    }
    QCOMPARE(steps, DepartureSteps);
    // The expected frame is written as 24 steps from a 2520-left, 2415 × 5415 frame, each moving
    // left by 240 and shrinking the width by 94.2 and the height by 210.8.
    QCOMPARE(frame, QRectF(2520 + 24 * 240, 120, 2415 - 24 * 94.2, 5415 - 24 * 210.8));
}

QTEST_GUILESS_MAIN(AlienSkyTest)
#include "alien_sky_test.moc"
