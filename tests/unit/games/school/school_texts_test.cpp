/*
 * Qt Test tables that pin the School game's exact German and English strings, recording file names
 * and gaps, given an entry number and a Mode. Each *_data slot builds rows, and QTest runs the
 * slot of the same name once per row; QFETCH reads the columns by name and type. recordingWords
 * and everyPlayedFileIsListed check the helpers against assets(). Every file a question, reply or
 * learn screen plays must be listed there or be one of the seeded shared files, and the list sizes
 * are fixed.
 */
#include "games/school/school_texts.h"

#include <QSet>
#include <QTest>

using namespace School;
using namespace Qt::StringLiterals;

// Registering the two enums lets them be used as column types in addColumn and read back by
// QFETCH.
Q_DECLARE_METATYPE(School::Verdict)
Q_DECLARE_METATYPE(School::Mode)

class SchoolTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void questions_data();
    void questions();
    void questionSounds_data();
    void questionSounds();
    void replies_data();
    void replies();
    void endOfGame();
    void headers_data();
    void headers();
    void recordingWords_data();
    void recordingWords();
    void everyPlayedFileIsListed();
};

void SchoolTextsTest::questions_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // Easy questions carry only German, so their English column is an empty QString. Hard
    // questions carry an English prompt padded with one blank on each side. Entry 0 gives Sonntag
    // zehn and entry 1 Montag acht, both with Deutsch.
    QTest::newRow("easy, false") << 1 << Mode::Easy << u"Montag um acht Uhr.\nHabe ich Deutsch?"_s << QString();
    QTest::newRow("easy, Sonntag") << 0 << Mode::Easy << u"Sonntag um zehn Uhr.\nHabe ich Deutsch?"_s << QString();
    QTest::newRow("easy, a lesson at zwölf")
        << 60 << Mode::Easy << u"Donnerstag um zwölf Uhr.\nHabe ich Chemie?"_s << QString();
    QTest::newRow("hard") << 33 << Mode::Hard << u"Ich habe Mathe. Es ist \nacht Uhr. Heute ist ....?"_s
                          << u" What day is it? "_s;
    QTest::newRow("hard, vierzehn") << 62 << Mode::Hard << u"Ich habe Sport. Es ist \nvierzehn Uhr. Heute ist ....?"_s
                                    << u" What day is it? "_s;
}

void SchoolTextsTest::questions()
{
    QFETCH(int, entry);
    QFETCH(Mode, mode);
    QFETCH(QString, german);
    QFETCH(QString, english);
    const Speech speech = questionSpeech(entry, mode);
    QCOMPARE(speech.german, german);
    QCOMPARE(speech.english, english);
}

void SchoolTextsTest::questionSounds_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("gap");
    // Easy questions play two files and hard ones play three. The gap depends on the hard entry:
    // 1400 for Mathe at acht, 1550 for Biologie, and 1200 for Sport and Chemie. In these rows
    // every easy gap is 2000.
    QTest::newRow("easy, Montag acht Deutsch")
        << 1 << Mode::Easy << QStringList { u"g2002.wav"_s, u"g2105.wav"_s } << 2000;
    QTest::newRow("easy, the same time as a lesson")
        << 33 << Mode::Easy << QStringList { u"g2002.wav"_s, u"g2101.wav"_s } << 2000;
    QTest::newRow("easy, Dienstag vierzehn")
        << 62 << Mode::Easy << QStringList { u"g2034.wav"_s, u"g2112.wav"_s } << 2000;
    QTest::newRow("hard, Mathe at acht") << 33 << Mode::Hard
                                         << QStringList { u"g2201.wav"_s, u"g2301.wav"_s, u"g2401.wav"_s } << 1400;
    QTest::newRow("hard, Biologie at acht")
        << 34 << Mode::Hard << QStringList { u"g2202.wav"_s, u"g2301.wav"_s, u"g2401.wav"_s } << 1550;
    QTest::newRow("hard, Sport at vierzehn")
        << 63 << Mode::Hard << QStringList { u"g2212.wav"_s, u"g2307.wav"_s, u"g2401.wav"_s } << 1200;
    QTest::newRow("hard, Chemie at zwölf")
        << 60 << Mode::Hard << QStringList { u"g2203.wav"_s, u"g2305.wav"_s, u"g2401.wav"_s } << 1200;
}

void SchoolTextsTest::questionSounds()
{
    QFETCH(int, entry);
    QFETCH(Mode, mode);
    QFETCH(QStringList, files);
    QFETCH(int, gap);
    const QuestionSounds sounds = School::questionSounds(entry, mode);
    // The third file is appended only when it is non-empty, so easy rows compare two names and
    // hard rows compare three.
    QStringList played { sounds.first.file, sounds.second.file };
    if (!sounds.third.file.isEmpty())
        played.append(sounds.third.file);
    QCOMPARE(played, files);
    QCOMPARE(sounds.gapMs, gap);
}

