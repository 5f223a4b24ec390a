/*
 * Holds the timetable game's tables (subjects, days, times, grid cells and the 64 questions) and
 * the pure functions that look things up in them. `QuestionDraw` deals each entry of a mode's
 * range once before any repeats. `filterKey` and `enterTakes` shape what the answer box accepts,
 * and `judgeEasy` and `judgeHard` turn a finished answer into a `Verdict`. The rest turns the
 * monster's position, lives and meal frames into points, places and timer intervals.
 */
#include "games/school/school_rules.h"

#include "shell/platform/random.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace School {

// Rows are in picture order, so `Subjects[n - 1]` has picture n. The last column is a separate
// numbering: Geschichte is picture 4 but recording 9.
const std::array<Subject, SubjectCount> Subjects { {
    { u"Mathe"_s, u"Maths"_s, 1, 1 },
    { u"Deutsch"_s, u"German"_s, 2, 5 },
    { u"Englisch"_s, u"English"_s, 3, 4 },
    { u"Geschichte"_s, u"History"_s, 4, 9 },
    { u"Erdkunde"_s, u"Geography"_s, 5, 7 },
    { u"Musik"_s, u"Music"_s, 6, 8 },
    { u"Physik"_s, u"Physics"_s, 7, 10 },
    { u"Kunst"_s, u"Art"_s, 8, 6 },
    { u"Sport"_s, u"Sport"_s, 9, 12 },
    { u"Biologie"_s, u"Biology"_s, 10, 2 },
    { u"Religion"_s, u"Religious studies"_s, 11, 11 },
    { u"Chemie"_s, u"Chemistry"_s, 12, 3 },
} };

const Subject& subject(int picture)
{
    Q_ASSERT(picture >= 1 && picture <= SubjectCount);
    return Subjects[size_t(picture - 1)];
}

QString subjectName(int picture, const QString& unchanged)
{
    // Out-of-range numbers, such as the 0 of an empty cell, return `unchanged` instead of tripping
    // the assert in `subject`.
    if (picture < 1 || picture > SubjectCount)
        return unchanged;
    return subject(picture).name;
}

QString cellPictureFile(int picture)
{
    return u"Subject%1.gif"_s.arg(picture);
}

QString learnPictureFile(int picture)
{
    return u"Subj%1.gif"_s.arg(picture);
}

// Index 0 is Sonntag, the same numbering as `So` to `Sa` below and as `Question::day`.
const std::array<Day, DayCount> Days { {
    { u"Sonntag"_s, u"Sunday"_s },
    { u"Montag"_s, u"Monday"_s },
    { u"Dienstag"_s, u"Tuesday"_s },
    { u"Mittwoch"_s, u"Wednesday"_s },
    { u"Donnerstag"_s, u"Thursday"_s },
    { u"Freitag"_s, u"Friday"_s },
    { u"Samstag"_s, u"Saturday"_s },
} };

const QString Sonnabend = u"Sonnabend"_s;

// The index here (0 to 5) is the `time` used by `rowOfTime`, `lessonAt` and `Question::time`.
const std::array<Time, TimeCount> Times { {
    { u"acht"_s, 8, 1 },
    { u"neun"_s, 9, 2 },
    { u"zehn"_s, 10, 3 },
    { u"elf"_s, 11, 4 },
    { u"zwölf"_s, 12, 5 },
    { u"vierzehn"_s, 14, 7 },
} };

namespace {
// Picture numbers, to read the tables below.
enum : int {
    // These mirror the `picture` column of `Subjects`, from Mathe 1 to Chemie 12.
    Mathe = 1,
    Deutsch,
    Englisch,
    Geschichte,
    Erdkunde,
    Musik,
    Physik,
    Kunst,
    Sport,
    Biologie,
    Religion,
    Chemie
};
enum : int { So, Mo, Di, Mi, Do, Fr, Sa };
enum : int { Acht, Neun, Zehn, Elf, Zwoelf, Vierzehn };
// `None` is the picture number of a cell without a lesson.
constexpr int None = 0;
} // namespace

