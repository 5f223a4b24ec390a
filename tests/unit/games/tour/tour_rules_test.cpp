/*
 * Checks the board rules of the tour with Qt Test data-driven slots: each slot's _data companion
 * adds named rows, and the slot reads them with QFETCH and compares them with the rule functions.
 * The rows cover the town and square tables, German number words and typed answers, sums drawn
 * from a ScriptedRandom, key filtering per entry kind, moves towards Berlin, turn order, the die
 * and pause lengths. ScriptedRandom replays listed fractions and counts reseeds, draws and
 * unscripted draws, and several tests compare these counters to pin down exactly how many draws a
 * rule uses.
 */
#include "games/tour/tour_rules.h"
#include "shell/platform/random.h"

#include <QSet>
#include <QTest>

using namespace Tour;
using namespace Qt::StringLiterals;

// Registering these types with the meta-type system lets them be QTest::addColumn types and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Tour::Mode)
Q_DECLARE_METATYPE(Tour::SumKind)
Q_DECLARE_METATYPE(Tour::Entry)
Q_DECLARE_METATYPE(Tour::Key::Outcome)
Q_DECLARE_METATYPE(Tour::MoveEnd)

class TourRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void towns_data();
    void towns();
    void squares_data();
    void squares();
    void everyPlainSquareHasItsMark();
    void numberWords_data();
    void numberWords();
    void readNumberWord_data();
    void readNumberWord();
    void easyAnswers_data();
    void easyAnswers();
    void sumsKeepTheirRules_data();
    void sumsKeepTheirRules();
    void scriptedSums_data();
    void scriptedSums();
    void maskWithoutKindsStillEnds();
    void keys_data();
    void keys();
    void lengths();
    void townNames_data();
    void townNames();
    void moves_data();
    void moves();
    void endOfMove_data();
    void endOfMove();
    void sharedSquare_data();
    void sharedSquare();
    void turns_data();
    void turns();
    void die();
    void pauses_data();
    void pauses();
};

void TourRulesTest::towns_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("square");
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<QPoint>("spot");
    // Each row ties an index in Towns to its square on the route and two board points; Hamburg,
    // index 0, is square 0 and Berlin, index 11, is square 33, where the moves rows stop.
    QTest::newRow("Hamburg, the start") << 0 << u"Hamburg"_s << 0 << QPoint(3240, 960) << QPoint(3240, 1320);
    QTest::newRow("Bremen") << 1 << u"Bremen"_s << 2 << QPoint(2760, 1740) << QPoint(2520, 1800);
    QTest::newRow("Düsseldorf") << 4 << u"Düsseldorf"_s << 9 << QPoint(1680, 3540) << QPoint(1440, 3600);
    QTest::newRow("Köln") << 5 << u"Köln"_s << 10 << QPoint(1680, 4020) << QPoint(1440, 4080);
    QTest::newRow("München") << 8 << u"München"_s << 22 << QPoint(4800, 7380) << QPoint(4560, 7440);
    QTest::newRow("Nürnberg") << 9 << u"Nürnberg"_s << 25 << QPoint(4320, 5940) << QPoint(4320, 6240);
    QTest::newRow("Leipzig") << 10 << u"Leipzig"_s << 29 << QPoint(5040, 3900) << QPoint(5040, 4200);
    QTest::newRow("Berlin, the goal") << 11 << u"Berlin"_s << 33 << QPoint(5880, 2220) << QPoint(5880, 2520);
}

void TourRulesTest::towns()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, square);
    QFETCH(QPoint, label);
    QFETCH(QPoint, spot);
    const Town& town = Towns[size_t(index)];
    QCOMPARE(town.name, name);
    QCOMPARE(town.square, square);
    QCOMPARE(town.label, label);
    QCOMPARE(town.spot, spot);
    // Checks the link back from the square table, so Towns and Squares must agree:
    // Squares[33].town must be 11.
    QCOMPARE(Squares[size_t(square)].town, index);
}