void SchoolTextsTest::replies_data()
{
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("recording");
    // Only WrongDay reads the entry, to name the day: entry 33 gives Montag with g2406, 63 gives
    // Donnerstag with g2409, and 56 gives Samstag with g2411. NoItIsnt plays gg002.wav, not a g24
    // file.
    QTest::newRow("right") << Verdict::Right << 40 << u"Richtig !"_s << u" Correct "_s << u"g2402.wav"_s;
    QTest::newRow("yes it is") << Verdict::YesItIs << 40 << u"Doch, das ist richtig !"_s << u" Yes it is! "_s
                               << u"g2403.wav"_s;
    QTest::newRow("no it isn't") << Verdict::NoItIsnt << 4 << u"Nein, das ist falsch !"_s << u" No, it isn't! "_s
                                 << u"gg002.wav"_s;
    QTest::newRow("ja oder nein") << Verdict::JaOderNein << 4 << u"\"ja\" oder \"nein\"!"_s
                                  << u" You must answer \"yes\" or \"no\"! "_s << u"g2405.wav"_s;
    QTest::newRow("Montag") << Verdict::WrongDay << 33 << u"Nein, es ist Montag!"_s << u" No, it's ......! "_s
                            << u"g2406.wav"_s;
    QTest::newRow("Donnerstag, entry 63")
        << Verdict::WrongDay << 63 << u"Nein, es ist Donnerstag!"_s << u" No, it's ......! "_s << u"g2409.wav"_s;
    QTest::newRow("Samstag") << Verdict::WrongDay << 56 << u"Nein, es ist Samstag!"_s << u" No, it's ......! "_s
                             << u"g2411.wav"_s;
    QTest::newRow("not a day") << Verdict::NotADay << 33 << u"Das ist kein Tag!"_s << u" That's not a day! "_s
                               << u"g2412.wav"_s;
}

void SchoolTextsTest::replies()
{
    QFETCH(Verdict, verdict);
    QFETCH(int, entry);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, recording);
    const Speech reply = replySpeech(verdict, entry);
    QCOMPARE(reply.german, german);
    QCOMPARE(reply.english, english);
    QCOMPARE(reply.recording, recording);
}

// bestScoreSpeech puts the name and number into both languages, and its German keeps a line break
// before Punkte. scoreSpeech pads its English with blanks, so 102 gives " Points: 102 ".
void SchoolTextsTest::endOfGame()
{
    QCOMPARE(threeMistakesSpeech().german, u"Drei Fehler ! Das\nkostet dich ein Leben."_s);
    QCOMPARE(threeMistakesSpeech().english, u" Three mistakes! You lose a life. "_s);
    QCOMPARE(threeMistakesSpeech().recording, u"g2413.wav"_s);
    QCOMPARE(championSpeech().german, u"Prima! Du bist Meister!"_s);
    QCOMPARE(championSpeech().english, u" Well done! You're champion. "_s);
    QCOMPARE(nameQuestionSpeech().german, u"Wie heißt du?"_s);
    QCOMPARE(nameQuestionSpeech().english, u" What's your name? "_s);
    const Speech best = bestScoreSpeech(u"Anna Maria"_s, 57);
    QCOMPARE(best.german, u"Anna Maria hat 57\n Punkte erreicht."_s);
    QCOMPARE(best.english, u" Anna Maria scored 57 points! "_s);
    QCOMPARE(best.recording, u"g2415.wav"_s);
    QCOMPARE(scoreSpeech(0).german, u"Punkte: 0"_s);
    QCOMPARE(scoreSpeech(0).english, u" Points: 0 "_s);
    QCOMPARE(scoreSpeech(102).english, u" Points: 102 "_s);
}

void SchoolTextsTest::headers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("easy");
    QTest::addColumn<QString>("hard");
    QTest::addColumn<QString>("tip");
    // Columns 0 to 5 run Montag to Samstag. The hard header is the first letter and a dot, so
    // Montag and Mittwoch both give "M.", and Dienstag and Donnerstag both give "D.".
    QTest::newRow("Montag") << 0 << u"Montag"_s << u"M."_s << u" Monday "_s;
    QTest::newRow("Dienstag") << 1 << u"Dienstag"_s << u"D."_s << u" Tuesday "_s;
    QTest::newRow("Mittwoch") << 2 << u"Mittwoch"_s << u"M."_s << u" Wednesday "_s;
    QTest::newRow("Donnerstag") << 3 << u"Donnerstag"_s << u"D."_s << u" Thursday "_s;
    QTest::newRow("Freitag") << 4 << u"Freitag"_s << u"F."_s << u" Friday "_s;
    QTest::newRow("Samstag") << 5 << u"Samstag"_s << u"S."_s << u" Saturday "_s;
}