// Column by column within each row, Montag to Samstag.
const std::array<Cell, CellCount> Cells { {
    { 0, 0, 0, Mathe },
    { 26, 1, 0, Biologie },
    { 21, 2, 0, Chemie },
    { 19, 3, 0, Englisch },
    { 5, 4, 0, Deutsch },
    { 14, 5, 0, Kunst },
    { 1, 0, 1, Deutsch },
    { 7, 1, 1, Erdkunde },
    { 22, 2, 1, Musik },
    { 18, 3, 1, Mathe },
    { 10, 4, 1, Biologie },
    { 25, 5, 1, Englisch },
    { 24, 0, 2, Geschichte },
    { 8, 1, 2, Physik },
    { 16, 2, 2, Englisch },
    { 13, 3, 2, Religion },
    { 28, 4, 2, Mathe },
    { 23, 5, 2, Deutsch },
    { 11, 0, 3, Englisch },
    { 6, 1, 3, Mathe },
    { 4, 2, 3, Deutsch },
    { 9, 3, 3, Physik },
    { 29, 4, 3, Geschichte },
    { 27, 5, 3, Erdkunde },
    { 3, 0, 4, Kunst },
    { 2, 1, 4, Deutsch },
    { 17, 2, 4, Mathe },
    { 12, 3, 4, Chemie },
    { 20, 4, 4, Musik },
    { 40, 5, 4, None },
    { 36, 0, 5, None },
    { 45, 1, 5, None },
    { 33, 2, 5, None },
    { 37, 3, 5, None },
    { 38, 4, 5, None },
    { 39, 5, 5, None },
    { 15, 1, 6, Sport },
    { 30, 3, 6, Sport },
} };

int rowOfTime(int time)
{
    // Time indices 0 to 4 map to rows 0 to 4, and vierzehn (5) maps to row 6, past the narrow row.
    return time < NarrowRow ? time : time + 1;
}

int subjectOfCell(int index)
{
    // Only indices 0 to 30 are searched; the lessonless cells (31 and up) give 0 straight away.
    if (index < 0 || index >= LessonCellCount)
        return None;
    for (const Cell& cell : Cells)
        if (cell.index == index)
            return cell.picture;
    return None;
}

int lessonAt(int day, int time)
{
    // The columns start with Montag; Sonntag has no lessons.
    const int column = day - 1;
    // Sonntag gives column -1, which no cell has, so it returns 0. Example: Dienstag (2) at
    // vierzehn (5) is column 1, row 6, which is Sport.
    const int row = rowOfTime(time);
    for (const Cell& cell : Cells)
        if (cell.column == column && cell.row == row)
            return cell.picture;
    return None;
}

