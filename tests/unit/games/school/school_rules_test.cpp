/*
 * Checks the School game's rules: the twelve subjects with their names, pictures and question
 * recordings; the 64 question entries, where entries below FirstTrueEntry are false statements and
 * the rest are lessons of the timetable; the timetable cells; question drawing without repeats;
 * key filtering and Enter for the three entry kinds; the judging of easy ja/nein answers and hard
 * day-name answers; and points, monster positions, the meal animation, champion checks and reply
 * timings. Draws take their values from a ScriptedRandom, so a test can script which entries come
 * up. Verdict, Entry and Mode are registered as metatypes so the data tables can carry them.
 */
#include "games/school/school_rules.h"
#include "shell/platform/random.h"

#include <QSet>
#include <QTest>

using namespace School;
using namespace Qt::StringLiterals;

// Each of these three types is used as a data column, which needs the registration.
Q_DECLARE_METATYPE(School::Verdict)
Q_DECLARE_METATYPE(School::Entry)
Q_DECLARE_METATYPE(School::Mode)

class SchoolRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subjects_data();
    void subjects();
    void subjectNameLeavesOtherNumbers();
    void trueEntriesAreTheLessons();
    void falseEntriesAreNoLessons();
    void sameDayAndTimeSameRecording();
    void cells_data();
    void cells();
    void drawSkipsAskedEntries_data();
    void drawSkipsAskedEntries();
    void drawRefillsWhenAllAsked_data();
    void drawRefillsWhenAllAsked();
    void keys_data();
    void keys();
    void enter_data();
    void enter();
    void judgeEasy_data();
    void judgeEasy();
    void judgeHard_data();
    void judgeHard();
    void points_data();
    void points();
    void monster();
    void walkFrames();
    void meal();
    void champion_data();
    void champion();
    void questionGaps_data();
    void questionGaps();
    void threeMistakeGaps_data();
    void threeMistakeGaps();
};

void SchoolRulesTest::subjects_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("questionRecording");
    // Picture numbers run 1 to 12 in this order, while the question recording follows its own
    // numbering, e.g. Deutsch is picture 2 but recording 5.
    QTest::newRow("Mathe") << 1 << u"Mathe"_s << 1;
    QTest::newRow("Deutsch") << 2 << u"Deutsch"_s << 5;
    QTest::newRow("Englisch") << 3 << u"Englisch"_s << 4;
    QTest::newRow("Geschichte") << 4 << u"Geschichte"_s << 9;
    QTest::newRow("Erdkunde") << 5 << u"Erdkunde"_s << 7;
    QTest::newRow("Musik") << 6 << u"Musik"_s << 8;
    QTest::newRow("Physik") << 7 << u"Physik"_s << 10;
    QTest::newRow("Kunst") << 8 << u"Kunst"_s << 6;
    QTest::newRow("Sport") << 9 << u"Sport"_s << 12;
    QTest::newRow("Biologie") << 10 << u"Biologie"_s << 2;
    QTest::newRow("Religion") << 11 << u"Religion"_s << 11;
    QTest::newRow("Chemie") << 12 << u"Chemie"_s << 3;
}

void SchoolRulesTest::subjects()
{
    QFETCH(int, picture);
    QFETCH(QString, name);
    QFETCH(int, questionRecording);
    QCOMPARE(subject(picture).picture, picture);
    QCOMPARE(subjectName(picture), name);
    QCOMPARE(subject(picture).questionRecording, questionRecording);
    // The timetable cell picture and the learning picture differ only in their prefix, Subject
    // versus Subj, both followed by the picture number.
    QCOMPARE(cellPictureFile(picture), u"Subject%1.gif"_s.arg(picture));
    QCOMPARE(learnPictureFile(picture), u"Subj%1.gif"_s.arg(picture));
}

void SchoolRulesTest::subjectNameLeavesOtherNumbers()
{
    // Numbers outside 1 to 12 return the second argument unchanged, and with no second argument an
    // empty string.
    QCOMPARE(subjectName(0, u"Mathe"_s), u"Mathe"_s);
    QCOMPARE(subjectName(13, u"Chemie"_s), u"Chemie"_s);
    QCOMPARE(subjectName(-1), QString());
}

