#pragma once

#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

#include <QString>
#include <array>
#include <initializer_list>

class Random;

// The town of "In der Stadt": eighteen junctions on a grid, the streets that
// leave them, the place that stands at each, and the texts and recordings
// that go with them. Plain data and arithmetic; the window shows it.
namespace Town {

enum Direction { North = 1, East = 2, South = 3, West = 4 };
enum class Turn { Left, Right, Straight };

Direction turnedLeft(Direction d);
Direction turnedRight(Direction d);
Direction turnedRound(Direction d);
Direction turned(Direction d, Turn turn);

// The streets leaving a junction, as a small set of directions.
class Exits {
public:
    constexpr Exits() = default;
    constexpr Exits(std::initializer_list<Direction> directions)
    {
        for (Direction d : directions)
            m_bits = quint8(m_bits | bit(d));
    }
    constexpr bool has(Direction d) const { return (m_bits & bit(d)) != 0; }
    constexpr bool isEmpty() const { return m_bits == 0; }

private:
    static constexpr quint8 bit(Direction d) { return quint8(1u << int(d)); }
    quint8 m_bits = 0;
};

constexpr int JunctionCount = 18;
constexpr int ColumnCount = 5;
constexpr int RowCount = 4;
constexpr int MinMoves = 2;
constexpr int MaxMoves = 5;
constexpr int NoBestTime = 3600;

struct Place {
    QString label; // "der Bahnhof", as the map names it
    QString english; // "railway station", for the tooltips
    QString phrase; // "zum Bahnhof", as the question asks for it
    Exits exits; // streets that may be walked
    Exits noEntry; // streets that exist but may not be entered
    Direction startFacing;
    std::array<int, 4> startFor; // TownMoves 2..5; 0 where there is none
    int arrivalFigure; // the walker's standing picture at the place
};
// Junction n is Places[n - 1].
extern const std::array<Place, JunctionCount> Places;
const Place& place(int junction);

int rowOf(int junction);
int columnOf(int junction);
// The junction one street away in that direction, or 0 off the grid.
int neighbour(int junction, Direction d);

enum class MoveCheck { Possible, NotPossible, NotAllowed };
// Whether the walker at `junction` facing `facing` may make the move.
MoveCheck checkMove(int junction, Direction facing, Turn turn);
inline bool isPossible(int junction, Direction facing, Turn turn)
{
    return checkMove(junction, facing, turn) == MoveCheck::Possible;
}

// Where a route to the destination starts for the given TownMoves; 0 if none.
int startJunction(int destination, int townMoves);

// The destinations asked so far; each comes once before any comes again.
class Destinations {
public:
    void clear();
    bool isUsed(int destination) const { return m_used[size_t(destination)]; }
    // Reseeds and draws an unused destination (Hotel and Marktplatz have no
    // route of five moves, so they are left out then) and marks it used.
    int draw(Random& random, int townMoves);

private:
    void markUnreachable(int townMoves);
    std::array<bool, JunctionCount + 1> m_used {};
};

// The walker's pictures: standing views and walking steps.
namespace Picture {
constexpr int Front = 0; // standing, facing south
constexpr int SouthStep1 = 1; // walking south
constexpr int SouthStep2 = 2;
constexpr int Back = 3; // standing, facing north
constexpr int NorthStep1 = 4;
constexpr int NorthStep2 = 5;
constexpr int StandWest = 6;
constexpr int WalkWest = 7;
constexpr int StandEast = 8;
constexpr int WalkEast = 9;
constexpr int Anchor = 10;
constexpr int Count = 10; // pictures that can be seen
} // namespace Picture

int standingPicture(Direction facing);
// The standing picture opposite to this one (turning round).
int oppositePicture(int standing);
// The picture shown at the destination when the walker arrives facing so.
int arrivalFigure(int destination, Direction facing);

Speech questionSpeech(int destination);
Speech walkSpeech(int junction);
Speech arrivalSpeech(int junction);
Speech easyVerdict(bool fewestMoves);
Speech notPossible();
Speech notAllowed();

// What the hard game says at the destination, prepared on arrival.
struct HardResult {
    bool newBest = false;
    int bestTime = NoBestTime; // after this round
    QString finalSpeech; // left bubble
    Speech result; // right bubble
};
HardResult hardResult(int timeTaken, int bestTime, const QString& bestName);
// The left bubble's tooltip once the result shows.
QString finalSpeechTip(bool newBest, const QString& bestName);
Speech bestTimeSpeech(int seconds);

// The hard game's clock reads only the minutes and seconds of the wall
// clock: the seconds since the round began, across the full hour.
int secondOfHour(int minute, int second);
int clockElapsed(int clockStart, int now);
QString clockText(int minutes, int seconds);

// The clock of one hard round, as it shows ("04:07").
class RoundClock {
public:
    void start(int minute, int second);
    // A tick of the clock timer at this wall-clock time; true when the shown
    // time changed. Once an hour has gone round, the clock stands still, so a
    // time never starts again from 00:00.
    bool tick(int minute, int second);
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    int elapsed() const { return m_minutes * 60 + m_seconds; }
    QString text() const { return clockText(m_minutes, m_seconds); }

private:
    int m_start = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    bool m_stopped = false;
};

// Recordings: the walker speaks his question, his thanks and the walk; the
// game's own voice speaks notices and verdicts.
Recording questionRecording(int destination); // "g1202.wav"
Recording arrivalRecording(int destination); // "g1302.wav"
Recording walkRecording(int junction); // "g1013.wav"
extern const Recording ThankYouRecording; // "g1104.wav"
extern const Recording NotPossibleRecording;
extern const Recording NotAllowedRecording;
extern const Recording FewestMovesRecording;
extern const Recording MoreMovesRecording;
extern const Recording NewBestRecording;
extern const Recording NotBestRecording;
// Milliseconds between an arrival recording and "Danke schön!".
int thankYouDelay(int destination);

// Every recording the game plays, with its words and voice.
AssetList assets();

} // namespace Town
