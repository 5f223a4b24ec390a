/*
 * Applies the game's rules as free functions over a Board of twelve owner codes: the month and
 * line tables, the winner check, turn order, reading a typed month and answer, and the square's
 * new owner after the teacher's judgement. A turn runs from chosenSquare through chooseMonth, then
 * parseAnswer and judge, to newOwner, after which CheckWinner reads the updated board.
 */
#include "games/threerow/threerow_rules.h"

using namespace Qt::StringLiterals;

namespace ThreeRow {

const std::array<Month, SquareCount> Months { {
    { u"Januar"_s, u" January "_s },
    { u"Februar"_s, u" February "_s },
    { u"März"_s, u" March "_s },
    { u"April"_s, u" April "_s },
    { u"Mai"_s, u" May "_s },
    { u"Juni"_s, u" June "_s },
    { u"Juli"_s, u" July "_s },
    { u"August"_s, u" August "_s },
    { u"September"_s, u" September "_s },
    { u"Oktober"_s, u" October "_s },
    { u"November"_s, u" November "_s },
    { u"Dezember"_s, u" December "_s },
} };

// Square 2 gives "3".
QString monthNumber(int square)
{
    return QString::number(square + 1);
}

const std::array<Line, LineCount> Lines { {
    { 0, 1, 2 },
    { 1, 2, 3 },
    { 4, 5, 6 },
    { 5, 6, 7 },
    { 8, 9, 10 },
    { 9, 10, 11 },
    { 0, 4, 8 },
    { 1, 5, 9 },
    { 2, 6, 10 },
    { 3, 7, 11 },
    { 0, 5, 10 },
    { 1, 6, 11 },
    { 2, 5, 8 },
    { 3, 6, 9 },
} };

std::optional<Line> winningLine(const Board& board)
{
    // Lines are tried in table order, so when two are complete the earlier one is returned.
    for (const Line& line : Lines) {
        const int owner = board[size_t(line[0])];
        if (owner != 0 && board[size_t(line[1])] == owner && board[size_t(line[2])] == owner)
            return line;
    }
    return std::nullopt;
}

int CheckWinner(const Board& board)
{
    // A completed line wins even on a full board; without one, any free square (0) keeps the game
    // going.
    if (const std::optional<Line> line = winningLine(board))
        return board[size_t((*line)[0])];
    for (int owner : board)
        if (owner == 0)
            return 0;
    return Nobody;
}

// From 0, before a run's first turn, this gives 1.
int nextPlayer(int player)
{
    return player == 1 ? 2 : 1;
}

int opponent(int player)
{
    return player == 1 ? 2 : 1;
}

int chosenSquare(const QString& text, int accuracyLevel)
{
    // The match is exact and case-sensitive; level 1 also takes "Marz".
    const QString month = accuracyLevel == 1 && text == u"Marz"_s ? u"März"_s : text;
    for (int square = 0; square < SquareCount; ++square)
        if (Months[size_t(square)].name == month)
            return square;
    return -1;
}

MonthChoice chooseMonth(int square, const Board& board, Mode mode)
{
    // This catches the -1 that chosenSquare gives for an unknown month.
    if (square < 0 || square >= SquareCount)
        return mode == Mode::Hard ? MonthChoice::LostTurn : MonthChoice::Refused;
    return board[size_t(square)] == 0 ? MonthChoice::Free : MonthChoice::Taken;
}

int maxLength(Entry entry)
{
    return entry == Entry::Month ? 9 : 7;
}

// For example, 'j' typed first in a month becomes 'J', and 'A' at position 3 becomes 'a'; answers
// are only lowered.
QChar mendKey(Entry entry, QChar typed, int position)
{
    const char16_t c = typed.unicode();
    if (c >= u'A' && c <= u'Z')
        typed = QChar(char16_t(c - u'A' + u'a'));
    const char16_t lowered = typed.unicode();
    if (entry == Entry::Month && position == 0 && lowered >= u'a' && lowered <= u'z')
        return QChar(char16_t(lowered - u'a' + u'A'));
    return typed;
}

std::optional<int> parseAnswer(const QString& typed)
{
    if (typed == u"richtig"_s)
        return Richtig;
    if (typed == u"falsch"_s)
        return Falsch;
    return std::nullopt;
}

Reply judge(int playerAnswer, int statementTrue)
{
    // A matching answer gives a Yes reply, otherwise a No.
    if (playerAnswer == statementTrue)
        return statementTrue == Richtig ? Reply::YesTrue : Reply::YesFalse;
    return statementTrue == Richtig ? Reply::NoTrue : Reply::NoFalse;
}

int newOwner(Reply reply, int player)
{
    return isRight(reply) ? player : opponent(player);
}

} // namespace ThreeRow
