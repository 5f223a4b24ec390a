/*
 * Holds the tour game's rules and fixed data: the twelve towns and the board's squares, number
 * words and typed answers, random sums bounded by game mode, key filtering for the three kinds of
 * entry, moves along the route and the lengths of pauses. The functions keep no state of their
 * own; the only outside state is the Random passed in, which is reseeded before each sum or die
 * throw.
 */
#include "games/tour/tour_rules.h"

#include "shell/platform/random.h"
#include "shell/sound/shared_assets.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Tour {

// The number after each name is the square in Squares that holds that town: Bremen's 2 matches
// town(…, 1) at index 2, and Berlin's 33 matches the last entry.
const std::array<Town, TownCount> Towns { {
    { u"Hamburg"_s, 0, { 3240, 960 }, { 3240, 1320 } },
    { u"Bremen"_s, 2, { 2760, 1740 }, { 2520, 1800 } },
    { u"Hannover"_s, 4, { 3360, 2340 }, { 3120, 2400 } },
    { u"Dortmund"_s, 8, { 1800, 2940 }, { 1800, 3240 } },
    { u"Düsseldorf"_s, 9, { 1680, 3540 }, { 1440, 3600 } },
    { u"Köln"_s, 10, { 1680, 4020 }, { 1440, 4080 } },
    { u"Frankfurt"_s, 14, { 2400, 5160 }, { 2160, 5220 } },
    { u"Stuttgart"_s, 17, { 2280, 6420 }, { 2280, 6720 } },
    { u"München"_s, 22, { 4800, 7380 }, { 4560, 7440 } },
    { u"Nürnberg"_s, 25, { 4320, 5940 }, { 4320, 6240 } },
    { u"Leipzig"_s, 29, { 5040, 3900 }, { 5040, 4200 } },
    { u"Berlin"_s, 33, { 5880, 2220 }, { 5880, 2520 } },
} };

namespace {
constexpr QPoint NoPlace { -1, -1 };
Square town(int x, int y, int index)
{
    return { { x, y }, index, -1, NoPlace };
}
Square plain(int x, int y, int spot, int spotX, int spotY)
{
    return { { x, y }, -1, spot, { spotX, spotY } };
}
} // namespace

// Lists the squares in route order from Hamburg to Berlin; town squares carry a town index and no
// spot, and plain squares carry spots numbered 0 to 21 in the order they are reached.
const std::array<Square, LastSquare + 1> Squares { {
    town(3210, 1290, 0),
    plain(2760, 1320, 0, 2820, 1440),
    town(2490, 1770, 1),
    plain(2850, 2040, 1, 2910, 2130),
    town(3090, 2370, 2),
    plain(2460, 2400, 2, 2580, 2520),
    plain(2040, 2340, 3, 2100, 2400),
    plain(1680, 2640, 4, 1800, 2760),
    town(1770, 3210, 3),
    town(1410, 3570, 4),
    town(1410, 4050, 5),
    plain(900, 4380, 5, 960, 4440),
    plain(900, 4980, 6, 960, 5040),
    plain(1380, 5340, 7, 1440, 5400),
    town(2130, 5190, 6),
    plain(2460, 5700, 8, 2520, 5760),
    plain(1980, 6060, 9, 2040, 6120),
    town(2250, 6690, 7),
    plain(1740, 7260, 10, 1800, 7320),
    plain(2220, 7740, 11, 2280, 7800),
    plain(3060, 7620, 12, 3120, 7680),
    plain(3780, 7740, 13, 3840, 7800),
    town(4530, 7410, 8),
    plain(5220, 7140, 14, 5280, 7200),
    plain(4980, 6540, 15, 5040, 6600),
    town(4290, 6210, 9),
    plain(4140, 5580, 16, 4200, 5640),
    plain(4020, 4980, 17, 4080, 5040),
    plain(4380, 4380, 18, 4440, 4440),
    town(5030, 4170, 10),
    plain(5820, 4140, 19, 5880, 4200),
    plain(6300, 3660, 20, 6360, 3720),
    plain(6270, 3030, 21, 6330, 3090),
    town(5850, 2490, Berlin),
} };