// Entries 0 to 32 are false, 33 to 63 the lessons; the day-and-time
// recording is shared by the entries with the same day and time.
const std::array<Question, QuestionCount> Questions { {
    { So, Zehn, Deutsch, 1 },
    { Mo, Acht, Deutsch, 2 },
    { Di, Acht, Erdkunde, 3 },
    { Mi, Acht, Musik, 4 },
    { Do, Acht, Mathe, 5 },
    { Fr, Acht, Biologie, 6 },
    { Sa, Acht, Englisch, 7 },
    { Mo, Neun, Geschichte, 8 },
    { Di, Neun, Mathe, 9 },
    { Mi, Neun, Chemie, 10 },
    { Do, Neun, Erdkunde, 11 },
    { Fr, Neun, Deutsch, 12 },
    { Sa, Neun, Kunst, 13 },
    { Mo, Zehn, Kunst, 14 },
    { Di, Zehn, Englisch, 15 },
    { Mi, Zehn, Sport, 16 },
    { Do, Zehn, Englisch, 17 },
    { Fr, Zehn, Religion, 18 },
    { Sa, Zehn, Mathe, 19 },
    { Mo, Elf, Biologie, 20 },
    { Di, Elf, Erdkunde, 21 },
    { Mi, Elf, Englisch, 22 },
    { Do, Elf, Chemie, 23 },
    { Fr, Elf, Musik, 24 },
    { Sa, Elf, Mathe, 25 },
    { Mo, Zwoelf, Physik, 26 },
    { Di, Zwoelf, Chemie, 27 },
    { Mi, Zwoelf, Englisch, 28 },
    { Do, Zwoelf, Mathe, 29 },
    { Sa, Zwoelf, Deutsch, 30 },
    { Mi, Vierzehn, Sport, 31 },
    { Do, Vierzehn, Geschichte, 32 },
    { Fr, Zwoelf, Erdkunde, 33 },
    { Mo, Acht, Mathe, 2 },
    { Di, Acht, Biologie, 3 },
    { Mi, Acht, Chemie, 4 },
    { Do, Acht, Englisch, 5 },
    { Fr, Acht, Deutsch, 6 },
    { Sa, Acht, Kunst, 7 },
    { Mo, Neun, Deutsch, 8 },
    { Di, Neun, Erdkunde, 9 },
    { Mi, Neun, Musik, 10 },
    { Do, Neun, Mathe, 11 },
    { Fr, Neun, Biologie, 12 },
    { Sa, Neun, Englisch, 13 },
    { Mo, Zehn, Geschichte, 14 },
    { Di, Zehn, Physik, 15 },
    { Mi, Zehn, Englisch, 16 },
    { Do, Zehn, Religion, 17 },
    { Fr, Zehn, Mathe, 18 },
    { Sa, Zehn, Deutsch, 19 },
    { Mo, Elf, Englisch, 20 },
    { Di, Elf, Mathe, 21 },
    { Mi, Elf, Deutsch, 22 },
    { Do, Elf, Physik, 23 },
    { Fr, Elf, Geschichte, 24 },
    { Sa, Elf, Erdkunde, 25 },
    { Mo, Zwoelf, Kunst, 26 },
    { Di, Zwoelf, Deutsch, 27 },
    { Mi, Zwoelf, Mathe, 28 },
    { Do, Zwoelf, Chemie, 29 },
    { Fr, Zwoelf, Musik, 33 },
    { Di, Vierzehn, Sport, 34 },
    { Do, Vierzehn, Sport, 32 },
} };

const Question& question(int entry)
{
    Q_ASSERT(entry >= 0 && entry < QuestionCount);
    return Questions[size_t(entry)];
}

bool isTrueEntry(int entry)
{
    // Whether an entry is true depends only on its number, not on `lessonAt`.
    return entry >= FirstTrueEntry;
}

int firstEntry(Mode mode)
{
    // The easy game asks all 64 entries and the hard game only the 31 true ones (33 to 63);
    // `lastEntry` is 63 in both.
    return mode == Mode::Hard ? FirstTrueEntry : 0;
}

int lastEntry(Mode)
{
    return QuestionCount - 1;
}

void QuestionDraw::refill(Mode mode)
{
    for (int n = firstEntry(mode); n <= lastEntry(mode); ++n)
        if (!m_used[size_t(n)])
            return;
    // `clear` resets every flag, including those outside the hard range, which the hard game never
    // reads.
    clear();
}

int QuestionDraw::draw(Random& random, Mode mode)
{
    // `refill` runs first so that the mode's range always has an unasked entry; without it, the
    // loop below would never end once all are used.
    refill(mode);
    random.reseed();
    const int first = firstEntry(mode);
    const int count = lastEntry(mode) - first + 1;
    int n = 0;
    do {
        n = random.draw(count, first);
    } while (n < first || n > lastEntry(mode) || m_used[size_t(n)]);
    m_used[size_t(n)] = true;
    return n;
}

int maxLength(Entry entry)
{
    switch (entry) {
    case Entry::EasyAnswer:
        return 4;
    case Entry::HardAnswer:
        return 10;
    case Entry::Name:
        break;
    }
    return 12;
}

namespace {
bool isPlainLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
} // namespace

Key filterKey(Entry entry, const QString& text, QChar typed)
{
    switch (entry) {
    case Entry::EasyAnswer:
        // Only ASCII letters pass, lowered, so typing "JA" gives "ja"; any other key is refused.
        if (!isPlainLetter(typed))
            return { false, typed };
        return { true, typed.toLower() };
    case Entry::HardAnswer:
        // A day's name starts with a capital however it is typed.
        if (!isPlainLetter(typed))
            return { false, typed };
        // The first letter becomes a capital and the rest lower case, so "mONTAG" comes out as
        // "Montag".
        return { true, text.isEmpty() ? typed.toUpper() : typed.toLower() };
    case Entry::Name:
        break;
    }
    // Names take every key, but a lower-case letter at the start or after a blank becomes a
    // capital: "anna maria" gives "Anna Maria".
    if (typed >= u'a' && typed <= u'z' && (text.isEmpty() || text.endsWith(u' ')))
        return { true, typed.toUpper() };
    return { true, typed };
}

