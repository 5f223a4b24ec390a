/*
 * Checks the rules behind the options dialog without any widgets. Four tick boxes are packed into
 * a bit mask and unpacked again. A monster speed is turned into an interval and back. Preposition
 * check boxes are paired with preposition numbers and names. A test also decides whether a cursor
 * position in a text starts a word. Each rule is a free function from options_rules.h, called
 * through the global scope where a test slot has the same name.
 */
#include "shell/dialogs/options_rules.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Boxes = std::array<bool, 4>;
// Registers the four-box array with Qt's meta-type system so that it can serve as a QTest data
// column.
Q_DECLARE_METATYPE(Boxes)

class OptionsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void maskFromBoxes_data();
    void maskFromBoxes();
    void boxesFromMask_data();
    void boxesFromMask();
    void monsterInterval_data();
    void monsterInterval();
    void monsterSpeedRoundTrip();
    void prepositionPairing_data();
    void prepositionPairing();
    void startsWord_data();
    void startsWord();
};

void OptionsRulesTest::maskFromBoxes_data()
{
    QTest::addColumn<Boxes>("ticked");
    QTest::addColumn<int>("mask");
    QTest::newRow("none ticked") << Boxes { false, false, false, false } << 0;
    QTest::newRow("first: months, addition") << Boxes { true, false, false, false } << 1;
    QTest::newRow("second: seasons, subtraction") << Boxes { false, true, false, false } << 2;
    QTest::newRow("third: geography, multiplication") << Boxes { false, false, true, false } << 4;
    QTest::newRow("fourth: weather, division") << Boxes { false, false, false, true } << 8;
    // Box i sets bit i, worth 1 << i: the first and third boxes give 1 + 4 = 5, and all but the
    // first give 2 + 4 + 8 = 14.
    QTest::newRow("first and third") << Boxes { true, false, true, false } << 5;
    QTest::newRow("all but the first") << Boxes { false, true, true, true } << 14;
    QTest::newRow("all ticked") << Boxes { true, true, true, true } << 15;
}

void OptionsRulesTest::maskFromBoxes()
{
    QFETCH(Boxes, ticked);
    QFETCH(int, mask);
    // The leading :: reaches the free function; inside the class the plain name would find this
    // slot instead.
    QCOMPARE(::maskFromBoxes(ticked), mask);
}

void OptionsRulesTest::boxesFromMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<Boxes>("ticked");
    QTest::newRow("addition only, the default sums") << 1 << Boxes { true, false, false, false };
    QTest::newRow("all topics, the default questions") << 15 << Boxes { true, true, true, true };
    QTest::newRow("seasons and weather") << 10 << Boxes { false, true, false, true };
    QTest::newRow("division only") << 8 << Boxes { false, false, false, true };
}

void OptionsRulesTest::boxesFromMask()
{
    QFETCH(int, mask);
    QFETCH(Boxes, ticked);
    QCOMPARE(::boxesFromMask(mask), ticked);
    // Unpacking and packing again must return the mask, for example 10 = 2 + 8 ticks the second
    // and fourth boxes and packs back to 10.
    QCOMPARE(::maskFromBoxes(::boxesFromMask(mask)), mask);
}

void OptionsRulesTest::monsterInterval_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    // Speed runs against interval: the slowest speed gives 350, the fastest 150 and 10000 gives
    // 250. The rows fit one interval unit for every 100 speed units: 200 up gives 248 and 1000
    // down gives 260.
    QTest::newRow("left end, slowest") << SlowestMonsterSpeed << 350;
    QTest::newRow("right end, fastest") << FastestMonsterSpeed << 150;
    QTest::newRow("middle, the default") << 10000 << 250;
    QTest::newRow("one small step right") << 10200 << 248;
    QTest::newRow("one large step left") << 9000 << 260;
    // Exact halves go to the even neighbour: 348.5 and 347.5 both become 348, 249.5 becomes 250
    // and 248.5 becomes 248. Values off the half, such as 250.01 and 249.49, go to the nearer
    // whole.
    QTest::newRow("half, even neighbour below: 348.5") << 150 << 348;
    QTest::newRow("half, even neighbour above: 347.5") << 250 << 348;
    QTest::newRow("half, even neighbour above: 249.5") << 10050 << 250;
    QTest::newRow("half, even neighbour below: 248.5") << 10150 << 248;
    QTest::newRow("below a half: 250.01") << 9999 << 250;
    QTest::newRow("above a half: 249.49") << 10051 << 249;
}

