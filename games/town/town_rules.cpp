/*
 * Holds the rules of the town walk: turning the four directions, the fixed table of junctions with
 * their exits, no-entry streets and start junctions, grid neighbours, move checks, drawing
 * destinations, the walker's pictures, the German and English speech pairs, the round's clock and
 * the list of recordings. A move goes through `turned`, then `checkMove` against
 * `place(junction)`, whose `exits` and `noEntry` sets decide the answer. `Destinations` keeps the
 * only changing state besides `RoundClock`: a used flag per destination that `draw` sets and
 * resets across rounds. `RoundClock::start` must come before `tick`, which reads a
 * minute-and-second clock that wraps each hour.
 */
#include "games/town/town_rules.h"

#include "shell/platform/random.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace Town {

// Steps one direction back in the order, wrapping from North round to West.
Direction turnedLeft(Direction d)
{
    return d == North ? West : Direction(d - 1);
}

// Steps one direction on in the order, wrapping from West round to North.
Direction turnedRight(Direction d)
{
    return d == West ? North : Direction(d + 1);
}

// Adding 2 and wrapping past 4 gives the opposite side when the four values run 1 to 4; for
// example 3 + 2 = 5 becomes 1, and 2 + 2 = 4 stays 4.
Direction turnedRound(Direction d)
{
    const int round = d + 2;
    return Direction(round > 4 ? round - 4 : round);
}

// Straight leaves the direction as it is; the switch covers each Turn, and the return after it
// also serves any other value.
Direction turned(Direction d, Turn turn)
{
    switch (turn) {
    case Turn::Left:
        return turnedLeft(d);
    case Turn::Right:
        return turnedRight(d);
    case Turn::Straight:
        break;
    }
    return d;
}

// The town, junction by junction: row by row from the top left, five to a
// row, three in the last. Between 7 and 12 and between 8 and 9 there is no
// street; 15 ends to the south; every no-entry street leads out of town.
const std::array<Place, JunctionCount> Places { {
    { u"der Campingplatz"_s, u"campsite"_s, u"zum Campingplatz"_s, { East, South }, { North }, North, { 7, 8, 13, 14 },
        Picture::StandWest },
    { u"der Bahnhof"_s, u"railway station"_s, u"zum Bahnhof"_s, { East, South, West }, {}, North, { 6, 11, 18, 15 },
        Picture::Back },
    { u"die Tankstelle"_s, u"filling station"_s, u"zur Tankstelle"_s, { East, South, West }, { North }, East,
        { 7, 6, 11, 16 }, Picture::StandEast },
    { u"die Post"_s, u"post office"_s, u"zur Post"_s, { East, South, West }, {}, North, { 8, 7, 6, 11 },
        Picture::Back },
    { u"der Hafen"_s, u"harbour"_s, u"zum Hafen"_s, { South, West }, { North }, North, { 9, 14, 13, 18 },
        Picture::StandEast },
    { u"die Jugendherberge"_s, u"youth hostel"_s, u"zur Jugendherberge"_s, { North, East, South }, {}, West,
        { 12, 13, 14, 15 }, Picture::StandWest },
    { u"der Parkplatz"_s, u"car park"_s, u"zum Parkplatz"_s, { North, East, West }, {}, West, { 3, 4, 15, 10 },
        Picture::StandWest },
    { u"das Hotel"_s, u"hotel"_s, u"zum Hotel"_s, { North, South, West }, {}, West, { 14, 5, 10, 0 },
        Picture::StandEast },
    { u"das Krankenhaus"_s, u"hospital"_s, u"zum Krankenhaus"_s, { North, East, South }, {}, East, { 3, 2, 7, 6 },
        Picture::StandWest },
    { u"die Brücke"_s, u"bridge"_s, u"zur Brücke"_s, { North, South, West }, { East }, East, { 4, 3, 2, 1 },
        Picture::StandEast },
    { u"die Kirche"_s, u"church"_s, u"zur Kirche"_s, { North, East, South }, {}, West, { 7, 2, 3, 4 },
        Picture::StandEast },
    { u"das Rathaus"_s, u"town hall"_s, u"zum Rathaus"_s, { East, South, West }, {}, West, { 18, 15, 10, 5 },
        Picture::Back },
    { u"der Marktplatz"_s, u"market place"_s, u"zum Marktplatz"_s, { North, East, South, West }, {}, West,
        { 3, 4, 5, 0 }, Picture::Front },
    { u"das Stadion"_s, u"stadium"_s, u"zum Stadion"_s, { North, East, West }, { South }, East, { 4, 3, 2, 1 },
        Picture::Front },
    { u"die Schule"_s, u"school"_s, u"zur Schule"_s, { North, West }, {}, East, { 9, 4, 3, 2 }, Picture::StandEast },
    { u"das Schloß"_s, u"castle"_s, u"zum Schloß"_s, { North, East }, {}, West, { 12, 13, 8, 3 }, Picture::StandWest },
    { u"das Verkehrsamt"_s, u"tourist office"_s, u"zum Verkehrsamt"_s, { North, East, West }, {}, West,
        { 13, 14, 15, 4 }, Picture::StandWest },
    { u"die Polizeiwache"_s, u"police station"_s, u"zur Polizeiwache"_s, { North, West }, {}, East, { 12, 11, 6, 1 },
        Picture::StandWest },
} };

