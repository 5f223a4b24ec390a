/*
 * Exercises the town game's rules as free functions and small classes: how directions turn, how
 * the junctions link into streets, the stored start junction for each destination and move count,
 * move checks, drawing destinations, arrival pictures, the German and English speech texts,
 * best-time results and the round clock. Most slots are data driven, so a `_data` slot adds rows
 * and its partner reads each row back with QFETCH. ScriptedRandom supplies chosen draws so that
 * the order of destinations can be traced. The shortest-route check repeats a breadth-first search
 * here and compares it with the stored table rather than trusting that table.
 */
#include "games/town/town_rules.h"
#include "shell/platform/random.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <deque>

using namespace Town;
using namespace Qt::StringLiterals;

// These declarations let the four types serve as QTest column types and be read back with QFETCH.
Q_DECLARE_METATYPE(Town::Direction)
Q_DECLARE_METATYPE(Town::Turn)
Q_DECLARE_METATYPE(Town::MoveCheck)
Q_DECLARE_METATYPE(Speech)

class TownRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each slot with a `_data` partner runs once per row its partner adds, and the row name
    // appears in any failure.
    void turns_data();
    void turns();
    void streetsMeet();
    void shortestRoutes_data();
    void shortestRoutes();
    void moves_data();
    void moves();
    void destinationsComeOnceEach_data();
    void destinationsComeOnceEach();
    void usedDestinationIsDrawnAgain();
    void arrivalFigures_data();
    void arrivalFigures();
    void texts_data();
    void texts();
    void bestTime_data();
    void bestTime();
    void hardResults();
    void clock_data();
    void clock();
    void clockStandsStillAfterAnHour();
};

void TownRulesTest::turns_data()
{
    QTest::addColumn<Direction>("from");
    QTest::addColumn<Direction>("left");
    QTest::addColumn<Direction>("right");
    QTest::addColumn<Direction>("round");
    // Left turns go anticlockwise, so North turns left to West, right to East and round to South.
    QTest::newRow("north") << North << West << East << South;
    QTest::newRow("east") << East << North << South << West;
    QTest::newRow("south") << South << East << West << North;
    QTest::newRow("west") << West << South << North << East;
}

void TownRulesTest::turns()
{
    QFETCH(Direction, from);
    QFETCH(Direction, left);
    QFETCH(Direction, right);
    QFETCH(Direction, round);
    QCOMPARE(turned(from, Turn::Left), left);
    QCOMPARE(turned(from, Turn::Right), right);
    // A straight move keeps the facing as it was.
    QCOMPARE(turned(from, Turn::Straight), from);
    QCOMPARE(turnedRound(from), round);
}

void TownRulesTest::streetsMeet()
{
    // A street is walkable from both ends; a no-entry street leads out of town.
    for (int n = 1; n <= JunctionCount; ++n) {
        for (Direction d : { North, East, South, West }) {
            // The failure message names the junction and the direction's integer value.
            const QByteArray where = QByteArray::number(n) + " towards " + QByteArray::number(d);
            // A side of a junction is either a street or a no-entry street, never both.
            QVERIFY2(!(place(n).exits.has(d) && place(n).noEntry.has(d)), where);
            if (place(n).exits.has(d)) {
                // neighbour returns 0 where no junction lies that way, so every exit must reach a
                // real junction that has the opposite exit back.
                const int next = neighbour(n, d);
                QVERIFY2(next != 0, where);
                QVERIFY2(place(next).exits.has(turnedRound(d)), where);
            }
            if (place(n).noEntry.has(d))
                QVERIFY2(neighbour(n, d) == 0, where);
        }
    }
    // The streets that a full grid would have and this town lacks.
    QVERIFY(!place(7).exits.has(South) && !place(12).exits.has(North));
    // Junctions 8 and 9 are not joined east to west, although they sit side by side.
    QVERIFY(!place(8).exits.has(East) && !place(9).exits.has(West));
    // Junction 15 has nothing to the south, not even a no-entry street, so a move that way is
    // NotPossible, not NotAllowed.
    QVERIFY(!place(15).exits.has(South) && !place(15).noEntry.has(South));
    QVERIFY(place(14).noEntry.has(South));
}

void TownRulesTest::shortestRoutes_data()
{
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("moves");
    // There is one row for each destination and each move count from MinMoves to MaxMoves, named
    // by the place's label.
    for (int d = 1; d <= JunctionCount; ++d)
        for (int moves = MinMoves; moves <= MaxMoves; ++moves)
            QTest::addRow("%s, %d moves", qPrintable(place(d).label), moves) << d << moves;
}