void SchoolRulesTest::trueEntriesAreTheLessons()
{
    // Entries 33 to 63 are the 31 lessons, each once.
    QSet<int> cellsAsked;
    for (int entry = FirstTrueEntry; entry < QuestionCount; ++entry) {
        const Question& q = question(entry);
        QVERIFY2(isTrueEntry(entry), QByteArray::number(entry));
        // Each true entry's day and time must hold exactly its own picture in the timetable.
        QCOMPARE(lessonAt(q.day, q.time), q.picture);
        // Keying by day * 10 + time makes repeated cells collapse into one set member.
        cellsAsked.insert(q.day * 10 + q.time);
    }
    QCOMPARE(cellsAsked.size(), LessonCellCount);
}

void SchoolRulesTest::falseEntriesAreNoLessons()
{
    // Every false statement names a day and time whose lesson is some other subject, never its own
    // picture.
    for (int entry = 0; entry < FirstTrueEntry; ++entry) {
        const Question& q = question(entry);
        QVERIFY2(!isTrueEntry(entry), QByteArray::number(entry));
        QVERIFY2(lessonAt(q.day, q.time) != q.picture, QByteArray::number(entry));
    }
}

void SchoolRulesTest::sameDayAndTimeSameRecording()
{
    // One recording for each day and time: 34 of them, numbered 1 to 34.
    QHash<int, int> recordingOf;
    // recordingOf maps a cell to its recording and dayTimeOf maps a recording back to its cell;
    // checking both ways makes the pairing one-to-one.
    QHash<int, int> dayTimeOf;
    for (const Question& q : Questions) {
        const int key = q.day * 10 + q.time;
        if (recordingOf.contains(key))
            QCOMPARE(q.dayTimeRecording, recordingOf[key]);
        recordingOf.insert(key, q.dayTimeRecording);
        if (dayTimeOf.contains(q.dayTimeRecording))
            QCOMPARE(key, dayTimeOf[q.dayTimeRecording]);
        dayTimeOf.insert(q.dayTimeRecording, key);
    }
    QCOMPARE(dayTimeOf.size(), 34);
    // Together with the size check, this requires each number from 1 to 34 to be used, with no
    // gaps.
    for (int n = 1; n <= 34; ++n)
        QVERIFY(dayTimeOf.contains(n));
    // Dienstag at vierzehn is asked only as a lesson.
    QCOMPARE(question(62).dayTimeRecording, 34);
    // Entries 33 and 1 share a recording, so a lesson and a false statement about the same day and
    // time are read with one recording.
    QCOMPARE(question(33).dayTimeRecording, question(1).dayTimeRecording);
}

void SchoolRulesTest::cells_data()
{
    // Cell indexes are not ordered by day; the narrow row (33, 45), an empty Saturday cell, index
    // 31 and the negative index all give picture 0.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("picture");
    QTest::newRow("Montag 8, Mathe") << 0 << 1;
    QTest::newRow("Dienstag 8, Biologie") << 26 << 10;
    QTest::newRow("Freitag 11, Geschichte") << 29 << 4;
    // Dienstag 14 and Donnerstag 14 both hold Sport, which is why hard entries 62 and 63 accept
    // either day.
    QTest::newRow("Dienstag 14, Sport") << 15 << 9;
    QTest::newRow("Donnerstag 14, Sport") << 30 << 9;
    QTest::newRow("Donnerstag 12, Chemie") << 12 << 12;
    QTest::newRow("Samstag 12 is empty") << 40 << 0;
    QTest::newRow("the narrow row") << 33 << 0;
    QTest::newRow("the narrow row, Dienstag") << 45 << 0;
    QTest::newRow("no such cell") << 31 << 0;
    QTest::newRow("below the range") << -1 << 0;
}

void SchoolRulesTest::cells()
{
    QFETCH(int, index);
    QFETCH(int, picture);
    QCOMPARE(subjectOfCell(index), picture);
}

