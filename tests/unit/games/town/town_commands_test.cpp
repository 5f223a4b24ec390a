/*
 * Exercises the town game's typed-command handling through data-driven QTest slots: normalise
 * lowers and strips a typed line, recogniseStep picks one step from it, analyse turns it into a
 * first Action plus a queue of further steps in a Route, countJunction decides whether a junction
 * reached counts toward a queued turn, and beforeKey edits the line as a key arrives. The follow
 * helper chains analyse, turned, neighbour, countJunction and executeCommand so that route rows
 * can compare the whole list of junctions walked. Rows run at level 1, the tolerant reading, or
 * level 2, the exact one.
 */
#include "games/town/town_commands.h"

#include <QTest>

using namespace Town;
using namespace Qt::StringLiterals;

// These declarations let Direction and Turn values sit in QTest data columns and be read back with
// QFETCH; the Step and Action kind columns are stored as int instead.
Q_DECLARE_METATYPE(Town::Direction)
Q_DECLARE_METATYPE(Town::Turn)

namespace {
// What became of a typed command once every step it set off was walked.
struct Walked {
    // Every junction entered, in order; the starting junction is not included, so a route over
    // three streets yields three entries.
    QList<int> junctions;
    // The action on which following stopped: a refused step, or the last walk once the queue ran
    // dry or the cap was reached.
    Action last;
    // Copied from the analysis; it records whether the command turned the walker round before the
    // first step.
    bool turnedRound = false;
};

// Follows a command as the window does: each step walks one street, and at
// each junction reached the queue carries on.
Walked follow(const QString& typed, int level, Position at)
{
    // A fresh Route with an empty queue; analyse fills it and the later calls read and change it,
    // so the same object is passed through the whole walk.
    Route route;
    Walked walked;
    // analyse takes the position by reference and may turn it round (the analyse slot checks
    // at.facing afterwards), so the loop below starts from the updated facing.
    const Analysis analysis = analyse(typed, level, at, route);
    walked.turnedRound = analysis.turnedRound;
    Action action = analysis.action;
    // The cap of 20 junctions ends the loop even if the queue never empties, so a route that never
    // finishes fails the comparison instead of hanging the test.
    while (action.kind == Action::Walk && walked.junctions.size() < 20) {
        // A step first turns on the spot, then walks one street in the new facing to the
        // neighbouring junction.
        at.facing = turned(at.facing, action.turn);
        at.junction = neighbour(at.junction, at.facing);
        walked.junctions.append(at.junction);
        // With nothing left in the queue, the walk just taken is the route's end and is returned
        // as it is.
        if (route.QueueDepth < 1)
            break;
        // countJunction may raise the queue depth when this junction does not count, then
        // executeCommand yields the next action. Example: "erste Straße links" from 11 facing East
        // leaves depth 1 and walks straight to 12; 12 has no left street, so the depth goes from 1
        // to 2 and the walk goes on to 13, which has one, and the left turn there leads into 8,
        // giving {12, 13, 8}.
        countJunction(at, route);
        action = executeCommand(level, at, route);
    }
    walked.last = action;
    return walked;
}
} // namespace

// Each test slot is paired with a _data slot; QTest runs the slot once per row and the slot
// fetches the columns by name with QFETCH.
class TownCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalised_data();
    void normalised();
    void steps_data();
    void steps();
    void analyse_data();
    void analyse();
    void routes_data();
    void routes();
    void junctionCount_data();
    void junctionCount();
    void keys_data();
    void keys();
};

// Rows show capitals A to Z lowered but Ü kept as typed, punctuation and digits kept, and every
// blank dropped, inner ones included.
void TownCommandsTest::normalised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a route command") << u"Nehmen Sie die erste Straße links."_s << u"nehmensiedieerstestraßelinks."_s;
    // The kept capital Ü is why ZURÜCK is not understood in the analyse rows below.
    QTest::newRow("capital umlaut stays") << u"ZURÜCK"_s << u"zurÜck"_s;
    QTest::newRow("digits and blanks") << u" Gehe 2 x "_s << u"gehe2x"_s;
}

