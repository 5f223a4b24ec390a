/*
 * Keeps the occupations board: twenty numbered boxes, each on one cell of a larger grid, plus the
 * cells of the two home sides. Board stores one value per cell: 0 free, 1 or 2 claimed by that
 * player, 3 or 4 claimed and joined to that player's home side. claim marks a box, spreadChain
 * joins the claimed boxes that touch the joined chain, and winner reports a chain that has reached
 * a far side. The free functions map box numbers, columns and typed text to boxes, and choose who
 * plays.
 */
#include "games/occupations/occupations_board.h"

#include <QtGlobal>

namespace Occupations {

namespace {
// Box b is Places[b - 1].
constexpr std::array<BoxPlace, BoxCount> Places { {
    { 23, 1400, 2050 }, // 1
    { 26, 4100, 700 }, // 2
    { 39, 3200, 2950 }, // 3
    { 9, 1400, 250 }, // 4
    { 15, 500, 1600 }, // 5
    { 25, 3200, 1150 }, // 6
    { 47, 4100, 3400 }, // 7
    { 31, 2300, 2500 }, // 8
    { 16, 1400, 1150 }, // 9
    { 29, 500, 3400 }, // 10
    { 40, 4100, 2500 }, // 11
    { 24, 2300, 1600 }, // 12
    { 8, 500, 700 }, // 13
    { 33, 4100, 1600 }, // 14
    { 30, 1400, 2950 }, // 15
    { 17, 2300, 700 }, // 16
    { 22, 500, 2500 }, // 17
    { 32, 3200, 2050 }, // 18
    { 18, 3200, 250 }, // 19
    { 38, 2300, 3400 }, // 20
} };

// Column by column, top down.
constexpr std::array<std::array<int, RowCount>, ColumnCount> Columns { {
    { 13, 5, 17, 10 },
    { 4, 9, 1, 15 },
    { 16, 12, 8, 20 },
    { 19, 6, 18, 3 },
    { 2, 14, 11, 7 },
} };

// Two boxes are neighbours when their cell numbers differ by one of these steps; box 14 at cell 33
// touches home cell 34.
constexpr std::array<int, 6> Steps { -8, -7, -1, 1, 7, 8 };

// The home sides: the first player's at the right, the second's at the bottom.
constexpr std::array<int, 2> FirstHome { 34, 48 };
constexpr std::array<int, 2> SecondHome { 37, 46 };
// The far sides: the left column, and the top box of each column.
constexpr std::array<int, 4> FirstGoal { 8, 15, 22, 29 };
// The cells of the top boxes 13, 4, 16, 19 and 2; FirstGoal holds the left column's boxes 13, 5,
// 17 and 10.
constexpr std::array<int, 5> SecondGoal { 8, 9, 17, 18, 26 };

bool inBoard(int cell)
{
    return cell >= 0 && cell < CellCount;
}
} // namespace

const std::array<BorderHex, BorderHexCount> BorderHexes { {
    { 1, -400, -650 },
    { 1, -400, 250 },
    { 1, -400, 1150 },
    { 1, -400, 2050 },
    { 1, -400, 2950 },
    { 1, -400, 3850 },
    { 1, 5000, -650 },
    { 1, 5000, 250 },
    { 1, 5000, 1150 },
    { 1, 5000, 2050 },
    { 1, 5000, 2950 },
    { 1, 5000, 3850 },
    { 2, 500, -200 },
    { 2, 2300, -200 },
    { 2, 4100, -200 },
    { 2, 500, 4300 },
    { 2, 2300, 4300 },
    { 2, 4100, 4300 },
    { 2, 1400, -650 },
    { 2, 3200, -650 },
    { 2, 1400, 3850 },
    { 2, 3200, 3850 },
} };

BoxPlace boxPlace(int box)
{
    Q_ASSERT(box >= 1 && box <= BoxCount);
    return Places[size_t(box - 1)];
}

int boxAt(int column, int row)
{
    return Columns[size_t(column)][size_t(row)];
}

bool areNeighbours(int box, int other)
{
    const int step = boxPlace(other).cell - boxPlace(box).cell;
    for (int s : Steps)
        if (step == s)
            return true;
    return false;
}

int boxNumber(const QString& typed)
{
    bool ok = false;
    // "7" gives 7; "0", "21" and "abc" all give 0.
    const int number = typed.toInt(&ok);
    if (!ok || number < 1 || number > BoxCount)
        return 0;
    return number;
}

void Board::reset()
{
    m_cells.fill(0);
    for (int c : FirstHome)
        m_cells[size_t(c)] = 3;
    for (int c : SecondHome)
        m_cells[size_t(c)] = 4;
}

int Board::owner(int box) const
{
    const int value = cell(boxPlace(box).cell);
    // A joined 3 or 4 still belongs to player 1 or 2.
    return value > 2 ? value - 2 : value;
}

int Board::claim(int box, int player)
{
    m_cells[size_t(boxPlace(box).cell)] = player;
    spreadChain(player);
    return winner();
}

// Full passes repeat until nothing changes, so a chain grows through any number of claimed boxes,
// whatever their order in Places. For example, when player 1 claims box 14 (cell 33), its
// neighbour 34 holds 3, so cell 33 becomes 3.
void Board::spreadChain(int player)
{
    const int joined = player + 2;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const BoxPlace& place : Places) {
            if (m_cells[size_t(place.cell)] != player)
                continue;
            for (int s : Steps) {
                const int next = place.cell + s;
                if (inBoard(next) && m_cells[size_t(next)] == joined) {
                    m_cells[size_t(place.cell)] = joined;
                    changed = true;
                    break;
                }
            }
        }
    }
}

int Board::winner() const
{
    // Player 1's goals are checked first, so player 1 wins if both chains have arrived.
    for (int c : FirstGoal)
        if (m_cells[size_t(c)] == 3)
            return 1;
    for (int c : SecondGoal)
        if (m_cells[size_t(c)] == 4)
            return 2;
    return 0;
}

int firstPlayer(int lastWinner)
{
    // After a win by player 2, player 1 starts; after a win by player 1, or with no winner (0),
    // player 2 starts.
    return lastWinner == 2 ? 1 : 2;
}

int nextPlayer(int player)
{
    return player == 1 ? 2 : 1;
}

} // namespace Occupations
