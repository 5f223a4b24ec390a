/*
 * Pure helpers with no widgets. They cover bit masks for four boxes, the two-way conversion
 * between monster speed and interval, the table tying each preposition box to its setting number,
 * and the test for the start of a word.
 */
#include "shell/dialogs/options_rules.h"

#include <cmath>

namespace {
// The boxes of the preposition frame in their order, with the setting each governs.
struct PrepositionBox {
    int setting;
    const char* name;
};
// The index is the check number. Each setting from 1 to 7 appears once, so checkOfPreposition
// undoes prepositionOfCheck.
constexpr std::array<PrepositionBox, 7> PrepositionBoxes { {
    { 1, "vor" },
    { 2, "unter" },
    { 3, "hinter" },
    { 5, "auf" },
    { 4, "in" },
    { 6, "neben" },
    { 7, "zwischen" },
} };
} // namespace

int maskFromBoxes(const std::array<bool, 4>& ticked)
{
    int mask = 0;
    // Box i sets bit i. For example, the first and third boxes ticked give 1 | 4 = 5.
    for (size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i])
            mask |= 1 << i;
    return mask;
}

std::array<bool, 4> boxesFromMask(int mask)
{
    std::array<bool, 4> ticked {};
    for (size_t i = 0; i < ticked.size(); ++i)
        ticked[i] = (mask & (1 << i)) != 0;
    return ticked;
}

// For example, speed 10050 gives 249.5 and so 250, while 10150 gives 248.5 and so 248.
int monsterIntervalFromSpeed(int speed)
{
    // The default rounding mode rounds a half to the even neighbour.
    return int(std::lrint(350.0 - speed / 100.0));
}

int speedFromMonsterInterval(int interval)
{
    return 35000 - 100 * interval;
}

int prepositionOfCheck(int check)
{
    // A number outside 0 to 6 gives 0, which matches no setting in the table.
    if (check < 0 || check >= int(PrepositionBoxes.size()))
        return 0;
    return PrepositionBoxes[size_t(check)].setting;
}

int checkOfPreposition(int preposition)
{
    for (size_t k = 0; k < PrepositionBoxes.size(); ++k)
        if (PrepositionBoxes[k].setting == preposition)
            return int(k);
    return -1;
}

QString prepositionNamedByCheck(int check)
{
    if (check < 0 || check >= int(PrepositionBoxes.size()))
        return QString();
    return QString::fromLatin1(PrepositionBoxes[size_t(check)].name);
}

bool startsWord(const QString& text, int position)
{
    if (position <= 0 || text.isEmpty())
        return true;
    // A position past the end is clamped, so the last character is tested.
    return text.at(qMin(position, int(text.size())) - 1) == QLatin1Char(' ');
}