void TownCommandsTest::normalised()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(normalise(typed), expected);
}

// A lone direction word passes at level 1 and fails at level 2, and the two levels settle on
// different steps when a line holds several direction words.
void TownCommandsTest::steps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");
    const int left = int(Step::Left), right = int(Step::Right), straight = int(Step::Straight),
              none = int(Step::NotUnderstood);
    QTest::newRow("links alone, tolerant") << u"links"_s << 1 << left;
    QTest::newRow("links alone, exact") << u"links"_s << 2 << none;
    QTest::newRow("full left, exact") << u"Gehen Sie nach links"_s << 2 << left;
    QTest::newRow("gehe, rechts, geradeaus: tolerant goes straight") << u"gehe rechts geradeaus"_s << 1 << straight;
    QTest::newRow("gehe, rechts, geradeaus: exact turns right") << u"gehe rechts geradeaus"_s << 2 << right;
    // Only the spelling geradeaus is recognised; gradeaus gives NotUnderstood.
    QTest::newRow("gradeaus is no word") << u"Gehen Sie gradeaus"_s << 2 << none;
    QTest::newRow("rechts alone, tolerant") << u"rechts"_s << 1 << right;
}

void TownCommandsTest::steps()
{
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(int, expected);
    QCOMPARE(int(recogniseStep(normalise(typed), level)), expected);
}

// Each row fixes a line, a level and a start position, then the action kind and turn analyse
// returns, whether it turned round, the queue depth it leaves, and the speak and notice flags.
void TownCommandsTest::analyse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("junction");
    QTest::addColumn<Direction>("facing");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Turn>("turn");
    QTest::addColumn<bool>("turnedRound");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("speak");
    QTest::addColumn<bool>("notice");
    const int walk = Action::Walk, notUnderstood = Action::NotUnderstood, notAllowed = Action::NotAllowed,
              notPossible = Action::NotPossible;
    QTest::newRow("links alone, tolerant")
        << u"links"_s << 1 << 13 << North << walk << Turn::Left << false << 0 << false << false;
    QTest::newRow("links alone, exact") << u"links"_s << 2 << 13 << North << notUnderstood << Turn::Straight << false
                                        << 0 << false << false;
    // Unlike links, a lone zurück is understood at level 2: the walker turns round and the step
    // itself is straight on.
    QTest::newRow("zurück alone, exact") << u"zurück"_s << 2 << 13 << North << walk << Turn::Straight << true << 0
                                         << false << false;
    QTest::newRow("Gehen Sie zurück, tolerant")
        << u"Gehen Sie zurück"_s << 1 << 13 << North << walk << Turn::Straight << true << 0 << false << false;
    QTest::newRow("ZURÜCK in capitals is not understood")
        << u"ZURÜCK"_s << 1 << 13 << North << notUnderstood << Turn::Straight << false << 0 << false << false;
    QTest::newRow("immer gradeaus is not understood")
        << u"Gehen Sie immer gradeaus"_s << 2 << 13 << North << notUnderstood << Turn::Straight << false << 0 << false
        << false;
    // rechts comes first in the line, yet the turn taken is left.
    QTest::newRow("rechts und dann links: links is found first")
        << u"Gehen Sie nach rechts und dann links"_s << 2 << 13 << North << walk << Turn::Left << false << 0 << false
        << false;
    QTest::newRow("capitals are lowered")
        << u"GEHEN SIE NACH LINKS"_s << 2 << 13 << North << walk << Turn::Left << false << 0 << false << false;
    // A counted route returns its first step as the action and queues the rest: two steps leave
    // depth 1, three leave 2, five leave 4.
    QTest::newRow("erste Straße links queues two steps") << u"Nehmen Sie die erste Straße links"_s << 2 << 11 << East
                                                         << walk << Turn::Straight << false << 1 << false << false;
    QTest::newRow("erste links, short form, exact")
        << u"erste links"_s << 2 << 11 << East << walk << Turn::Straight << false << 1 << false << false;
    QTest::newRow("zweite rechts queues three steps") << u"Nehmen Sie die zweite Straße rechts"_s << 2 << 11 << East
                                                      << walk << Turn::Straight << false << 2 << false << false;
    QTest::newRow("immer geradeaus queues five steps")
        << u"Gehen Sie immer geradeaus"_s << 2 << 11 << East << walk << Turn::Straight << false << 4 << false << false;
    // A single refused turn sets both speak and notice, and the turn is still reported.
    QTest::newRow("rechts into a no-entry street")
        << u"Gehen Sie nach rechts"_s << 2 << 1 << West << notAllowed << Turn::Right << false << 0 << true << true;
    QTest::newRow("links where there is no street")
        << u"Gehen Sie nach links"_s << 2 << 1 << North << notPossible << Turn::Left << false << 0 << true << true;
    // The turn round stays in effect even though the step that follows is refused.
    QTest::newRow("zurück into a dead end turns, then cannot go")
        << u"Gehen Sie zurück"_s << 2 << 15 << West << notPossible << Turn::Straight << true << 0 << true << true;
    // A route refused on its first step leaves depth 0 and clears both flags, unlike the single
    // turns above.
    QTest::newRow("a route that cannot start stops silently")
        << u"Nehmen Sie die erste Straße links"_s << 2 << 1 << North << notAllowed << Turn::Straight << false << 0
        << false << false;
    // Without gehe, a turn is understood only at level 1.
    QTest::newRow("a turn without gehe, exact") << u"Nehmen Sie die Straße rechts"_s << 2 << 13 << North
                                                << notUnderstood << Turn::Straight << false << 0 << false << false;
    QTest::newRow("a turn without gehe, tolerant")
        << u"Nehmen Sie die Straße rechts"_s << 1 << 13 << North << walk << Turn::Right << false << 0 << false << false;
}

