/*
 * Plays scripted rounds of the Alien game and checks what ShowReport makes of them: mode, result
 * and grammar texts, spoken steps, correction flag and delay. play() pushes one random value per
 * ache, then judges an answer built from each letter of a code string. Corrections is then stepped
 * through a played round, with each step checked against the round's ache and the body word. Two
 * listing tests check that every file a report speaks is a listed recording, and they pin the
 * report's own recordings.
 */
#include "games/alien/alien_report.h"
#include "games/alien/alien_rules.h"
#include "shell/platform/random.h"
#include "shell/sound/shared_assets.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Alien;

namespace {
// A round whose aches are drawn by script, answered by a code a question:
// 'R' right word and possessive, 'r' right word with the wrong possessive,
// 'W' a wrong word with its right possessive, 'w' both wrong. Fewer codes
// than five: the time ran out on the next question.
struct PlayedRound {
    // nextAche draws from this pool, so the pool has to live as long as the round.
    AchePool pool;
    Round round;
};

// By default questions one to five get aches 1 to 5 in order.
void play(PlayedRound& played, bool hard, const QString& answers, const QList<int>& aches = { 1, 2, 3, 4, 5 })
{
    ScriptedRandom random;
    // (ache − 0.5) / AcheCount lies in the middle of that ache's 1/AcheCount share of the range.
    // For example, ache 3 gives 2.5 / AcheCount.
    for (int ache : aches)
        random.push({ (ache - 0.5) / AcheCount });
    played.round.start();
    // The ache is drawn before the answer is checked, so the first unanswered question is still
    // drawn, and the loop then returns without counting it.
    for (int q = 0; q < QuestionCount; ++q) {
        const int ache = played.round.nextAche(played.pool, random);
        if (q >= answers.size())
            return;
        const QChar code = answers[q];
        // "Ohr" is never drawn here, so it is always a wrong word.
        const int word = code.toUpper() == u'R' ? ache : 6;
        // An uppercase code gets the possessive the word takes, and a lowercase code gets the
        // other one. For example, 'r' on a word that takes "Seine" writes "Sein ".
        const bool seine = takesSeine(word) == code.isUpper();
        // The easy game is answered with the bare word.
        const QString possessive = hard ? (seine ? u"Seine "_s : u"Sein "_s) : QString();
        played.round.count(JudgeAche(possessive + bodyWord(word).word, ache, hard, 2));
    }
}

// The first three files are spoken 800 ms apart. The hard game adds three more with 1500, 1000 and
// 800 ms.
QList<SpokenStep> steps(const QStringList& files, bool hard)
{
    QList<SpokenStep> list { { 800, files[0] }, { 800, files[1] }, { 800, files[2] } };
    if (hard)
        list += QList<SpokenStep> { { 1500, files[3] }, { 1000, files[4] }, { 800, files[5] } };
    return list;
}
} // namespace

// QFETCH needs QList<SpokenStep> to be a registered metatype.
Q_DECLARE_METATYPE(QList<Alien::SpokenStep>)

class AlienReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reports_data();
    void reports();
    void successNeedsTheGrammarInTheHardGame();
    void corrections_data();
    void corrections();
    void everySpokenFileIsListed();
    void recordings();
};

