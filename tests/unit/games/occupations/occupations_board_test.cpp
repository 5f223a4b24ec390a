/*
 * Checks the Occupations hex board of twenty numbered boxes: where each box sits, which boxes
 * touch, and how claiming boxes marks cells and decides a winner. The neighbour check recomputes
 * adjacency from the places given by boxPlace and compares it with areNeighbours. Each test builds
 * its own Board. claim returns the winner, which is 0 while nobody has won. A cell reads 0 when
 * free, the player's number when owned, and that number plus two when the box is joined to that
 * player's home side. Player 1 wins across from left to right with home at the right, and player 2
 * wins from top to bottom with home at the bottom.
 */
#include "games/occupations/occupations_board.h"

#include <QTest>

using namespace Occupations;
using namespace Qt::StringLiterals;

class OccupationsBoardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void places_data();
    void places();
    void columnsHoldEveryBoxOnce();
    void neighboursFollowTheHexagons();
    void homeSidesTouchTheirBoxes_data();
    void homeSidesTouchTheirBoxes();
    void newBoard();
    void chains_data();
    void chains();
    void aBoxAtBothHomesJoinsEitherOwner_data();
    void aBoxAtBothHomesJoinsEitherOwner();
    void theOpponentBlocks();
    void boxNumbers_data();
    void boxNumbers();
    void whoBegins_data();
    void whoBegins();
    void bordersFrameTheBoard();
};

// There is one row per box, giving its cell index and left/top position. The named corners (13 top
// left, 2 top right, 10 bottom left, 7 bottom right) fix the layout.
void OccupationsBoardTest::places_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 23 << 1400 << 2050;
    QTest::newRow("2, top right") << 2 << 26 << 4100 << 700;
    QTest::newRow("3") << 3 << 39 << 3200 << 2950;
    QTest::newRow("4") << 4 << 9 << 1400 << 250;
    QTest::newRow("5") << 5 << 15 << 500 << 1600;
    QTest::newRow("6") << 6 << 25 << 3200 << 1150;
    QTest::newRow("7, bottom right") << 7 << 47 << 4100 << 3400;
    QTest::newRow("8") << 8 << 31 << 2300 << 2500;
    QTest::newRow("9") << 9 << 16 << 1400 << 1150;
    QTest::newRow("10, bottom left") << 10 << 29 << 500 << 3400;
    QTest::newRow("11") << 11 << 40 << 4100 << 2500;
    QTest::newRow("12") << 12 << 24 << 2300 << 1600;
    QTest::newRow("13, top left") << 13 << 8 << 500 << 700;
    QTest::newRow("14") << 14 << 33 << 4100 << 1600;
    QTest::newRow("15") << 15 << 30 << 1400 << 2950;
    QTest::newRow("16") << 16 << 17 << 2300 << 700;
    QTest::newRow("17") << 17 << 22 << 500 << 2500;
    QTest::newRow("18") << 18 << 32 << 3200 << 2050;
    QTest::newRow("19") << 19 << 18 << 3200 << 250;
    QTest::newRow("20") << 20 << 38 << 2300 << 3400;
}

void OccupationsBoardTest::places()
{
    QFETCH(int, box);
    const BoxPlace place = boxPlace(box);
    QTEST(place.cell, "cell");
    QTEST(place.left, "left");
    QTEST(place.top, "top");
}

// Walking every column and row must visit each box exactly once. Each place must fit the column
// formula. For example, column 3 (odd, so starting at 250), row 2 gives left 500 + 2700 = 3200 and
// top 250 + 1800 = 2050, which is box 18 in places_data.
void OccupationsBoardTest::columnsHoldEveryBoxOnce()
{
    QList<int> seen;
    for (int column = 0; column < ColumnCount; ++column)
        for (int row = 0; row < RowCount; ++row) {
            const int box = boxAt(column, row);
            QVERIFY(!seen.contains(box));
            seen.append(box);
            // Columns 1, 3 and 5 sit half a box lower than 2 and 4.
            QCOMPARE(boxPlace(box).left, 500 + 900 * column);
            QCOMPARE(boxPlace(box).top, (column % 2 ? 250 : 700) + 900 * row);
        }
    QCOMPARE(seen.size(), BoxCount);
}

