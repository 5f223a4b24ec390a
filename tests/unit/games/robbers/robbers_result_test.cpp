/*
 * Checks the end-of-round result of the robbers game: the success flag, the German marks text with
 * its English tip, the separate grammar line, and the timed list of sound cues that plays it all.
 * cueLine flattens each cue into one string, so a whole cue list can be compared as a QStringList.
 * roundAddsUp judges ten typed answers with judgeColour, adds up their colour and grammar points,
 * and passes the totals to showResult, joining the judging and the result stages of the game.
 */
#include "games/robbers/robbers_result.h"
#include "games/robbers/robbers_rules.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Robbers;

namespace {
// A cue as one readable line: "850 g4007.wav", "750 gg007.wav ok".
QString cueLine(const ResultCue& cue)
{
    // The delay comes first, then the recording if there is one, then one word for each display
    // flag that is set, always in this order.
    QStringList parts { QString::number(cue.afterMs) };
    if (!cue.recording.isEmpty())
        parts << cue.recording;
    if (cue.showsGrammar)
        parts << u"grammar"_s;
    if (cue.showsOk)
        parts << u"ok"_s;
    if (cue.showsAgain)
        parts << u"again"_s;
    return parts.join(u' ');
}
} // namespace

class RobbersResultTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void result_data();
    void result();
    void roundAddsUp_data();
    void roundAddsUp();
};

void RobbersResultTest::result_data()
{
    QTest::addColumn<bool>("hard");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("grammar");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("marksTip");
    QTest::addColumn<QString>("grammarText");
    QTest::addColumn<QString>("grammarTip");
    QTest::addColumn<QStringList>("cues");
    const QString bravo = u"Bravo! Die Räuber wurden gefaßt!"_s;
    const QString bravoTip = u" Well done! The robbers have been arrested! "_s;
    // Success plays police.wav at once and offers "again" 6600 ms later, with no score recordings.
    const QStringList siren { u"0 police.wav"_s, u"6600 again"_s };

    // Grammar counts only on level 1 of the hard game, so elsewhere a grammar score of 0 still
    // succeeds. On hard level 1 both scores must be 10.
    QTest::newRow("easy, all right") << false << 2 << 10 << 0 << true << bravo << bravoTip << QString() << QString()
                                     << siren;
    QTest::newRow("level 2, all right") << true << 2 << 10 << 0 << true << bravo << bravoTip << QString() << QString()
                                        << siren;
    QTest::newRow("level 1, all right") << true << 1 << 10 << 10 << true << bravo << bravoTip << QString() << QString()
                                        << siren;
    // The easy game counts no grammar, whatever the level.
    QTest::newRow("easy at level 1, all right")
        << false << 1 << 10 << 0 << true << bravo << bravoTip << QString() << QString() << siren;
    // A failed single score plays gg006, then after 850 ms g40 with the score in two digits (7
    // gives g4007, 0 gives g4000). Then, 750 ms later, gg007 plays with the OK button.
    QTest::newRow("easy, seven") << false << 2 << 7 << 0 << false << u"Du hast 7 von 10 erreicht."_s
                                 << u" You scored 7 out of 10. "_s << QString() << QString()
                                 << QStringList { u"0 gg006.wav"_s, u"850 g4007.wav"_s, u"750 gg007.wav ok"_s };
    QTest::newRow("level 2, none") << true << 2 << 0 << 0 << false << u"Du hast 0 von 10 erreicht."_s
                                   << u" You scored 0 out of 10. "_s << QString() << QString()
                                   << QStringList { u"0 gg006.wav"_s, u"850 g4000.wav"_s, u"750 gg007.wav ok"_s };
    // When both scores are shown, g5107 follows the colour score. The grammar score comes 2700 ms
    // later together with the grammar line, and g5108 ends the list with the OK button.
    const QStringList bothMarks = { u"0 gg006.wav"_s, u"850 g4010.wav"_s, u"750 g5107.wav"_s,
        u"2700 g4009.wav grammar"_s, u"750 g5108.wav ok"_s };
    QTest::newRow("level 1, colours right, one ending wrong")
        << true << 1 << 10 << 9 << false << u"Du hast 10 von 10 für die Farben erreicht,"_s
        << u" You scored 10 out of 10 for the colours. "_s << u"und 9 von 10 für Grammatik."_s
        << u" and 9 out of 10 for grammar. "_s << bothMarks;
    QTest::newRow("level 1, endings right, colours wrong")
        << true << 1 << 3 << 10 << false << u"Du hast 3 von 10 für die Farben erreicht,"_s
        << u" You scored 3 out of 10 for the colours. "_s << u"und 10 von 10 für Grammatik."_s
        << u" and 10 out of 10 for grammar. "_s
        << QStringList { u"0 gg006.wav"_s, u"850 g4003.wav"_s, u"750 g5107.wav"_s, u"2700 g4010.wav grammar"_s,
               u"750 g5108.wav ok"_s };
}

