#pragma once

#include <QString>
#include <array>

// The small sums behind the options dialogs, kept apart from the widgets so
// that they can be checked on their own.

// The four topic or arithmetic boxes as a mask: 1, 2, 4 and 8 for the first
// to the fourth box.
int maskFromBoxes(const std::array<bool, 4>& ticked);
std::array<bool, 4> boxesFromMask(int mask);

// The monster's speed bar runs from 0 (slowest) to 20000 (fastest); the
// monster's timer takes 350 ms a step at the slow end and 150 ms at the fast
// end. A half millisecond goes to the even neighbour.
constexpr int SlowestMonsterSpeed = 0;
constexpr int FastestMonsterSpeed = 20000;
int monsterIntervalFromSpeed(int speed);
int speedFromMonsterInterval(int interval);

// Check1(k) of the preposition frame governs PrepositionOn(prepositionOfCheck(k)):
// the boxes follow the frame's own order, the settings that of the game.
int prepositionOfCheck(int check);
int checkOfPreposition(int preposition);
// The preposition each box names, "vor" for Check1(0).
QString prepositionNamedByCheck(int check);
// A dialog needs at least this many prepositions ticked.
constexpr int FewestPrepositions = 3;

// Player names: at most 25 characters, and a small letter typed at the start
// of a word (the box empty before it, or a blank before it) becomes a capital.
constexpr int LongestPlayerName = 25;
bool startsWord(const QString& text, int position);
