#pragma once

#include <QString>
#include <array>

// The board of "Welcher Beruf?": twenty hexagonal boxes in five columns,
// kept as cells of a larger array in which every neighbour is a fixed step
// away, the two players' home sides and goals, and the chain check.
namespace Occupations {

constexpr int BoxCount = 20;
constexpr int CellCount = 56;
constexpr int ColumnCount = 5;
constexpr int RowCount = 4;

// A box's cell on the board and the left and top of its hexagon on the
// board's picture, in twips.
struct BoxPlace {
    int cell;
    int left;
    int top;
};
BoxPlace boxPlace(int box); // box 1 to 20
// The box in a column (0 to 4, left to right) and row (0 to 3, top down).
int boxAt(int column, int row);
// Whether two boxes touch, through their cells.
bool areNeighbours(int box, int other);

// A box number typed by a player: 1 to 20, or 0 when it names no box
// ("0", "00", "21"; "05" is 5).
int boxNumber(const QString& typed);

// A side of the board painted in a player's colour, to show which sides
// each player must join: the hexagons that would lie just outside it.
struct BorderHex {
    int player; // 1 left and right, 2 top and bottom
    int left;
    int top;
};
constexpr int BorderHexCount = 22;
extern const std::array<BorderHex, BorderHexCount> BorderHexes;

// The cells: 0 free, the owner 1 or 2, or the owner + 2 once the box is
// joined to its owner's home side.
class Board {
public:
    Board() { reset(); }
    // A new game: every box free, the home sides marked.
    void reset();
    int cell(int index) const { return m_cells[size_t(index)]; }
    // 0 while the box is free, else the player who won it.
    int owner(int box) const;
    bool isFree(int box) const { return owner(box) == 0; }
    // ClaimBox: the box becomes the player's, every box of the player now
    // joined to the home side is marked, and the winner (1 or 2) is told,
    // 0 while nobody has won.
    int claim(int box, int player);
    // SpreadChain, repeated until a pass changes nothing.
    void spreadChain(int player);
    // The player whose chain reaches the far side, or 0.
    int winner() const;

private:
    std::array<int, CellCount> m_cells {};
};

// Who takes the first turn of a new game: the loser of the last one, and
// the second player when nobody won it.
int firstPlayer(int lastWinner);
// The turn passes: 2 after 1, 1 after 2.
int nextPlayer(int player);

} // namespace Occupations