void TownRulesTest::shortestRoutes()
{
    // Breadth first over (junction, facing), with left, right and straight
    // moves only: the start stored for TownMoves lies exactly that far away.
    QFETCH(int, destination);
    QFETCH(int, moves);
    const int start = startJunction(destination, moves);
    // For the largest move count, destinations 8 and 13 have no stored start, and startJunction
    // reports this as 0.
    if (moves == MaxMoves && (destination == 8 || destination == 13)) {
        QCOMPARE(start, 0);
        return;
    }
    QVERIFY(start >= 1 && start <= JunctionCount);
    // A start on the destination itself would never be found, because the search only checks
    // junctions it has just moved to.
    QVERIFY(start != destination);
    struct State {
        int junction;
        Direction facing;
        int depth;
    };
    // The search begins at the stored start with the destination's startFacing at depth 0.
    std::deque<State> queue { { start, place(destination).startFacing, 0 } };
    // Each state is keyed as junction * 10 + facing, so facing 2 at junction 13 becomes key 132;
    // the key stays unique while a direction's value is below 10.
    QSet<int> seen { start * 10 + int(place(destination).startFacing) };
    int found = -1;
    // If the queue empties before the destination is reached, found stays -1 and the final compare
    // fails.
    while (!queue.empty() && found < 0) {
        const State state = queue.front();
        queue.pop_front();
        // There is no move that turns round on the spot, so only the three turns that isPossible
        // accepts are tried.
        for (Turn turn : { Turn::Left, Turn::Right, Turn::Straight }) {
            if (!isPossible(state.junction, state.facing, turn))
                continue;
            const Direction way = turned(state.facing, turn);
            const int next = neighbour(state.junction, way);
            // The goal is checked when a move is made, not when a state is taken from the queue.
            // Depths in the queue never fall, so the first hit is the fewest moves: a destination
            // one right turn from the start gives found = 1.
            if (next == destination) {
                found = state.depth + 1;
                break;
            }
            // The same junction reached with another facing is kept as a new state, because the
            // turns open to it differ.
            if (!seen.contains(next * 10 + int(way))) {
                seen.insert(next * 10 + int(way));
                queue.push_back({ next, way, state.depth + 1 });
            }
        }
    }
    QCOMPARE(found, moves);
}

void TownRulesTest::moves_data()
{
    QTest::addColumn<int>("junction");
    QTest::addColumn<Direction>("facing");
    QTest::addColumn<Turn>("turn");
    QTest::addColumn<MoveCheck>("expected");
    // NotPossible means no street lies that way, and NotAllowed means a street exists but may not
    // be entered.
    QTest::newRow("1 facing west, right into the no-entry street") << 1 << West << Turn::Right << MoveCheck::NotAllowed;
    QTest::newRow("1 facing north, left where there is no street")
        << 1 << North << Turn::Left << MoveCheck::NotPossible;
    QTest::newRow("1 facing north, right") << 1 << North << Turn::Right << MoveCheck::Possible;
    QTest::newRow("10 facing north, right onto the bridge") << 10 << North << Turn::Right << MoveCheck::NotAllowed;
    // Turning right while facing east leads south, and junction 14's south side is a no-entry
    // street.
    QTest::newRow("14 facing east, right to the south") << 14 << East << Turn::Right << MoveCheck::NotAllowed;
    QTest::newRow("15 facing east, right: no street south") << 15 << East << Turn::Right << MoveCheck::NotPossible;
    // Turning left while facing west leads south, and 7 has no south street.
    QTest::newRow("7 facing west, left: the missing street") << 7 << West << Turn::Left << MoveCheck::NotPossible;
    QTest::newRow("8 facing north, right: the missing street") << 8 << North << Turn::Right << MoveCheck::NotPossible;
    QTest::newRow("13 every way, straight on") << 13 << South << Turn::Straight << MoveCheck::Possible;
    QTest::newRow("6 facing north, straight") << 6 << North << Turn::Straight << MoveCheck::Possible;
}

void TownRulesTest::moves()
{
    QFETCH(int, junction);
    QFETCH(Direction, facing);
    QFETCH(Turn, turn);
    QFETCH(MoveCheck, expected);
    QCOMPARE(checkMove(junction, facing, turn), expected);
}

void TownRulesTest::destinationsComeOnceEach_data()
{
    QTest::addColumn<int>("townMoves");
    QTest::addColumn<int>("perCycle");
    // perCycle is how many distinct destinations one cycle yields for that move count.
    QTest::newRow("2 moves: all eighteen") << 2 << 18;
    QTest::newRow("4 moves: all eighteen") << 4 << 18;
    // Two of the eighteen destinations have no start at 5 moves, so a cycle holds 16.
    QTest::newRow("5 moves: no hotel, no market place") << 5 << 16;
}