void OccupationsBoardTest::neighboursFollowTheHexagons()
{
    // Two hexagons touch when they stand one above the other in a column, or
    // in next columns half a box apart.
    for (int box = 1; box <= BoxCount; ++box) {
        // Counts how many boxes touch this one; a hexagon can have at most six neighbours.
        int count = 0;
        for (int other = 1; other <= BoxCount; ++other) {
            if (other == box)
                continue;
            const BoxPlace a = boxPlace(box);
            const BoxPlace b = boxPlace(other);
            const int across = qAbs(a.left - b.left);
            const int down = qAbs(a.top - b.top);
            // Box 12 at (2300, 1600) and box 9 at (1400, 1150) differ by 900 across and 450 down,
            // so they touch. Box 13 at (500, 700) lies 1800 across from box 12, so it does not.
            const bool touch = (across == 0 && down == 900) || (across == 900 && down == 450);
            QVERIFY2(areNeighbours(box, other) == touch, qPrintable(u"%1 and %2"_s.arg(box).arg(other)));
            count += touch ? 1 : 0;
        }
        QVERIFY(count <= 6);
    }
    QVERIFY(areNeighbours(12, 9));
    QVERIFY(!areNeighbours(13, 12));
}

void OccupationsBoardTest::homeSidesTouchTheirBoxes_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QList<int>>("boxes");
    // Player 1's list is the rightmost column. Player 2's list is the lowest box of each column,
    // so box 7 (bottom right) is in both.
    QTest::newRow("the first player's, at the right") << 1 << QList<int> { 2, 14, 11, 7 };
    QTest::newRow("the second player's, at the bottom") << 2 << QList<int> { 10, 15, 20, 3, 7 };
}

void OccupationsBoardTest::homeSidesTouchTheirBoxes()
{
    QFETCH(int, player);
    QFETCH(QList<int>, boxes);
    // A box joins its owner's home side by itself exactly when it touches it.
    for (int box = 1; box <= BoxCount; ++box) {
        // A fresh board for each box judges the claim alone, with no chain that could reach home
        // through other boxes.
        Board board;
        board.claim(box, player);
        // Listed boxes must read player + 2 (joined); every other box reads only the bare player
        // number.
        QCOMPARE(board.cell(boxPlace(box).cell), boxes.contains(box) ? player + 2 : player);
    }
}

void OccupationsBoardTest::newBoard()
{
    Board board;
    // The claims before reset show that reset clears owned boxes and not just an untouched board.
    board.claim(13, 1);
    board.claim(7, 2);
    board.reset();
    for (int c = 0; c < CellCount; ++c) {
        // After reset, cells 34 and 48 hold 3 and cells 37 and 46 hold 4, the values a joined box
        // of player 1 or player 2 shows. Every other cell is 0.
        const int expected = (c == 34 || c == 48) ? 3 : (c == 37 || c == 46) ? 4 : 0;
        QCOMPARE(board.cell(c), expected);
    }
    for (int box = 1; box <= BoxCount; ++box)
        QVERIFY(board.isFree(box));
    QCOMPARE(board.winner(), 0);
}

void OccupationsBoardTest::chains_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QList<int>>("boxes"); // claimed in this order; only the last wins
    QTest::newRow("a column, top and bottom") << 2 << QList<int> { 13, 5, 17, 10 };
    QTest::newRow("a column built from the bottom") << 2 << QList<int> { 10, 17, 5, 13 };
    // Worked case: 2, 19 and 16 touch the top, and 1, 15 and 10 reach the bottom. Box 9 at (1400,
    // 1150) touches 16 diagonally and 1 directly below, so it links both halves and wins.
    QTest::newRow("the winding chain completed in the middle") << 2 << QList<int> { 2, 19, 16, 1, 15, 10, 9 };
    QTest::newRow("the bottom row, completed at home") << 1 << QList<int> { 10, 15, 20, 3, 7 };
    QTest::newRow("the top row, from box 13 to 2") << 1 << QList<int> { 13, 4, 16, 19, 2 };
    QTest::newRow("a zigzag across the middle") << 1 << QList<int> { 17, 1, 8, 18, 11 };
    QTest::newRow("down the middle column") << 2 << QList<int> { 16, 12, 8, 20 };
}

void OccupationsBoardTest::chains()
{
    QFETCH(int, player);
    QFETCH(QList<int>, boxes);
    Board board;
    for (int i = 0; i < boxes.size(); ++i) {
        // claim reports the winner after this claim, so only the last box of a row may return the
        // player.
        const int winner = board.claim(boxes[i], player);
        QCOMPARE(board.owner(boxes[i]), player);
        QCOMPARE(winner, i == boxes.size() - 1 ? player : 0);
    }
    // Every box of the chain is marked as joined to the home side.
    for (int box : boxes)
        QCOMPARE(board.cell(boxPlace(box).cell), player + 2);
}