// Junctions are numbered from 1, so junction 1 is the first entry of `Places`; the assertion only
// checks the range in debug builds.
const Place& place(int junction)
{
    Q_ASSERT(junction >= 1 && junction <= JunctionCount);
    return Places[size_t(junction - 1)];
}

// Row and column both count from 1; with five to a row, junction 7 is row 2, column 2, and
// junction 10 is row 2, column 5.
int rowOf(int junction)
{
    return (junction - 1) / ColumnCount + 1;
}

int columnOf(int junction)
{
    return (junction - 1) % ColumnCount + 1;
}

// Returns 0 where no junction lies that way. North and West and East check the grid edge first;
// South is only caught by the range test at the end, so 17 going South gives 22, which is out of
// range and becomes 0.
int neighbour(int junction, Direction d)
{
    const int row = rowOf(junction);
    const int column = columnOf(junction);
    int next = 0;
    switch (d) {
    case North:
        next = row > 1 ? junction - ColumnCount : 0;
        break;
    case South:
        next = junction + ColumnCount;
        break;
    case East:
        next = column < ColumnCount ? junction + 1 : 0;
        break;
    case West:
        next = column > 1 ? junction - 1 : 0;
        break;
    }
    return next >= 1 && next <= JunctionCount ? next : 0;
}

// A way with a street is Possible; a way out of a no-entry street is NotAllowed; any other way has
// no street and is NotPossible. `exits` is checked first, so a direction found in both sets counts
// as Possible.
MoveCheck checkMove(int junction, Direction facing, Turn turn)
{
    const Direction way = turned(facing, turn);
    const Place& here = place(junction);
    if (here.exits.has(way))
        return MoveCheck::Possible;
    return here.noEntry.has(way) ? MoveCheck::NotAllowed : MoveCheck::NotPossible;
}

// `startFor` holds one start junction for each number of moves from MinMoves up; a count outside
// that range, or a 0 in the table such as the hotel's last entry, means no start for that count.
int startJunction(int destination, int townMoves)
{
    if (townMoves < MinMoves || townMoves > MaxMoves)
        return 0;
    return place(destination).startFor[size_t(townMoves - MinMoves)];
}

// Clears every flag, index 0 included, so all destinations become free again.
void Destinations::clear()
{
    m_used.fill(false);
}

// Marks as used each destination that has no start junction for this number of moves, so `draw`
// can never choose it.
void Destinations::markUnreachable(int townMoves)
{
    for (int d = 1; d <= JunctionCount; ++d)
        if (startJunction(d, townMoves) == 0)
            m_used[size_t(d)] = true;
}

// Draws a destination not yet used this cycle. Unreachable ones are marked first; once every flag
// is set, the flags are cleared and the unreachable ones marked again, so the others come round
// once more. The loop then draws until it hits a free destination in range and marks it.
int Destinations::draw(Random& random, int townMoves)
{
    markUnreachable(townMoves);
    bool anyLeft = false;
    for (int d = 1; d <= JunctionCount; ++d)
        anyLeft = anyLeft || !m_used[size_t(d)];
    if (!anyLeft) {
        clear();
        markUnreachable(townMoves);
    }
    random.reseed();
    int d = 0;
    do {
        // Values outside 1..JunctionCount or already used are rejected by the loop condition and
        // drawn again.
        d = random.draw(JunctionCount, 1);
    } while (d < 1 || d > JunctionCount || m_used[size_t(d)]);
    m_used[size_t(d)] = true;
    return d;
}

