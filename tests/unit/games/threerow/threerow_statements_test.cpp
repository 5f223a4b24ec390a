/*
 * Checks the table of spoken true-or-false statements and the draw that picks them. Each statement
 * has a text, one or two recordings whose words together make up that text, and two pauses; odd
 * numbers are false and even ones true, and the four topics hold 24 statements each, in order.
 * StatementDraw keeps a used flag for each statement: a draw takes numbers from a ScriptedRandom
 * until one lands on an enabled, unused statement, and once every enabled statement is used it
 * clears all flags. drawOf turns a wanted statement number into the random value that yields it.
 */
#include "games/threerow/threerow_statements.h"
#include "shell/platform/random.h"

#include <QRegularExpression>
#include <QTest>

using namespace ThreeRow;
using namespace Qt::StringLiterals;

// Topic is declared as a metatype so the topics table can hold it.
Q_DECLARE_METATYPE(ThreeRow::Topic)

class ThreeRowStatementsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statements_data();
    void statements();
    void truthByParity();
    void recordingsSayTheStatement();
    void sharedFilesSayTheSameWords();
    void topics_data();
    void topics();
    void layout_data();
    void layout();
    void draw_data();
    void draw();
    void refillOnlyWhenAllEnabledAsked();
    void flagsOutliveATopicChange();
};

namespace {
// The draw that gives statement n: Int(Rnd * 96 + 1).
double drawOf(int n)
{
    // Inverts the formula: (n - 0.5) / 96 times 96 plus 1 is n + 0.5, which truncates to n; for
    // 37, 36.5 / 96 gives 37.5 and so 37. Aiming at the middle of the slot keeps rounding from
    // landing on a neighbour.
    return (n - 0.5) / StatementCount;
}

// Words as a statement's text has them: no punctuation, the hyphenated
// word whole.
QString plainWords(QString text)
{
    // Removing "- " first joins "Regen- schirm" into one word; then punctuation goes and runs of
    // blanks collapse, so texts and recordings compare word for word.
    text.replace(u"- "_s, QString());
    text.remove(QRegularExpression(u"[,.!?]"_s));
    return text.simplified();
}
} // namespace

void ThreeRowStatementsTest::statements_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("pause1");
    QTest::addColumn<int>("pause2");
    // Columns hold the statement's number, its text, its two recording files and its two pauses in
    // milliseconds.
    QTest::newRow("1") << 1 << u"Januar ist der vierte Monat des Jahres"_s << u"g3001.wav"_s << u"g3104.wav"_s << 800
                       << 2000;
    QTest::newRow("24") << 24 << u"Dezember ist der zwölfte Monat des Jahres"_s << u"g3012.wav"_s << u"g3112.wav"_s
                        << 1000 << 2000;
    QTest::newRow("38") << 38 << u"Allerheiligen ist am ersten November"_s << u"g3013.wav"_s << u"g3117.wav"_s << 1200
                        << 1600;
    QTest::newRow("46, a date") << 46 << u"Silvester ist am 31. Dezember"_s << u"g3017.wav"_s << u"g3122.wav"_s << 1000
                                << 2300;
    // Statements 57, 58 and 76 have one recording each, shown by an empty second file.
    QTest::newRow("57, one recording") << 57 << u"London ist in Schottland"_s << u"g3023.wav"_s << QString() << 800
                                       << 1400;
    QTest::newRow("58, one recording") << 58 << u"London ist in England"_s << u"g3024.wav"_s << QString() << 150
                                       << 1400;
    QTest::newRow("62") << 62 << u"Wien ist die Hauptstadt von Österreich"_s << u"g3026.wav"_s << u"g3131.wav"_s << 1800
                        << 1400;
    QTest::newRow("76, one recording") << 76 << u"Es ist warm im Sommer"_s << u"g3036.wav"_s << QString() << 800
                                       << 1200;
    QTest::newRow("89, Regen- schirm") << 89 << u"Man trägt einen Regen- schirm, wenn es sonnig ist"_s << u"g3042.wav"_s
                                       << u"g3146.wav"_s << 1800 << 1600;
    // Statements 89 and 90 share the first recording g3042.wav and differ only in the second.
    QTest::newRow("90, Regen- schirm") << 90 << u"Man trägt einen Regen- schirm, wenn es regnet"_s << u"g3042.wav"_s
                                       << u"g3144.wav"_s << 1800 << 1200;
    QTest::newRow("96") << 96 << u"Es ist warm in Afrika"_s << u"g3038.wav"_s << u"g3149.wav"_s << 1100 << 1200;
}

