#pragma once

#include "shell/sound/asset_lists.h"

// What the shell and several games share: the tune, the silence, the common
// phrases "gg...", the spoken numbers and the splash window's pictures.
AssetList sharedAssets();

// The teacher's replies that the quiz games share, to play and to show.
namespace QuizReply {
const Recording& right(); // "Richtig!"
const Recording& yesItIs(); // "Doch, das ist richtig!"
const Recording& noItIsnt(); // "Nein, das ist falsch!"
} // namespace QuizReply

// The German word for 0 to 40, in lower case ("null", "eins", ..., "vierzig").
QString numberWord(int number);

// The recording of a number that opens or continues a phrase, 0 to 40
// ("g4007.wav": "Du hast sieben ...", "Sieben und ...").
QString spokenNumber(int number);
// The recording of a number that ends a phrase, 1 to 40 ("g4412.wav":
// "... und zwölf.").
QString closingNumber(int number);

// Two lines for one file must make the same file: the same voice and words
// (runs of blanks and blanks before punctuation aside, so "Gut !" and
// "Gut!" agree), the same recipe, the same picture. One message for each
// file listed with different content.
QStringList conflictingListings(const AssetList& assets);
