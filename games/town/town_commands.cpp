/*
 * Turns a typed direction into walker steps. analyse normalises the text, spots an ordinal turn,
 * "immer geradeaus" or "zurück", and may fill the route's queue. executeCommand then gives one
 * step at a time, checked with checkMove. The queue is read from QueueDepth down to entry 1: each
 * step made lowers QueueDepth, and countJunction may raise it again at junctions that do not
 * count. beforeKey works apart from these and mends the command box's text before each key.
 */
#include "games/town/town_commands.h"

using namespace Qt::StringLiterals;

namespace Town {

namespace {
// These are already in normalised form, so they are recognised as typed commands are; StraightOn
// contains "gehe" and "geradeaus", so it passes level 2 as well.
const QString StraightOn = u"gehensiegeradeaus"_s;
const QString GoLeft = u"gehensielinks"_s;
const QString GoRight = u"gehensierechts"_s;

// At these junctions a route's turn is tried even where there is no street
// on that side: they lie at the edge of the town or before a no-entry street.
constexpr std::array<int, 6> AlwaysCounted { 1, 3, 5, 6, 10, 14 };

Turn turnOf(Step step)
{
    switch (step) {
    case Step::Left:
        return Turn::Left;
    case Step::Right:
        return Turn::Right;
    default:
        return Turn::Straight;
    }
}

// Queues a route: the turn (or a straight step) last, straight steps before it.
void queueRoute(Route& route, int depth, const QString& last)
{
    // Example: depth 3 with GoLeft fills entries 3 and 2 with StraightOn and entry 1 with GoLeft;
    // reading from entry 3 down gives two straight steps, then the left turn.
    route.QueueDepth = depth;
    for (int i = 2; i <= depth; ++i)
        route.CommandQueue[size_t(i)] = StraightOn;
    route.CommandQueue[1] = last;
}
} // namespace

// Only ASCII capitals are lowered; umlauts and other characters keep their case.
QString normalise(const QString& typed)
{
    QString result;
    result.reserve(typed.size());
    for (QChar ch : typed) {
        const char16_t code = ch.unicode();
        if (code >= u'A' && code <= u'Z')
            result.append(QChar(code + 32));
        else if (code != u' ')
            result.append(ch);
    }
    return result;
}

Step recogniseStep(const QString& commandText, int level)
{
    // At level 1 and below the bare direction word is enough; the first word found wins, checked
    // left, straight, right.
    if (level <= 1) {
        if (commandText.contains(u"links"_s))
            return Step::Left;
        if (commandText.contains(u"geradeaus"_s))
            return Step::Straight;
        if (commandText.contains(u"rechts"_s))
            return Step::Right;
        return Step::NotUnderstood;
    }
    // From level 2 the command must also contain "gehe"; here right is checked before straight.
    if (!commandText.contains(u"gehe"_s))
        return Step::NotUnderstood;
    if (commandText.contains(u"links"_s))
        return Step::Left;
    if (commandText.contains(u"rechts"_s))
        return Step::Right;
    if (commandText.contains(u"geradeaus"_s))
        return Step::Straight;
    return Step::NotUnderstood;
}

Analysis analyse(const QString& typed, int level, Position& at, Route& route)
{
    Analysis analysis;
    route.CommandText = normalise(typed);
    const QString& command = route.CommandText;
    // When both sides are named, "links" wins.
    const bool left = command.contains(u"links"_s);
    const bool right = !left && command.contains(u"rechts"_s);
    if (left || right) {
        int ordinal = 0;
        if (command.contains(u"erste"_s))
            ordinal = 1;
        else if (command.contains(u"zweite"_s))
            ordinal = 2;
        else if (command.contains(u"dritte"_s))
            ordinal = 3;
        else if (command.contains(u"vierte"_s))
            ordinal = 4;
        // "zweite links" gives ordinal 2, so depth 3: two straight steps, then the turn. Without
        // an ordinal nothing is queued and the whole text is taken as one step.
        if (ordinal > 0)
            queueRoute(route, ordinal + 1, left ? GoLeft : GoRight);
    } else if (command.contains(u"immergeradeaus"_s)) {
        // Five straight steps, one per junction, until one cannot be made.
        queueRoute(route, Route::MaxDepth, StraightOn);
    } else if (command.contains(u"zurück"_s)) {
        at.facing = turnedRound(at.facing);
        analysis.turnedRound = true;
        // The turn is made here; the step that follows is a plain straight walk in the new facing.
        route.CommandText = StraightOn;
    }
    analysis.action = executeCommand(level, at, route);
    return analysis;
}

Action executeCommand(int level, const Position& at, Route& route)
{
    for (;;) {
        // With nothing queued, CommandText stays as the normalised command, or StraightOn after
        // "zurück".
        if (route.QueueDepth > 0)
            route.CommandText = route.CommandQueue[size_t(route.QueueDepth)];
        const Step step = recogniseStep(route.CommandText, level);
        if (step == Step::NotUnderstood)
            return Action { Action::NotUnderstood };
        const Turn turn = turnOf(step);
        const MoveCheck check = checkMove(at.junction, at.facing, turn);
        if (check == MoveCheck::Possible) {
            if (route.QueueDepth > 0)
                --route.QueueDepth;
            return Action { Action::Walk, turn };
        }
        // A queued right turn without a street here walks on to the next
        // junction and tries again there.
        if (step == Step::Right && check == MoveCheck::NotPossible && route.QueueDepth > 0
            && route.QueueDepth < Route::MaxDepth) {
            // Example: depth 1 holds the right turn; raising it to 2 picks a StraightOn entry on
            // the next pass, so the walker goes straight on instead. The upper bound keeps the
            // index within the queue.
            ++route.QueueDepth;
            continue;
        }
        Action failed;
        failed.kind = check == MoveCheck::NotAllowed ? Action::NotAllowed : Action::NotPossible;
        failed.turn = turn;
        // A single command is answered aloud; a route that runs into the end
        // of a street on a straight step simply stops.
        failed.speak = route.QueueDepth == 0;
        // The notice shows for a single command or when the failing step is a turn, but not for a
        // queued straight step.
        failed.notice = route.QueueDepth == 0 || route.CommandText.contains(u"rechts"_s)
            || route.CommandText.contains(u"links"_s);
        // Any failure drops the rest of the route.
        route.QueueDepth = 0;
        return failed;
    }
}

void countJunction(const Position& at, Route& route)
{
    // Only while a route is running and below MaxDepth, so a raised depth still indexes the queue.
    if (route.QueueDepth < 1 || route.QueueDepth >= Route::MaxDepth)
        return;
    if (std::find(AlwaysCounted.begin(), AlwaysCounted.end(), at.junction) != AlwaysCounted.end())
        return;
    // Entry 1 holds the route's final turn; for "immer geradeaus" it is a straight step, which
    // never raises the depth here.
    const QString& turn = route.CommandQueue[1];
    if ((turn.contains(u"links"_s) && !isPossible(at.junction, at.facing, Turn::Left))
        || (turn.contains(u"rechts"_s) && !isPossible(at.junction, at.facing, Turn::Right)))
        ++route.QueueDepth;
}

KeyEdit beforeKey(const QString& text, int cursor, QChar key, bool takingName)
{
    KeyEdit edit { text, cursor, key };
    // A lower-case letter becomes a capital at the start of the box, or after a blank while a name
    // is typed.
    if (key >= u'a' && key <= u'z' && (cursor == 0 || (takingName && text.endsWith(u' '))))
        edit.key = key.toUpper();
    // Example: "gehen sie" followed by a blank becomes "gehen Sie", with the caret moved to the
    // end.
    if (key == u' ' && text.endsWith(u" sie"_s)) {
        edit.text = text.left(text.size() - 3) + u"Sie"_s;
        edit.cursor = int(edit.text.size());
    } else if (text.endsWith(u"straße"_s)) {
        edit.text = text.left(text.size() - 6) + u"Straße"_s;
        edit.cursor = int(edit.text.size());
    } else if (text.endsWith(u"Strasse"_s) || text.endsWith(u"strasse"_s)) {
        edit.text = text.left(text.size() - 7) + u"Straße"_s;
        edit.cursor = int(edit.text.size());
    }
    return edit;
}

} // namespace Town