void SchoolRulesTest::drawSkipsAskedEntries_data()
{
    // Draws are consumed in order, and a value that lands on an entry already asked is thrown
    // away, so each row lists one more draw than entries.
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("entries");
    // 64 x 0.5 = 32; drawn again it is skipped for the next value.
    QTest::newRow("easy") << Mode::Easy << QList<double> { 0.5, 0.5, 0.0, 0.999 } << QList<int> { 32, 0, 63 };
    // 31 x r + 33: 0 gives 33, 0.999 gives 63.
    QTest::newRow("hard") << Mode::Hard << QList<double> { 0.0, 0.0, 0.999, 0.5 } << QList<int> { 33, 63, 48 };
}

void SchoolRulesTest::drawSkipsAskedEntries()
{
    QFETCH(Mode, mode);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, entries);
    ScriptedRandom random;
    random.push(draws);
    QuestionDraw drawn;
    for (int expected : entries) {
        QCOMPARE(drawn.draw(random, mode), expected);
        // Each drawn entry must be marked used at once, since the skipping depends on that mark.
        QVERIFY(drawn.isUsed(expected));
    }
}

void SchoolRulesTest::drawRefillsWhenAllAsked_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("first");
    QTest::newRow("easy, all 64") << Mode::Easy << 0;
    QTest::newRow("hard, all 31") << Mode::Hard << 33;
}

void SchoolRulesTest::drawRefillsWhenAllAsked()
{
    QFETCH(Mode, mode);
    QFETCH(int, first);
    ScriptedRandom random;
    QuestionDraw drawn;
    QSet<int> asked;
    // The loop draws exactly as many times as the range has entries, and the size check after it
    // needs them all distinct, so no entry repeats before the range runs out.
    for (int i = first; i < QuestionCount; ++i) {
        const int n = drawn.draw(random, mode);
        QVERIFY(n >= first && n < QuestionCount);
        asked.insert(n);
    }
    QCOMPARE(asked.size(), QuestionCount - first);
    // Every entry of the range has come: the next draw may bring any again.
    random.push({ 0.0 });
    // Getting first back, which was already asked, shows that the used marks were cleared once the
    // range ran out.
    QCOMPARE(drawn.draw(random, mode), first);
    for (int n = first + 1; n < QuestionCount; ++n)
        QVERIFY(!drawn.isUsed(n));
}

// filterKey gets the entry kind, the text typed so far and the new character, and returns whether
// the key is taken and which character to insert. Easy answers take only plain letters, in small
// case; hard answers capitalise the first letter and lower the rest; names capitalise at the start
// and after a blank and keep other characters as typed, including blanks, digits and umlauts.
void SchoolRulesTest::keys_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("becomes");
    QTest::newRow("easy: capital lowered") << Entry::EasyAnswer << QString() << u"J"_s << true << u"j"_s;
    QTest::newRow("easy: small stays") << Entry::EasyAnswer << u"j"_s << u"a"_s << true << u"a"_s;
    // A refused key still comes back as the typed character, unchanged.
    QTest::newRow("easy: digit refused") << Entry::EasyAnswer << QString() << u"1"_s << false << u"1"_s;
    QTest::newRow("easy: blank refused") << Entry::EasyAnswer << u"ja"_s << u" "_s << false << u" "_s;
    QTest::newRow("easy: umlaut refused") << Entry::EasyAnswer << QString() << u"ä"_s << false << u"ä"_s;
    QTest::newRow("hard: first letter capital") << Entry::HardAnswer << QString() << u"m"_s << true << u"M"_s;
    QTest::newRow("hard: first capital stays") << Entry::HardAnswer << QString() << u"M"_s << true << u"M"_s;
    QTest::newRow("hard: later capital lowered") << Entry::HardAnswer << u"M"_s << u"O"_s << true << u"o"_s;
    QTest::newRow("hard: full stop refused") << Entry::HardAnswer << u"Mo"_s << u"."_s << false << u"."_s;
    QTest::newRow("hard: hyphen refused") << Entry::HardAnswer << QString() << u"-"_s << false << u"-"_s;
    QTest::newRow("name: first letter capital") << Entry::Name << QString() << u"a"_s << true << u"A"_s;
    QTest::newRow("name: after a blank capital") << Entry::Name << u"Anna "_s << u"m"_s << true << u"M"_s;
    QTest::newRow("name: inside a word as typed") << Entry::Name << u"An"_s << u"N"_s << true << u"N"_s;
    QTest::newRow("name: a blank is taken") << Entry::Name << u"Anna"_s << u" "_s << true << u" "_s;
    QTest::newRow("name: a digit is taken") << Entry::Name << u"Anna"_s << u"2"_s << true << u"2"_s;
    QTest::newRow("name: umlaut as typed") << Entry::Name << QString() << u"ö"_s << true << u"ö"_s;
}

