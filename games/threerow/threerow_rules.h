#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <optional>

// "Drei in einer Reihe": the calendar of twelve month squares, the players'
// turns, the choice of a month, the answer and who wins. Plain data and
// arithmetic; the window shows it.
namespace ThreeRow {

enum class Mode { Easy = 1, Hard = 2 };

// ---- The board ----

constexpr int SquareCount = 12;
constexpr int ColumnCount = 4;

struct Month {
    QString name; // "März"
    QString tip; // " March "
};
// Square i holds month i + 1: Months[0] is Januar.
extern const std::array<Month, SquareCount> Months;
// The month's number as its square shows it in the hard game: "1" to "12".
QString monthNumber(int square);

// Owner of each square: 0 free, 1 or 2 the player who won it.
using Board = std::array<int, SquareCount>;

// The fourteen lines of three, in the order they are checked: across,
// down, then the diagonals.
using Line = std::array<int, 3>;
constexpr int LineCount = 14;
extern const std::array<Line, LineCount> Lines;

// Winner: 0 while the game goes on, 1 or 2 the owner of a line, 3 a full
// board without a line.
constexpr int Nobody = 3;
int CheckWinner(const Board& board);
// The first line that its owner has completed; none on a board without one.
std::optional<Line> winningLine(const Board& board);

// ---- Turns ----

// Player 0 before the first turn of a run, then 1 and 2 by turns.
int nextPlayer(int player);
int opponent(int player);

// ---- Choosing a month ----

enum class MonthChoice {
    Free, // the statement for that square is asked
    Taken, // "Monat schon genommen!": choose again
    Refused, // no month, easy game: "Ich verstehe nicht!"
    LostTurn, // no month, hard game: "Du setzt einmal aus!"
};
// ChosenSquare: the square whose month the text names exactly, -1 for none.
// The tolerant level reads "Marz" as "März".
int chosenSquare(const QString& text, int accuracyLevel);
MonthChoice chooseMonth(int square, const Board& board, Mode mode);

// ---- The entry box ----

// What the entry box takes: a month (9 characters) or, in the hard game,
// the answer (7 characters).
enum class Entry { Month, Answer };
int maxLength(Entry entry);
// A typed character as the box takes it, typed at `position` (0 the start):
// capitals A to Z are lowered; a month begins with a capital.
QChar mendKey(Entry entry, QChar typed, int position);

// ---- The answer ----

// PlayerAnswer: 1 for "richtig", 0 for "falsch"; nothing for any other text.
constexpr int Richtig = 1;
constexpr int Falsch = 0;
std::optional<int> parseAnswer(const QString& typed);

enum class Reply {
    YesTrue, // "Ja, das ist richtig."
    YesFalse, // "Ja, das ist falsch."
    NoTrue, // "Doch, das ist richtig!"
    NoFalse, // "Nein, das ist falsch!"
};
Reply judge(int playerAnswer, int statementTrue);
inline bool isRight(Reply reply)
{
    return reply == Reply::YesTrue || reply == Reply::YesFalse;
}
// The square goes to the player who answered right, else to the opponent.
int newOwner(Reply reply, int player);

// ---- Timer intervals (ms) ----

constexpr int StatementStartMs = 20; // SoundTimer1
constexpr int ReplyMs = 20; // SoundTimer2
constexpr int ContinueMs = 800; // SoundTimer2a: "Weiter"
constexpr int PromptMs = 20; // SoundTimer3: "Wähle einen Monat!"
constexpr int ResultMs = 20; // SoundTimer4
constexpr int WinMs = 2000; // TimerWin: the result after the deciding answer
constexpr int PanelAfterWinMs = 1800; // TimerAgain after a winner's recording
constexpr int PanelAfterDrawMs = 1000; // TimerAgain after "Niemand gewinnt!"

} // namespace ThreeRow