void ThreeRowStatementsTest::statements()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, pause1);
    QFETCH(int, pause2);
    QCOMPARE(statement(n).text, text);
    // The caption is the text with a closing full stop.
    QCOMPARE(caption(n), text + u"."_s);
    QCOMPARE(firstRecording(n).file, first);
    QCOMPARE(secondRecording(n).file, second);
    QCOMPARE(statement(n).pause1Ms, pause1);
    QCOMPARE(statement(n).pause2Ms, pause2);
}

void ThreeRowStatementsTest::truthByParity()
{
    // Truth follows parity: odd statements are false (0) and even ones true (1).
    QCOMPARE(statementTrue(1), 0);
    QCOMPARE(statementTrue(2), 1);
    QCOMPARE(statementTrue(95), 0);
    QCOMPARE(statementTrue(96), 1);
}

void ThreeRowStatementsTest::recordingsSayTheStatement()
{
    // Each statement is heard whole: its first recording and its second
    // together say its words, and the teacher says them all.
    for (int n = 1; n <= StatementCount; ++n) {
        const Recording first = firstRecording(n);
        const Recording second = secondRecording(n);
        QVERIFY2(!first.words.isEmpty(), qPrintable(first.file));
        QCOMPARE(first.voice, u"reader"_s);
        // The second file is empty exactly when the statement's second field is 0.
        QCOMPARE(second.file.isEmpty(), statement(n).second == 0);
        // The two recordings are joined with a blank and reduced like the text, so neither the
        // split across files nor the punctuation counts.
        const QString heard = plainWords(first.words + u" "_s + second.words);
        QVERIFY2(heard == plainWords(statement(n).text), qPrintable(u"%1: %2"_s.arg(n).arg(heard)));
    }
}

void ThreeRowStatementsTest::sharedFilesSayTheSameWords()
{
    // One declaration a file: a file that serves several statements says
    // the same for all.
    QSet<QString> files;
    // Each file may appear only once in statementRecordings; a repeated file would be two
    // declarations that could say different words.
    for (const Recording& recording : statementRecordings()) {
        QVERIFY2(!files.contains(recording.file), qPrintable(recording.file));
        files.insert(recording.file);
    }
    for (int n = 1; n <= StatementCount; ++n) {
        QVERIFY(files.contains(firstRecording(n).file));
        if (statement(n).second != 0)
            QVERIFY(files.contains(secondRecording(n).file));
    }
    // Fewer files than recordings are needed, because files such as g3042.wav serve more than one
    // statement.
    QCOMPARE(files.size(), 45 + 49);
}

void ThreeRowStatementsTest::topics_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Topic>("topic");
    QTest::newRow("first of the months") << 1 << Topic::Months;
    QTest::newRow("last of the months") << 24 << Topic::Months;
    QTest::newRow("first of the seasons") << 25 << Topic::Seasons;
    QTest::newRow("last of the seasons") << 48 << Topic::Seasons;
    QTest::newRow("first of geography") << 49 << Topic::Geography;
    QTest::newRow("last of geography") << 72 << Topic::Geography;
    QTest::newRow("first of the weather") << 73 << Topic::Weather;
    QTest::newRow("last of the weather") << 96 << Topic::Weather;
}

void ThreeRowStatementsTest::topics()
{
    QFETCH(int, n);
    QFETCH(Topic, topic);
    QCOMPARE(topicOf(n), topic);
    // Mask 15 enables all four topics, a topic's own value enables it and 15 minus that value does
    // not, so each topic is one bit; the draw tests use 1 for the months, 2 for the seasons and 8
    // for the weather.
    QVERIFY(topicEnabled(topic, 15));
    QVERIFY(topicEnabled(topic, int(topic)));
    QVERIFY(!topicEnabled(topic, 15 - int(topic)));
}

void ThreeRowStatementsTest::layout_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("isShort");
    // isShortCaption holds up to 32 characters; the row names give each caption's length, so 33 is
    // the first long one.
    QTest::newRow("31: Hamburg ist in Norddeutschland.") << caption(50) << true;
    QTest::newRow("32: Es ist schlecht, wenn es regnet.") << caption(82) << true;
    QTest::newRow("33 characters") << QString(33, u'x') << false;
    QTest::newRow("34: Es schneit nicht oft in den Alpen.") << caption(93) << false;
    QTest::newRow("38: Januar ist der erste Monat des Jahres.") << caption(2) << false;
}

void ThreeRowStatementsTest::layout()
{
    QFETCH(QString, caption);
    QFETCH(bool, isShort);
    QCOMPARE(isShortCaption(caption), isShort);
}

