#pragma once

#include "games/alien/alien_words.h"
#include "shell/sound/asset_lists.h"
#include "shell/sound/speech.h"

#include <QString>
#include <array>

class Random;

// "Zwengi": five times one part of the alien's body hurts and the learner
// tells the doctor which, against the clock. This file holds the texts, the
// draw of the aches, the time bar, the judging of answers and the state of a
// round; the report at the end is in alien_report.h. No widgets here.
namespace Alien {

// GameMode as the mode selector sets it.
enum Mode { EasyGame = 1, HardGame = 2, SeeTheWords = 3 };
constexpr int QuestionCount = 5;

// The window and its options.
extern const QString Caption; // "Wortlinde - Zwengi"
extern const QString SeeTheWordsOption; // the mode selector's third option
extern const QString LevelOneExample; // what level 1 forgives
extern const QString LevelTwoExample; // what level 2 asks for
extern const QString TimeScale; // under the options dialog's time bar

// What Zwengi and the doctor say. A click on Zwengi's bubble replays its
// recording, except the farewell's.
const Speech& greetingSpeech();
const Speech& acheSpeech(); // "Es tut weh!"
const Speech& farewellSpeech();
bool replaysOnClick(const Speech& bubble);
// The notices of the hard game's missing possessive and of a word nobody
// knows, each with the recording played as it opens.
const Speech& possessiveNotice();
const Speech& unknownWordNotice();
// The doctor's bubble for a named word: "Ah ja! " and a line feed, then the
// word's sentence. It has no English; its two recordings are AhJaRecording
// and then `recording`, the word's own.
Speech doctorReply(int namedPart);
extern const QString AhJaRecording; // "g0102.wav"
extern const QString HootSound; // "uhu.wav": the possessive was wrong
extern const QString FlightSound; // "Pongo.wav": arriving and departing

// Keys typed into the answer box: the code to insert, or 0 when the key is
// ignored. A small letter typed into the empty box becomes a capital.
// Backspace (8) and Enter (13) are passed on for the box to act on.
int typedKey(int code, bool boxEmpty);

// The answer row for an ache: in the easy game the possessive stands before
// the box; in the hard game it is typed.
struct AnswerRow {
    bool hardGame = false;
    QString possessive; // AnsLabel1: "Sein" or "Seine"; shown in the easy game only
    QString ending; // AnsLabel2: " tut weh." or " tun weh."
    int maxLength = 0; // of Text1
    int textWidth = 0; // of Text1, twips

    // Lefts in twips inside AnswerBox; the easy game's follow the width of
    // the possessive label as it is shown.
    int possessiveLeft() const { return 60; }
    int textLeft(int possessiveWidth) const { return hardGame ? 60 : 120 + possessiveWidth; }
    int endingLeft(int possessiveWidth) const { return hardGame ? 1980 : 120 + possessiveWidth + textWidth; }
    bool showsWordList() const { return !hardGame; }
    bool showsGermanChars() const { return hardGame; }
};
AnswerRow answerRow(int ache, bool hardGame);

// Lower case for A to Z, blanks dropped, everything else as it is: a capital
// "Ä" from the special-character buttons stays a capital.
QString NormaliseWord(const QString& text);
// The misspellings forgiven in the easy game and at level 1, each put right
// at its first occurrence, in order, so that "fusse" ends as "füße".
QString correctMisspellings(const QString& normalised);

enum class Verdict {
    NoPossessive, // hard game: neither "sein" nor "seine" in front
    NotUnderstood, // no body-part word
    Named, // a word was named; right or wrong, it counts
};

struct Judgement {
    Verdict verdict = Verdict::NotUnderstood;
    Speech notice; // the notice to show when nothing was named
    int namedPart = 0; // 1..19
    bool right = false; // the named word answers the ache
    bool grammarRight = false; // hard game: the possessive fits the named word
    bool hoot = false; // play HootSound before the reply
    int replyDelay = 0; // ms until AhJaRecording
    Speech reply; // the doctor's bubble
    int namedRegion = NoRegion; // painted red while the doctor speaks