void TownCommandsTest::analyse()
{
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(int, junction);
    QFETCH(Direction, facing);
    QFETCH(int, kind);
    QFETCH(Turn, turn);
    QFETCH(bool, turnedRound);
    QFETCH(int, depth);
    QFETCH(bool, speak);
    QFETCH(bool, notice);
    Position at { junction, facing };
    Route route;
    // Qualified because the slot named analyse hides the free function inside this class.
    const Analysis analysis = Town::analyse(typed, level, at, route);
    QCOMPARE(int(analysis.action.kind), kind);
    QCOMPARE(analysis.turnedRound, turnedRound);
    // Town:: is needed since the local turnedRound shadows the function; the position must have
    // been turned round exactly when the analysis says so.
    QCOMPARE(at.facing, turnedRound ? Town::turnedRound(facing) : facing);
    QCOMPARE(route.QueueDepth, depth);
    // The turn of an action not understood is left unchecked.
    if (kind != Action::NotUnderstood)
        QCOMPARE(analysis.action.turn, turn);
    // Only refused actions have their speak and notice flags compared.
    if (kind == Action::NotAllowed || kind == Action::NotPossible) {
        QCOMPARE(analysis.action.speak, speak);
        QCOMPARE(analysis.action.notice, notice);
    }
}

// Rows give a route command, a start position, the junctions expected to be entered, the kind of
// the last action and its notice flag.
void TownCommandsTest::routes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("junction");
    QTest::addColumn<Direction>("facing");
    QTest::addColumn<QList<int>>("junctions");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("notice");
    // done names the Walk kind, the end of a route with no refused step.
    const int done = Action::Walk, notPossible = Action::NotPossible, notAllowed = Action::NotAllowed;
    QTest::newRow("erste links passes a junction without a left street")
        << u"Nehmen Sie die erste Straße links"_s << 11 << East << QList<int> { 12, 13, 8 } << done << false;
    QTest::newRow("zweite rechts counts two right-hand streets")
        << u"Nehmen Sie die zweite Straße rechts"_s << 11 << East << QList<int> { 12, 13, 18 } << done << false;
    QTest::newRow("erste rechts walks on to a right-hand street")
        << u"Nehmen Sie die erste Straße rechts"_s << 6 << East << QList<int> { 7, 8, 13 } << done << false;
    // From 11 facing East the walker enters four junctions, and the next straight step is refused
    // without notice.
    QTest::newRow("immer geradeaus stops silently at the end of the street")
        << u"Gehen Sie immer geradeaus"_s << 11 << East << QList<int> { 12, 13, 14, 15 } << notPossible << false;
    // This end is NotPossible with notice set, where the rows on either side stop silently.
    QTest::newRow("a left turn at a junction that always counts is tried there")
        << u"Nehmen Sie die zweite Straße links"_s << 16 << North << QList<int> { 11, 6, 1 } << notPossible << true;
    QTest::newRow("a right turn at a junction that always counts walks on")
        << u"Nehmen Sie die erste Straße rechts"_s << 1 << South << QList<int> { 6, 11, 16 } << notPossible << false;
    // The first right turn, at junction 3, is into a no-entry street: NotAllowed with notice.
    QTest::newRow("a right turn into a no-entry street is not allowed")
        << u"Nehmen Sie die erste Straße rechts"_s << 4 << West << QList<int> { 3 } << notAllowed << true;
    // Only two junctions are entered before the street ends, short of the third left street.
    QTest::newRow("a route that runs out of street before its turn stops silently")
        << u"Nehmen Sie die dritte Straße links"_s << 16 << East << QList<int> { 17, 18 } << notPossible << false;
}