void TourRulesTest::squares_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<QPoint>("bike");
    QTest::addColumn<int>("spot");
    QTest::addColumn<QPoint>("spotPlace");
    QTest::addColumn<int>("townToName");
    // A square without a mark has spot -1 and spotPlace (-1, -1). townToName gives NoTown at
    // squares 0 and 33 although Hamburg and Berlin lie there, so only towns between start and goal
    // are asked for by name.
    QTest::newRow("the start is no town to name") << 0 << QPoint(3210, 1290) << -1 << QPoint(-1, -1) << NoTown;
    QTest::newRow("1, the first mark") << 1 << QPoint(2760, 1320) << 0 << QPoint(2820, 1440) << NoTown;
    QTest::newRow("2, Bremen") << 2 << QPoint(2490, 1770) << -1 << QPoint(-1, -1) << 1;
    QTest::newRow("10, Köln") << 10 << QPoint(1410, 4050) << -1 << QPoint(-1, -1) << 5;
    QTest::newRow("21") << 21 << QPoint(3780, 7740) << 13 << QPoint(3840, 7800) << NoTown;
    QTest::newRow("29, Leipzig") << 29 << QPoint(5030, 4170) << -1 << QPoint(-1, -1) << 10;
    QTest::newRow("32, the last mark") << 32 << QPoint(6270, 3030) << 21 << QPoint(6330, 3090) << NoTown;
    QTest::newRow("33, Berlin ends the race") << 33 << QPoint(5850, 2490) << -1 << QPoint(-1, -1) << NoTown;
}

void TourRulesTest::squares()
{
    QFETCH(int, square);
    QFETCH(QPoint, bike);
    QFETCH(int, spot);
    QFETCH(QPoint, spotPlace);
    QFETCH(int, townToName);
    const Square& s = Squares[size_t(square)];
    QCOMPARE(s.bike, bike);
    QCOMPARE(s.spot, spot);
    QCOMPARE(s.spotPlace, spotPlace);
    QCOMPARE(Tour::townToName(square), townToName);
}

void TourRulesTest::everyPlainSquareHasItsMark()
{
    // The 22 marks follow the route in order; the ten towns lie between.
    int next = 0;
    // Squares whose town index is above zero count as towns; Hamburg, index 0, lies on square 0,
    // which the loop skips. Every other square must carry the next mark number, so the marks run
    // 0, 1, 2 and onward without a gap, ending at SpotCount - 1.
    int towns = 0;
    for (int square = 1; square < LastSquare; ++square) {
        if (Squares[size_t(square)].town > 0) {
            ++towns;
            QCOMPARE(Squares[size_t(square)].spot, -1);
            continue;
        }
        QCOMPARE(Squares[size_t(square)].spot, next++);
    }
    QCOMPARE(next, SpotCount);
    QCOMPARE(towns, 10);
}

void TourRulesTest::numberWords_data()
{
    // capitalNumberWord is numberWord with its first letter capitalised, umlaut included, as Fünf
    // and Zwölf show; the rows reach 40, the largest easy result.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("capital");
    QTest::newRow("1") << 1 << u"eins"_s << u"Eins"_s;
    QTest::newRow("5") << 5 << u"fünf"_s << u"Fünf"_s;
    QTest::newRow("12") << 12 << u"zwölf"_s << u"Zwölf"_s;
    QTest::newRow("21") << 21 << u"einundzwanzig"_s << u"Einundzwanzig"_s;
    QTest::newRow("30") << 30 << u"dreißig"_s << u"Dreißig"_s;
    QTest::newRow("40") << 40 << u"vierzig"_s << u"Vierzig"_s;
}

void TourRulesTest::numberWords()
{
    QFETCH(int, number);
    QFETCH(QString, word);
    QFETCH(QString, capital);
    QCOMPARE(numberWord(number), word);
    QCOMPARE(capitalNumberWord(number), capital);
}

