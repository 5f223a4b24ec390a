#include "games/family/family_rules.h"
#include "shell/platform/random.h"
#include "shell/sound/shared_assets.h"

#include <QSet>
#include <QTest>

using namespace Family;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Family::Replay)

namespace {
// The draw that gives person n for Int(10 * r + 1).
double drawFor(int n)
{
    return (n - 1 + 0.5) / 10;
}
} // namespace

class FamilyRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void family_data();
    void family();
    void captions_data();
    void captions();
    void draw_data();
    void draw();
    void drawsAreAlwaysTwoPeople();
    void games_data();
    void games();
    void bubbles_data();
    void bubbles();
    void replays_data();
    void replays();
    void feedbackRecordings_data();
    void feedbackRecordings();
    void album_data();
    void album();
    void recordings();
    void pairRecordings_data();
    void pairRecordings();
};

void FamilyRulesTest::family_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("picture");
    QTest::newRow("1") << 1 << u"großmutter"_s << 2 << u"My grandmother"_s << u"Person0.gif"_s;
    QTest::newRow("2") << 2 << u"großvater"_s << 1 << u"My grandfather"_s << u"Person1.gif"_s;
    QTest::newRow("3") << 3 << u"mutter"_s << 2 << u"My mother"_s << u"Person2.gif"_s;
    QTest::newRow("4") << 4 << u"vater"_s << 1 << u"My father"_s << u"Person3.gif"_s;
    QTest::newRow("5") << 5 << u"tante"_s << 2 << u"My aunt"_s << u"Person4.gif"_s;
    QTest::newRow("6") << 6 << u"onkel"_s << 1 << u"My uncle"_s << u"Person5.gif"_s;
    QTest::newRow("7") << 7 << u"schwester"_s << 2 << u"My sister"_s << u"Person6.gif"_s;
    QTest::newRow("8") << 8 << u"bruder"_s << 1 << u"My brother"_s << u"Person7.gif"_s;
    QTest::newRow("9") << 9 << u"kusine"_s << 2 << u"My (girl) cousin"_s << u"Person8.gif"_s;
    QTest::newRow("10") << 10 << u"cousin"_s << 1 << u"My (boy) cousin"_s << u"Person9.gif"_s;
}

void FamilyRulesTest::family()
{
    QFETCH(int, index);
    QFETCH(QString, word);
    QFETCH(int, gender);
    QFETCH(QString, english);
    QFETCH(QString, picture);
    QCOMPARE(person(index).word, word);
    QCOMPARE(int(person(index).gender), gender);
    QCOMPARE(person(index).english, english);
    QCOMPARE(pictureFile(index), picture);
}

void FamilyRulesTest::captions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("father") << 4 << u"Mein vater"_s << u" My father "_s;
    QTest::newRow("grandmother") << 1 << u"Meine großmutter"_s << u" My grandmother "_s;
    QTest::newRow("girl cousin") << 9 << u"Meine kusine"_s << u" My (girl) cousin "_s;
    QTest::newRow("boy cousin") << 10 << u"Mein cousin"_s << u" My (boy) cousin "_s;
}

void FamilyRulesTest::captions()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QCOMPARE(caption(index).text, text);
    QCOMPARE(caption(index).tooltip, tooltip);
}

void FamilyRulesTest::draw_data()
{
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("draws");
    QTest::newRow("two different at once") << QList<double> { drawFor(4), drawFor(3) } << 4 << 3 << 2;
    QTest::newRow("the lowest and the highest") << QList<double> { 0.0, 0.9999 } << 1 << 10 << 2;
    QTest::newRow("the same is drawn again")
        << QList<double> { drawFor(7), drawFor(7), drawFor(7), drawFor(2) } << 7 << 2 << 4;
    QTest::newRow("same gender") << QList<double> { drawFor(3), drawFor(5) } << 3 << 5 << 2;
}