void TownRulesTest::destinationsComeOnceEach()
{
    QFETCH(int, townMoves);
    QFETCH(int, perCycle);
    ScriptedRandom random;
    Destinations destinations;
    destinations.clear();
    // The destinations are not cleared between cycles, so draw must begin a fresh cycle by itself
    // once every destination available for that move count is used.
    for (int cycle = 0; cycle < 3; ++cycle) {
        QSet<int> drawn;
        for (int i = 0; i < perCycle; ++i) {
            const int d = destinations.draw(random, townMoves);
            QVERIFY(d >= 1 && d <= JunctionCount);
            QVERIFY2(!drawn.contains(d), "a destination came twice in one cycle");
            // draw only returns destinations that have a start for this move count.
            QVERIFY(startJunction(d, townMoves) != 0);
            drawn.insert(d);
        }
        QCOMPARE(drawn.size(), perCycle);
    }
}

void TownRulesTest::usedDestinationIsDrawnAgain()
{
    // r = 0.06 gives 2 (Bahnhof); once it is used the next draw is taken.
    ScriptedRandom random;
    Destinations destinations;
    destinations.clear();
    // The second 0.06 would give the used 2 again, so it is passed over and 0.99 gives 18.
    random.push({ 0.06, 0.06, 0.99 });
    QCOMPARE(destinations.draw(random, 3), 2);
    QVERIFY(destinations.isUsed(2));
    QCOMPARE(destinations.draw(random, 3), 18);
}

void TownRulesTest::arrivalFigures_data()
{
    QTest::addColumn<int>("destination");
    QTest::addColumn<Direction>("facing");
    QTest::addColumn<int>("picture");
    // The figure depends on both the destination and the facing on arrival; Kirche, Polizeiwache
    // and Stadion each appear with two facings and give different pictures.
    QTest::newRow("Bahnhof from the south") << 2 << North << int(Picture::Back);
    QTest::newRow("Marktplatz") << 13 << East << int(Picture::Front);
    QTest::newRow("Hafen") << 5 << North << int(Picture::StandEast);
    QTest::newRow("Campingplatz") << 1 << North << int(Picture::StandWest);
    QTest::newRow("Kirche facing west: back view") << 11 << West << int(Picture::Back);
    QTest::newRow("Kirche facing south") << 11 << South << int(Picture::StandEast);
    QTest::newRow("Parkplatz facing east") << 7 << East << int(Picture::Back);
    QTest::newRow("Verkehrsamt facing east") << 17 << East << int(Picture::Back);
    QTest::newRow("Polizeiwache facing east") << 18 << East << int(Picture::Back);
    QTest::newRow("Polizeiwache facing south") << 18 << South << int(Picture::StandWest);
    QTest::newRow("Tankstelle facing west") << 3 << West << int(Picture::Front);
    QTest::newRow("Schule facing south") << 15 << South << int(Picture::Front);
    QTest::newRow("Stadion facing east") << 14 << East << int(Picture::StandEast);
    QTest::newRow("Stadion facing west") << 14 << West << int(Picture::Front);
}

void TownRulesTest::arrivalFigures()
{
    QFETCH(int, destination);
    QFETCH(Direction, facing);
    QFETCH(int, picture);
    // arrivalFigure is compared as an int, so the Picture values are cast to int in the rows.
    QCOMPARE(arrivalFigure(destination, facing), picture);
}

void TownRulesTest::texts_data()
{
    QTest::addColumn<Speech>("speech");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // The English tips keep their leading and trailing spaces, and the compares check them
    // exactly.
    QTest::newRow("question") << questionSpeech(2) << u"Wie komme ich zum Bahnhof, bitte?"_s
                              << u" Could you tell me way to the .... please? "_s;
    // Destination 10 takes "zur" where destination 2 takes "zum".
    QTest::newRow("question, feminine") << questionSpeech(10) << u"Wie komme ich zur Brücke, bitte?"_s
                                        << u" Could you tell me way to the .... please? "_s;
    QTest::newRow("arrival") << arrivalSpeech(4) << u" Ach, da ist die Post. Danke schön!"_s
                             << u" Ah, there's the post office. Thank you."_s;
    QTest::newRow("walk") << walkSpeech(13) << u"Das ist der Marktplatz."_s << u" There's the market place. "_s;
    QTest::newRow("fewest moves") << easyVerdict(true) << u"Prima! Das war der schnellste Weg."_s
                                  << u" Well done! That was the quickest way. "_s;
    QTest::newRow("more moves") << easyVerdict(false) << u"Gut, aber das war nicht der schnellste Weg!"_s
                                << u" Good, but that wasn't the quickest way. "_s;
    QTest::newRow("not possible") << notPossible() << u"Das ist aber nicht möglich!"_s << u" That's not possible. "_s;
    QTest::newRow("not allowed") << notAllowed() << u"Das ist aber nicht gestattet!"_s << u" That's not allowed. "_s;
}