void SchoolTextsTest::headers()
{
    QFETCH(int, column);
    QFETCH(QString, easy);
    QFETCH(QString, hard);
    QFETCH(QString, tip);
    QCOMPARE(dayHeader(column, Mode::Easy), easy);
    QCOMPARE(dayHeader(column, Mode::Hard), hard);
    QCOMPARE(dayHeaderTip(column), tip);
}

void SchoolTextsTest::recordingWords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("voice");
    // The row names give the file each helper is expected to return. The slot finds that file in
    // assets() and checks its words and its voice. Rows cover the child, teacher and narrator
    // voices.
    QTest::newRow("g2001") << dayTimeRecording(1).file << u"Sonntag um zehn Uhr."_s << u"child"_s;
    QTest::newRow("g2033") << dayTimeRecording(33).file << u"Freitag um zwölf Uhr."_s << u"child"_s;
    QTest::newRow("g2034") << dayTimeRecording(34).file << u"Dienstag um vierzehn Uhr."_s << u"child"_s;
    QTest::newRow("g2105") << haveQuestionRecording(5).file << u"Habe ich Deutsch?"_s << u"child"_s;
    QTest::newRow("g2210") << haveStatementRecording(10).file << u"Ich habe Physik."_s << u"child"_s;
    QTest::newRow("g2307") << timeRecording(7).file << u"Es ist vierzehn Uhr."_s << u"child"_s;
    QTest::newRow("g2411") << wrongDayRecording(6).file << u"Nein, es ist Samstag!"_s << u"teacher"_s;
    QTest::newRow("Subjects112") << learnRecording(12).file << u"Chemie."_s << u"narrator"_s;
}

void SchoolTextsTest::recordingWords()
{
    QFETCH(QString, file);
    QFETCH(QString, words);
    QFETCH(QString, voice);
    // This is a linear search. The first entry with a matching file decides, and the early return
    // means QFAIL is reached only when no entry has that file.
    for (const Recording& r : assets().recordings)
        if (r.file == file) {
            QCOMPARE(r.words, words);
            QCOMPARE(r.voice, voice);
            return;
        }
    QFAIL("not listed");
}

void SchoolTextsTest::everyPlayedFileIsListed()
{
    // Whatever a question, a reply or the see-the-words mode plays is made
    // by the build: the game's own files, or the quiz replies it shares.
    const AssetList listed = assets();
    // These three are the Right, YesItIs and NoItIsnt recordings from the replies rows. They are
    // accepted here without appearing in assets().
    QSet<QString> files { u"g2402.wav"_s, u"g2403.wav"_s, u"gg002.wav"_s };
    for (const Recording& r : listed.recordings)
        files.insert(r.file);
    for (const Mode mode : { Mode::Easy, Mode::Hard })
        for (int entry = firstEntry(mode); entry <= lastEntry(mode); ++entry) {
            const QuestionSounds sounds = School::questionSounds(entry, mode);
            for (const Recording& r : { sounds.first, sounds.second })
                QVERIFY2(files.contains(r.file), qPrintable(r.file));
            if (mode == Mode::Hard)
                QVERIFY2(files.contains(sounds.third.file), qPrintable(sounds.third.file));
            // All six verdicts are checked for every entry because the WrongDay recording changes
            // with the entry.
            for (Verdict v : { Verdict::Right, Verdict::YesItIs, Verdict::NoItIsnt, Verdict::JaOderNein,
                     Verdict::WrongDay, Verdict::NotADay })
                QVERIFY2(files.contains(replySpeech(v, entry).recording), qPrintable(replySpeech(v, entry).recording));
        }
    for (int n = 1; n <= SubjectCount; ++n)
        QVERIFY(files.contains(learnRecording(n).file));
    // The count is written as a sum, 88 recordings in all. Adding or removing any recording in
    // assets() means changing this sum.
    QCOMPARE(listed.recordings.size(), 34 + 12 + 12 + 6 + 1 + 1 + 6 + 4 + 12);
    QCOMPARE(listed.effects.size(), 1);
    QCOMPARE(listed.effects.first().file, u"lion.wav"_s);
    // The asset list holds exactly one effect, lion.wav, and 24 pictures.
    QCOMPARE(listed.pictures.size(), 24);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include supplies
// the meta-object for a QObject class declared in a .cpp file.
QTEST_MAIN(SchoolTextsTest)
#include "school_texts_test.moc"
