/*
 * Checks the calendar game's pure rules, with no window: month names, when a board of twelve
 * squares has a winner, whose turn comes next, how a typed month becomes a square and then a
 * choice, how keys change as they are typed, how a typed answer is read, and how a reply decides
 * who takes the square. Each test pairs a _data table with a slot that fetches its columns, so
 * every row runs as its own case. The two helpers build inputs: board() lays out owners, and
 * typed() replays keys the way the entry box takes them.
 */
#include "games/threerow/threerow_rules.h"

#include <QTest>

using namespace ThreeRow;
using namespace Qt::StringLiterals;

// The game's types are declared as metatypes so QTest data columns can hold them and QFETCH can
// read them back.
Q_DECLARE_METATYPE(ThreeRow::Board)
Q_DECLARE_METATYPE(ThreeRow::MonthChoice)
Q_DECLARE_METATYPE(ThreeRow::Mode)
Q_DECLARE_METATYPE(ThreeRow::Entry)
Q_DECLARE_METATYPE(ThreeRow::Reply)

class ThreeRowRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void months();
    void checkWinner_data();
    void checkWinner();
    void turns_data();
    void turns();
    void chooseMonth_data();
    void chooseMonth();
    void typing_data();
    void typing();
    void answer_data();
    void answer();
    void judge_data();
    void judge();
};

namespace {
// A board written row by row, as the calendar shows it.
Board board(std::initializer_list<int> owners)
{
    // Value-initialised, so every square not listed stays 0, the owner of a free square; board({
    // 0, 0, 1 }) owns only square 2.
    Board b {};
    int i = 0;
    // Owners fill squares from index 0 in the order given.
    for (int owner : owners)
        b[size_t(i++)] = owner;
    return b;
}

// The text of a box after typing `keys` one by one at its end, as the box
// takes them.
QString typed(Entry entry, const QString& keys)
{
    // Text only ever grows at its end, so the position passed to mendKey is always the current
    // length.
    QString text;
    // The length check runs before each key, so keys past maxLength are dropped: the ten keys of
    // "septembers" stop at nine characters.
    for (QChar key : keys)
        if (text.size() < maxLength(entry))
            text += mendKey(entry, key, int(text.size()));
    return text;
}
} // namespace

void ThreeRowRulesTest::months()
{
    // Each month holds its German name and a tip whose English is padded with one blank on each
    // side.
    QCOMPARE(Months[2].name, u"März"_s);
    QCOMPARE(Months[2].tip, u" March "_s);
    QCOMPARE(Months[11].name, u"Dezember"_s);
    // monthNumber takes the zero-based square and gives its one-based number as text: 0 gives "1",
    // 11 gives "12".
    QCOMPARE(monthNumber(0), u"1"_s);
    QCOMPARE(monthNumber(11), u"12"_s);
}

void ThreeRowRulesTest::checkWinner_data()
{
    QTest::addColumn<Board>("owners");
    QTest::addColumn<int>("winner");
    // The labels are read by index l, so they follow the order of Lines: six across, four down and
    // four diagonal, which fits three rows of four with two runs of three in each row.
    const char* kinds[] = { "across", "across", "across", "across", "across", "across", "down", "down", "down", "down",
        "diagonal", "diagonal", "diagonal", "diagonal" };
    // Each line is tried for both players on an otherwise empty board, so the line's three squares
    // are the only owned ones.
    for (int player = 1; player <= 2; ++player) {
        for (int l = 0; l < LineCount; ++l) {
            const Line& line = Lines[size_t(l)];
            Board b {};
            for (int square : line)
                b[size_t(square)] = player;
            QTest::addRow("%s %d-%d-%d, player %d", kinds[l], line[0], line[1], line[2], player) << b << player;
        }
    }
    // A result of 0 means play goes on: an empty board, a broken run or eleven filled squares
    // without a line.
    QTest::newRow("empty board") << Board {} << 0;
    QTest::newRow("two in a row, the third the other's") << board({ 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) << 0;
    // Squares 2, 3 and 4 follow one another, but with rows of four, square 4 starts the next row,
    // so they form no line.
    QTest::newRow("a line broken by the row's end") << board({ 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 }) << 0;
    QTest::newRow("eleven squares, no line") << board({ 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 0 }) << 0;
    // A full board with no line gives Nobody rather than 0.
    QTest::newRow("full board, no line") << board({ 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2 }) << Nobody;
    // A line made by the last free square beats the draw: squares 9, 10 and 11 of the bottom row
    // all belong to player 1, although the board is full.
    QTest::newRow("twelfth square completes a row") << board({ 1, 2, 1, 2, 1, 2, 2, 1, 2, 1, 1, 1 }) << 1;
    // Here squares 1, 6 and 11 hold player 2, a diagonal across all three rows.
    QTest::newRow("twelfth square completes a diagonal") << board({ 1, 2, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2 }) << 2;
}

void ThreeRowRulesTest::checkWinner()
{
    QFETCH(Board, owners);
    QFETCH(int, winner);
    QCOMPARE(CheckWinner(owners), winner);
    // winningLine is set only when 1 or 2 wins, so neither 0 nor Nobody comes with a line; when it
    // is set, every square on it belongs to the winner.
    const std::optional<Line> line = winningLine(owners);
    QCOMPARE(line.has_value(), winner == 1 || winner == 2);
    if (line)
        for (int square : *line)
            QCOMPARE(owners[size_t(square)], winner);
}

void ThreeRowRulesTest::turns_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("other");
    // Player 0 stands for no turn yet, so a run's first turn goes to player 1; after that, turns
    // alternate.
    QTest::newRow("the first turn of a run") << 0 << 1 << 1;
    QTest::newRow("after the first player") << 1 << 2 << 2;
    QTest::newRow("after the second player") << 2 << 1 << 1;
}