void AlienReportTest::reports_data()
{
    QTest::addColumn<bool>("hard");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("tip2");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("tip3");
    QTest::addColumn<QList<SpokenStep>>("spoken");
    QTest::addColumn<bool>("corrections");

    // Each row name begins with the mode it expects.
    QTest::newRow("1: all right, easy") << false << u"RRRRR"_s << 1 << QString() << QString() << QString() << QString()
                                        << QList<SpokenStep>() << false;
    QTest::newRow("1: all right, hard") << true << u"RRRRR"_s << 1 << QString() << QString() << QString() << QString()
                                        << QList<SpokenStep>() << false;
    QTest::newRow("2: three of five, easy")
        << false << u"RWRWR"_s << 2 << u"Du hast 3 von 5 erreicht."_s << u" You scored 3 out of 5. "_s << QString()
        << QString() << steps({ u"gg006.wav"_s, u"g4003.wav"_s, u"g0205.wav"_s }, false) << true;
    QTest::newRow("2: none of five, easy")
        << false << u"WWWWW"_s << 2 << u"Du hast 0 von 5 erreicht."_s << u" You scored 0 out of 5. "_s << QString()
        << QString() << steps({ u"gg006.wav"_s, u"g4000.wav"_s, u"g0205.wav"_s }, false) << true;
    QTest::newRow("3: all words right, grammar four")
        << true << u"RRrRR"_s << 3 << u"Du hast 5 von 5 erreicht."_s << u" You scored 5 out of 5. "_s
        << u"Grammatik: 4 von 5."_s << u" Grammar: 4 out of 5. "_s
        << steps(
               { u"gg006.wav"_s, u"g4005.wav"_s, u"g0205.wav"_s, u"g0107.wav"_s, u"g4004.wav"_s, u"g0305.wav"_s }, true)
        << false;
    QTest::newRow("3: two words, three possessives")
        << true << u"RwWrW"_s << 3 << u"Du hast 2 von 5 erreicht."_s << u" You scored 2 out of 5. "_s
        << u"Grammatik: 3 von 5."_s << u" Grammar: 3 out of 5. "_s
        << steps(
               { u"gg006.wav"_s, u"g4002.wav"_s, u"g0205.wav"_s, u"g0107.wav"_s, u"g4003.wav"_s, u"g0305.wav"_s }, true)
        << true;
    // In these easy rows with the time up, mode 4 has every answer right and keeps "von 5", while
    // mode 5 has a wrong answer and counts only the answered questions.
    QTest::newRow("4: time up, three of three, easy")
        << false << u"RRR"_s << 4 << u"Die Zeit ist um!"_s << u" Your time is up! "_s << u"Du hast 3 von 5 erreicht."_s
        << u" You scored 3 out of 5. "_s << steps({ u"gg006.wav"_s, u"g4003.wav"_s, u"g0205.wav"_s }, false) << false;
    QTest::newRow("4: time up before any answer, easy")
        << false << QString() << 4 << u"Die Zeit ist um!"_s << u" Your time is up! "_s << u"Du hast 0 von 5 erreicht."_s
        << u" You scored 0 out of 5. "_s << steps({ u"gg006.wav"_s, u"g4000.wav"_s, u"g0205.wav"_s }, false) << false;
    QTest::newRow("5: time up, two of three, easy")
        << false << u"RWR"_s << 5 << u"Die Zeit ist um!"_s << u" Your time is up! "_s << u"Du hast 2 von 3 erreicht."_s
        << u" You scored 2 out of 3. "_s << steps({ u"gg006.wav"_s, u"g4002.wav"_s, u"g0203.wav"_s }, false) << true;
    QTest::newRow("6: time up, four of four, hard")
        << true << u"RrRR"_s << 6 << u"Du hast 4 von 5 erreicht."_s << u" You scored 4 out of 5. "_s
        << u"Grammatik: 3 von 4."_s << u" Grammar: 3 out of 4. "_s
        << steps(
               { u"gg006.wav"_s, u"g4004.wav"_s, u"g0205.wav"_s, u"g0107.wav"_s, u"g4003.wav"_s, u"g0304.wav"_s }, true)
        << false;
    // With nothing answered in the hard game, the grammar score is 0 of 0.
    QTest::newRow("6: time up before any answer, hard")
        << true << QString() << 6 << u"Du hast 0 von 5 erreicht."_s << u" You scored 0 out of 5. "_s
        << u"Grammatik: 0 von 0."_s << u" Grammar: 0 out of 0. "_s
        << steps(
               { u"gg006.wav"_s, u"g4000.wav"_s, u"g0205.wav"_s, u"g0107.wav"_s, u"g4000.wav"_s, u"g0300.wav"_s }, true)
        << false;
    QTest::newRow("7: time up, one of two, hard")
        << true << u"Rw"_s << 7 << u"Du hast 1 von 2 erreicht."_s << u" You scored 1 out of 2. "_s
        << u"Grammatik: 1 von 2."_s << u" Grammar: 1 out of 2. "_s
        << steps(
               { u"gg006.wav"_s, u"g4001.wav"_s, u"g0202.wav"_s, u"g0107.wav"_s, u"g4001.wav"_s, u"g0302.wav"_s }, true)
        << true;
}

void AlienReportTest::reports()
{
    QFETCH(bool, hard);
    QFETCH(QString, answers);
    QFETCH(int, mode);
    QFETCH(QString, label2);
    QFETCH(QString, tip2);
    QFETCH(QString, label3);
    QFETCH(QString, tip3);
    QFETCH(QList<SpokenStep>, spoken);
    QFETCH(bool, corrections);

    PlayedRound played;
    play(played, hard, answers);
    const Report report = ShowReport(played.round, hard);
    QCOMPARE(report.mode, mode);
    // The report succeeds only in mode 1, and every other mode shows the card.
    QCOMPARE(report.success(), mode == 1);
    QCOMPARE(report.showsCard(), mode != 1);
    // Fewer than five codes means the time ran out, and the time bar is hidden only when all five
    // were answered.
    QCOMPARE(report.timeUp, answers.size() < 5);
    QCOMPARE(report.hidesTimeBar(), answers.size() == 5);
    QCOMPARE(report.result.german, label2);
    QCOMPARE(report.result.english, tip2);
    QCOMPARE(report.grammar.german, label3);
    QCOMPARE(report.grammar.english, tip3);
    QCOMPARE(report.spoken, spoken);
    QCOMPARE(report.corrections, corrections);
    // The delay is checked only for a report that shows the card: 1500 ms with corrections, 1000
    // ms without.
    if (mode != 1)
        QCOMPARE(report.followDelay, corrections ? 1500 : 1000);
}