void ThreeRowStatementsTest::draw_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("asked"); // drawn before, in this order
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("statement");
    QTest::addColumn<int>("drawsTaken");
    // Each row gives the mask, the statements drawn earlier with every topic on, the scripted
    // numbers for the draw under test, the statement it must return and how many numbers it takes.
    QTest::newRow("the first draw") << 15 << QList<int> {} << QList<double> { drawOf(37) } << 37 << 1;
    // With only the months on, statement 49 from geography is passed over and 12 is taken on the
    // second number.
    QTest::newRow("a topic switched off") << 1 << QList<int> {} << QList<double> { drawOf(49), drawOf(12) } << 12 << 2;
    QTest::newRow("the lowest draw") << 15 << QList<int> {} << QList<double> { 0.0 } << 1 << 1;
    // Near the top of the range, 0.99999 * 96 + 1 is 96.99904, which truncates to 96; 0.0 gives 1.
    QTest::newRow("the highest draw") << 15 << QList<int> {} << QList<double> { 0.99999 } << 96 << 1;
    // Statement 58 was drawn before, so its number is skipped and 57 is taken.
    QTest::newRow("an asked statement") << 15 << QList<int> { 58 } << QList<double> { drawOf(58), drawOf(57) } << 57
                                        << 2;
    // Three numbers are needed: 3 is a month and off under mask 8, 80 is used, and 81 is taken.
    QTest::newRow("weather only, asked and switched off")
        << 8 << QList<int> { 80 } << QList<double> { drawOf(3), drawOf(80), drawOf(81) } << 81 << 3;
}

void ThreeRowStatementsTest::draw()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, asked);
    QFETCH(QList<double>, draws);
    QFETCH(int, statement);
    QFETCH(int, drawsTaken);
    StatementDraw used;
    ScriptedRandom random;
    for (int n : asked) {
        random.push({ drawOf(n) });
        // Earlier statements are drawn with all topics on and one scripted number each, so they
        // are flagged before the row's draw.
        QCOMPARE(used.draw(random, 15), n);
    }
    // reset clears the counters, so draws and reseeds count only the draw under test; that one
    // call reseeds once, however many numbers it takes.
    random.reset();
    random.push(draws);
    QCOMPARE(used.draw(random, mask), statement);
    QCOMPARE(random.draws, drawsTaken);
    QCOMPARE(random.reseeds, 1);
    QVERIFY(used.isUsed(statement));
}

void ThreeRowStatementsTest::refillOnlyWhenAllEnabledAsked()
{
    // With the months only, the 25th statement of a run is a month again.
    StatementDraw used;
    ScriptedRandom random;
    for (int n = 1; n <= 24; ++n) {
        random.push({ drawOf(n) });
        // With the months only, 24 draws in order flag every month.
        QCOMPARE(used.draw(random, 1), n);
    }
    QVERIFY(used.isUsed(24));
    random.push({ drawOf(7) });
    // The 25th month draw finds every enabled statement used, clears the flags and takes 7 on its
    // first number, so 8 is free again and no number beyond the script is needed.
    QCOMPARE(used.draw(random, 1), 7);
    QVERIFY(used.isUsed(7));
    QVERIFY(!used.isUsed(8));
    QCOMPARE(random.unscripted, 0);
}

void ThreeRowStatementsTest::flagsOutliveATopicChange()
{
    StatementDraw used;
    ScriptedRandom random;
    for (int n = 25; n <= 47; ++n) {
        random.push({ drawOf(n) });
        // Seasons 25 to 47, 23 of the 24, get flagged; 48 stays free.
        used.draw(random, 2);
    }
    random.push({ drawOf(3) });
    QCOMPARE(used.draw(random, 1), 3);
    // The seasons are not all asked: switching back keeps their flags.
    random.push({ drawOf(30), drawOf(48) });
    // Statement 30 is still flagged and skipped, so 48 is taken on the second number, and month 3
    // keeps its flag.
    QCOMPARE(used.draw(random, 2), 48);
    QVERIFY(used.isUsed(3));
    // Now they are: the next draw of the seasons clears every flag.
    random.push({ drawOf(30) });
    // Statement 30 is now taken on the first number, and month 3 loses its flag along with the
    // seasons.
    QCOMPARE(used.draw(random, 2), 30);
    QVERIFY(!used.isUsed(3));
    QVERIFY(!used.isUsed(48));
}

QTEST_GUILESS_MAIN(ThreeRowStatementsTest)
#include "threerow_statements_test.moc"