void ThreeRowRulesTest::turns()
{
    QFETCH(int, player);
    QFETCH(int, next);
    QFETCH(int, other);
    QCOMPARE(nextPlayer(player), next);
    // opponent is checked only for players 1 and 2, so the first row's "other" column goes unused.
    if (player != 0)
        QCOMPARE(opponent(player), other);
}

void ThreeRowRulesTest::chooseMonth_data()
{
    // chosenSquare reads the text at a level: at 2 only the exact name matches, as März; at 1 the
    // plain vowel also matches, so Marz gives square 2.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("square");
    QTest::addColumn<MonthChoice>("choice");
    const Mode easy = Mode::Easy;
    const Mode hard = Mode::Hard;
    QTest::newRow("a free month, easy") << u"Januar"_s << 2 << easy << 0 << MonthChoice::Free;
    QTest::newRow("a free month, hard") << u"Dezember"_s << 2 << hard << 11 << MonthChoice::Free;
    QTest::newRow("März with its dots") << u"März"_s << 2 << hard << 2 << MonthChoice::Free;
    // An unreadable text gives square -1, which chooseMonth turns into Refused in easy mode and
    // LostTurn in hard mode.
    QTest::newRow("Marz, exact level, hard") << u"Marz"_s << 2 << hard << -1 << MonthChoice::LostTurn;
    QTest::newRow("Marz, exact level, easy") << u"Marz"_s << 2 << easy << -1 << MonthChoice::Refused;
    QTest::newRow("Marz, tolerant level") << u"Marz"_s << 1 << hard << 2 << MonthChoice::Free;
    QTest::newRow("Marz, tolerant level, easy") << u"Marz"_s << 1 << easy << 2 << MonthChoice::Free;
    // Even the tolerant level wants the rest of the name as written: a capital umlaut, a trailing
    // blank or a small first letter all give -1.
    QTest::newRow("MÄrz is no month") << u"MÄrz"_s << 1 << hard << -1 << MonthChoice::LostTurn;
    // Mai and Juni are squares 4 and 5, both owned in the test's board, so either mode reports
    // Taken.
    QTest::newRow("Mai taken by player 1") << u"Mai"_s << 2 << easy << 4 << MonthChoice::Taken;
    QTest::newRow("Juni taken by player 2") << u"Juni"_s << 2 << hard << 5 << MonthChoice::Taken;
    QTest::newRow("a word that is no month, easy") << u"Montag"_s << 2 << easy << -1 << MonthChoice::Refused;
    QTest::newRow("a word that is no month, hard") << u"Montag"_s << 1 << hard << -1 << MonthChoice::LostTurn;
    QTest::newRow("a blank after the name") << u"Mai "_s << 1 << hard << -1 << MonthChoice::LostTurn;
    QTest::newRow("in lower case") << u"januar"_s << 1 << easy << -1 << MonthChoice::Refused;
}

