#pragma once

#include <QChar>
#include <QList>
#include <QPoint>
#include <QString>
#include <array>

class Random;

// "Deutschlandreise": two players race by bike from Hamburg to Berlin along
// 33 squares. A right sum earns a throw of the die; a move that ends on a
// town asks for its name, and a right name earns another throw. Plain data
// and arithmetic; the window shows it and keeps the time.
namespace Tour {

enum class Mode { Easy = 1, Hard = 2, SeeTheTowns = 3 };

// ---- The route ----

constexpr int TownCount = 12; // 0 Hamburg, 1..10 the town squares, 11 Berlin
constexpr int Hamburg = 0;
constexpr int Berlin = 11;
constexpr int LastSquare = 33; // Berlin
constexpr int SpotCount = 22; // the plain squares
constexpr int NoTown = 0; // TownIndex of a square without a town to name

struct Town {
    QString name; // "Köln"
    int square; // 0 Hamburg (the start) .. 33 Berlin
    QPoint label; // TownName(i), left and top in twips
    QPoint spot; // TownSpot(i)
};
// In the order of their indexes: Hamburg, Bremen, ..., Leipzig, Berlin.
extern const std::array<Town, TownCount> Towns;

struct Square {
    QPoint bike; // where a bike stands, left and top in twips
    int town; // the Towns index on it; -1 for a plain square
    int spot; // Spot(n) of a plain square; -1 on a town
    QPoint spotPlace; // that mark's left and top
};
// Square 0 is the start in Hamburg, 33 Berlin.
extern const std::array<Square, LastSquare + 1> Squares;

// The town a move ending on this square asks for: 1..10, or NoTown (the
// start, the plain squares, and Berlin, which ends the race instead).
int townToName(int square);

// ---- Numbers ----

// The German word for 1..40 in small letters ("vier"); NumberWord.
QString numberWord(int number);
// The same opening a sentence ("Vier", "Zwölf").
QString capitalNumberWord(int number);
// The hard game's answer: "null" to "zwanzig", with "funf", "zwolf" and
// "funfzehn" for the forms with dots; exactly, in small letters. -1 for
// anything else.
int readNumberWord(const QString& text);
// The easy game's answer: a whole number as typed; no value for a text that
// holds no number ("-"), which is refused like an empty box.
struct EasyAnswer {
    bool isNumber = false;
    int value = 0;
};
EasyAnswer readEasyAnswer(const QString& text);

// ---- Sums ----

enum class SumKind { Addition = 1, Subtraction = 2, Multiplication = 3, Division = 4 };

struct Sum {
    SumKind kind = SumKind::Addition;
    int first = 0;
    int second = 0;
    int result() const;
};

// Whether ArithmeticMask allows the kind: bit 1 addition, 2 subtraction, 4
// multiplication, 8 division.
bool allows(int arithmeticMask, SumKind kind);
// Whether two drawn numbers make a sum of this kind that may be asked.
bool fits(SumKind kind, int first, int second, Mode mode);
// MakeSum: reseeds, draws kinds until the mask allows one, then draws both
// numbers again and again until they fit. A mask that allows nothing is
// taken as addition, so the draw always ends.
Sum makeSum(Random& random, int arithmeticMask, Mode mode);

// ---- Answers ----

// What the answer box takes.
enum class Entry { EasySum, HardSum, TownName };
int maxLength(Entry entry); // 2, 8 or 10
Entry entryFor(Mode mode);

// A typed character as the box takes it: as typed or changed, dropped
// without a sound, or refused with the beep. `at` is where it would go.
struct Key {
    enum Outcome { Taken, Dropped, Refused };
    Outcome outcome;
    QChar character;
};
Key filterKey(Entry entry, QChar typed, int at);

// The town a typed name means: the index of the town whose name it is
// exactly, after the forms without dots ("Koln", "Munchen", "Nurnberg",
// "Dusseldorf") are read as the towns'; -1 for any other text.
int readTownName(const QString& text);

// ---- Turns and moves ----

// PassTurn: player 1 and 2 take turns; 0 (no game yet) gives player 1.
int nextPlayer(int current);
// Whether the turn bubble says "beginnt.": nobody has moved yet.
bool atStart(int position1, int position2);

// The squares a bike visits on a throw, in order: it stops at Berlin.
QList<int> squaresVisited(int position, int dice);
// SharedSquare: the square is another bike's (the mover's own position is
// still where its move began).
bool sharedSquare(int square, int position1, int position2);

enum class MoveEnd { NameTown, PassTurn, ReachBerlin };
// What follows a move that ended with TownIndex `town`.
MoveEnd endOfMove(int town, int position1, int position2);

// A throw of the die: 1..6, drawn after a reseed.
int throwDie(Random& random);
constexpr int FirstDieFace = 6; // the still die before the window's first throw

// ---- Timer intervals (ms) ----

constexpr int SumSpeechStartMs = 200; // SoundTimer1(1)
constexpr int OperatorDesignMs = 800; // SoundTimer1(2) before it is set
constexpr int SecondNumberDesignMs = 200; // SoundTimer1(3) before it is set
constexpr int WhatMakesDesignMs = 1000; // SoundTimer1(4) before it is set
constexpr int ReplyDelayMs = 400; // SoundTimer2(0)
constexpr int RightToDieMs = 600; // SoundTimer2(1) after a right answer
constexpr int WrongToResultMs = 1400; // SoundTimer2(1) after a wrong sum
constexpr int DesignGapMs = 500; // SoundTimer2(1) before it is set
constexpr int ResultDelayMs = 600; // SoundTimer2(2)
constexpr int TownNameDelayMs = 20; // SoundTimer3
constexpr int DieRollMs = 2750; // TimerWait
constexpr int BikeStepMs = 1000; // TimerMoveBikes
constexpr int AgainAfterBerlinMs = 4000; // TimerAgain
constexpr int BytesPerMs = 35; // a spoken number lasts its size / 35 ms

// The pause after a spoken number: its size in bytes / 35, rounded; the
// design's interval when the file is missing.
int pauseAfter(qint64 recordingBytes, int designMs);
// The pause after the operator word, by kind: 400, 600, 500 or 1100 ms.
int operatorPauseMs(SumKind kind);

} // namespace Tour