int townToName(int square)
{
    // Squares 0 and LastSquare, the start and the finish, never ask for a name, and neither does
    // any number outside the route.
    if (square <= 0 || square >= LastSquare)
        return NoTown;
    const int town = Squares[size_t(square)].town;
    return town > 0 ? town : NoTown;
}

// ---- Numbers ----

QString numberWord(int number)
{
    return ::numberWord(number);
}

QString capitalNumberWord(int number)
{
    QString word = numberWord(number);
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

int readNumberWord(const QString& text)
{
    static const QList<std::pair<QString, int>> variants {
        { u"funf"_s, 5 },
        { u"zwolf"_s, 12 },
        { u"funfzehn"_s, 15 },
    };
    // Recognises only 0 to 20 and the variant spellings below; any other text gives -1.
    for (int number = 0; number <= 20; ++number)
        if (text == ::numberWord(number))
            return number;
    for (const auto& [word, number] : variants)
        if (text == word)
            return number;
    return -1;
}

EasyAnswer readEasyAnswer(const QString& text)
{
    static const QRegularExpression whole(u"^-?[0-9]+$"_s);
    // Accepts digits only, with an optional leading minus; any other text, including an empty one,
    // gives a default EasyAnswer.
    if (!whole.match(text).hasMatch())
        return {};
    return { true, text.toInt() };
}

// ---- Sums ----

int Sum::result() const
{
    switch (kind) {
    case SumKind::Addition:
        return first + second;
    case SumKind::Subtraction:
        return first - second;
    case SumKind::Multiplication:
        return first * second;
    case SumKind::Division:
        return second == 0 ? 0 : first / second;
    }
    return 0;
}

bool allows(int arithmeticMask, SumKind kind)
{
    // Kind k tests bit k − 1, so a mask of 5 allows the kinds with values 1 and 3.
    return arithmeticMask & (1 << (int(kind) - 1));
}

bool fits(SumKind kind, int first, int second, Mode mode)
{
    const bool hard = mode == Mode::Hard;
    switch (kind) {
    case SumKind::Addition:
        return !(hard && first + second > 20);
    case SumKind::Subtraction:
        return !(second >= first || (hard && first - second > 20));
    case SumKind::Multiplication:
        return !(first * second > 40 || second < first || (hard && first * second > 20));
    case SumKind::Division:
        return !(second >= first || first % second != 0);
    }
    return false;
}

namespace {
struct Range {
    int n;
    int k;
};
// The whole part of n r + k for the first and the second number.
constexpr std::array<std::pair<Range, Range>, 4> Ranges { {
    { { 20, 1 }, { 20, 1 } },
    { { 39, 2 }, { 39, 1 } },
    { { 4, 2 }, { 11, 2 } },
    { { 37, 4 }, { 11, 2 } },
} };
} // namespace

Sum makeSum(Random& random, int arithmeticMask, Mode mode)
{
    // A mask with none of the four kind bits set falls back to mask 1, so the kind loop below can
    // end.
    if ((arithmeticMask & 15) == 0)
        arithmeticMask = 1;
    random.reseed();
    Sum sum;
    do
        sum.kind = SumKind(random.draw(4, 1));
    while (!allows(arithmeticMask, sum.kind));
    const auto& [firstRange, secondRange] = Ranges[size_t(int(sum.kind) - 1)];
    // Both numbers are drawn afresh each time: some first numbers have no
    // partner at all (a first 5 to multiply in the hard game).
    do {
        sum.first = random.draw(firstRange.n, firstRange.k);
        sum.second = random.draw(secondRange.n, secondRange.k);
    } while (!fits(sum.kind, sum.first, sum.second, mode));
    return sum;
}

// ---- Answers ----

int maxLength(Entry entry)
{
    switch (entry) {
    case Entry::EasySum:
        return 2;
    case Entry::HardSum:
        return 8;
    case Entry::TownName:
        return 10;
    }
    return 0;
}

Entry entryFor(Mode mode)
{
    return mode == Mode::Hard ? Entry::HardSum : Entry::EasySum;
}

// Lowers upper-case ASCII letters first. At the start of a town name, a space is dropped and a
// letter is raised, so K or k gives K. A hyphen is always taken and a space only where letters are
// wanted; easy sums want digits, the other entries want ASCII letters, and anything else, umlauts
// included, is refused.
Key filterKey(Entry entry, QChar typed, int at)
{
    QChar c = typed;
    if (c >= u'A' && c <= u'Z')
        c = c.toLower();
    const bool letters = entry != Entry::EasySum;
    if (entry == Entry::TownName && at == 0) {
        if (c == u' ')
            return { Key::Dropped, c };
        if (c >= u'a' && c <= u'z')
            return { Key::Taken, c.toUpper() };
    }
    if (c == u'-' || (letters && c == u' '))
        return { Key::Taken, c };
    const bool wanted = letters ? (c >= u'a' && c <= u'z') : (c >= u'0' && c <= u'9');
    return { wanted ? Key::Taken : Key::Refused, c };
}

int readTownName(const QString& text)
{
    static const QList<std::pair<QString, QString>> withoutDots {
        { u"Koln"_s, u"Köln"_s },
        { u"Munchen"_s, u"München"_s },
        { u"Nurnberg"_s, u"Nürnberg"_s },
        { u"Dusseldorf"_s, u"Düsseldorf"_s },
    };
    QString name = text;
    // Maps spellings without the umlaut to the proper names before comparing, so both Koln and
    // Köln give 5.
    for (const auto& [plain, dotted] : withoutDots)
        if (name == plain)
            name = dotted;
    for (int i = 0; i < TownCount; ++i)
        if (name == Towns[size_t(i)].name)
            return i;
    return -1;
}

// ---- Turns and moves ----

int nextPlayer(int current)
{
    return current >= 1 && current < 2 ? current + 1 : 1;
}

bool atStart(int position1, int position2)
{
    return position1 == 0 && position2 == 0;
}

QList<int> squaresVisited(int position, int dice)
{
    QList<int> squares;
    // Stops at LastSquare, so a throw near the end visits fewer squares than its pips, and a throw
    // from LastSquare itself visits none.
    for (int step = 1; step <= dice && position + step <= LastSquare; ++step)
        squares.append(position + step);
    return squares;
}

bool sharedSquare(int square, int position1, int position2)
{
    return square == position1 || square == position2;
}

MoveEnd endOfMove(int town, int position1, int position2)
{
    if (town != NoTown)
        return MoveEnd::NameTown;
    if (position1 <= LastSquare - 1 && position2 <= LastSquare - 1)
        return MoveEnd::PassTurn;
    return MoveEnd::ReachBerlin;
}

int throwDie(Random& random)
{
    random.reseed();
    return random.draw(6) + 1;
}

// ---- Timer intervals ----

int pauseAfter(qint64 recordingBytes, int designMs)
{
    // Uses the design length when there is no recording; otherwise the pause lasts as long as the
    // recording plays, its bytes divided by BytesPerMs and rounded.
    if (recordingBytes <= 0)
        return designMs;
    return int(std::lround(double(recordingBytes) / BytesPerMs));
}

int operatorPauseMs(SumKind kind)
{
    switch (kind) {
    case SumKind::Addition:
        return 400;
    case SumKind::Subtraction:
        return 600;
    case SumKind::Multiplication:
        return 500;
    case SumKind::Division:
        return 1100;
    }
    return 400;
}

} // namespace Tour
