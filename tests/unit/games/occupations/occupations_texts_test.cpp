/*
 * Checks the German and English texts and sound files of the occupations quiz: the turn and win
 * speeches, the word list heading, how each question and reply splits into two recordings, and the
 * full asset list. The data-driven slots pair a _data method that fills named columns with a test
 * method that fetches them. The split checks compare the joined recording words with the shown
 * question() and reply() texts, so the spoken and shown versions must stay the same.
 */
#include "games/occupations/occupations_rules.h"
#include "games/occupations/occupations_texts.h"

#include <QSet>
#include <QTest>

using namespace Occupations;
using namespace Qt::StringLiterals;

class OccupationsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void turnAndWin();
    void wordListHeading();
    void questionSounds_data();
    void questionSounds();
    void replySounds_data();
    void replySounds();
    void replyWordsMatchTheReply();
    void assetsListEveryFile();
};

void OccupationsTextsTest::turnAndWin()
{
    // The name goes into both languages. The English tip has a blank at each end, as the other
    // English tips here do.
    const Speech turn = turnSpeech(u"Max"_s);
    QCOMPARE(turn.german, u"Max spielt. Wähle eine Nummer!"_s);
    QCOMPARE(turn.english, u" Max's turn. Choose a number. "_s);
    QCOMPARE(turn.recording, u"g9201.wav"_s);
    const Speech win = winSpeech(u"Max"_s);
    QCOMPARE(win.german, u"Bravo Max!\nDu gewinnst diesmal!"_s);
    QCOMPARE(win.english, u" Well Done, Max! You win this time. "_s);
    QCOMPARE(win.recording, u"success.wav"_s);
}

void OccupationsTextsTest::wordListHeading()
{
    const Speech heading = Occupations::wordListHeading();
    QCOMPARE(heading.german, u"Berufe und Beschreibungen der Arbeit:"_s);
    QCOMPARE(heading.english, u" Occupations and descriptions of work: "_s);
}

void OccupationsTextsTest::questionSounds_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("restWords");
    // Numbers 1 to 15 open with g9205 and a 1900 ms gap, and 16 onwards with g9204 and 1500 ms.
    // The rest file is g91 plus the number in two digits, so 1 gives g9101 and 48 gives g9148.
    QTest::newRow("a woman") << 1 << u"g9205.wav"_s << 1900 << u"g9101.wav"_s << u"in einem Büro arbeitet?"_s;
    QTest::newRow("the last woman") << 15 << u"g9205.wav"_s << 1900 << u"g9115.wav"_s
                                    << u"in einem Flugzeug arbeitet?"_s;
    QTest::newRow("the first man") << 16 << u"g9204.wav"_s << 1500 << u"g9116.wav"_s << u"Kuchen bäckt?"_s;
    QTest::newRow("the newspaper, said without its blank")
        << 32 << u"g9204.wav"_s << 1500 << u"g9132.wav"_s << u"für eine Zeitung schreibt?"_s;
    QTest::newRow("the last") << 48 << u"g9204.wav"_s << 1500 << u"g9148.wav"_s << u"mit Elekrizität arbeitet?"_s;
}

void OccupationsTextsTest::questionSounds()
{
    QFETCH(int, number);
    const QuestionSounds sounds = Occupations::questionSounds(number);
    QTEST(sounds.opening.file, "opening");
    QTEST(sounds.gapMs, "gapMs");
    QTEST(sounds.rest.file, "rest");
    QTEST(sounds.rest.words, "restWords");
    // The two halves make the question that is shown.
    QCOMPARE(QString(sounds.opening.words + u" "_s + sounds.rest.words).simplified(), question(number).simplified());
}

void OccupationsTextsTest::replySounds_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("otherWord");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("occupation");
    // A right reply opens with g9202 and a wrong one with g9203. The occupation file is g90 plus
    // the two-digit number, so 7 gives g9007.
    QTest::newRow("right") << 7 << true << false << u"g9202.wav"_s << u"g9007.wav"_s;
    QTest::newRow("wrong") << 35 << false << false << u"g9203.wav"_s << u"g9035.wav"_s;
    // A reply that is right in another word has no opening and uses the g93 file. When the reply
    // is wrong, the other word makes no difference, and row 40 falls back to g9203 and g9040.
    QTest::newRow("right in another word") << 10 << true << true << QString() << u"g9310.wav"_s;
    QTest::newRow("another word, but wrong") << 40 << false << true << u"g9203.wav"_s << u"g9040.wav"_s;
}

void OccupationsTextsTest::replySounds()
{
    QFETCH(int, number);
    QFETCH(bool, right);
    QFETCH(bool, otherWord);
    const ReplySounds sounds = Occupations::replySounds(number, right, otherWord);
    QTEST(sounds.opening.file, "opening");
    QTEST(sounds.occupation.file, "occupation");
}

void OccupationsTextsTest::replyWordsMatchTheReply()
{
    for (int n = 1; n <= OccupationCount; ++n) {
        for (bool right : { true, false }) {
            const ReplySounds sounds = Occupations::replySounds(n, right, false);
            // Opening and occupation words joined by one blank must equal reply() exactly, with
            // none of the simplifying used in questionSounds.
            QCOMPARE(sounds.opening.words + u" "_s + sounds.occupation.words, reply(n, right, false));
        }
        // Only occupations with another word have a g93 recording, and its words alone make up the
        // whole right reply.
        if (!occupation(n).otherWord.isEmpty())
            QCOMPARE(otherWordRecording(n).words, reply(n, true, true));
    }
    QCOMPARE(answerRecording(1).words, u"sie ist Sekretärin."_s);
    QCOMPARE(answerRecording(35).words, u"er ist Pilot."_s);
}

void OccupationsTextsTest::assetsListEveryFile()
{
    const AssetList list = assets();
    QSet<QString> files;
    for (const Recording& r : list.recordings)
        files.insert(r.file);
    // files is a set, so this counts distinct names: 48 g90 and 48 g91 files from the loop below,
    // five g92 phrases and nine g93 other-word files, 110 in all. A file listed twice would not
    // raise the count.
    QCOMPARE(files.size(), 48 + 48 + 5 + 9);
    for (int n = 1; n <= OccupationCount; ++n) {
        QVERIFY(files.contains(u"g90%1.wav"_s.arg(n, 2, 10, QLatin1Char('0'))));
        QVERIFY(files.contains(u"g91%1.wav"_s.arg(n, 2, 10, QLatin1Char('0'))));
    }
    for (const char* other : { "g9301", "g9303", "g9310", "g9311", "g9315", "g9319", "g9332", "g9336", "g9344" })
        QVERIFY2(files.contains(QString::fromLatin1(other) + u".wav"_s), other);
    for (const char* phrase : { "g9201", "g9202", "g9203", "g9204", "g9205" })
        QVERIFY2(files.contains(QString::fromLatin1(phrase) + u".wav"_s), phrase);
    // One quizmaster speaks every half of every sentence.
    for (const Recording& r : list.recordings)
        QCOMPARE(r.voice, list.recordings.first().voice);
    // Sound effects are listed apart from the spoken recordings, and success.wav, the file used by
    // winSpeech, is the only one.
    QCOMPARE(list.effects.size(), 1);
    QCOMPARE(list.effects.first().file, u"success.wav"_s);
}

QTEST_GUILESS_MAIN(OccupationsTextsTest)
#include "occupations_texts_test.moc"