void RobbersResultTest::result()
{
    QFETCH(bool, hard);
    QFETCH(int, level);
    QFETCH(int, colours);
    QFETCH(int, grammar);
    QFETCH(bool, success);
    QFETCH(QString, marks);
    QFETCH(QString, marksTip);
    QFETCH(QString, grammarText);
    QFETCH(QString, grammarTip);
    QFETCH(QStringList, cues);
    // showResult takes the colour score first, then the grammar score, then the game and the
    // level.
    const Result r = showResult(colours, grammar, hard, level);
    QCOMPARE(r.success, success);
    QCOMPARE(r.marks.german, marks);
    QCOMPARE(r.marks.english, marksTip);
    QCOMPARE(r.grammar.german, grammarText);
    QCOMPARE(r.grammar.english, grammarTip);
    QStringList lines;
    for (const ResultCue& cue : r.cues)
        lines << cueLine(cue);
    QCOMPARE(lines, cues);
    // Every result short of success can be heard again by a click.
    QCOMPARE(r.mayReplay(), !success);
}

void RobbersResultTest::roundAddsUp_data()
{
    QTest::addColumn<bool>("hard");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("answers"); // the form typed for each garment in turn
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("grammarText");
    // The robbers wear, garment by garment: schwarz braun grau blau grün /
    // rot gelb weiß schwarz braun.
    const QStringList exact { u"schwarzes"_s, u"braunen"_s, u"graue"_s, u"blaue"_s, u"grune"_s, u"rotes"_s, u"gelbe"_s,
        u"weissen"_s, u"schwarze"_s, u"braune"_s };
    // In the easy game the bare colour words are accepted, and since all ten match the robbers
    // they succeed.
    QTest::newRow("easy, bare words") << false << 2
                                      << QStringList { u"schwarz"_s, u"braun"_s, u"grau"_s, u"blau"_s, u"grün"_s,
                                             u"rot"_s, u"gelb"_s, u"weiß"_s, u"schwarz"_s, u"braun"_s }
                                      << u"Bravo! Die Räuber wurden gefaßt!"_s << QString();
    QTest::newRow("level 1, all exact") << true << 1 << exact << u"Bravo! Die Räuber wurden gefaßt!"_s << QString();
    QStringList threeEndings = exact;
    // Wrong endings on the tie, the dress and the woman's shoes keep all ten colours but leave
    // grammar at 7.
    threeEndings[1] = u"braunes"_s;
    threeEndings[5] = u"rot"_s;
    threeEndings[9] = u"braunen"_s;
    QTest::newRow("level 1, three endings wrong")
        << true << 1 << threeEndings << u"Du hast 10 von 10 für die Farben erreicht,"_s
        << u"und 7 von 10 für Grammatik."_s;
    QStringList twoColours = exact;
    // Level 2 accepts only exact forms. Both replacements carry the right ending for their garment
    // but the wrong colour, which gives 8 and no grammar line.
    twoColours[0] = u"weisses"_s;
    twoColours[6] = u"blaue"_s;
    QTest::newRow("level 2, two colours wrong")
        << true << 2 << twoColours << u"Du hast 8 von 10 erreicht."_s << QString();
}

void RobbersResultTest::roundAddsUp()
{
    QFETCH(bool, hard);
    QFETCH(int, level);
    QFETCH(QStringList, answers);
    QFETCH(QString, marks);
    QFETCH(QString, grammarText);
    const RobberColours robbers { 1, 2, 3, 4, 5, 6, 7, 8, 1, 2 };
    int colourScore = 0;
    int grammarScore = 0;
    for (int n = FirstPoliceGarment; n <= LastPoliceGarment; ++n) {
        // Each answer is judged against the robber's colour for the same garment. The test
        // requires every answer to be accepted, so that all ten count towards the scores.
        const Judgement j = judgeColour(answers[n - FirstPoliceGarment], n, hard, level, robbers[n - 11]);
        QVERIFY2(j.accepted, qPrintable(answers[n - FirstPoliceGarment]));
        colourScore += j.colourPoint;
        grammarScore += j.grammarPoint;
    }
    const Result r = showResult(colourScore, grammarScore, hard, level);
    QCOMPARE(r.marks.german, marks);
    QCOMPARE(r.grammar.german, grammarText);
}

QTEST_GUILESS_MAIN(RobbersResultTest)
#include "robbers_result_test.moc"