void AlienReportTest::successNeedsTheGrammarInTheHardGame()
{
    // Five right words with one wrong possessive: no flight home in the hard
    // game, though the same words would send Zwengi home in the easy game.
    PlayedRound hard;
    play(hard, true, u"RRRRr"_s);
    QCOMPARE(hard.round.rightCount(), 5);
    QCOMPARE(ShowReport(hard.round, true).mode, 3);
    PlayedRound easy;
    play(easy, false, u"RRRRR"_s);
    QCOMPARE(ShowReport(easy.round, false).mode, 1);
    // Both restart positions are pinned to fixed points.
    QCOMPARE(AgainAfterFlight, QPoint(3885, 3330));
    QCOMPARE(AgainAfterReport, QPoint(6160, 4320));
}

void AlienReportTest::corrections_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QList<int>>("aches");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("questions");
    // Questions are counted from 1: the wrong answers at the second and fourth letters give
    // questions 2 and 4.
    QTest::newRow("two wrong") << u"RWRWR"_s << QList<int> { 1, 12, 3, 8, 5 }
                               << QStringList { u"Seine Füße tun weh."_s, u"Seine Schulter tut weh."_s }
                               << QList<int> { 2, 4 };
    QTest::newRow("the first and the last")
        << u"WRRRW"_s << QList<int> { 7, 2, 3, 4, 14 }
        << QStringList { u"Sein Bein tut weh."_s, u"Seine Augen tun weh."_s } << QList<int> { 1, 5 };
    // A right word with a wrong possessive gets no correction line.
    QTest::newRow("a wrong possessive needs none")
        << u"rRRRR"_s << QList<int> { 1, 2, 3, 4, 5 } << QStringList() << QList<int>();
    // Only answered questions are corrected, so the three left when the time ran out add nothing.
    QTest::newRow("time up: the unanswered get none")
        << u"WR"_s << QList<int> { 13, 2, 3, 4, 5 } << QStringList { u"Seine Hände tun weh."_s } << QList<int> { 1 };
}

void AlienReportTest::corrections()
{
    QFETCH(QString, answers);
    QFETCH(QList<int>, aches);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, questions);
    PlayedRound played;
    play(played, true, answers, aches);

    // start() must be called before next(). Each next() returns the following wrong question, or
    // done.
    Corrections corrections;
    corrections.start();
    // It starts at NoRegion, so the first step must repaint nothing green.
    int previousRegion = NoRegion;
    QStringList written;
    QList<int> corrected;
    // QuestionCount + 1 steps leave room for the final done step after five corrections.
    for (int step = 0; step <= QuestionCount; ++step) {
        const CorrectionStep s = corrections.next(played.round);
        // Only a correction before this one is put back in green.
        QCOMPARE(s.repaintGreen, previousRegion);
        if (s.done)
            break;
        // Each step's region and recording must come from the ache asked at that question.
        QCOMPARE(s.ache, played.round.acheOf(s.question));
        QCOMPARE(s.region, bodyWord(s.ache).region);
        QCOMPARE(s.recording, wordRecording(s.ache));
        written.append(s.line);
        corrected.append(s.question);
        previousRegion = s.region;
    }
    QCOMPARE(written, lines);
    QCOMPARE(corrected, questions);
    // Once done it stays done.
    QVERIFY(corrections.next(played.round).done);
}

void AlienReportTest::everySpokenFileIsListed()
{
    QSet<QString> listed;
    // Both the shared listings and the game's own are searched, since a report speaks files from
    // each.
    AssetList all = sharedAssets();
    all.append(assets());
    for (const Recording& r : all.recordings)
        listed.insert(r.file);
    for (bool hard : { false, true }) {
        // These answer strings give every right count from 0 to 5, both with the time up and with
        // all five answered, and are played in both games.
        for (const QString& answers :
            { u""_s, u"W"_s, u"RW"_s, u"RRW"_s, u"RRRW"_s, u"RRRRW"_s, u"WWWWW"_s, u"RRRR"_s, u"wwww"_s }) {
            PlayedRound played;
            play(played, hard, answers);
            for (const SpokenStep& step : ShowReport(played.round, hard).spoken)
                QVERIFY2(listed.contains(step.file), qPrintable(step.file));
        }
    }
}

void AlienReportTest::recordings()
{
    QStringList said;
    for (const Recording& r : reportRecordings()) {
        // Every report recording must use the narrator's voice, and the list must match in both
        // content and order.
        QCOMPARE(r.voice, u"narrator"_s);
        said.append(r.file + u" "_s + r.words);
    }
    QCOMPARE(said,
        (QStringList { u"g0107.wav Grammatik:"_s, u"g0201.wav von eins erreicht."_s, u"g0202.wav von zwei erreicht."_s,
            u"g0203.wav von drei erreicht."_s, u"g0204.wav von vier erreicht."_s, u"g0205.wav von fünf erreicht."_s,
            u"g0300.wav von null."_s, u"g0301.wav von eins."_s, u"g0302.wav von zwei."_s, u"g0303.wav von drei."_s,
            u"g0304.wav von vier."_s, u"g0305.wav von fünf."_s }));
}

QTEST_GUILESS_MAIN(AlienReportTest)
#include "alien_report_test.moc"
