#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

class Random;

// "Welcher Beruf?": the 48 occupations and their descriptions, the questions
// and the five choices of the easy game, the typed answer of the hard game
// and its judging. Plain data and text; the window asks and shows.
namespace Occupations {

constexpr int OccupationCount = 48;
constexpr int WomenCount = 15; // 1 to 15 are women's occupations, 16 to 48 men's
constexpr int ChoiceCount = 5;

enum class Mode { Easy = 1, Hard = 2, SeeTheAnswers = 3 };

// ---- The occupations ----

struct Occupation {
    QString name; // "Sekretärin"
    QString verb; // "arbeitet"
    QString object; // "in einem Büro"
    QString otherWord; // "Typistin": accepted for it in the hard game; mostly empty
};
// Occupation n (1 to 48) is Table[n - 1].
extern const std::array<Occupation, OccupationCount> Table;
const Occupation& occupation(int number);
bool isWoman(int number);

// "Wie heißt eine Frau, die in einem Büro arbeitet?"
QString question(int number);
// " Eine Sekretärin arbeitet in einem Büro." (two have sentences of their own)
QString description(int number);
// "3  Sie ist Lehrerin.": option k (1 to 5) offering occupation `number`.
QString optionCaption(int option, int number);
// " Sie ist" or " Er ist", before the typed answer.
QString answerLead(int number);
// The reply: "Ja, sie ist Lehrerin.", "Ja, oder Krankenschwester.",
// "Nein, er ist Pilot.".
QString reply(int number, bool right, bool otherWord);

// The word list: an empty line, then the 48 descriptions, lines separated
// by carriage return and line feed.
QString wordList();

// ---- Drawing the question ----

// The occupations asked in this run: each comes once before any comes again.
class OccupationDraw {
public:
    OccupationDraw() { clear(); }
    void clear(); // ClearOccupations
    bool isUsed(int number) const { return m_used[size_t(number)]; }
    void markUsed(int number) { m_used[size_t(number)] = true; }
    int unaskedWomen() const;
    int unaskedMen() const;

    enum class Range { None, Women, Men, All };
    // Where the next occupation comes from, as the counts allow.
    Range range(Mode mode) const;

    struct Asked {
        int occupation = 0; // AskedOccupation
        std::array<int, ChoiceCount> choices {}; // the easy game's options, 1 to 5; zeros in the hard game
    };
    // AskOccupation: reseeds, draws an occupation not yet asked (and in the
    // easy game four more of the same sex as choices, one of which is
    // asked), and marks the asked one.
    Asked ask(Random& random, Mode mode);

private:
    int drawIn(Random& random, Range range) const;
    std::array<bool, OccupationCount + 1> m_used {};
};

// ---- The hard game's answer box ----

// What becomes of a key typed into the answer box: taken (maybe changed),
// dropped without a sound, or refused with a beep.
enum class KeyAction { Take, Drop, Refuse };
struct Key {
    KeyAction action;
    QChar character;
};
// `text` is the box's text before the key, `at` where the character would go.
Key filterAnswerKey(const QString& text, int at, QChar typed);
// Enter sends the answer only when there is one.
bool enterSends(const QString& text);

// ---- Judging ----

struct Judgement {
    bool right = false;
    bool otherWord = false; // AlternativeWord: right through an accepted other word
    QString shown; // what the answer box shows afterwards, with its full stop
};
// JudgeOccupation for the hard game at accuracy level 1 or 2.
Judgement judgeTyped(const QString& typed, int asked, int accuracyLevel);
// What accuracy level 1 makes of a typed answer: the "in" of a woman's
// occupation added, dots put on umlauts and "ss" made "ß" where the name has
// them, and the name itself when the first and last four letters agree.
QString levelOneForm(const QString& typed, const QString& name);
// The easy game: the option chosen (1 to 5) against the question.
bool judgeChoice(const std::array<int, ChoiceCount>& choices, int chosen, int asked);

// ---- Timer intervals (ms) ----

constexpr int SoundStartMs = 20; // SoundTimer1: the question or the reply begins
constexpr int WomanQuestionGapMs = 1900; // SoundTimer2 after "Wie heißt eine Frau, die"
constexpr int ManQuestionGapMs = 1500; // SoundTimer2 after "Wie heißt ein Mann, der"
constexpr int ReplyGapMs = 500; // SoundTimer3: "Ja," or "Nein," to the occupation
constexpr int WinBoxMs = 20; // TimerWinBox
constexpr int ContinueMs = 1000; // TimerContinue
constexpr int WinGameMs = 2000; // TimerWinGame
inline int questionGapMs(int number)
{
    return isWoman(number) ? WomanQuestionGapMs : ManQuestionGapMs;
}

} // namespace Occupations
