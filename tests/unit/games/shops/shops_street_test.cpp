/*
 * Drives the street walker, the street look and the car tick by tick, checking positions, pictures
 * and the events each tick returns. A Walker test starts a round, may set the street position, and
 * places the figure with placeAt. It then calls press to choose a movement, and upDownTick,
 * sideStep and sideStand to advance it. The PressResult tells whether he walks up or down, steps
 * sideways or only stands. Car tests start a car and tick it against a fixed walker left until it
 * reports Gone.
 */
#include "games/shops/shops_rules.h"
#include "games/shops/shops_street.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Shops;

// Registers PressResult with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Shops::PressResult)

class ShopsStreetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void intoAShop_data();
    void intoAShop();
    void upStopsAtTheFronts();
    void outOfTheShopAndIntoTheRoad();
    void stopOnThePavementEdge();
    void presses_data();
    void presses();
    void sideways_data();
    void sideways();
    void doorsFlapOnTheDoorLine();
    void streetLook();
    void carHitsAtEveryLeft_data();
    void carHitsAtEveryLeft();
};

// Each row places the walker on the pavement and names the doorway left he is moved to, the side
// whose door opens and the shop he ends in. Any left from 2040 to 2760 leads to the left doorway
// at 2400, and 7800 to 8280 to the right doorway at 7980. The rows fit shop = position + 1 on the
// left and position + 6 on the right, for example 3 + 6 = 9.
void ShopsStreetTest::intoAShop_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("doorwayLeft");
    QTest::addColumn<int>("shop");
    QTest::newRow("left door") << 2280 << 0 << int(Left) << 2400 << 1;
    QTest::newRow("left door, first twip") << 2040 << 2 << int(Left) << 2400 << 3;
    QTest::newRow("left door, last twip") << 2760 << 4 << int(Left) << 2400 << 5;
    QTest::newRow("right door") << 7800 << 3 << int(Right) << 7980 << 9;
    QTest::newRow("right door, last twip") << 8280 << 4 << int(Right) << 7980 << 10;
}

void ShopsStreetTest::intoAShop()
{
    QFETCH(int, left);
    QFETCH(int, position);
    QFETCH(int, side);
    QFETCH(int, doorwayLeft);
    QFETCH(int, shop);
    // startRound comes first and setStreetPosition before placeAt, the order every walker test
    // here keeps.
    Walker walker;
    walker.startRound();
    walker.setStreetPosition(position);
    walker.placeAt(left, PavementTop);
    QVERIFY(walker.inFrontOfDoor());
    QCOMPARE(walker.press(UpArrow), PressResult::UpDown);
    QVERIFY(walker.isWalking(UpArrow));

    // One step to the door line, one into the doorway, where the door opens.
    WalkEvents e = walker.upDownTick();
    QCOMPARE(walker.top(), DoorLineTop);
    QCOMPARE(walker.picture(), Figure::Up1);
    e = walker.upDownTick();
    QCOMPARE(walker.top(), DoorwayTop);
    // Entering the doorway snaps left to the doorway line, so every left within the door's span
    // ends at the same place.
    QCOMPARE(walker.left(), doorwayLeft);
    QCOMPARE(walker.picture(), Figure::Up2);
    QCOMPARE(e.doorOpens, side);
    QCOMPARE(walker.shopSide(), side);
    // Six more steps inside; on the ninth tick he stops and is greeted.
    for (int k = 3; k <= 8; ++k) {
        e = walker.upDownTick();
        QVERIFY(!e.stopped);
        QCOMPARE(e.doorOpens, 0);
        // Pictures alternate with the tick count, continuing from the two ticks above: odd ticks
        // show Up1 and even ticks Up2.
        QCOMPARE(walker.picture(), k % 2 == 1 ? Figure::Up1 : Figure::Up2);
    }
    // isInShop already holds after the eighth tick; only the ninth reports the stop and the entry.
    QVERIFY(walker.isInShop());
    e = walker.upDownTick();
    QVERIFY(e.stopped);
    QVERIFY(e.enterShop);
    QCOMPARE(walker.picture(), Figure::Back);
    QVERIFY(!walker.isWalking());
    QCOMPARE(walker.shopHere(), shop);
    // Up again inside the shop: nothing more.
    QCOMPARE(walker.press(UpArrow), PressResult::Stand);
}

