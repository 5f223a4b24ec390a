#pragma once

#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

// What "Welcher Beruf?" shows and says: whose turn it is, the winner, the
// word list's heading, and every recording with its words. One quizmaster
// speaks them all, so that the halves of a question join into one sentence.
namespace Occupations {

// "Max spielt. Wähle eine Nummer!" with " Max's turn. Choose a number. ".
Speech turnSpeech(const QString& name);
// "Bravo Max!" + line feed + "Du gewinnst diesmal!" with the fanfare.
Speech winSpeech(const QString& name);
// The heading of the word list.
Speech wordListHeading();

// The recordings, in the order a turn plays them.
struct QuestionSounds {
    Recording opening; // "Wie heißt eine Frau, die"
    int gapMs; // until the rest
    Recording rest; // "in einem Büro arbeitet?"
};
QuestionSounds questionSounds(int number);

// The reply: "Ja," or "Nein," and then the occupation 500 ms later; a
// right answer in another word only has the occupation, in its own file.
struct ReplySounds {
    Recording opening; // empty file: nothing before the occupation
    Recording occupation;
};
ReplySounds replySounds(int number, bool right, bool otherWord);

Recording answerRecording(int number); // "g9001.wav": "sie ist Sekretärin."
Recording questionRestRecording(int number); // "g9101.wav": "in einem Büro arbeitet?"
Recording otherWordRecording(int number); // "g9310.wav": "Ja, oder Krankenschwester."
extern const Recording ChooseNumberRecording; // g9201
extern const Recording YesRecording; // g9202
extern const Recording NoRecording; // g9203
extern const Recording AskManRecording; // g9204
extern const Recording AskWomanRecording; // g9205
extern const QString WinSound; // the fanfare of a finished chain

// Every recording and sound the game uses.
AssetList assets();

} // namespace Occupations