void FamilyRulesTest::draw()
{
    QFETCH(QList<double>, script);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, draws);
    ScriptedRandom random(script);
    Game game;
    game.GuessCount = 4;
    game.GuessedBoth = true;
    drawHiddenPersons(game, random);
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.draws, draws);
    QCOMPARE(game.HiddenPerson1, first);
    QCOMPARE(game.HiddenPerson2, second);
    QCOMPARE(game.GuessCount, 0);
    QCOMPARE(game.GuessedBoth, false);
}

void FamilyRulesTest::drawsAreAlwaysTwoPeople()
{
    ScriptedRandom random;
    QSet<int> seen;
    for (int round = 0; round < 500; ++round) {
        Game game;
        drawHiddenPersons(game, random);
        QVERIFY(game.HiddenPerson1 >= 1 && game.HiddenPerson1 <= PersonCount);
        QVERIFY(game.HiddenPerson2 >= 1 && game.HiddenPerson2 <= PersonCount);
        QVERIFY(game.HiddenPerson1 != game.HiddenPerson2);
        seen.insert(game.HiddenPerson1 * 100 + game.HiddenPerson2);
    }
    QVERIFY2(seen.size() > 80, "most of the 90 pairs come up");
}

void FamilyRulesTest::games_data()
{
    QTest::addColumn<int>("hidden1");
    QTest::addColumn<int>("hidden2");
    QTest::addColumn<QList<QPoint>>("questions"); // (first, second) named
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<bool>("guessedBoth");
    QTest::newRow("found at once") << 4 << 3 << QList<QPoint> { { 4, 3 } } << QList<int> { 2 } << true;
    QTest::newRow("found in the other order")
        << 4 << 3 << QList<QPoint> { { 8, 5 }, { 3, 8 }, { 3, 4 } } << QList<int> { 0, 1, 2 } << true;
    QTest::newRow("found on the sixth question")
        << 1 << 10 << QList<QPoint> { { 2, 3 }, { 4, 5 }, { 6, 7 }, { 8, 9 }, { 1, 2 }, { 10, 1 } }
        << QList<int> { 0, 0, 0, 0, 1, 2 } << true;
    QTest::newRow("the sixth scores one and loses")
        << 5 << 3 << QList<QPoint> { { 1, 2 }, { 1, 2 }, { 1, 2 }, { 1, 2 }, { 1, 2 }, { 5, 2 } }
        << QList<int> { 0, 0, 0, 0, 0, 1 } << false;
}

void FamilyRulesTest::games()
{
    QFETCH(int, hidden1);
    QFETCH(int, hidden2);
    QFETCH(QList<QPoint>, questions);
    QFETCH(QList<int>, scores);
    QFETCH(bool, guessedBoth);
    Game game;
    game.HiddenPerson1 = hidden1;
    game.HiddenPerson2 = hidden2;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QPoint named = questions[i];
        const Guess guess = ScoreGuess(game, named.x(), named.y());
        QCOMPARE(guess.row, int(i + 1));
        QCOMPARE(game.GuessCount, int(i + 1));
        QCOMPARE(guess.score, scores[i]);
        QCOMPARE(guess.text, guessText(named.x(), named.y()));
        const bool last = i == questions.size() - 1;
        QCOMPARE(guess.over, last);
    }
    QCOMPARE(game.GuessedBoth, guessedBoth);

    // The first hidden person is named first, as the first of a pair.
    const Reveal reveal = RevealPersons(game);
    QCOMPARE(reveal.left, hidden1);
    QCOMPARE(reveal.right, hidden2);
    QCOMPARE(reveal.firstRecording, u"g70%1.wav"_s.arg(hidden1, 2, 10, QLatin1Char('0')));
    QCOMPARE(reveal.secondRecording, u"g71%1.wav"_s.arg(hidden2, 2, 10, QLatin1Char('0')));
    QCOMPARE(reveal.closing.speech.german, closingBubble(guessedBoth).speech.german);
}