void TourRulesTest::readNumberWord_data()
{
    // readNumberWord takes exact lower-case words from null to zwanzig and gives -1 otherwise. An
    // umlaut may be typed or left out (funf, zwolf), but the ue spelling is not read. There is no
    // trimming, so "acht " fails, and capitals, digits and words above twenty are refused,
    // although numberWord still produces those.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");
    QTest::newRow("null") << u"null"_s << 0;
    QTest::newRow("eins") << u"eins"_s << 1;
    QTest::newRow("fünf") << u"fünf"_s << 5;
    QTest::newRow("funf") << u"funf"_s << 5;
    QTest::newRow("zwolf") << u"zwolf"_s << 12;
    QTest::newRow("funfzehn") << u"funfzehn"_s << 15;
    QTest::newRow("fünfzehn") << u"fünfzehn"_s << 15;
    QTest::newRow("zwanzig") << u"zwanzig"_s << 20;
    QTest::newRow("fuenf is not understood") << u"fuenf"_s << -1;
    QTest::newRow("ein is not eins") << u"ein"_s << -1;
    QTest::newRow("a trailing blank") << u"acht "_s << -1;
    QTest::newRow("above twenty") << u"einundzwanzig"_s << -1;
    QTest::newRow("digits") << u"12"_s << -1;
    QTest::newRow("capital") << u"Acht"_s << -1;
}

void TourRulesTest::readNumberWord()
{
    QFETCH(QString, typed);
    QFETCH(int, number);
    QCOMPARE(Tour::readNumberWord(typed), number);
}

void TourRulesTest::easyAnswers_data()
{
    // readEasyAnswer accepts digits with at most one leading minus, so 07 reads as 7; a minus
    // alone, doubled or after the digits, and empty input, are not numbers. value is compared only
    // for numbers.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");
    QTest::newRow("a number") << u"17"_s << true << 17;
    QTest::newRow("a leading nought") << u"07"_s << true << 7;
    QTest::newRow("a negative number") << u"-5"_s << true << -5;
    QTest::newRow("a lone minus") << u"-"_s << false << 0;
    QTest::newRow("two minuses") << u"--"_s << false << 0;
    QTest::newRow("a minus after") << u"5-"_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
}

void TourRulesTest::easyAnswers()
{
    QFETCH(QString, typed);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    const EasyAnswer answer = readEasyAnswer(typed);
    QCOMPARE(answer.isNumber, isNumber);
    if (isNumber)
        QCOMPARE(answer.value, value);
}

void TourRulesTest::sumsKeepTheirRules_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<Mode>("mode");
    // The scriptedSums rows show each mask bit allowing one kind: 1 addition, 2 subtraction, 4
    // multiplication, 8 division. Masks 1 to 15 cover every non-empty mix, each in both modes.
    for (int mask = 1; mask <= 15; ++mask)
        for (Mode mode : { Mode::Easy, Mode::Hard })
            QTest::addRow("mask %d, %s", mask, mode == Mode::Easy ? "easy" : "hard") << mask << mode;
}