void OccupationsBoardTest::aBoxAtBothHomesJoinsEitherOwner_data()
{
    QTest::addColumn<int>("player");
    QTest::newRow("first player") << 1;
    QTest::newRow("second player") << 2;
}

void OccupationsBoardTest::aBoxAtBothHomesJoinsEitherOwner()
{
    QFETCH(int, player);
    Board board;
    // Box 7 touches the home side, so it joins at once (cell 47 becomes player + 2). A single box
    // is not a full crossing, though, so claim returns 0.
    QCOMPARE(board.claim(7, player), 0);
    QCOMPARE(board.cell(47), player + 2);
    // Box 13 lies at both goals: it wins for whoever's chain reaches it.
    Board top;
    top.claim(13, player);
    // Box 13 stays at the bare player value: being at the far goal does not join a box unless its
    // chain reaches home.
    QCOMPARE(top.cell(8), player);
    QCOMPARE(top.winner(), 0);
}

void OccupationsBoardTest::theOpponentBlocks()
{
    // Worked case: player 2 takes boxes 13, 5 and 17, the top three of the leftmost column. Player
    // 1 then takes 10, its bottom box. Box 15 at (1400, 2950) is 900 across and 450 down from box
    // 17, and it is the bottom of its own column. Claiming it links 17, 5 and 13 to player 2's
    // home, so the claim returns 2.
    Board board;
    for (int box : { 13, 5, 17 })
        QCOMPARE(board.claim(box, 2), 0);
    // The first player takes the bottom of the column: neither wins.
    QCOMPARE(board.claim(10, 1), 0);
    // Cell 29 is box 10. It reads a bare 1 because box 10 is not on player 1's home side.
    QCOMPARE(board.cell(29), 1);
    // Cell 22 is box 17. It still reads a bare 2 because player 2's chain is cut off from the
    // bottom.
    QCOMPARE(board.cell(22), 2);
    // The second player goes round it instead.
    QCOMPARE(board.claim(15, 2), 2);
}

void OccupationsBoardTest::boxNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("box");
    // Only 1 to 20 are boxes. "0", "00", "21", "99" and empty text all give 0, while a leading
    // zero is accepted ("05" gives 5).
    QTest::newRow("0") << u"0"_s << 0;
    QTest::newRow("00") << u"00"_s << 0;
    QTest::newRow("21") << u"21"_s << 0;
    QTest::newRow("99") << u"99"_s << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("1") << u"1"_s << 1;
    QTest::newRow("5") << u"5"_s << 5;
    QTest::newRow("05") << u"05"_s << 5;
    QTest::newRow("20") << u"20"_s << 20;
}

void OccupationsBoardTest::boxNumbers()
{
    QFETCH(QString, typed);
    QTEST(boxNumber(typed), "box");
}

void OccupationsBoardTest::whoBegins_data()
{
    QTest::addColumn<int>("lastWinner");
    QTest::addColumn<int>("first");
    // The second player starts a run and starts again after the first player wins; only a win by
    // the second player hands the start to the first.
    QTest::newRow("the first game of a run") << 0 << 2;
    QTest::newRow("after the first player won") << 1 << 2;
    QTest::newRow("after the second player won") << 2 << 1;
}

void OccupationsBoardTest::whoBegins()
{
    QFETCH(int, lastWinner);
    QTEST(firstPlayer(lastWinner), "first");
    QCOMPARE(nextPlayer(1), 2);
    QCOMPARE(nextPlayer(2), 1);
}

void OccupationsBoardTest::bordersFrameTheBoard()
{
    // The first player's sides stand beside the outer columns, the second's
    // above and below every column.
    int first = 0;
    // Any hex not marked for player 1 is checked as one of the second player's sides.
    for (const BorderHex& hex : BorderHexes) {
        if (hex.player == 1) {
            ++first;
            // Both -400 and 5000 lie 900 outside the outer columns' lefts of 500 and 4100.
            QVERIFY(hex.left == -400 || hex.left == 5000);
        } else {
            QVERIFY(hex.left >= 500 && hex.left <= 4100);
            // These hexes sit above the highest box top (250) or below the lowest (3400).
            QVERIFY(hex.top < 250 || hex.top > 3400);
        }
    }
    QCOMPARE(first, 12);
}

QTEST_GUILESS_MAIN(OccupationsBoardTest)
#include "occupations_board_test.moc"