void FamilyRulesTest::bubbles_data()
{
    QTest::addColumn<Bubble>("bubble");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("recording");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");
    QTest::newRow("opening") << openingBubble() << u"Wer sind die zwei Personen?"_s << u" Who are the two people? "_s
                             << u"g7201.wav"_s << 735 << 300;
    QTest::newRow("none right") << feedbackBubble(0) << u"So ein Pech!\nVersuche es noch einmal!"_s
                                << u" Bad luck! Try again. "_s << u"g7205.wav"_s << 735 << 300;
    QTest::newRow("one right") << feedbackBubble(1) << u"Eine ist richtig ...\naber welche?"_s
                               << u" One is correct ... But which one? "_s << u"g7206.wav"_s << 735 << 300;
    QTest::newRow("learner wins") << closingBubble(true) << u"Bravo!\nDu gewinnst !"_s << u" Well done! You win. "_s
                                  << u"g7207.wav"_s << 735 << 300;
    QTest::newRow("Jürgen wins") << closingBubble(false) << u"Ich gewinne diesmal !"_s << u" I win this time! "_s
                                 << u"g7208.wav"_s << 375 << 540;
}

void FamilyRulesTest::bubbles()
{
    QFETCH(Bubble, bubble);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, recording);
    QFETCH(int, height);
    QFETCH(int, top);
    QCOMPARE(bubble.speech.german, german);
    QCOMPARE(bubble.speech.english, english);
    QCOMPARE(bubble.speech.recording, recording);
    QCOMPARE(bubble.height, height);
    QCOMPARE(bubble.top, top);
}

void FamilyRulesTest::replays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onLabel");
    QTest::addColumn<Replay>("expected");
    for (bool onLabel : { false, true }) {
        const QString where = onLabel ? u", label"_s : u", bubble"_s;
        auto row = [&](const QString& name) -> QTestData& { return QTest::newRow(qPrintable(name + where)); };
        row(u"opening"_s) << openingBubble().speech.german << onLabel << Replay::Opening;
        row(u"none right"_s) << feedbackBubble(0).speech.german << onLabel << Replay::Feedback;
        // "richtig" holds "ich", but only "Ich" ends the game.
        row(u"one right"_s) << feedbackBubble(1).speech.german << onLabel << Replay::Feedback;
        row(u"learner wins"_s) << closingBubble(true).speech.german << onLabel << Replay::Closing;
        row(u"Jürgen wins"_s) << closingBubble(false).speech.german << onLabel << Replay::Closing;
    }
    QTest::newRow("WER in capitals") << u"WER?"_s << false << Replay::Opening;
}

void FamilyRulesTest::replays()
{
    QFETCH(QString, text);
    QFETCH(bool, onLabel);
    QFETCH(Replay, expected);
    QCOMPARE(replayFor(text, onLabel), expected);
}

void FamilyRulesTest::feedbackRecordings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none right") << feedbackBubble(0).speech.german << u"g7205.wav"_s;
    QTest::newRow("one right") << feedbackBubble(1).speech.german << u"g7206.wav"_s;
    QTest::newRow("anything else is silent") << u"Wer sind die zwei Personen?"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void FamilyRulesTest::feedbackRecordings()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(feedbackRecording(text), expected);
}

void FamilyRulesTest::album_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("firstSound");
    QTest::addColumn<QString>("secondSound");
    QTest::addColumn<int>("pause");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::newRow("page 1") << 1 << u"Mein vater"_s << u"Meine mutter"_s << u"g7004.wav"_s << u"g7103.wav"_s << 1400
                            << false << true;
    QTest::newRow("page 3") << 3 << u"Mein bruder"_s << u"Meine schwester"_s << u"g7008.wav"_s << u"g7107.wav"_s << 1400
                            << true << true;
    QTest::newRow("page 5") << 5 << u"Mein onkel"_s << u"Meine tante"_s << u"g7006.wav"_s << u"g7105.wav"_s << 1400
                            << true << true;
    QTest::newRow("page 7") << 7 << u"Mein cousin"_s << u"Meine kusine"_s << u"g7010.wav"_s << u"g7109.wav"_s << 1400
                            << true << true;
    QTest::newRow("page 9") << 9 << u"Mein großvater"_s << u"Meine großmutter"_s << u"g7002.wav"_s << u"g7101.wav"_s
                            << 1500 << true << false;
}