// Maps the way the walker faces to the picture of him standing that way; West is also the fallback
// after the switch.
int standingPicture(Direction facing)
{
    switch (facing) {
    case North:
        return Picture::Back;
    case East:
        return Picture::StandEast;
    case South:
        return Picture::Front;
    case West:
        break;
    }
    return Picture::StandWest;
}

// Swaps front with back and west with east; any other picture comes back unchanged.
int oppositePicture(int standing)
{
    switch (standing) {
    case Picture::Front:
        return Picture::Back;
    case Picture::Back:
        return Picture::Front;
    case Picture::StandWest:
        return Picture::StandEast;
    case Picture::StandEast:
        return Picture::StandWest;
    default:
        return standing;
    }
}

// These destination and facing pairs override the picture stored in the place's table entry; every
// other arrival uses that entry.
int arrivalFigure(int destination, Direction facing)
{
    // Coming in from some sides, the walker turns to look at the place.
    if ((destination == 11 && facing == West)
        || ((destination == 7 || destination == 17 || destination == 18) && facing == East))
        return Picture::Back;
    if ((destination == 3 && facing == West) || (destination == 15 && facing == South))
        return Picture::Front;
    if (destination == 14 && facing == East)
        return Picture::StandEast;
    return place(destination).arrivalFigure;
}

// Builds the German question from the place's phrase, such as "zum Bahnhof", paired with a fixed
// English line.
Speech questionSpeech(int destination)
{
    return { u"Wie komme ich "_s + place(destination).phrase + u", bitte?"_s,
        u" Could you tell me way to the .... please? "_s };
}

// The German half uses the label with its article, the English half the `english` name after
// "the".
Speech walkSpeech(int junction)
{
    const Place& here = place(junction);
    return { u"Das ist "_s + here.label + u"."_s, u" There's the "_s + here.english + u". "_s };
}

// German and English both start with a space, unlike `walkSpeech`.
Speech arrivalSpeech(int junction)
{
    const Place& here = place(junction);
    return { u" Ach, da ist "_s + here.label + u". Danke schön!"_s,
        u" Ah, there's the "_s + here.english + u". Thank you."_s };
}

// The verdict for the easy game, chosen only by whether the walk used the fewest moves.
Speech easyVerdict(bool fewestMoves)
{
    if (fewestMoves)
        return { u"Prima! Das war der schnellste Weg."_s, u" Well done! That was the quickest way. "_s };
    return { u"Gut, aber das war nicht der schnellste Weg!"_s, u" Good, but that wasn't the quickest way. "_s };
}

Speech notPossible()
{
    return { u"Das ist aber nicht möglich!"_s, u" That's not possible. "_s };
}

Speech notAllowed()
{
    return { u"Das ist aber nicht gestattet!"_s, u" That's not allowed. "_s };
}

// Splits seconds into minutes and seconds and adds the plural ending unless a count is 1: 61 gives
// "1 Minute, 1 Sekunde", 125 gives "2 Minuten, 5 Sekunden".
Speech bestTimeSpeech(int seconds)
{
    const int m = seconds / 60;
    const int s = seconds % 60;
    const QString german = u"Beste Zeit:\n%1 Minute%2, %3 Sekunde%4"_s.arg(m)
                               .arg(m == 1 ? QString() : u"n"_s)
                               .arg(s)
                               .arg(s == 1 ? QString() : u"n"_s);
    const QString english = u" Best time: \n%1 minute%2, %3 second%4"_s.arg(m)
                                .arg(m == 1 ? QString() : u"s"_s)
                                .arg(s)
                                .arg(s == 1 ? QString() : u"s"_s);
    return { german, english };
}

// Only a strictly smaller time is a new best; a tie keeps the old best time and name, and the
// result shows that best time.
HardResult hardResult(int timeTaken, int bestTime, const QString& bestName)
{
    HardResult result;
    if (timeTaken < bestTime) {
        result.newBest = true;
        result.bestTime = timeTaken;
        result.finalSpeech = u"Prima!  Das ist die beste Zeit!"_s;
        result.result = { u"Wie heißt du?"_s, u" What's your name? "_s };
    } else {
        result.bestTime = bestTime;
        result.finalSpeech = bestName + u" hat die beste Zeit.  "_s;
        result.result = bestTimeSpeech(bestTime);
    }
    return result;
}

// The English hint for the final speech, matching the two branches of `hardResult`.
QString finalSpeechTip(bool newBest, const QString& bestName)
{
    if (newBest)
        return u" Well done! That was the fastest time! "_s;
    return u" "_s + bestName + u" did it faster. "_s;
}