void SchoolRulesTest::keys()
{
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, becomes);
    // Only the first character of the typed string is passed on.
    const Key key = filterKey(entry, text, typed[0]);
    QCOMPARE(key.taken, taken);
    QCOMPARE(QString(key.character), becomes);
}

void SchoolRulesTest::enter_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("takes");
    // Enter is refused on empty text for every kind, and for a name that ends in a blank.
    QTest::newRow("easy: empty") << Entry::EasyAnswer << QString() << false;
    QTest::newRow("easy: ja") << Entry::EasyAnswer << u"ja"_s << true;
    QTest::newRow("hard: empty") << Entry::HardAnswer << QString() << false;
    QTest::newRow("name: empty") << Entry::Name << QString() << false;
    QTest::newRow("name: trailing blank") << Entry::Name << u"Anna "_s << false;
    QTest::newRow("name: two words") << Entry::Name << u"Anna Maria"_s << true;
    // maxLength is checked once while the table is built: 4 for easy answers, 10 for hard ones, 12
    // for names.
    QCOMPARE(maxLength(Entry::EasyAnswer), 4);
    QCOMPARE(maxLength(Entry::HardAnswer), 10);
    QCOMPARE(maxLength(Entry::Name), 12);
}

void SchoolRulesTest::enter()
{
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(bool, takes);
    QCOMPARE(enterTakes(entry, text), takes);
}

void SchoolRulesTest::judgeEasy_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Verdict>("verdict");
    // Only small-case ja and nein count as answers; entries 0 to 32 want nein and entries 33 to 63
    // want ja.
    QTest::newRow("nein to a false statement") << 0 << u"nein"_s << Verdict::Right;
    QTest::newRow("nein to the last false one") << 32 << u"nein"_s << Verdict::Right;
    QTest::newRow("ja to the first lesson") << 33 << u"ja"_s << Verdict::Right;
    QTest::newRow("ja to the last lesson") << 63 << u"ja"_s << Verdict::Right;
    // The wrong choice gives NoItIsnt for a false statement and YesItIs for a lesson; anything
    // else, a capitalised Ja included, gives JaOderNein.
    QTest::newRow("ja to a false statement") << 32 << u"ja"_s << Verdict::NoItIsnt;
    QTest::newRow("nein to a lesson") << 33 << u"nein"_s << Verdict::YesItIs;
    QTest::newRow("neither") << 40 << u"jein"_s << Verdict::JaOderNein;
    QTest::newRow("no for nein") << 5 << u"no"_s << Verdict::JaOderNein;
    QTest::newRow("a capital is no answer") << 40 << u"Ja"_s << Verdict::JaOderNein;
}

void SchoolRulesTest::judgeEasy()
{
    QFETCH(int, entry);
    QFETCH(QString, answer);
    QFETCH(Verdict, verdict);
    QCOMPARE(School::judgeEasy(entry, answer), verdict);
    // Every verdict but Right counts as a mistake, so the JaOderNein reminder does too.
    QCOMPARE(isMistake(verdict), verdict != Verdict::Right);
}