void TourRulesTest::sumsKeepTheirRules()
{
    QFETCH(int, mask);
    QFETCH(Mode, mode);
    // No scripted fractions; the seed comes from mask and mode, so each row draws its own
    // sequence.
    ScriptedRandom random({}, quint32(mask * 7 + int(mode)));
    // After the loop, seen is compared with allows by equality, so a forbidden kind must never
    // appear and each allowed one must turn up in 3000 sums.
    QSet<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const Sum sum = makeSum(random, mask, mode);
        seen.insert(int(sum.kind));
        QVERIFY(allows(mask, sum.kind));
        const int result = sum.result();
        // The result must lie in 1..20 in the hard game and 1..40 in the easy one; a failure
        // prints kind, operands and result.
        QVERIFY2(result >= 1 && result <= (mode == Mode::Hard ? 20 : 40),
            qPrintable(u"%1 %2 %3 = %4"_s.arg(int(sum.kind)).arg(sum.first).arg(sum.second).arg(result)));
        // Per-kind operand rules: addends 1..20; a subtrahend below its minuend, so the difference
        // is at least 1; a first factor 2..5, no larger than the second, which reaches 12; a
        // dividend 4..40 split exactly by a divisor from 2 up to below it.
        switch (sum.kind) {
        case SumKind::Addition:
            QVERIFY(sum.first >= 1 && sum.first <= 20 && sum.second >= 1 && sum.second <= 20);
            break;
        case SumKind::Subtraction:
            QVERIFY(sum.first >= 2 && sum.first <= 40 && sum.second >= 1 && sum.second < sum.first);
            break;
        case SumKind::Multiplication:
            QVERIFY(sum.first >= 2 && sum.first <= 5 && sum.second >= sum.first && sum.second <= 12);
            break;
        case SumKind::Division:
            QVERIFY(sum.first >= 4 && sum.first <= 40 && sum.second >= 2 && sum.second < sum.first);
            QCOMPARE(sum.first % sum.second, 0);
            break;
        }
    }
    // Every kind the mask allows comes up.
    for (int kind = 1; kind <= 4; ++kind)
        QCOMPARE(seen.contains(kind), allows(mask, SumKind(kind)));
    // makeSum reseeds once per call however often it redraws, so 3000 sums give 3000 reseeds.
    QCOMPARE(random.reseeds, 3000);
}

void TourRulesTest::scriptedSums_data()
{
    // Each row lists the fractions makeSum will draw, in order. Here the first fraction picks the
    // kind (0.0 or 0.1 addition, 0.3 subtraction, 0.6 multiplication, 0.8 division), and addends
    // come out as floor(d * 20) + 1: 0.3 gives 7, 0.55 gives 12, 0.99 gives 20.
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("mask");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<SumKind>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("an addition at once") << QList<double> { 0.1, 0.3, 0.55 } << 1 << Mode::Easy << SumKind::Addition
                                         << 7 << 12;
    QTest::newRow("the easy game adds up to forty")
        << QList<double> { 0.0, 0.99, 0.99 } << 1 << Mode::Easy << SumKind::Addition << 20 << 20;
    // Hard mode caps the result at 20, so 20 + 20 = 40 is rejected and both addends are drawn
    // again, 0.5 and 0.2 giving 11 + 5, while the kind is kept.
    QTest::newRow("the hard game draws both again past twenty")
        << QList<double> { 0.0, 0.99, 0.99, 0.5, 0.2 } << 1 << Mode::Hard << SumKind::Addition << 11 << 5;
    QTest::newRow("kinds the mask forbids are drawn again")
        << QList<double> { 0.1, 0.3, 0.5, 0.1 } << 2 << Mode::Easy << SumKind::Subtraction << 21 << 4;
    // With a first factor of 5 the smallest second factor is also 5, and 5 * 5 = 25 already passes
    // 20, so both factors are drawn again; 0.0 twice gives 2 * 2.
    QTest::newRow("a hard first five has no partner: both again")
        << QList<double> { 0.6, 0.9, 0.0, 0.0, 0.0 } << 4 << Mode::Hard << SumKind::Multiplication << 2 << 2;
    // The first product passes the easy limit of 40, so both factors are drawn again, ending at 4
    // * 5 = 20.
    QTest::newRow("a product over forty is drawn again")
        << QList<double> { 0.6, 0.9, 0.9, 0.5, 0.3 } << 4 << Mode::Easy << SumKind::Multiplication << 4 << 5;
    // A prime dividend has no divisor from 2 up to below itself, so dividend and divisor are drawn
    // again; seven fractions are used before 15 / 3 comes out.
    QTest::newRow("a prime is drawn again with its divisor")
        << QList<double> { 0.8, 0.892, 0.1, 0.2, 0.0, 0.3, 0.1 } << 8 << Mode::Hard << SumKind::Division << 15 << 3;
}