// Turns a minute and second of the hour into seconds, from 0 for 00:00 to 3599 for 59:59.
int secondOfHour(int minute, int second)
{
    return minute * 60 + second;
}

// A `now` smaller than the start means the hour has rolled over, so an hour is added: start 59:50
// is 3590, now 00:15 is 15, giving 3615 - 3590 = 25. Anything over 3599 returns -1.
int clockElapsed(int clockStart, int now)
{
    if (now < clockStart)
        now += 3600;
    const int elapsed = now - clockStart;
    return elapsed > 3599 ? -1 : elapsed;
}

QString clockText(int minutes, int seconds)
{
    // Pads both parts to two digits, so 3 minutes 7 seconds reads "03:07".
    return u"%1:%2"_s.arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

// Records the start as seconds of the hour and clears the shown time; `tick` measures from here
// until the clock stops.
void RoundClock::start(int minute, int second)
{
    m_start = secondOfHour(minute, second);
    m_minutes = 0;
    m_seconds = 0;
    m_stopped = false;
}

// Returns true only when the shown time was updated; a stopped clock, a time it cannot measure, or
// a wrap past an hour all return false.
bool RoundClock::tick(int minute, int second)
{
    if (m_stopped)
        return false;
    const int elapsed = clockElapsed(m_start, secondOfHour(minute, second));
    if (elapsed < 0)
        return false;
    // Minutes and seconds alone come round again after an hour: a smaller
    // time than the one shown means the hour is over.
    if (elapsed < this->elapsed()) {
        m_stopped = true;
        return false;
    }
    // Keeps the shown time as minutes and seconds, which `elapsed()` is compared against on the
    // next tick.
    m_minutes = elapsed / 60;
    m_seconds = elapsed % 60;
    return true;
}

namespace {
// Appends the junction as two digits and ".wav", so prefix "g12" with junction 7 gives
// "g1207.wav".
QString numbered(const char* prefix, int junction)
{
    return QString::fromLatin1(prefix) + u"%1.wav"_s.arg(junction, 2, 10, QLatin1Char('0'));
}
// Speaker names given with each recording: the walker asks and thanks, the narrator judges moves.
const QString Walker = u"man"_s;
const QString Narrator = u"narrator"_s;
} // namespace

Recording questionRecording(int destination)
{
    return { numbered("g12", destination), Walker, questionSpeech(destination).german };
}

Recording arrivalRecording(int destination)
{
    return { numbered("g13", destination), Walker, u"Ach, da ist "_s + place(destination).label + u"."_s };
}

Recording walkRecording(int junction)
{
    return { numbered("g10", junction), Walker, walkSpeech(junction).german };
}

// Fixed recordings whose texts come from the same speech functions where one exists, so each
// recording matches its spoken line.
const Recording ThankYouRecording { u"g1104.wav"_s, Walker, u"Danke schön!"_s };
const Recording NotPossibleRecording { u"g1101.wav"_s, Narrator, notPossible().german };
const Recording NotAllowedRecording { u"g1102.wav"_s, Narrator, notAllowed().german };
const Recording FewestMovesRecording { u"g1106.wav"_s, Narrator, easyVerdict(true).german };
const Recording MoreMovesRecording { u"g1107.wav"_s, Narrator, easyVerdict(false).german };
const Recording NewBestRecording { u"g1108.wav"_s, Walker, u"Prima! Das ist die beste Zeit! Wie heißt du?"_s };
const Recording NotBestRecording { u"g1109.wav"_s, Walker, u"Jemand anders hat die beste Zeit."_s };

// A longer pause for destinations 1 and 6, in the same unit the caller uses for its timers.
int thankYouDelay(int destination)
{
    // The two longest names take a little longer to say.
    return destination == 1 || destination == 6 ? 2300 : 1950;
}

// Three recordings for each junction, then the seven fixed ones: 18 × 3 + 7 = 61 when there are
// eighteen junctions.
AssetList assets()
{
    AssetList list;
    for (int n = 1; n <= JunctionCount; ++n)
        list.recordings += { questionRecording(n), arrivalRecording(n), walkRecording(n) };
    list.recordings += { NotPossibleRecording, NotAllowedRecording, ThankYouRecording, FewestMovesRecording,
        MoreMovesRecording, NewBestRecording, NotBestRecording };
    return list;
}

} // namespace Town
