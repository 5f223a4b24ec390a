/*
 * Builds the words, recording file names and speakers of the school quiz from School's tables of
 * days, times, subjects and questions. Each Recording ties a wav name to a speaker and the words
 * spoken. Each Speech carries the German shown, an English tip and, for most, a recording file.
 * questionSpeech and questionSounds turn a question entry into text and into a timed run of
 * recordings, differing between easy and hard mode. assets gathers every recording, a synthesized
 * roar-and-gulp effect and SchoolScene's subject pictures into one list.
 */
#include "games/school/school_texts.h"

#include "games/school/school_scene.h"
#include "shell/sound/shared_assets.h"

using namespace Qt::StringLiterals;

namespace School {

namespace {
// The pupil asks and tells, the teacher judges, the monster growls, and the
// program's own voice names the subjects and the champion.
const QString Pupil = u"child"_s;
const QString Teacher = u"teacher"_s;
const QString Monster = u"monster"_s;
const QString Narrator = u"narrator"_s;

// Pads to at least two digits: 7 gives "07", 12 stays "12".
QString twoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

// A day name, then " um ", the time word and " Uhr." with a full stop.
QString dayAndTime(const Question& q)
{
    return Days[size_t(q.day)].name + u" um "_s + Times[size_t(q.time)].word + u" Uhr."_s;
}

// Linear search by recording number; a number no subject has falls back to the first subject.
const Subject& subjectOfRecording(int questionRecording)
{
    for (const Subject& s : Subjects)
        if (s.questionRecording == questionRecording)
            return s;
    return Subjects[0];
}

// Same for times: an unknown number gives Times[0].
const Time& timeOfRecording(int timeRecordingNumber)
{
    for (const Time& t : Times)
        if (t.recording == timeRecordingNumber)
            return t;
    return Times[0];
}

// Only the recording's file is kept; its words are replaced by the German text given here.
Speech replyOf(const QString& german, const QString& english, const Recording& recording)
{
    return { german, english, recording.file };
}
} // namespace

// The words come from the first question with this day-and-time number and stay empty if none has
// it; the file name is made either way, 7 giving g2007.wav.
Recording dayTimeRecording(int number)
{
    QString words;
    for (const Question& q : Questions)
        if (q.dayTimeRecording == number) {
            words = dayAndTime(q);
            break;
        }
    return { u"g20"_s + twoDigits(number) + u".wav"_s, Pupil, words };
}

Recording haveQuestionRecording(int questionRecording)
{
    return { u"g21"_s + twoDigits(questionRecording) + u".wav"_s, Pupil,
        u"Habe ich "_s + subjectOfRecording(questionRecording).name + u"?"_s };
}

Recording haveStatementRecording(int questionRecording)
{
    return { u"g22"_s + twoDigits(questionRecording) + u".wav"_s, Pupil,
        u"Ich habe "_s + subjectOfRecording(questionRecording).name + u"."_s };
}

Recording timeRecording(int timeRecordingNumber)
{
    // The number is not padded: 5 gives g2305.wav.
    return { u"g230%1.wav"_s.arg(timeRecordingNumber), Pupil,
        u"Es ist "_s + timeOfRecording(timeRecordingNumber).word + u" Uhr."_s };
}

Recording wrongDayRecording(int day)
{
    // Montag (1) is g2406, Samstag (6) g2411.
    return { u"g24"_s + twoDigits(day + 5) + u".wav"_s, Teacher, u"Nein, es ist "_s + Days[size_t(day)].name + u"!"_s };
}

Recording learnRecording(int picture)
{
    // Picture 3 gives Subjects103.wav.
    return { u"Subjects1"_s + twoDigits(picture) + u".wav"_s, Narrator, subject(picture).name + u"."_s };
}

const Recording WhatDayRecording { u"g2401.wav"_s, Pupil, u"Heute ist ...?"_s };
const Recording JaOderNeinRecording { u"g2405.wav"_s, Teacher, u"\"Ja\" oder \"nein\"!"_s };
const Recording NotADayRecording { u"g2412.wav"_s, Teacher, u"Das ist kein Tag!"_s };
const Recording ThreeMistakesRecording { u"g2413.wav"_s, Monster, u"Drei Fehler! Das kostet dich ein Leben."_s };
const Recording ChampionRecording { u"g2414.wav"_s, Narrator, u"Prima! Du bist Meister! Wie heißt du?"_s };
// The score shown is a name and a number that no recording can know: the
// voice points at it instead.
const Recording BestScoreRecording { u"g2415.wav"_s, Narrator, u"Schau mal, so viele Punkte hat der Meister!"_s };
const QString RoarSound = u"lion.wav"_s;

Speech questionSpeech(int entry, Mode mode)
{
    // Hard mode states the subject and time and asks for the day, with an English prompt. Easy
    // mode gives day and time, asks whether the subject is on, and has no English.
    const Question& q = question(entry);
    const QString subjectName = subject(q.picture).name;
    const QString time = Times[size_t(q.time)].word;
    if (mode == Mode::Hard)
        return { u"Ich habe "_s + subjectName + u". Es ist \n"_s + time + u" Uhr. Heute ist ....?"_s,
            u" What day is it? "_s };
    return { dayAndTime(q) + u"\nHabe ich "_s + subjectName + u"?"_s, QString() };
}

Speech replySpeech(Verdict verdict, int entry)
{
    // NotADay, and any value not listed, falls through to the final return.
    switch (verdict) {
    case Verdict::Right:
        return replyOf(u"Richtig !"_s, u" Correct "_s, QuizReply::right());
    case Verdict::YesItIs:
        return replyOf(u"Doch, das ist richtig !"_s, u" Yes it is! "_s, QuizReply::yesItIs());
    case Verdict::NoItIsnt:
        return replyOf(u"Nein, das ist falsch !"_s, u" No, it isn't! "_s, QuizReply::noItIsnt());
    case Verdict::JaOderNein:
        return replyOf(u"\"ja\" oder \"nein\"!"_s, u" You must answer \"yes\" or \"no\"! "_s, JaOderNeinRecording);
    case Verdict::WrongDay: {
        const int day = question(entry).day;
        return replyOf(
            u"Nein, es ist "_s + Days[size_t(day)].name + u"!"_s, u" No, it's ......! "_s, wrongDayRecording(day));
    }
    case Verdict::NotADay:
        break;
    }
    return replyOf(u"Das ist kein Tag!"_s, u" That's not a day! "_s, NotADayRecording);
}

Speech threeMistakesSpeech()
{
    return { u"Drei Fehler ! Das\nkostet dich ein Leben."_s, u" Three mistakes! You lose a life. "_s,
        ThreeMistakesRecording.file };
}

Speech championSpeech()
{
    return { u"Prima! Du bist Meister!"_s, u" Well done! You're champion. "_s, ChampionRecording.file };
}

Speech nameQuestionSpeech()
{
    // Reuses the champion recording, whose words already end with this question.
    return { u"Wie heißt du?"_s, u" What's your name? "_s, ChampionRecording.file };
}

Speech bestScoreSpeech(const QString& bestName, int bestScore)
{
    return { bestName + u" hat "_s + QString::number(bestScore) + u"\n Punkte erreicht."_s,
        u" "_s + bestName + u" scored "_s + QString::number(bestScore) + u" points! "_s, BestScoreRecording.file };
}

Speech scoreSpeech(int points)
{
    // No recording: the score is only shown.
    return { u"Punkte: "_s + QString::number(points), u" Points: "_s + QString::number(points) + u" "_s };
}

QString dayHeader(int column, Mode mode)
{
    // Columns are shifted by one, so column 0 shows Days[1]. Hard mode keeps only the first letter
    // and a dot.
    const QString& name = Days[size_t(column + 1)].name;
    return mode == Mode::Hard ? name.left(1) + u"."_s : name;
}

QString dayHeaderTip(int column)
{
    return u" "_s + Days[size_t(column + 1)].english + u" "_s;
}

QuestionSounds questionSounds(int entry, Mode mode)
{
    const Question& q = question(entry);
    const int asked = subject(q.picture).questionRecording;
    // Hard mode plays the statement, then a gap from hardQuestionGapMs for that subject, then the
    // time and the what-day prompt. Easy mode plays day and time, the fixed EasyQuestionGapMs gap,
    // the question, and leaves the fourth part empty.
    if (mode == Mode::Hard)
        return { haveStatementRecording(asked), hardQuestionGapMs(asked),
            timeRecording(Times[size_t(q.time)].recording), WhatDayRecording };
    return { dayTimeRecording(q.dayTimeRecording), EasyQuestionGapMs, haveQuestionRecording(asked), {} };
}

AssetList assets()
{
    AssetList list;
    // A fixed 34 day-and-time recordings; dayTimeRecording leaves the words empty for any number
    // no question uses.
    for (int n = 1; n <= 34; ++n)
        list.recordings.append(dayTimeRecording(n));
    for (int n = 1; n <= SubjectCount; ++n)
        list.recordings.append(haveQuestionRecording(n));
    for (int n = 1; n <= SubjectCount; ++n)
        list.recordings.append(haveStatementRecording(n));
    for (const Time& t : Times)
        list.recordings.append(timeRecording(t.recording));
    list.recordings += { WhatDayRecording, JaOderNeinRecording };
    // Day 0 is skipped, giving one wrong-day reply for each day from 1 up to DayCount − 1.
    for (int day = 1; day < DayCount; ++day)
        list.recordings.append(wrongDayRecording(day));
    list.recordings += { NotADayRecording, ThreeMistakesRecording, ChampionRecording, BestScoreRecording };
    for (int n = 1; n <= SubjectCount; ++n)
        list.recordings.append(learnRecording(n));
    // A roar that swells and falls away, then a gulp.
    list.effects.append({ RoarSound,
        u"sox synth 1.1 brownnoise lowpass 420 tremolo 24 70 fade q 0.15 1.1 0.45 & "
        "sox synth 1.1 sawtooth 95-60 lowpass 600 tremolo 9 40 fade q 0.15 1.1 0.45 gain -6 : "
        "synth 0.22 sine 340-90 fade q 0.02 0.22 0.08 pad 0.05 0"_s });
    list.pictures = SchoolScene::pictureAssets();
    return list;
}

} // namespace School
