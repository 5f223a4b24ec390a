#pragma once

#include <QChar>
#include <QString>
#include <array>

class Random;

// "In der Schule": the week's timetable, the 64 questions about it, the
// judging of the answers, the points for speed and the monster's path.
// Plain data and arithmetic; the window shows it and keeps the time.
namespace School {

constexpr int SubjectCount = 12;
constexpr int QuestionCount = 64;
constexpr int FirstTrueEntry = 33; // entries 33 to 63 are the lessons
constexpr int LessonCellCount = 31; // cells 0 to 30 hold a lesson
constexpr int DayCount = 7; // Sonntag to Samstag
constexpr int TimeCount = 6; // 8, 9, 10, 11, 12 and 14 Uhr

enum class Mode { Easy = 1, Hard = 2, SeeTheWords = 3 };

// ---- Subjects ----

struct Subject {
    QString name; // "Mathe"
    QString english; // "Maths"
    int picture; // names Subject<n>.gif, Subj<n>.gif and Subjects1<nn>.wav
    int questionRecording; // names g21<nn>.wav and g22<nn>.wav
};
// Subject of picture number n is Subjects[n - 1].
extern const std::array<Subject, SubjectCount> Subjects;
const Subject& subject(int picture);
// The German name of picture number n; any other n leaves `unchanged`.
QString subjectName(int picture, const QString& unchanged = QString());
// The pictures of the Pictures folder: "Subject3.gif" over a timetable cell,
// "Subj3.gif" large in the see-the-words mode.
QString cellPictureFile(int picture);
QString learnPictureFile(int picture);

// ---- Days and times ----

struct Day {
    QString name; // "Montag"
    QString english; // "Monday"
};
// Sonntag (0) to Samstag (6), in the order of the week.
extern const std::array<Day, DayCount> Days;
extern const QString Sonnabend; // another name for Samstag

struct Time {
    QString word; // "acht"
    int hour; // 8
    int recording; // names g230<n>.wav
};
// The lesson times, row by row: acht to zwölf, then vierzehn.
extern const std::array<Time, TimeCount> Times;

// ---- The timetable ----

// A cell of the grid: its column (0 Montag to 5 Samstag), its row (0 to 4
// the lessons at 8 to 12 Uhr, 5 the narrow row, 6 the lessons at 14 Uhr) and
// the picture number of its lesson, 0 for a cell without one.
struct Cell {
    int index; // Subject(index)
    int column;
    int row;
    int picture;
};
constexpr int CellCount = 38;
extern const std::array<Cell, CellCount> Cells;
constexpr int RowCount = 7;
constexpr int NarrowRow = 5;
// The row of a time (Times index), skipping the narrow row.
int rowOfTime(int time);
// The picture number that cell `index` reveals; 0 for cells without a lesson.
int subjectOfCell(int index);
// The lesson on a day (0 Sonntag .. 6 Samstag) at a time (Times index):
// its picture number, 0 when there is none.
int lessonAt(int day, int time);

// ---- The question bank ----

struct Question {
    int day; // Days index
    int time; // Times index
    int picture; // the subject asked about
    int dayTimeRecording; // names g20<nn>.wav
};
extern const std::array<Question, QuestionCount> Questions;
const Question& question(int entry);
bool isTrueEntry(int entry); // its easy answer is "ja"
// The numbers of the entries a mode asks: easy 0 to 63, hard 33 to 63.
int firstEntry(Mode mode);
int lastEntry(Mode mode);

// The entries asked in this game; each comes once before any comes again.
class QuestionDraw {
public:
    void clear() { m_used.fill(false); }
    bool isUsed(int entry) const { return m_used[size_t(entry)]; }
    // RefillQuestions: when every entry of the mode's range has been asked,
    // they may all come again.
    void refill(Mode mode);
    // Reseeds, draws until an entry not yet asked comes, and marks it.
    int draw(Random& random, Mode mode);

private:
    std::array<bool, QuestionCount> m_used {};
};

// ---- Answers ----

// What the answer box is taking.
enum class Entry { EasyAnswer, HardAnswer, Name };
int maxLength(Entry entry); // 4, 10 or 12 characters

// A typed character, as the box takes it: maybe changed, or refused with a
// beep. `text` is the box's text before the key.
struct Key {
    bool taken;
    QChar character;
};
Key filterKey(Entry entry, const QString& text, QChar typed);
// Whether Enter ends what was typed: never in an empty box, and a name not
// after a trailing blank.
bool enterTakes(Entry entry, const QString& text);

enum class Verdict {
    Right, // "Richtig !"
    YesItIs, // "nein" to a lesson
    NoItIsnt, // "ja" to a false statement
    JaOderNein, // neither "ja" nor "nein"
    WrongDay, // another day's name
    NotADay, // anything else typed in the hard game
};
Verdict judgeEasy(int entry, const QString& answer);
Verdict judgeHard(int entry, const QString& answer);
// Every answer but a right one counts towards losing a life.
inline bool isMistake(Verdict verdict)
{
    return verdict != Verdict::Right;
}

// ---- Points, lives and the monster ----

constexpr int StartLives = 3;
constexpr int MistakesPerLife = 3;
constexpr int MonsterStart = 75; // the walking monster's top at the start
constexpr int MonsterStep = 75; // twips down a step
constexpr int CatchLine = 6975; // the monster catches a man at this top
constexpr int ThreeMistakesLine = 6300; // three mistakes bring it at least this far
constexpr int MonsterBelowMen = 7650; // where it stands after the meal

// Points for a right answer with the monster at `position`: 34 at the start,
// none from 6750 on.
int pointsAt(int position);
// Where the monster starts again after a lost life: 1200 with two lives
// left, 2100 with one.
int restartPosition(int lives);
// After three mistakes the monster comes at least to the line.
int afterThreeMistakes(int position);
// Whether the walking monster has reached the men.
inline bool catches(int position)
{
    return position >= CatchLine;
}
// The walking pictures take turns: 0 -> 1, 1 -> 2, 2 -> 1.
int nextWalkFrame(int frame);

// One tick of the meal, from the picture shown before it.
struct MealTick {
    int frame = 0; // MonsterFrame after the tick
    bool hideWalking = false; // Monster(1) hidden (the first tick)
    int hide = 0; // the meal picture hidden, 0 none
    int show = 0; // the meal picture shown, 0 none
    bool walkingBelowMen = false; // Monster(1) moved below the men and shown
    bool roar = false; // lion.wav
    bool eatMan = false; // Man(0) hidden
    bool over = false; // the meal has ended
};
MealTick mealTick(int frame);
constexpr int MealStartFrame = 2;
constexpr int FirstMealPicture = 3;
constexpr int LastMealPicture = 8;

// A champion only beats the best score; a tie is not enough.
inline bool isChampion(int points, int bestScore)
{
    return points > bestScore;
}

// ---- Timer intervals (ms) ----

constexpr int QuestionStartMs = 20; // SoundTimer1
constexpr int EasyQuestionGapMs = 2000; // SoundTimer1a in the easy game
constexpr int TimeToDayGapMs = 1400; // SoundTimer1b
constexpr int ReplyDelayMs = 350; // SoundTimer2
constexpr int EndGameDelayMs = 200; // SoundTimer3 after the last life
constexpr int ScorePanelMs = 2000; // TimerAgain after the champion's score
constexpr int NamePanelMs = 20; // TimerAgain after the champion's name
constexpr int LearnSoundMs = 20; // SoundTimer4
// SoundTimer1a in the hard game: the subject's sentence is longer for some.
int hardQuestionGapMs(int questionRecording);
// SoundTimer3 after the third mistake's reply, by the reply.
int threeMistakesReplyMs(Verdict verdict);
// SoundTimer3a: the three-mistakes bubble follows the reply.
int threeMistakesBubbleMs(Verdict verdict);

} // namespace School
