// The school's answers: "ja"/"nein" to any question of the easy game, a
// day's name to any lesson of the hard game, and the keys each box takes.
#include "fuzz_input.h"
#include "games/school/school_rules.h"

#include <algorithm>

using namespace School;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int entry = input.pickIn(0, QuestionCount - 1);
    const Entry box = Entry(input.pick(3));
    const QString text = input.text();
    judgeEasy(entry, text);
    judgeHard(std::max(entry, FirstTrueEntry), text);
    enterTakes(box, text);
    forEachKey(text, [&](QChar key, int at) { filterKey(box, text.left(at), key); });
    return 0;
}