void TownCommandsTest::routes()
{
    QFETCH(QString, typed);
    QFETCH(int, junction);
    QFETCH(Direction, facing);
    QFETCH(QList<int>, junctions);
    QFETCH(int, end);
    QFETCH(bool, notice);
    // Routes always run at level 2.
    const Walked walked = follow(typed, 2, Position { junction, facing });
    QCOMPARE(walked.junctions, junctions);
    QCOMPARE(int(walked.last.kind), end);
    // Only a refused end has flags to compare; a walk end has none.
    if (end != Action::Walk) {
        QCOMPARE(walked.last.notice, notice);
        QVERIFY2(!walked.last.speak, "a step of a route is never spoken");
    }
}

// Rows start a queue at depthBefore and show how countJunction changes it at one junction for one
// turn: depth rises by one when the junction does not count and stays put when it does.
void TownCommandsTest::junctionCount_data()
{
    QTest::addColumn<int>("junction");
    QTest::addColumn<Direction>("facing");
    QTest::addColumn<QString>("turn");
    QTest::addColumn<int>("depthBefore");
    QTest::addColumn<int>("depthAfter");
    QTest::newRow("no street to the left: not counted") << 12 << East << u"gehensielinks"_s << 1 << 2;
    QTest::newRow("a street to the left: counted") << 13 << East << u"gehensielinks"_s << 1 << 1;
    // Here depth starts at 2 and ends at 3, so the rise is one whatever the starting depth.
    QTest::newRow("no street to the right: not counted") << 7 << East << u"gehensierechts"_s << 2 << 3;
    QTest::newRow("a no-entry street is no street") << 9 << North << u"gehensierechts"_s << 1 << 1;
    // Junctions 6 and 14 leave the depth unchanged in these rows.
    QTest::newRow("junction 6 always counts") << 6 << South << u"gehensierechts"_s << 1 << 1;
    QTest::newRow("junction 14 always counts") << 14 << West << u"gehensielinks"_s << 1 << 1;
    QTest::newRow("straight on needs no side street") << 12 << East << u"gehensiegeradeaus"_s << 1 << 1;
}

