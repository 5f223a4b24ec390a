#pragma once

#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

#include <QString>

// What "Haltet den Dieb!" says outside the questions and the result, and
// every recording it plays of its own.
namespace Robbers {

// The narrator names the places, the bank clerk points at the robbers, the
// policeman asks for the descriptions; the narrator speaks the marks.
extern const Recording BankRecording; // "g5101.wav"
extern const Recording RobbersRecording; // "g5102.wav"
extern const Recording PoliceStationRecording; // "g5103.wav"
extern const Recording DescribeManRecording; // "g5104.wav"
extern const Recording DescribeWomanRecording; // "g5105.wav"
// The result at the tolerant level joins "Du hast," + the colour mark +
// these words, then the grammar mark + the closing words.
extern const Recording ColourMarksRecording; // "g5107.wav"
extern const Recording GrammarMarksRecording; // "g5108.wav"
// The siren when both robbers are caught.
extern const SoundEffect SirenEffect; // "police.wav"

// The screen's place label, `Label3`, with the "OK" below it.
const Speech& bankSpeech();
const Speech& policeStationSpeech();
// Whether the place label is the bank's: its "OK" lifts the screen, the
// police station's starts the descriptions.
bool atBankLabel(const QString& label);
// `Bubble1` while the robbers are in view.
const Speech& robbersSpeech();
// `Bubble2` and `Bubble4` before each robber's first question.
const Speech& describeManSpeech();
const Speech& describeWomanSpeech();
// The intro that goes with GarmentNumber: the man's at 10, the woman's from 16.
const Speech& introSpeech(int garmentNumber);

// The colour panel's heading.
extern const QString ChooseText; // "Wähle"
extern const QString ChooseTip; // " Choose "

// Every recording and sound effect of the game.
AssetList assets();

} // namespace Robbers