void FamilyRulesTest::album()
{
    QFETCH(int, page);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, firstSound);
    QFETCH(QString, secondSound);
    QFETCH(int, pause);
    QFETCH(bool, back);
    QFETCH(bool, next);
    const AlbumPage shown = albumPage(page);
    QCOMPARE(caption(shown.left).text, left);
    QCOMPARE(caption(shown.right).text, right);
    QCOMPARE(person(shown.left).gender, Masculine);
    QCOMPARE(person(shown.right).gender, Feminine);
    QCOMPARE(shown.firstRecording, firstSound);
    QCOMPARE(shown.secondRecording, secondSound);
    QCOMPARE(shown.secondDelay, pause);
    QCOMPARE(shown.backEnabled, back);
    QCOMPARE(shown.nextEnabled, next);
}

void FamilyRulesTest::recordings()
{
    // Jürgen speaks all of the game's own recordings; names, doubles and
    // words are checked for every game alike.
    const AssetList list = assets();
    QSet<QString> files;
    for (const Recording& r : list.recordings) {
        QCOMPARE(r.voice, u"boy"_s);
        files.insert(r.file);
    }
    QCOMPARE(files.size(), 7 + 2 * PersonCount);

    // Everything the game can say is either its own or shared.
    QSet<QString> playable = files;
    for (const Recording& r : sharedAssets().recordings)
        playable.insert(r.file);
    const QList<Speech> said { openingBubble().speech, feedbackBubble(0).speech, feedbackBubble(1).speech,
        closingBubble(true).speech, closingBubble(false).speech, twoPeopleNotice(), articleNotice(true),
        articleNotice(false), notUnderstoodSpeech() };
    for (const Speech& s : said)
        QVERIFY2(playable.contains(s.recording), qPrintable(s.recording));
    for (int index = 1; index <= PersonCount; ++index) {
        QVERIFY(files.contains(firstOfPair(index).file));
        QVERIFY(files.contains(secondOfPair(index).file));
    }
}

void FamilyRulesTest::pairRecordings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("firstFile");
    QTest::addColumn<QString>("firstWords");
    QTest::addColumn<QString>("secondFile");
    QTest::addColumn<QString>("secondWords");
    QTest::newRow("grandmother") << 1 << u"g7001.wav"_s << u"Meine Großmutter,"_s << u"g7101.wav"_s
                                 << u"und meine Großmutter."_s;
    QTest::newRow("father") << 4 << u"g7004.wav"_s << u"Mein Vater,"_s << u"g7104.wav"_s << u"und mein Vater."_s;
    QTest::newRow("girl cousin") << 9 << u"g7009.wav"_s << u"Meine Kusine,"_s << u"g7109.wav"_s
                                 << u"und meine Kusine."_s;
    QTest::newRow("boy cousin") << 10 << u"g7010.wav"_s << u"Mein Cousin,"_s << u"g7110.wav"_s << u"und mein Cousin."_s;
}

void FamilyRulesTest::pairRecordings()
{
    QFETCH(int, index);
    QFETCH(QString, firstFile);
    QFETCH(QString, firstWords);
    QFETCH(QString, secondFile);
    QFETCH(QString, secondWords);
    QCOMPARE(firstOfPair(index).file, firstFile);
    QCOMPARE(firstOfPair(index).words, firstWords);
    QCOMPARE(secondOfPair(index).file, secondFile);
    QCOMPARE(secondOfPair(index).words, secondWords);
}

QTEST_GUILESS_MAIN(FamilyRulesTest)
#include "family_rules_test.moc"