void TownCommandsTest::junctionCount()
{
    QFETCH(int, junction);
    QFETCH(Direction, facing);
    QFETCH(QString, turn);
    QFETCH(int, depthBefore);
    QFETCH(int, depthAfter);
    Route route;
    // Slot 1 holds the row's turn and slots 2 through MaxDepth hold straight on; the loop indexes
    // up to MaxDepth inclusive, so the queue must have at least MaxDepth + 1 entries.
    route.CommandQueue[1] = turn;
    for (int i = 2; i <= Route::MaxDepth; ++i)
        route.CommandQueue[size_t(i)] = u"gehensiegeradeaus"_s;
    route.QueueDepth = depthBefore;
    countJunction(Position { junction, facing }, route);
    QCOMPARE(route.QueueDepth, depthAfter);
}

// Rows give the text and caret before a key, the key itself and whether a name is being typed,
// then the text, caret and key that beforeKey hands back.
void TownCommandsTest::keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("takingName");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("newCursor");
    QTest::addColumn<QString>("newKey");
    // At caret 0 a letter is capitalised whatever text follows.
    QTest::newRow("a capital at the start") << u""_s << 0 << u"g"_s << false << u""_s << 0 << u"G"_s;
    QTest::newRow("a capital wherever the caret is at the start")
        << u"ehen"_s << 0 << u"g"_s << false << u"ehen"_s << 0 << u"G"_s;
    QTest::newRow("no capital further on") << u"G"_s << 1 << u"e"_s << false << u"G"_s << 1 << u"e"_s;
    QTest::newRow("no capital after a blank in a command")
        << u"Gehen "_s << 6 << u"s"_s << false << u"Gehen "_s << 6 << u"s"_s;
    // After a blank, a letter is capitalised only while a name is being taken.
    QTest::newRow("a capital after a blank in a name")
        << u"Anna "_s << 5 << u"m"_s << true << u"Anna "_s << 5 << u"M"_s;
    QTest::newRow("umlauts stay small") << u""_s << 0 << u"ü"_s << false << u""_s << 0 << u"ü"_s;
    // A typed blank turns a preceding sie into Sie, but not when sie is the whole text.
    QTest::newRow("sie and a blank") << u"Gehen sie"_s << 9 << u" "_s << false << u"Gehen Sie"_s << 9 << u" "_s;
    QTest::newRow("sie at the start is left alone") << u"sie"_s << 3 << u" "_s << false << u"sie"_s << 3 << u" "_s;
    // strasse becomes Straße, one character shorter, so the caret moves back from 13 to 12.
    QTest::newRow("strasse and a further key")
        << u"erste strasse"_s << 13 << u"l"_s << false << u"erste Straße"_s << 12 << u"l"_s;
    QTest::newRow("Strasse") << u"die Strasse"_s << 11 << u" "_s << false << u"die Straße"_s << 10 << u" "_s;
    // straße is capitalised too; here the caret goes from 3 to 10, the end of the new text.
    QTest::newRow("straße") << u"die straße"_s << 3 << u"x"_s << false << u"die Straße"_s << 10 << u"x"_s;
    QTest::newRow("strasse before Enter") << u"strasse"_s << 7 << u"\r"_s << false << u"Straße"_s << 6 << u"\r"_s;
}

void TownCommandsTest::keys()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, key);
    QFETCH(bool, takingName);
    QFETCH(QString, newText);
    QFETCH(int, newCursor);
    QFETCH(QString, newKey);
    // Each row's key is one character, so only its first is passed.
    const KeyEdit edit = beforeKey(text, cursor, key[0], takingName);
    QCOMPARE(edit.text, newText);
    QCOMPARE(edit.cursor, newCursor);
    QCOMPARE(QString(edit.key), newKey);
}

// QTEST_GUILESS_MAIN builds a main without a GUI application; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TownCommandsTest)
#include "town_commands_test.moc"