void TownRulesTest::texts()
{
    QFETCH(Speech, speech);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
}

void TownRulesTest::bestTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // One minute or one second uses the singular, and 0 or 2 uses the plural: 80 s reads as 1
    // Minute, 20 Sekunden.
    QTest::newRow("1:20") << 80 << u"Beste Zeit:\n1 Minute, 20 Sekunden"_s << u" Best time: \n1 minute, 20 seconds"_s;
    QTest::newRow("0:01") << 1 << u"Beste Zeit:\n0 Minuten, 1 Sekunde"_s << u" Best time: \n0 minutes, 1 second"_s;
    QTest::newRow("2:00") << 120 << u"Beste Zeit:\n2 Minuten, 0 Sekunden"_s << u" Best time: \n2 minutes, 0 seconds"_s;
    QTest::newRow("1:01") << 61 << u"Beste Zeit:\n1 Minute, 1 Sekunde"_s << u" Best time: \n1 minute, 1 second"_s;
}

void TownRulesTest::bestTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, german);
    QFETCH(QString, english);
    const Speech speech = bestTimeSpeech(seconds);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
}

void TownRulesTest::hardResults()
{
    // With NoBestTime on record, any time becomes the new best, and the result asks for the
    // player's name.
    const HardResult first = hardResult(75, NoBestTime, QString());
    QVERIFY(first.newBest);
    QCOMPARE(first.bestTime, 75);
    QCOMPARE(first.finalSpeech, u"Prima!  Das ist die beste Zeit!"_s);
    QCOMPARE(first.result.german, u"Wie heißt du?"_s);
    QCOMPARE(first.result.english, u" What's your name? "_s);
    QCOMPARE(finalSpeechTip(true, u"Anna"_s), u" Well done! That was the fastest time! "_s);

    // As fast as the best is not faster.
    const HardResult same = hardResult(75, 75, u"Anna"_s);
    QVERIFY(!same.newBest);
    QCOMPARE(same.bestTime, 75);
    QCOMPARE(same.finalSpeech, u"Anna hat die beste Zeit.  "_s);
    // When the time is not a new best, the result shows the kept best time: 75 s becomes 1 Minute,
    // 15 Sekunden.
    QCOMPARE(same.result.german, u"Beste Zeit:\n1 Minute, 15 Sekunden"_s);
    QCOMPARE(finalSpeechTip(false, u"Anna"_s), u" Anna did it faster. "_s);
}

void TownRulesTest::clock_data()
{
    // Only the minute and second of each time reach the clock, as seconds within the hour.
    QTest::addColumn<QTime>("started");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("within the hour") << QTime(10, 2, 0) << QTime(10, 6, 7) << 247 << u"04:07"_s;
    // The hour is crossed: 10:59:50 is second 3590 and 11:00:05 is second 5, so elapsed is 5 +
    // 3600 - 3590 = 15.
    QTest::newRow("across the hour") << QTime(10, 59, 50) << QTime(11, 0, 5) << 15 << u"00:15"_s;
    QTest::newRow("nearly an hour") << QTime(10, 30, 0) << QTime(11, 29, 59) << 3599 << u"59:59"_s;
}

void TownRulesTest::clock()
{
    QFETCH(QTime, started);
    QFETCH(QTime, now);
    QFETCH(int, elapsed);
    QFETCH(QString, shown);
    QCOMPARE(clockElapsed(secondOfHour(started.minute(), started.second()), secondOfHour(now.minute(), now.second())),
        elapsed);
    RoundClock roundClock;
    roundClock.start(started.minute(), started.second());
    // A newly started clock shows 00:00.
    QCOMPARE(roundClock.text(), u"00:00"_s);
    // A tick at these times is expected to report true.
    QVERIFY(roundClock.tick(now.minute(), now.second()));
    QCOMPARE(roundClock.elapsed(), elapsed);
    QCOMPARE(roundClock.text(), shown);
}

void TownRulesTest::clockStandsStillAfterAnHour()
{
    RoundClock roundClock;
    roundClock.start(30, 0);
    QTime now(10, 30, 0);
    // After 3605 one-second ticks, the minute and second would read as 5 s past the start. The
    // clock must stay at 3599 instead of wrapping back.
    for (int second = 1; second <= 3605; ++second) {
        now = now.addSecs(1);
        roundClock.tick(now.minute(), now.second());
    }
    QCOMPARE(roundClock.text(), u"59:59"_s);
    QCOMPARE(roundClock.elapsed(), 3599);
}

QTEST_GUILESS_MAIN(TownRulesTest)
#include "town_rules_test.moc"
