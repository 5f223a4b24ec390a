#pragma once

#include "games/tour/tour_rules.h"
#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

#include <QRect>
#include <QStringList>

// What "Deutschlandreise" shows and says: whose turn it is, the sums and
// their corrections, the towns, the arrival; every recording with its words
// and speaker.
namespace Tour {

// What the lower bubble says and how its label sits in the bubble: the
// label's place in twips within the bubble and its font size.
struct BubbleText {
    Speech speech;
    QRect place;
    double points = 12;
};

// The upper bubble: " Anna beginnt." while nobody has moved, " Anna
// spielt." afterwards; "  Anna starts. " / "  Anna plays. ".
Speech turnSpeech(const QString& name, bool atStart);
Speech rightSumSpeech(); // "Richtig!", " Correct! "
Speech rightTownSpeech(); // "Richtig!", " Yes, that's right! "
Speech wrongSumSpeech(); // "Nein, das ist falsch!"

// The sum in words: "Zwölf und fünf" / "Was macht das?", tooltip
// " What's X plus Y? ". It is spoken through the timers, piece by piece.
BubbleText sumText(const Sum& sum);
// The right calculation after a wrong answer: "20 - 8 = 12" in the easy
// game; in the hard game "Zwölf (12) und fünf (5)." / "  Das macht
// siebzehn (17)." with the figures as the tooltip.
BubbleText correctionText(const Sum& sum, Mode mode);
// "Nein, das ist Köln." after a wrong town.
BubbleText wrongTownText(int town);
// "Prima! Du bist in Berlin angekommen."
BubbleText berlinText();

// The town question above the list of towns.
Speech townQuestionSpeech();
// The easy game's twelve choices, by town index (" Berlin", " Düsseldorf ").
QString townOptionCaption(int town);
// The order the choices stand in: two columns of six, each column from the
// top.
extern const std::array<int, TownCount> TownChoiceOrder;

// The recordings of a sum, in the order SoundTimer1 plays them.
QString openingNumberFile(int number); // "g4007.wav"
Recording operatorRecording(SumKind kind); // "g4101.wav": "und"
QString closingNumberFile(int number); // "g4412.wav"
extern const Recording WhatMakesRecording; // "g4105.wav": "Was macht das?"
extern const Recording TownQuestionRecording; // "g4107.wav"
extern const Recording BerlinRecording; // "g4108.wav"
Recording townRecording(int town); // "g4201.wav" .. "g4210.wav", towns 1..10
QString rightRecording(); // "g2402.wav", the teacher's "Richtig!"
QString wrongRecording(); // "gg002.wav", "Nein, das ist falsch!"
extern const QString ClickSound; // a tick for each square moved

// The pictures of the die loaded at run time.
QString rollingDieFile(int face); // "Dice4.gif"
QString stillDieFile(int face); // "DiceStop4.gif"

// Every recording, sound and picture the game uses.
AssetList assets();

} // namespace Tour