    bool named() const { return verdict == Verdict::Named; }
};
// Judges the text of the answer box for the current ache. The possessive is
// judged against the word named, whether or not that word is the ache.
Judgement JudgeAche(const QString& text, int ache, bool hardGame, int accuracyLevel);

// Which aches were asked already, kept from round to round so that none
// comes again until the pool is used up. "Hand" and "Hände" go together.
class AchePool {
public:
    void clear() { m_used.fill(false); }
    bool isUsed(int ache) const { return m_used[size_t(ache)]; }
    void markUsed(int ache);
    int usedCount() const;
    // At the start of a round: frees every ache when fewer than five
    // different ones would be left.
    void prepareRound();
    // Reseeds and draws an unused ache, 1..14, and marks it used.
    int draw(Random& random);

private:
    std::array<bool, AcheCount + 1> m_used {};
};

// The time bar: a red strip that grows by 15 twips a tick until it is wider
// than the bar.
constexpr int BarWidth = 10815;
constexpr int BarStep = 15;
// The tick of TimerCounter, in ms, for the ViewTime setting: 30 at 6000,
// 45 at 15000, 60 at 24000.
int counterInterval(int viewTime);

class TimeBar {
public:
    void start() { m_width = 0; }
    // One tick; true when the time is up with it.
    bool tick();
    int width() const { return m_width; } // of ColourIn, twips
    bool isUp() const { return m_width > BarWidth; }

private:
    int m_width = 0;
};

// The state of one round of five aches.
class Round {
public:
    // StartRound: the scores go back to zero.
    void start();
    // NextAche: the next question and its ache, drawn from the pool.
    int nextAche(AchePool& pool, Random& random);
    // Counts a judgement that named a word.
    void count(const Judgement& judgement);

    int acheNumber() const { return m_acheNumber; } // 1..5, 0 before the first
    int ache() const { return acheOf(m_acheNumber); } // the current ache, 0 before the first
    int acheOf(int question) const { return m_acheOf[size_t(question)]; }
    bool isRight(int question) const { return m_right[size_t(question)]; }
    int answeredCount() const { return m_answered; }
    int rightCount() const { return m_rightCount; }
    int grammarScore() const { return m_grammar; }
    int namedPart() const { return m_namedPart; }
    bool allAnswered() const { return m_answered >= QuestionCount; }
    bool isLastQuestion() const { return m_acheNumber >= QuestionCount; }

private:
    std::array<int, QuestionCount + 1> m_acheOf {};
    std::array<bool, QuestionCount + 1> m_right {};
    int m_acheNumber = 0;
    int m_answered = 0;
    int m_rightCount = 0;
    int m_grammar = 0;
    int m_namedPart = 0;
};

// The pauses of the game, in ms, by the timers that keep them; the sky's and
// the flights' are in alien_sky.h.
namespace Timing {
constexpr int Opening = 20; // Timer1
constexpr int GreetingSound = 20; // SoundTimer1, after landing
constexpr int Greeting = 4500; // Timer2: landing to the buttons
constexpr int AcheSound = 500; // SoundTimer5: "Es tut weh!" and the box opens
constexpr int AcheFlash = 100; // TimerFlash for an ache or a correction
constexpr int SpeakingFlash = 300; // TimerFlash for the mouth while Zwengi speaks
constexpr int Reply = 20; // SoundTimer2, right possessive or easy game
constexpr int ReplyAfterHoot = 800; // SoundTimer2, wrong possessive
constexpr int ReplyWord = 1200; // SoundTimer2a: "Ah ja!" to the word
constexpr int NextAche = 1500; // SoundTimer2b: the word to the next ache
constexpr int LastReply = 2000; // TimerDoc: the fifth word to the report
constexpr int BodyLabel = 600; // TimerBodyLabel
} // namespace Timing

// Every recording and sound the game plays of its own.
AssetList assets();

} // namespace Alien
