#pragma once

#include "games/town/town_rules.h"

#include <QString>
#include <array>

// Typed directions in the hard game: the normal form of a command, the steps
// it stands for, the queue of a route command and what each step leads to.
namespace Town {

// Lowers A to Z and drops the blanks; every other character stays.
QString normalise(const QString& typed);

enum class Step { Left, Right, Straight, NotUnderstood };
// The single step a normalised command asks for at accuracy level 1 or 2.
Step recogniseStep(const QString& commandText, int level);

// Where the walker stands and which way he looks.
struct Position {
    int junction = 0;
    Direction facing = North;
};

// The command being carried out: the normalised text, or the queue entry in
// hand, and the steps of a route still to come.
struct Route {
    static constexpr int MaxDepth = 5;
    QString CommandText;
    std::array<QString, MaxDepth + 1> CommandQueue {}; // entries 1..5
    int QueueDepth = 0; // the next step is CommandQueue(QueueDepth)
};

// What the window does with a step.
struct Action {
    enum Kind { Walk, NotUnderstood, NotAllowed, NotPossible };
    Kind kind = NotUnderstood;
    Turn turn = Turn::Straight; // Walk: the move to make
    bool speak = false; // NotAllowed, NotPossible: the recording plays
    bool notice = false; // NotAllowed, NotPossible: the notice shows
};

struct Analysis {
    bool turnedRound = false; // "zurück": the walker now faces the other way
    Action action;
};

// Sorts a typed command: a single step, a route of several, or turning
// round; then carries out its first step.
Analysis analyse(const QString& typed, int level, Position& at, Route& route);
// The next step of the command: the queue entry in hand when a route is
// queued, else the command text. A step that cannot be made drops the rest
// of the route.
Action executeCommand(int level, const Position& at, Route& route);
// At a junction reached with steps still queued: a junction without a street
// on the side of the queued turn is not counted.
void countJunction(const Position& at, Route& route);

// What a key does to the command box before it takes effect: capitals at the
// start (and after a blank while a name is typed), "Sie" and "Straße".
struct KeyEdit {
    QString text;
    int cursor = 0;
    QChar key;
};
KeyEdit beforeKey(const QString& text, int cursor, QChar key, bool takingName);

} // namespace Town