void ThreeRowRulesTest::chooseMonth()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(Mode, mode);
    QFETCH(int, square);
    QFETCH(MonthChoice, choice);
    // The same board serves every row: square 4 (Mai) is owned by player 1, square 5 (Juni) by
    // player 2, and the rest are free.
    const Board owners = board({ 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0 });
    QCOMPARE(chosenSquare(text, level), square);
    // The square from the first step feeds the second, so a -1 from an unreadable text reaches
    // chooseMonth just as it would in play.
    QCOMPARE(ThreeRow::chooseMonth(square, owners, mode), choice);
}

void ThreeRowRulesTest::typing_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // For a month the first key becomes a capital and later keys are lowered, except that a
    // capital umlaut stays as typed and a small umlaut in first place stays small.
    QTest::newRow("a month gets its capital") << Entry::Month << u"märz"_s << u"März"_s;
    QTest::newRow("capitals are lowered") << Entry::Month << u"sePTEMBER"_s << u"September"_s;
    QTest::newRow("a capital umlaut stays") << Entry::Month << u"MÄRZ"_s << u"MÄrz"_s;
    QTest::newRow("an umlaut first stays small") << Entry::Month << u"ärz"_s << u"ärz"_s;
    // A month box takes nine characters, the length of September; an answer box takes seven, the
    // length of richtig, and lowers every key.
    QTest::newRow("a month takes nine characters") << Entry::Month << u"septembers"_s << u"September"_s;
    QTest::newRow("an answer stays small") << Entry::Answer << u"Falsch"_s << u"falsch"_s;
    QTest::newRow("an answer in capitals") << Entry::Answer << u"RICHTIG"_s << u"richtig"_s;
    QTest::newRow("an answer takes seven characters") << Entry::Answer << u"richtigx"_s << u"richtig"_s;
}

void ThreeRowRulesTest::typing()
{
    QFETCH(Entry, entry);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QCOMPARE(typed(entry, keys), text);
}

void ThreeRowRulesTest::answer_data()
{
    QTest::addColumn<QString>("text");
    // Only the exact words richtig and falsch are understood; a prefix, another word or an
    // inserted umlaut give no answer.
    QTest::addColumn<int>("playerAnswer"); // -1: not understood
    QTest::newRow("richtig") << u"richtig"_s << Richtig;
    QTest::newRow("falsch") << u"falsch"_s << Falsch;
    QTest::newRow("ja") << u"ja"_s << -1;
    QTest::newRow("half a word") << u"richt"_s << -1;
    QTest::newRow("an umlaut inserted") << u"fälsch"_s << -1;
}

void ThreeRowRulesTest::answer()
{
    QFETCH(QString, text);
    QFETCH(int, playerAnswer);
    QCOMPARE(parseAnswer(text).value_or(-1), playerAnswer);
}

void ThreeRowRulesTest::judge_data()
{
    QTest::addColumn<int>("playerAnswer");
    // statementTrue is 1 for a true statement and 0 for a false one.
    QTest::addColumn<int>("statementTrue");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("owner"); // player 1 answered
    // A right answer keeps the square for the player who answered; a wrong one gives it to the
    // other player.
    QTest::newRow("richtig to a true one") << Richtig << 1 << Reply::YesTrue << 1;
    QTest::newRow("falsch to a false one") << Falsch << 0 << Reply::YesFalse << 1;
    QTest::newRow("falsch to a true one") << Falsch << 1 << Reply::NoTrue << 2;
    QTest::newRow("richtig to a false one") << Richtig << 0 << Reply::NoFalse << 2;
}

void ThreeRowRulesTest::judge()
{
    QFETCH(int, playerAnswer);
    QFETCH(int, statementTrue);
    QFETCH(Reply, reply);
    QFETCH(int, owner);
    QCOMPARE(ThreeRow::judge(playerAnswer, statementTrue), reply);
    // newOwner is checked from both sides: player 2's result is 3 minus player 1's, so NoTrue
    // gives player 1's square to 2 and player 2's square to 1.
    QCOMPARE(newOwner(reply, 1), owner);
    QCOMPARE(newOwner(reply, 2), 3 - owner);
}

QTEST_GUILESS_MAIN(ThreeRowRulesTest)
#include "threerow_rules_test.moc"
