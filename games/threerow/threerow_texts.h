#pragma once

#include "games/threerow/threerow_rules.h"
#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

// What "Drei in einer Reihe" shows and says: whose turn it is, the notices,
// the replies, the result, and every recording with its words and speaker.
namespace ThreeRow {

// "Anna spielt." / "Wähle einen Monat!"
Speech turnSpeech(const QString& name);
// The notices of a month that cannot be played.
Speech lostTurnSpeech();
Speech takenSpeech();
// The teacher's reply to an answer.
Speech replySpeech(Reply reply);
// The end: "Drei in einer Reihe!" / "Anna gewinnt!", or "Niemand gewinnt!".
Speech winSpeech(const QString& name);
Speech nobodySpeech();
// The statement as the bubble shows it: no English, and spoken through the
// timers rather than by one recording.
Speech statementSpeech(int n);

extern const Recording AnswerPrompt; // "Richtig oder falsch?"
extern const Recording ChooseMonthRecording;
extern const Recording TakenRecording;
extern const Recording WinRecording; // says no name: the bubble shows it
extern const Recording LostTurnRecording;
extern const Recording NobodyRecording;
extern const Recording YesTrueRecording;
extern const Recording YesFalseRecording;

// Every recording the game uses.
AssetList assets();

} // namespace ThreeRow