void SchoolRulesTest::judgeHard_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Verdict>("verdict");
    // The day must match letter for letter, capital included; any other real day name, Sonntag
    // included, gives WrongDay, and anything else gives NotADay.
    QTest::newRow("Montag") << 33 << u"Montag"_s << Verdict::Right;
    QTest::newRow("letter for letter") << 33 << u"montag"_s << Verdict::NotADay;
    QTest::newRow("another day") << 33 << u"Dienstag"_s << Verdict::WrongDay;
    QTest::newRow("Sonntag is a day") << 33 << u"Sonntag"_s << Verdict::WrongDay;
    QTest::newRow("misspelt") << 33 << u"Montg"_s << Verdict::NotADay;
    QTest::newRow("62: Dienstag") << 62 << u"Dienstag"_s << Verdict::Right;
    QTest::newRow("62: Donnerstag too") << 62 << u"Donnerstag"_s << Verdict::Right;
    QTest::newRow("62: Freitag") << 62 << u"Freitag"_s << Verdict::WrongDay;
    QTest::newRow("63: Donnerstag") << 63 << u"Donnerstag"_s << Verdict::Right;
    QTest::newRow("63: Dienstag too") << 63 << u"Dienstag"_s << Verdict::Right;
    QTest::newRow("Samstag") << 38 << u"Samstag"_s << Verdict::Right;
    // Sonnabend is accepted where Samstag is right and gives WrongDay for any other day.
    QTest::newRow("Sonnabend for Samstag") << 56 << u"Sonnabend"_s << Verdict::Right;
    QTest::newRow("Sonnabend for another day") << 37 << u"Sonnabend"_s << Verdict::WrongDay;
    QTest::newRow("Tag") << 40 << u"Tag"_s << Verdict::NotADay;
}

void SchoolRulesTest::judgeHard()
{
    QFETCH(int, entry);
    QFETCH(QString, answer);
    QFETCH(Verdict, verdict);
    QCOMPARE(School::judgeHard(entry, answer), verdict);
}

void SchoolRulesTest::points_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("points");
    // Points fall as the position grows, from 34 at 75 and 33 at 150; 6700 is the last position
    // still worth a point.
    QTest::newRow("the start") << 75 << 34;
    QTest::newRow("one step on") << 150 << 33;
    QTest::newRow("after a lost life") << 1200 << 28;
    QTest::newRow("after two") << 2100 << 24;
    QTest::newRow("three mistakes' line") << 6300 << 3;
    QTest::newRow("the last point") << 6675 << 1;
    QTest::newRow("6700 still earns one") << 6700 << 1;
    QTest::newRow("just beyond 6700") << 6725 << 0;
    QTest::newRow("6750") << 6750 << 0;
    QTest::newRow("the last step") << 6900 << 0;
    QTest::newRow("beyond") << 6975 << 0;
}

void SchoolRulesTest::points()
{
    QFETCH(int, position);
    QFETCH(int, points);
    QCOMPARE(pointsAt(position), points);
}

void SchoolRulesTest::monster()
{
    // A whole first life: 92 steps from the start to the men.
    int position = MonsterStart;
    int steps = 0;
    while (!catches(position)) {
        position += MonsterStep;
        ++steps;
    }
    QCOMPARE(steps, 92);
    QCOMPARE(position, CatchLine);
    // Restarting after a lost life moves the monster on: to 1200 with the argument 2 and to 2100
    // with 1, matching the 28 and 24 points in the points rows.
    QCOMPARE(restartPosition(2), 1200);
    QCOMPARE(restartPosition(1), 2100);
    // Three mistakes move the monster up to 6300, but never back from a position already at or
    // beyond it.
    QCOMPARE(afterThreeMistakes(2000), 6300);
    QCOMPARE(afterThreeMistakes(6300), 6300);
    QCOMPARE(afterThreeMistakes(6500), 6500);
}

void SchoolRulesTest::walkFrames()
{
    // Frame 0 leads into 1, and after that the walk alternates between 1 and 2.
    QCOMPARE(nextWalkFrame(0), 1);
    QCOMPARE(nextWalkFrame(1), 2);
    QCOMPARE(nextWalkFrame(2), 1);
}

