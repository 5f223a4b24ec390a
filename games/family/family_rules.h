#pragma once

#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

#include <QString>
#include <array>

class Random;

// "Meine Familie": Jürgen hides two of the ten people of his photo album and
// the learner finds them with questions like "Sind das dein Bruder und deine
// Tante?". This file holds the family, the draw, the scoring, what Jürgen says
// and when, and the album's pages; the question parser is in
// family_question.h. Nothing here knows of widgets.
namespace Family {

enum Gender { Masculine = 1, Feminine = 2 }; // "dein", "deine"

struct Person {
    QString word; // "großmutter": lower case, for matching and for display
    Gender gender;
    QString english; // "My grandmother", the album's tooltip
    int picture; // "Person0.gif"
};
constexpr int PersonCount = 10;
// Person n (1..10) is People[n - 1]; the order is also the parser's search
// order, grandparents before parents.
extern const std::array<Person, PersonCount> People;
const Person& person(int index);

QString pictureFile(int index); // "Person0.gif" for the grandmother
// The possessive for the gender, from its masculine form: "dein" -> "deine".
QString possessive(const QString& masculine, Gender gender);
// The noun as German writes it: "Großmutter".
QString capitalised(const QString& word);

// A caption under a photo, with its tooltip: "Mein vater", " My father ".
struct Caption {
    QString text;
    QString tooltip;
};
Caption caption(int index);

// Recordings. Jürgen, a boy, speaks all of the game's own.
extern const Recording OpeningRecording; // "Wer sind die zwei Personen?"
extern const Recording TwoPeopleRecording;
extern const Recording ArticleRecording;
extern const Recording BadLuckRecording;
extern const Recording OneRightRecording;
extern const Recording YouWinRecording;
extern const Recording IWinRecording;
// A person named as the first of a pair: "g7001.wav", "Meine Großmutter,".
Recording firstOfPair(int index);
// A person named as the second of a pair: "g7101.wav", "und meine Großmutter.".
Recording secondOfPair(int index);

// Jürgen's bubble: the speech, and where the label inside sits (twips).
struct Bubble {
    Speech speech;
    int height;
    int top;
};
Bubble openingBubble(); // "Wer sind die zwei Personen?"
Bubble feedbackBubble(int score); // score 0 or 1, before the game ends
Bubble closingBubble(bool guessedBoth);

// What a click on the bubble (or on its label) does again.
enum class Replay {
    Opening, // play the opening recording
    Feedback, // rerun SoundTimer1: its sound, then TimerText empties the box
    Closing, // rerun SoundTimer3: its sound, then TimerAgain
};
Replay replayFor(const QString& text, bool onLabel);
// What SoundTimer1 plays for the feedback bubble's text; empty for none.
QString feedbackRecording(const QString& bubbleText);

// The notices of a question that cannot be scored.
Speech twoPeopleNotice();
Speech articleNotice(bool missing);

// Timers, in milliseconds.
namespace Interval {
constexpr int SoundTimer1 = 20;
constexpr int SoundTimer2 = 20;
constexpr int SoundTimer3 = 20;
constexpr int SoundTimer4 = 20;
constexpr int TimerText = 3300; // the feedback stays, then the box empties
constexpr int TimerEnd = 1000; // from the last score to the reveal
constexpr int TimerAgain = 1600; // from the closing recording to "Noch einmal?"
constexpr int SoundTimer2a = 1800; // the reveal's first name, then the second
constexpr int SoundTimer2b = 1500; // the second name, then the closing bubble
// The album's first name, then the second: the grandfather's name is longer.
int SoundTimer4a(int pair);
} // namespace Interval

// One game of six questions.
constexpr int MaxGuesses = 6;
struct Game {
    int HiddenPerson1 = 0;
    int HiddenPerson2 = 0;
    int GuessCount = 0;
    bool GuessedBoth = false;
};
// Reseeds and draws two different people; the questions start again.
void drawHiddenPersons(Game& game, Random& random);

// A scored question: the table's row and whether the game ends.
struct Guess {
    int row = 0; // 1..6, the row of the table
    QString text; // "Dein bruder und deine tante?"
    int score = 0; // how many of the two are hidden
    bool over = false; // both found, or the sixth question
};
// The row as the table shows it: articles by gender, whatever was typed.
QString guessText(int firstIndex, int secondIndex);
Guess ScoreGuess(Game& game, int firstIndex, int secondIndex);

// The end of the game, in the order it is heard: SoundTimer2 names the first
// hidden person, SoundTimer2a the second, SoundTimer2b shows the closing
// bubble and SoundTimer3 plays its recording.
struct Reveal {
    int left; // Photo(0) and Title(0): HiddenPerson1
    int right; // Photo(1) and Title(1): HiddenPerson2
    QString firstRecording;
    QString secondRecording;
    Bubble closing;
};
Reveal RevealPersons(const Game& game);

// "Die Fotos ansehen": five double pages, a man on the left and a woman on
// the right.
constexpr int FirstAlbumPage = 1;
constexpr int LastAlbumPage = 9;
struct AlbumPage {
    int left; // the person of Photo(0)
    int right; // the person of Photo(1)
    int pair; // k: right is k, left is k + 1
    QString firstRecording; // SoundTimer4
    QString secondRecording; // SoundTimer4a, after secondDelay
    int secondDelay;
    bool backEnabled; // "< Umblättern"
    bool nextEnabled; // "Umblättern >"
};
AlbumPage albumPage(int page); // page 1, 3, 5, 7 or 9

// Fixed texts of the window.
extern const QString CoverTitle; // "Jürgens Fotoalbum"
extern const QString OkCaption;
extern const QString OkTip;
extern const QString QuestionMark; // over a hidden photo
extern const QString BackCaption; // the album's buttons
extern const QString ShutCaption;
extern const QString NextCaption;

// Every recording the game plays of its own.
AssetList assets();

} // namespace Family