void TourRulesTest::scriptedSums()
{
    QFETCH(QList<double>, draws);
    QFETCH(int, mask);
    QFETCH(Mode, mode);
    QFETCH(SumKind, kind);
    QFETCH(int, first);
    QFETCH(int, second);
    ScriptedRandom random(draws);
    const Sum sum = makeSum(random, mask, mode);
    QCOMPARE(sum.kind, kind);
    QCOMPARE(sum.first, first);
    QCOMPARE(sum.second, second);
    // One reseed, draws equal to the script length and no unscripted draws together mean each
    // redraw a row names happens, and no more.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.draws, int(draws.size()));
    QCOMPARE(random.unscripted, 0);
}

void TourRulesTest::maskWithoutKindsStillEnds()
{
    // Mask 0 allows no kind, yet makeSum still returns an addition; the result 6 is 3 + 3 from
    // fractions of 0.1.
    ScriptedRandom random({ 0.9, 0.1, 0.1, 0.1 });
    const Sum sum = makeSum(random, 0, Mode::Easy);
    QCOMPARE(sum.kind, SumKind::Addition);
    QCOMPARE(sum.result(), 6);
}

void TourRulesTest::keys_data()
{
    // filterKey takes the entry kind, one typed character and its position at in the field, and
    // returns Taken with the character to use, Refused (which the row names call a beep) or
    // Dropped.
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("at");
    QTest::addColumn<Key::Outcome>("outcome");
    QTest::addColumn<QString>("character");
    // Easy sums take digits and minus; hard sums take lower-case letters and blanks, folding
    // capitals down, and refuse digits and umlauts.
    QTest::newRow("easy: a digit") << Entry::EasySum << u"7"_s << 0 << Key::Taken << u"7"_s;
    QTest::newRow("easy: a minus") << Entry::EasySum << u"-"_s << 0 << Key::Taken << u"-"_s;
    QTest::newRow("easy: a letter beeps") << Entry::EasySum << u"a"_s << 0 << Key::Refused << u"a"_s;
    QTest::newRow("easy: a blank beeps") << Entry::EasySum << u" "_s << 1 << Key::Refused << u" "_s;
    QTest::newRow("hard: a letter") << Entry::HardSum << u"z"_s << 0 << Key::Taken << u"z"_s;
    QTest::newRow("hard: a capital is made small") << Entry::HardSum << u"Z"_s << 0 << Key::Taken << u"z"_s;
    QTest::newRow("hard: a blank") << Entry::HardSum << u" "_s << 0 << Key::Taken << u" "_s;
    QTest::newRow("hard: a digit beeps") << Entry::HardSum << u"3"_s << 0 << Key::Refused << u"3"_s;
    QTest::newRow("hard: an umlaut beeps") << Entry::HardSum << u"ü"_s << 2 << Key::Refused << u"ü"_s;
    // Town names get a capital at position 0 and small letters after; a blank at position 0 is
    // dropped rather than refused.
    QTest::newRow("town: a capital first") << Entry::TownName << u"k"_s << 0 << Key::Taken << u"K"_s;
    QTest::newRow("town: a capital typed first") << Entry::TownName << u"K"_s << 0 << Key::Taken << u"K"_s;
    QTest::newRow("town: small later") << Entry::TownName << u"O"_s << 1 << Key::Taken << u"o"_s;
    QTest::newRow("town: a blank first is dropped") << Entry::TownName << u" "_s << 0 << Key::Dropped << u" "_s;
    QTest::newRow("town: a blank later") << Entry::TownName << u" "_s << 4 << Key::Taken << u" "_s;
    QTest::newRow("town: a digit beeps") << Entry::TownName << u"1"_s << 0 << Key::Refused << u"1"_s;
}

void TourRulesTest::keys()
{
    QFETCH(Entry, entry);
    QFETCH(QString, typed);
    QFETCH(int, at);
    QFETCH(Key::Outcome, outcome);
    QFETCH(QString, character);
    const Key key = filterKey(entry, typed[0], at);
    QCOMPARE(key.outcome, outcome);
    if (outcome == Key::Taken)
        QCOMPARE(QString(key.character), character);
}

