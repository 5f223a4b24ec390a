// "Drei in einer Reihe": the month chosen at either level, the typed answer
// and the keys each box takes.
#include "fuzz_input.h"
#include "games/threerow/threerow_rules.h"

using namespace ThreeRow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    const Entry box = input.flag() ? Entry::Answer : Entry::Month;
    const QString text = input.text();
    chosenSquare(text, level);
    parseAnswer(text);
    forEachKey(text, [&](QChar key, int at) { mendKey(box, key, at); });
    return 0;
}
