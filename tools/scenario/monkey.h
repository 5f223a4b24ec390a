#pragma once

#include <QString>

struct MonkeyOptions {
    qint64 actions = 0;
    quint64 seed = 1;
    int game = 0; // 1..10 starts in that game and prefers staying; 0 any game
    QString programFolder;
    int shrinkSeconds = 120; // how long a failing script may take to shrink
    bool log = false; // prints every line as it is played
};

// Plays random actions of a learner on the real program, on the virtual
// clock, as lines of a scenario script, and checks the invariants after
// each. On a failure it writes the script, shrunk, to monkey-SEED.scn and
// returns 1; else 0. The same seed gives the same run.
int runMonkey(const MonkeyOptions& options);