void TourRulesTest::lengths()
{
    // Ten characters fit Düsseldorf exactly; entryFor maps each mode to its sum entry.
    QCOMPARE(maxLength(Entry::EasySum), 2);
    QCOMPARE(maxLength(Entry::HardSum), 8);
    QCOMPARE(maxLength(Entry::TownName), 10);
    QCOMPARE(entryFor(Mode::Easy), Entry::EasySum);
    QCOMPARE(entryFor(Mode::Hard), Entry::HardSum);
}

void TourRulesTest::townNames_data()
{
    // readTownName returns the index in Towns for a name typed with its capital, umlauts typed or
    // left out, and -1 otherwise: no ue spelling, trailing blank or lower-case start. Start and
    // goal are recognised too.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("town");
    QTest::newRow("Köln") << u"Köln"_s << 5;
    QTest::newRow("Koln counts as Köln") << u"Koln"_s << 5;
    QTest::newRow("Munchen") << u"Munchen"_s << 8;
    QTest::newRow("Nurnberg") << u"Nurnberg"_s << 9;
    QTest::newRow("Dusseldorf") << u"Dusseldorf"_s << 4;
    QTest::newRow("Hamburg is a town") << u"Hamburg"_s << 0;
    QTest::newRow("Berlin is a town") << u"Berlin"_s << 11;
    QTest::newRow("Köln with a blank is not understood") << u"Köln "_s << -1;
    QTest::newRow("Koeln is not understood") << u"Koeln"_s << -1;
    QTest::newRow("Frankfurt am Main") << u"Frankfurt am Main"_s << -1;
    QTest::newRow("small letters") << u"bremen"_s << -1;
}

void TourRulesTest::townNames()
{
    QFETCH(QString, typed);
    QFETCH(int, town);
    QCOMPARE(readTownName(typed), town);
}

void TourRulesTest::moves_data()
{
    // squaresVisited lists each square entered, one per pip, and stops at square 33, so 31 with a
    // 4 lists only 32 and 33.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("dice");
    QTest::addColumn<QList<int>>("visited");
    QTest::newRow("from the start") << 0 << 3 << QList<int> { 1, 2, 3 };
    QTest::newRow("31 and 4 stops at Berlin") << 31 << 4 << QList<int> { 32, 33 };
    QTest::newRow("29 and 6 ends after four squares") << 29 << 6 << QList<int> { 30, 31, 32, 33 };
    QTest::newRow("30 and 5 wins") << 30 << 5 << QList<int> { 31, 32, 33 };
    QTest::newRow("27 and 6 to Berlin exactly") << 27 << 6 << QList<int> { 28, 29, 30, 31, 32, 33 };
}

void TourRulesTest::moves()
{
    QFETCH(int, position);
    QFETCH(int, dice);
    QFETCH(QList<int>, visited);
    QCOMPARE(squaresVisited(position, dice), visited);
}

void TourRulesTest::endOfMove_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("other");
    QTest::addColumn<MoveEnd>("end");
    // endOfMove gets the town to name on the last visited square, the mover's unclipped position
    // and the other position. Only landing on a town asks its name; passing Bremen does not. 31 +
    // 4 = 35 still reaches Berlin.
    QTest::newRow("onto Bremen") << 0 << 2 << 0 << MoveEnd::NameTown;
    QTest::newRow("past Bremen: a town passed is not asked") << 0 << 3 << 0 << MoveEnd::PassTurn;
    QTest::newRow("onto Leipzig") << 25 << 4 << 31 << MoveEnd::NameTown;
    QTest::newRow("to 32") << 28 << 4 << 0 << MoveEnd::PassTurn;
    QTest::newRow("to Berlin exactly") << 27 << 6 << 0 << MoveEnd::ReachBerlin;
    QTest::newRow("31 and 4: position 35") << 31 << 4 << 10 << MoveEnd::ReachBerlin;
}