void OptionsRulesTest::monsterInterval()
{
    QFETCH(int, speed);
    QFETCH(int, interval);
    QCOMPARE(monsterIntervalFromSpeed(speed), interval);
}

void OptionsRulesTest::monsterSpeedRoundTrip()
{
    // Every interval the dialog can write shows again where it was left.
    QCOMPARE(speedFromMonsterInterval(250), 10000);
    QCOMPARE(speedFromMonsterInterval(350), SlowestMonsterSpeed);
    QCOMPARE(speedFromMonsterInterval(150), FastestMonsterSpeed);
    // Each of the 201 intervals from 150 to 350 must come back unchanged, so the speed chosen for
    // an interval has to fall in the range that rounds back to that same interval.
    for (int interval = 150; interval <= 350; ++interval)
        QCOMPARE(monsterIntervalFromSpeed(speedFromMonsterInterval(interval)), interval);
}

void OptionsRulesTest::prepositionPairing_data()
{
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("preposition");
    QTest::addColumn<QString>("name");
    // Check box index and preposition number go up together except at indices 3 and 4, which swap:
    // box 3 is preposition 5, auf, and box 4 is preposition 4, in.
    QTest::newRow("Check1(0) vor") << 0 << 1 << u"vor"_s;
    QTest::newRow("Check1(1) unter") << 1 << 2 << u"unter"_s;
    QTest::newRow("Check1(2) hinter") << 2 << 3 << u"hinter"_s;
    QTest::newRow("Check1(3) auf, not in") << 3 << 5 << u"auf"_s;
    QTest::newRow("Check1(4) in, not auf") << 4 << 4 << u"in"_s;
    QTest::newRow("Check1(5) neben") << 5 << 6 << u"neben"_s;
    QTest::newRow("Check1(6) zwischen") << 6 << 7 << u"zwischen"_s;
}

void OptionsRulesTest::prepositionPairing()
{
    QFETCH(int, check);
    QFETCH(int, preposition);
    QFETCH(QString, name);
    // The pairing is checked both ways, so the two lookups must stay inverses of each other, and
    // the name is found from the check box index.
    QCOMPARE(prepositionOfCheck(check), preposition);
    QCOMPARE(checkOfPreposition(preposition), check);
    QCOMPARE(prepositionNamedByCheck(check), name);
}

void OptionsRulesTest::startsWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("capital");
    // A capital is due at position 0, even in an empty box or before letters, and right after a
    // blank; inside a word or right after a hyphen it is not.
    QTest::newRow("empty box") << QString() << 0 << true;
    QTest::newRow("after a blank") << u"Anna "_s << 5 << true;
    QTest::newRow("inside a word") << u"Ann"_s << 3 << false;
    QTest::newRow("before the first word") << u"nna"_s << 0 << true;
    QTest::newRow("in the middle, after a blank") << u"Anna aria"_s << 5 << true;
    QTest::newRow("in the middle of a word") << u"Anna Maria"_s << 7 << false;
    QTest::newRow("after a hyphen") << u"Anna-"_s << 5 << false;
}

void OptionsRulesTest::startsWord()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, capital);
    QCOMPARE(::startsWord(text, position), capital);
}

QTEST_GUILESS_MAIN(OptionsRulesTest)
#include "options_rules_test.moc"
