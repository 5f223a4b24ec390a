#pragma once

#include "games/school/school_rules.h"
#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

#include <QList>

// What "In der Schule" shows and says: the questions, the replies, the
// end of a game, and every recording with its words and speaker.
namespace School {

// The question in the bubble: "Montag um acht Uhr." / "Habe ich Deutsch?"
// in the easy game, "Ich habe Mathe. Es ist " / "acht Uhr. Heute ist ....?"
// in the hard one. A click on it says it again through the timers, so it
// carries no recording of its own.
Speech questionSpeech(int entry, Mode mode);

// The reply to an answer; "Nein, es ist ...!" names the entry's own day.
Speech replySpeech(Verdict verdict, int entry);
Speech threeMistakesSpeech();
// The end of a game: a new champion, the question for the name, or the
// champion's score.
Speech championSpeech();
Speech nameQuestionSpeech();
Speech bestScoreSpeech(const QString& bestName, int bestScore);
// ScoreBoard: "Punkte: 12", tooltip " Points: 12 ".
Speech scoreSpeech(int points);

// The column headers: the day's name in the easy game, its initial in the
// hard one ("M.", "D.", ...); column 0 is Montag.
QString dayHeader(int column, Mode mode);
QString dayHeaderTip(int column);

// The recordings of a question, in the order they are played, and the pause
// between the first two (the third, in the hard game, follows after
// TimeToDayGapMs).
struct QuestionSounds {
    Recording first;
    int gapMs = 0;
    Recording second;
    Recording third; // empty file in the easy game
};
QuestionSounds questionSounds(int entry, Mode mode);

Recording dayTimeRecording(int number); // "g2002.wav": "Montag um acht Uhr."
Recording haveQuestionRecording(int questionRecording); // "g2101.wav": "Habe ich Mathe?"
Recording haveStatementRecording(int questionRecording); // "g2201.wav": "Ich habe Mathe."
Recording timeRecording(int timeRecordingNumber); // "g2301.wav": "Es ist acht Uhr."
Recording wrongDayRecording(int day); // "g2406.wav": "Nein, es ist Montag!"
Recording learnRecording(int picture); // "Subjects101.wav": "Mathe"
extern const Recording WhatDayRecording; // "Heute ist ...?"
extern const Recording JaOderNeinRecording;
extern const Recording NotADayRecording;
extern const Recording ThreeMistakesRecording;
extern const Recording ChampionRecording;
extern const Recording BestScoreRecording;
extern const QString RoarSound; // the monster's roar and gulp

// Every recording and picture the game uses.
AssetList assets();

} // namespace School
