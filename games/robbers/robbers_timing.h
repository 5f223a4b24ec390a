#pragma once

// The pauses of "Haltet den Dieb!" and the moves of its screen and figures.
// A pause stands for what must happen first: a recording to be heard, a
// picture to be looked at. Times in milliseconds, places in twips.
namespace Robbers {

// Timers, by the window's names.
constexpr int StartTickMs = 20; // Timer1: the window's start tick
constexpr int AnimationTickMs = 20; // TimerLift, TimerDrop after its first tick, TimerMoveSideways
constexpr int FillDelayMs = 1000; // TimerFill: NextGarment after an accepted answer or the police "OK"
constexpr int SwatchDelayMs = 600; // TimerColour: the colour panel's swatch shows
constexpr int QuestionSoundDelayMs = 20; // SoundTimer1: a question's recording after its text
constexpr int NextQuestionDelayMs = 20; // SoundTimer2: the next question of the same robber
constexpr int FirstQuestionDelayMs = 2500; // SoundTimer2: each robber's first question after the intro
constexpr int RobbersSpeechDelayMs = 500; // SoundTimer3: "g5102.wav" once the robbers are in view
constexpr int ColourScoreDelayMs = 850; // SoundTimer4: the colour mark after "Du hast,"
constexpr int ResultGoesOnDelayMs = 750; // SoundTimer5: the words after the colour mark
constexpr int IntroSoundDelayMs = 20; // SoundTimer6: "g5104.wav" or "g5105.wav"
constexpr int GrammarResultDelayMs = 2700; // SoundTimer7: the grammar bubble and its mark
constexpr int ClosingWordsDelayMs = 750; // SoundTimer8: "g5108.wav" and the "OK" button
constexpr int AgainDelayMs = 6600; // TimerAgain: "Noch einmal?" after the siren

// The screen over the bank figures: down it hides the robbers.
constexpr int ScreenDownHeight = 3975;
constexpr int ScreenUpHeight = 135; // the lift stops at this height or less
constexpr int LiftStep = 45;
constexpr int DropStep = 60;

// The police figures stand over the bank figures and part at the end.
constexpr int PoliceManShownLeft = 4320;
constexpr int PoliceWomanShownLeft = 6000;
constexpr int PoliceManApartLeft = 2640; // the move stops at this left or less
constexpr int SidewaysStep = 90;

// One tick of a move: where it is now and whether it has arrived.
struct MoveTick {
    int value;
    bool done;
};
// TimerLift: the screen's new height.
MoveTick liftTick(int screenHeight);
// TimerDrop: the screen's new height (the first tick, at ViewTime, moves too).
MoveTick dropTick(int screenHeight);
// TimerMoveSideways: the police man's new left; the woman moves as far the other way.
MoveTick apartTick(int manLeft);
int womanLeftFor(int manLeft);

} // namespace Robbers
