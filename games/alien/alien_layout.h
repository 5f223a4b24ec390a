#pragma once

#include "shell/frame/twips.h"

class QLabel;

// Places of Pongo's controls that the flow changes as it goes, in twips.
namespace AlienLayout {
// Where the text of Zwengi's bubble sits for each thing he says.
constexpr TwipsRect GreetingText { 375, 255, 3165, 735 };
constexpr TwipsRect AcheText { 240, 420, 3375, 435 };
constexpr TwipsRect FarewellText { 405, 255, 3090, 735 };
// The answer row: its labels and its box stand on one line.
constexpr int RowTop = 30;
constexpr int RowHeight = 390;
// The rows of a region lie 15 twips apart; a pen a little wider leaves no gap.
constexpr int RegionPen = 16;

// A label's width as it sizes itself to its text.
int fittedWidthTw(const QLabel* label);
} // namespace AlienLayout