// Away from both doors, up goes only as far as the door line. The second tick stops him there
// facing the back, with no entry, and a further up press only makes him stand.
void ShopsStreetTest::upStopsAtTheFronts()
{
    // These lefts lie outside both door spans used in intoAShop, 2040 to 2760 and 7800 to 8280.
    for (int left : { StartLeft, 1800, 3000, 7560, 8520 }) {
        Walker walker;
        walker.startRound();
        walker.placeAt(left, PavementTop);
        QCOMPARE(walker.press(UpArrow), PressResult::UpDown);
        QVERIFY(!walker.upDownTick().stopped);
        QCOMPARE(walker.top(), DoorLineTop);
        const WalkEvents e = walker.upDownTick();
        QVERIFY(e.stopped);
        QVERIFY(!e.enterShop);
        QCOMPARE(walker.top(), DoorLineTop);
        QCOMPARE(walker.picture(), Figure::Back);
        QCOMPARE(walker.press(UpArrow), PressResult::Stand);
    }
}

void ShopsStreetTest::outOfTheShopAndIntoTheRoad()
{
    // Walks down from inside the right shop into the road and records the tick on which each event
    // comes.
    Walker walker;
    walker.startRound();
    walker.placeAt(7980, InShopTop);
    walker.press(UpArrow); // stands: he is inside
    QCOMPARE(walker.press(DownArrow), PressResult::UpDown);
    int leftAt = 0, doorAt = 0, carAt = 0, pavementAt = 0;
    // The loop ends on the tick the car is sent, or after 20 ticks if it never is.
    for (int tick = 1; tick <= 20 && carAt == 0; ++tick) {
        const WalkEvents e = walker.upDownTick();
        // Down pictures alternate with the tick count, odd ticks Down1 and even ticks Down2. The
        // tick that sends the car shows the front instead.
        QCOMPARE(walker.picture(), e.sendCar ? Figure::Front : (tick % 2 == 1 ? Figure::Down1 : Figure::Down2));
        if (e.leaveShop)
            leftAt = tick;
        if (e.doorShuts != 0) {
            doorAt = tick;
            QCOMPARE(e.doorShuts, walker.shopSide());
        }
        // pavementAt is overwritten on each tick spent at PavementTop, so it ends up holding the
        // last one.
        if (walker.top() == PavementTop)
            pavementAt = tick;
        if (e.sendCar) {
            QVERIFY(e.stopped);
            carAt = tick;
        }
    }
    // He leaves the shop on tick 1, the door shuts on tick 7 and he is last on the pavement on
    // tick 8. The car comes on tick 14, six ticks later, which matches the six down ticks from the
    // pavement in stopOnThePavementEdge.
    QCOMPARE(leftAt, 1);
    QCOMPARE(doorAt, 7);
    QCOMPARE(pavementAt, 8);
    QCOMPARE(carAt, 14);
    QVERIFY(walker.isInRoad());
    QVERIFY(!walker.isWalking());
}

void ShopsStreetTest::stopOnThePavementEdge()
{
    Walker walker;
    walker.startRound();
    // With no placeAt, the round's own start place is used; the check on top below shows it is
    // PavementTop.
    walker.press(DownArrow);
    for (int k = 0; k < 4; ++k)
        QVERIFY(!walker.upDownTick().sendCar);
    // Stopping after four down ticks leaves him on the pavement edge, facing front and out of the
    // road.
    QCOMPARE(walker.press(StopArrow), PressResult::Stand);
    QCOMPARE(walker.picture(), Figure::Front);
    QVERIFY(!walker.isInRoad());
    QCOMPARE(walker.top(), PavementTop + 4 * UpDownStep);
    // Two steps more and he is in the road.
    walker.press(DownArrow);
    QVERIFY(!walker.upDownTick().sendCar);
    QVERIFY(walker.upDownTick().sendCar);
}