void TourRulesTest::endOfMove()
{
    QFETCH(int, position);
    QFETCH(int, dice);
    QFETCH(int, other);
    QFETCH(MoveEnd, end);
    const QList<int> visited = squaresVisited(position, dice);
    const int town = townToName(visited.last());
    QCOMPARE(Tour::endOfMove(town, position + dice, other), end);
    // The same whichever player moves.
    QCOMPARE(Tour::endOfMove(town, other, position + dice), end);
}

void TourRulesTest::sharedSquare_data()
{
    // In these rows sharedSquare is true exactly when the square reached equals one of the two
    // positions, so passing the other bike or leaving a square both shared does not count.
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("position1");
    QTest::addColumn<int>("position2");
    QTest::addColumn<bool>("shared");
    QTest::newRow("onto the other bike") << 5 << 2 << 5 << true;
    QTest::newRow("onto the other bike, player 2 moving") << 7 << 7 << 3 << true;
    QTest::newRow("past it") << 6 << 2 << 5 << false;
    QTest::newRow("leaving a shared square") << 4 << 3 << 3 << false;
}

void TourRulesTest::sharedSquare()
{
    QFETCH(int, square);
    QFETCH(int, position1);
    QFETCH(int, position2);
    QFETCH(bool, shared);
    QCOMPARE(Tour::sharedSquare(square, position1, position2), shared);
}

void TourRulesTest::turns_data()
{
    // nextPlayer alternates 1 and 2, and 0 gives player 1. atStart is true while both positions
    // are 0; only the first is varied, 3 standing for a player who has moved.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("the window's first game: player 1") << 0 << 1 << true;
    QTest::newRow("player 1 passes to player 2") << 1 << 2 << true;
    QTest::newRow("after Ja, a game that ended with player 2: player 1") << 2 << 1 << false;
    QTest::newRow("after Stop in player 1's turn: player 2 begins") << 1 << 2 << false;
}

void TourRulesTest::turns()
{
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(bool, atStart);
    QCOMPARE(nextPlayer(current), next);
    QCOMPARE(Tour::atStart(0, 0), true);
    QCOMPARE(Tour::atStart(atStart ? 0 : 3, 0), atStart);
}

void TourRulesTest::die()
{
    // throwDie maps fractions as floor(d * 6) + 1: 0.0 gives 1, 0.5 gives 4, 0.999 gives 6, with
    // one reseed per throw.
    ScriptedRandom random({ 0.0, 0.5, 0.999 });
    QCOMPARE(throwDie(random), 1);
    QCOMPARE(throwDie(random), 4);
    QCOMPARE(throwDie(random), 6);
    QCOMPARE(random.reseeds, 3);
}

void TourRulesTest::pauses_data()
{
    // pauseAfter turns a file size into milliseconds at 35 bytes per ms, rounded to nearest: 35017
    // / 35 = 1000.49 gives 1000 and 35018 / 35 = 1000.51 gives 1001. A size of 0 returns the
    // design value.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("ms");
    QTest::newRow("a whole number of ms") << qint64(35000) << 800 << 1000;
    QTest::newRow("rounded down") << qint64(35017) << 800 << 1000;
    QTest::newRow("rounded up") << qint64(35018) << 800 << 1001;
    QTest::newRow("a missing file keeps the design") << qint64(0) << 800 << 800;
}

void TourRulesTest::pauses()
{
    QFETCH(qint64, bytes);
    QFETCH(int, design);
    QFETCH(int, ms);
    QCOMPARE(pauseAfter(bytes, design), ms);
    QCOMPARE(operatorPauseMs(SumKind::Addition), 400);
    QCOMPARE(operatorPauseMs(SumKind::Subtraction), 600);
    QCOMPARE(operatorPauseMs(SumKind::Multiplication), 500);
    QCOMPARE(operatorPauseMs(SumKind::Division), 1100);
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TourRulesTest)
#include "tour_rules_test.moc"