bool enterTakes(Entry entry, const QString& text)
{
    if (text.isEmpty())
        return false;
    return entry != Entry::Name || !text.endsWith(u' ');
}

Verdict judgeEasy(int entry, const QString& answer)
{
    // The comparison is exact and case-sensitive; the box has already lowered the letters.
    const bool yes = answer == u"ja"_s;
    const bool no = answer == u"nein"_s;
    if ((isTrueEntry(entry) && yes) || (!isTrueEntry(entry) && no))
        return Verdict::Right;
    if (yes)
        return Verdict::NoItIsnt;
    if (no)
        return Verdict::YesItIs;
    return Verdict::JaOderNein;
}

Verdict judgeHard(int entry, const QString& answer)
{
    const int day = question(entry).day;
    // Sport is on Dienstag and on Donnerstag at vierzehn: either day is right.
    if (answer == Days[size_t(day)].name || (entry == 62 && answer == Days[Do].name)
        || (entry == 63 && answer == Days[Di].name) || (day == Sa && answer == Sonnabend))
        return Verdict::Right;
    // "Sonnabend" is a day too, only not this one.
    if (answer == Sonnabend)
        return Verdict::WrongDay;
    for (const Day& d : Days)
        if (answer == d.name)
            return Verdict::WrongDay;
    return Verdict::NotADay;
}

int pointsAt(int position)
{
    // Integer division rounds down: at 3000 the points are 3900 / 200 = 19, and past 6900 the
    // negative result is clamped to 0.
    return qMax(0, (6900 - position) / 200);
}

int restartPosition(int lives)
{
    // With 3 lives this would give 300, and with 0 lives 3000.
    return 3000 - 900 * lives;
}

int afterThreeMistakes(int position)
{
    // The monster never moves back: a position already past 6300 stays where it is.
    return qMax(position, ThreeMistakesLine);
}

int nextWalkFrame(int frame)
{
    return frame == 1 ? 2 : 1;
}

MealTick mealTick(int frame)
{
    MealTick tick;
    tick.hideWalking = frame == MealStartFrame;
    // Trace from `MealStartFrame` 2: the tick hides 2, shows 3 and hides the walking picture.
    // Frame 3 shows 4 and roars, frame 7 shows 8 and eats the man, and frame 8 moves the walker
    // below the men. Frame 9 ends the meal.
    tick.hide = frame < 9 ? frame : 0;
    tick.frame = frame + 1;
    if (tick.frame >= 10) {
        tick.over = true;
        return tick;
    }
    if (tick.frame == 9)
        tick.walkingBelowMen = true;
    else
        tick.show = tick.frame;
    tick.roar = tick.frame == 4;
    tick.eatMan = tick.frame == 8;
    return tick;
}

int hardQuestionGapMs(int questionRecording)
{
    // The switch keys on the question recording, not the picture: recording 1 is Mathe, 9
    // Geschichte, 11 Religion, 2 Biologie and 7 Erdkunde.
    switch (questionRecording) {
    case 1: // Mathe
    case 9: // Geschichte
    case 11: // Religion
        return 1400;
    case 2: // Biologie
    case 7: // Erdkunde
        return 1550;
    default:
        return 1200;
    }
}

int threeMistakesReplyMs(Verdict verdict)
{
    switch (verdict) {
    case Verdict::JaOderNein:
        return 2500;
    case Verdict::NoItIsnt:
    case Verdict::WrongDay:
        return 1500; // the replies that begin with "Nein"
    case Verdict::NotADay:
        return 1200;
    case Verdict::Right:
    case Verdict::YesItIs:
        break;
    }
    // `Right` and `YesItIs` share the shortest wait, 1000 ms.
    return 1000;
}

int threeMistakesBubbleMs(Verdict verdict)
{
    // After "ja oder nein" the bubble follows after 50 ms; after every other reply it waits 600
    // ms.
    return verdict == Verdict::JaOderNein ? 50 : 600;
}

} // namespace School