// Each row sets a place and one arrow, then gives the press result, the top afterwards and, for a
// stand, the picture shown. Up from the door line walks only at a door's left. Right from the
// doorway first moves him back to the door line. Left or right inside the shop or on the way in
// only turns him.
void ShopsStreetTest::presses_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<PressResult>("result");
    QTest::addColumn<int>("topAfter");
    QTest::addColumn<int>("picture"); // when he stands; -1 when he walks
    QTest::newRow("stop shows the standing picture")
        << StartLeft << PavementTop << int(StopArrow) << PressResult::Stand << PavementTop << int(Figure::Front);
    QTest::newRow("up on the pavement") << StartLeft << PavementTop << int(UpArrow) << PressResult::UpDown
                                        << PavementTop << -1;
    QTest::newRow("up at the fronts, away from a door")
        << StartLeft << DoorLineTop << int(UpArrow) << PressResult::Stand << DoorLineTop << int(Figure::Back);
    QTest::newRow("up at the fronts, at a door")
        << 2280 << DoorLineTop << int(UpArrow) << PressResult::UpDown << DoorLineTop << -1;
    QTest::newRow("up in the shop") << 2400 << InShopTop << int(UpArrow) << PressResult::Stand << InShopTop
                                    << int(Figure::Back);
    QTest::newRow("down in the shop") << 2400 << InShopTop << int(DownArrow) << PressResult::UpDown << InShopTop << -1;
    QTest::newRow("down in the road") << StartLeft << RoadTop << int(DownArrow) << PressResult::UpDown << RoadTop << -1;
    QTest::newRow("right in the shop") << 2400 << InShopTop << int(RightArrow) << PressResult::Stand << InShopTop
                                       << int(Figure::StandRight);
    QTest::newRow("left on the way in") << 2400 << 3000 << int(LeftArrow) << PressResult::Stand << 3000
                                        << int(Figure::StandLeft);
    QTest::newRow("right from the doorway steps back first")
        << 7980 << DoorwayTop << int(RightArrow) << PressResult::SideStep << DoorLineTop << -1;
    QTest::newRow("left on the pavement")
        << StartLeft << PavementTop << int(LeftArrow) << PressResult::SideStep << PavementTop << -1;
    QTest::newRow("right in the road") << StartLeft << RoadTop << int(RightArrow) << PressResult::SideStep << RoadTop
                                       << -1;
}

void ShopsStreetTest::presses()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, arrow);
    QFETCH(PressResult, result);
    QFETCH(int, topAfter);
    QFETCH(int, picture);
    Walker walker;
    walker.startRound();
    walker.placeAt(left, top);
    QCOMPARE(walker.press(arrow), result);
    QCOMPARE(walker.top(), topAfter);
    QCOMPARE(walker.left(), left);
    // Every result other than Stand leaves him walking.
    QCOMPARE(walker.isWalking(), result != PressResult::Stand);
    if (picture >= 0)
        QCOMPARE(walker.picture(), picture);
    // direction() reports the arrow pressed even when he only turned to stand; the stop arrow is
    // left out of this check.
    if (arrow != StopArrow)
        QCOMPARE(walker.direction(), arrow);
}

// Stepping right off the right edge brings him in at ComeInLeft with the position one higher,
// wrapping 4 to 0. Left off the left edge brings him in at ComeInRight one lower, wrapping 0 to 4.
// From StartLeft, 24 right steps reach 11160 and the 25th crosses. From ComeInLeft, 5 × 48 right
// steps cross five times and bring him back to position 1 at ComeInLeft.
void ShopsStreetTest::sideways_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("leftAfter");
    QTest::addColumn<int>("positionAfter");
    QTest::addColumn<int>("changes");
    QTest::newRow("right from 4 comes to 0") << StartLeft << 4 << int(RightArrow) << 25 << ComeInLeft << 0 << 1;
    QTest::newRow("one short of the edge") << StartLeft << 4 << int(RightArrow) << 24 << 11160 << 4 << 0;
    QTest::newRow("left from 0 comes to 4") << StartLeft << 0 << int(LeftArrow) << 24 << ComeInRight << 4 << 1;
    QTest::newRow("back and forth over the edge, left")
        << ComeInLeft << 2 << int(LeftArrow) << 1 << ComeInRight << 1 << 1;
    QTest::newRow("back and forth over the edge, right")
        << ComeInRight << 2 << int(RightArrow) << 1 << ComeInLeft << 3 << 1;
    QTest::newRow("right all round the ring") << ComeInLeft << 1 << int(RightArrow) << 5 * 48 << ComeInLeft << 1 << 5;
}

void ShopsStreetTest::sideways()
{
    QFETCH(int, left);
    QFETCH(int, position);
    QFETCH(int, arrow);
    QFETCH(int, steps);
    QFETCH(int, leftAfter);
    QFETCH(int, positionAfter);
    QFETCH(int, changes);
    Walker walker;
    walker.startRound();
    walker.setStreetPosition(position);
    walker.placeAt(left, PavementTop);
    QCOMPARE(walker.press(arrow), PressResult::SideStep);
    int changed = 0;
    // Each side step is followed by sideStand, which must show the standing picture and, on the
    // pavement, shut no door.
    for (int k = 0; k < steps; ++k) {
        if (walker.sideStep().streetChanged)
            ++changed;
        QCOMPARE(walker.picture(), arrow == LeftArrow ? Figure::WalkLeft : Figure::WalkRight);
        QCOMPARE(walker.sideStand().doorShuts, 0);
        QCOMPARE(walker.picture(), arrow == LeftArrow ? Figure::StandLeft : Figure::StandRight);
    }
    QCOMPARE(walker.left(), leftAfter);
    QCOMPARE(walker.streetPosition(), positionAfter);
    QCOMPARE(changed, changes);
    QCOMPARE(walker.top(), PavementTop);
    // He is still walking after all the steps, because sideStand does not end the walk.
    QVERIFY(walker.isWalking(arrow));
}