void SchoolRulesTest::meal()
{
    // Eight ticks: the meal pictures 3 to 8, the monster below the men, the end.
    QList<int> shown;
    int frame = MealStartFrame;
    int ticks = 0;
    int roarAt = 0, eatenAt = 0, belowAt = 0;
    MealTick tick;
    do {
        // mealTick takes the current frame and returns what to change this tick together with the
        // next frame.
        tick = mealTick(frame);
        ++ticks;
        // The walking figure is hidden only on the first tick.
        QCOMPARE(tick.hideWalking, frame == MealStartFrame);
        // Each tick hides the picture named by the current frame while that frame is below 9, and
        // hides nothing after that.
        QCOMPARE(tick.hide, frame < 9 ? frame : 0);
        if (tick.show)
            shown.append(tick.show);
        if (tick.roar)
            roarAt = ticks;
        if (tick.eatMan)
            eatenAt = ticks;
        if (tick.walkingBelowMen)
            belowAt = ticks;
        frame = tick.frame;
    } while (!tick.over && ticks < 20);
    QCOMPARE(ticks, 8);
    QCOMPARE(shown, (QList<int> { 3, 4, 5, 6, 7, 8 }));
    QCOMPARE(roarAt, 2);
    QCOMPARE(eatenAt, 6);
    QCOMPARE(belowAt, 7);
    // The last tick leaves the frame at 10, after the meal pictures 3 to 8 and the roar, eating
    // and walking-below ticks at 2, 6 and 7.
    QCOMPARE(frame, 10);
}

void SchoolRulesTest::champion_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("best");
    QTest::addColumn<bool>("champion");
    // A best of -1 means no best yet, so even 0 points wins; otherwise the points must beat the
    // best outright.
    QTest::newRow("no best yet, no points") << 0 << -1 << true;
    QTest::newRow("better") << 50 << 49 << true;
    QTest::newRow("a tie is none") << 49 << 49 << false;
    QTest::newRow("worse") << 10 << 49 << false;
}

void SchoolRulesTest::champion()
{
    QFETCH(int, points);
    QFETCH(int, best);
    QFETCH(bool, champion);
    QCOMPARE(isChampion(points, best), champion);
}

void SchoolRulesTest::questionGaps_data()
{
    QTest::addColumn<int>("questionRecording");
    QTest::addColumn<int>("gap");
    // The pause is chosen by question recording number, not picture number: 1400 ms for 1, 9 and
    // 11, 1550 ms for 2 and 7, 1200 ms for 3 and 12.
    QTest::newRow("Mathe") << 1 << 1400;
    QTest::newRow("Geschichte") << 9 << 1400;
    QTest::newRow("Religion") << 11 << 1400;
    QTest::newRow("Biologie") << 2 << 1550;
    QTest::newRow("Erdkunde") << 7 << 1550;
    QTest::newRow("Chemie") << 3 << 1200;
    QTest::newRow("Sport") << 12 << 1200;
}

void SchoolRulesTest::questionGaps()
{
    QFETCH(int, questionRecording);
    QFETCH(int, gap);
    QCOMPARE(hardQuestionGapMs(questionRecording), gap);
}

void SchoolRulesTest::threeMistakeGaps_data()
{
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("bubble");
    // Only the JaOderNein reminder gets the short 50 ms bubble and the long 2500 ms reply; every
    // other mistake keeps the bubble 600 ms, with replies of 1500, 1200 or 1000 ms.
    QTest::newRow("the reminder") << Verdict::JaOderNein << 2500 << 50;
    QTest::newRow("Nein, das ist falsch") << Verdict::NoItIsnt << 1500 << 600;
    QTest::newRow("Nein, es ist ...") << Verdict::WrongDay << 1500 << 600;
    QTest::newRow("kein Tag") << Verdict::NotADay << 1200 << 600;
    QTest::newRow("Doch, das ist richtig") << Verdict::YesItIs << 1000 << 600;
}

void SchoolRulesTest::threeMistakeGaps()
{
    QFETCH(Verdict, verdict);
    QFETCH(int, reply);
    QFETCH(int, bubble);
    QCOMPARE(threeMistakesReplyMs(verdict), reply);
    QCOMPARE(threeMistakesBubbleMs(verdict), bubble);
}

QTEST_GUILESS_MAIN(SchoolRulesTest)
#include "school_rules_test.moc"
