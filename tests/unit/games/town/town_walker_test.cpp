/*
 * Drives the town walker through whole street walks the way its timers would. Each walk calls
 * beginWalk and then repeats northSouthTick, or pairs of eastWestStep and eastWestStand, until the
 * walker reports arrival. The tests then check the anchor point, the junction it reads back, and
 * the picture shown. junctionPlace and junctionAt must undo each other for every junction. A
 * seeded random walk of 400 streets checks that long runs stay on the junction grid.
 */
#include "games/town/town_walker.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Town;

Q_DECLARE_METATYPE(Town::Direction)

namespace {
// Walks one street as the timers drive it; returns the ticks it took.
int walk(Walker& walker, Direction way)
{
    walker.beginWalk(way);
    int ticks = 0;
    // A north-south walk ends when northSouthTick returns true, and that last tick is counted too.
    if (walker.walksNorthSouth()) {
        do
            ++ticks;
        while (!walker.northSouthTick());
    } else {
        // An east-west walk alternates a step and a stand, and ends when eastWestStand returns
        // true.
        do {
            walker.eastWestStep();
            ++ticks;
        } while (!walker.eastWestStand());
    }
    return ticks;
}
} // namespace

class TownWalkerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void junctionPlaces_data();
    void junctionPlaces();
    void northThenSouthReturnsExactly();
    void eastWalkEndsOnTheNextColumn();
    void walkingPictures();
    void turningRound();
    void manyWalksReadBack();
};

void TownWalkerTest::junctionPlaces_data()
{
    QTest::addColumn<int>("junction");
    QTest::addColumn<QPointF>("place");
    QTest::newRow("1") << 1 << QPointF(945, 660);
    // Junctions 1 and 5 share a row at y 660, and 13 and 18 share a column at x 5505.
    QTest::newRow("5") << 5 << QPointF(10065, 660);
    QTest::newRow("13") << 13 << QPointF(5505, 3990);
    QTest::newRow("18") << 18 << QPointF(5505, 5655);
}

void TownWalkerTest::junctionPlaces()
{
    QFETCH(int, junction);
    QFETCH(QPointF, place);
    QCOMPARE(junctionPlace(junction), place);
    // Every junction's place must read back as that junction.
    for (int n = 1; n <= JunctionCount; ++n)
        QCOMPARE(junctionAt(junctionPlace(n)), n);
}

void TownWalkerTest::northThenSouthReturnsExactly()
{
    Walker walker;
    walker.place(13, North);
    const QPointF start = walker.anchor();
    QCOMPARE(walk(walker, North), 15); // 14 steps and a last tick: 5.25 s at 350 ms
    // One street north from 13 moves the anchor up by exactly 1666 and arrives at 8.
    QCOMPARE(walker.anchor(), start - QPointF(0, 1666));
    QCOMPARE(walker.junction(), 8);
    QCOMPARE(walker.picture(), int(Picture::Back));
    // Walking south again must give back the exact start, with no drift on this street.
    walk(walker, South);
    QCOMPARE(walker.anchor(), start);
    QCOMPARE(walker.junction(), 13);
    QCOMPARE(walker.picture(), int(Picture::Front));
}

void TownWalkerTest::eastWalkEndsOnTheNextColumn()
{
    Walker walker;
    walker.place(11, East);
    QCOMPARE(walk(walker, East), 16);
    QCOMPARE(walker.anchor(), junctionPlace(12));
    QCOMPARE(walker.picture(), int(Picture::StandEast));
    QCOMPARE(walk(walker, West), 16);
    QCOMPARE(walker.anchor(), junctionPlace(11));
    QCOMPARE(walker.picture(), int(Picture::StandWest));
}

void TownWalkerTest::walkingPictures()
{
    Walker walker;
    walker.place(13, South);
    walker.beginWalk(North);
    // The first two ticks of a north walk show the two step pictures in turn.
    walker.northSouthTick();
    QCOMPARE(walker.picture(), int(Picture::NorthStep1));
    walker.northSouthTick();
    QCOMPARE(walker.picture(), int(Picture::NorthStep2));
    walker.place(13, North);
    walker.beginWalk(South);
    walker.northSouthTick();
    QCOMPARE(walker.picture(), int(Picture::SouthStep1));
    walker.place(13, North);
    walker.beginWalk(West);
    walker.eastWestStep();
    QCOMPARE(walker.picture(), int(Picture::WalkWest));
    // One east-west step moves the anchor 142.5 along x.
    QCOMPARE(walker.anchor().x(), junctionPlace(13).x() - 142.5);
    walker.eastWestStand();
    QCOMPARE(walker.picture(), int(Picture::StandWest));
}

void TownWalkerTest::turningRound()
{
    Walker walker;
    walker.place(13, East);
    walker.turnRound();
    QCOMPARE(walker.facing(), West);
    QCOMPARE(walker.picture(), int(Picture::StandWest));
    walker.place(13, North);
    walker.turnRound();
    // Facing north and turning round shows the Front picture.
    QCOMPARE(walker.picture(), int(Picture::Front));
}

void TownWalkerTest::manyWalksReadBack()
{
    // Walks along the town's streets at random: the place always reads back
    // as the junction the rules say he walked to.
    QRandomGenerator chance(42);
    Walker walker;
    int junction = 13;
    walker.place(junction, North);
    for (int i = 0; i < 400; ++i) {
        QList<Direction> ways;
        for (Direction d : { North, East, South, West })
            if (place(junction).exits.has(d))
                ways.append(d);
        // The street is picked uniformly among the junction's exits, so every walk follows a real
        // street.
        const Direction way = ways[int(chance.bounded(int(ways.size())))];
        walk(walker, way);
        junction = neighbour(junction, way);
        QCOMPARE(walker.junction(), junction);
        // Rows drift by a twip a walk, never more than the rows walked.
        QVERIFY(qAbs(walker.anchor().y() - junctionPlace(junction).y()) <= RowCount);
        // Columns must land exactly, even though rows may drift.
        QCOMPARE(walker.anchor().x(), junctionPlace(junction).x());
    }
}

QTEST_GUILESS_MAIN(TownWalkerTest)
#include "town_walker_test.moc"