void ShopsStreetTest::doorsFlapOnTheDoorLine()
{
    // Out of the right shop's doorway and along the fronts: the last door
    // approached swings at each standing phase.
    Walker walker;
    walker.startRound();
    walker.setStreetPosition(1);
    // Up from 7800 at position 1 puts him in the right doorway after two ticks, as in the
    // intoAShop rows.
    walker.placeAt(7800, PavementTop);
    walker.press(UpArrow);
    walker.upDownTick();
    walker.upDownTick();
    QCOMPARE(walker.top(), DoorwayTop);
    // A left press in the doorway first steps him back to the door line, before any side step.
    QCOMPARE(walker.press(LeftArrow), PressResult::SideStep);
    QCOMPARE(walker.top(), DoorLineTop);
    walker.sideStep();
    QCOMPARE(walker.left(), 7980 - SideStep);
    // The first stand after the step swings the right door. The shop here is 7, which fits
    // position 1 + 6 for the right side.
    QCOMPARE(walker.sideStand().doorShuts, int(Right));
    QCOMPARE(walker.shopHere(), 7);
}

void ShopsStreetTest::streetLook()
{
    // A fresh look shows the right roof and the house but no left roof. Each change moves cycle
    // through 1, 2, 0 and toggles the right roof and the house together. The left roof follows its
    // own six-change pattern.
    StreetLook look;
    QVERIFY(!look.leftRoof());
    QVERIFY(look.rightRoof());
    QVERIFY(look.house());
    const QList<int> cycles { 1, 2, 0, 1, 2, 0 };
    const QList<bool> leftRoofs { false, true, true, true, false, false };
    for (int k = 0; k < 6; ++k) {
        look.change();
        QCOMPARE(look.cycle(), cycles[k]);
        QCOMPARE(look.leftRoof(), leftRoofs[k]);
        QCOMPARE(look.rightRoof(), k % 2 == 1);
        QCOMPARE(look.house(), k % 2 == 1);
    }
}

void ShopsStreetTest::carHitsAtEveryLeft_data()
{
    // The rows put the walker at both edges, the start and both doorway lines, so the single hit
    // is checked across the whole street.
    QTest::addColumn<int>("walkerLeft");
    QTest::newRow("at the left edge") << ComeInLeft;
    QTest::newRow("at the right edge") << ComeInRight;
    QTest::newRow("the start") << StartLeft;
    QTest::newRow("left doorway line") << LeftDoorwayLeft;
    QTest::newRow("right doorway line") << RightDoorwayLeft;
    // StartLeft + 24 * SideStep is 11160, the last left before crossing in the sideways rows.
    QTest::newRow("far left step") << StartLeft - 22 * SideStep;
    QTest::newRow("far right step") << StartLeft + 24 * SideStep;
}

void ShopsStreetTest::carHitsAtEveryLeft()
{
    QFETCH(int, walkerLeft);
    Car car;
    car.start();
    int hits = 0, sounds = 0, ticks = 0;
    CarTick t = CarTick::Moved;
    // The 1000-tick cap keeps a car that never reports Gone from looping forever; the comparison
    // after the loop then fails.
    while (t != CarTick::Gone && ticks < 1000) {
        t = car.tick(walkerLeft);
        ++ticks;
        if (t == CarTick::HitWalker) {
            ++hits;
            // The car moves left by up to CarStep a tick. The hit comes on the tick its left first
            // reaches the walker's left or passes it by less than one step, and before any
            // repeated sound.
            QVERIFY(car.left() > walkerLeft - CarStep && car.left() <= walkerLeft);
            QCOMPARE(sounds, 0);
        }
        if (t == CarTick::SoundAgain) {
            ++sounds;
            // A repeated sound is only allowed after the hit.
            QCOMPARE(hits, 1);
        }
    }
    QCOMPARE(t, CarTick::Gone);
    // The car is gone on the first tick its left reaches CarGoneAt, so it ends within one CarStep
    // past that mark.
    QVERIFY(car.left() <= CarGoneAt);
    QVERIFY(car.left() > CarGoneAt - CarStep);
    QCOMPARE(hits, 1);
    // Far enough to the right, the car is heard once more as it goes.
    QCOMPARE(sounds, walkerLeft - 3150 > CarGoneAt ? 1 : 0);
}

QTEST_GUILESS_MAIN(ShopsStreetTest)
#include "shops_street_test.moc"
