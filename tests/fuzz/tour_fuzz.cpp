// The tour's answers: a number as digits or as a word, a town's name, and
// the keys each box takes.
#include "fuzz_input.h"
#include "games/tour/tour_rules.h"

using namespace Tour;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const Entry box = Entry(input.pick(3));
    const QString text = input.text();
    readNumberWord(text);
    readEasyAnswer(text);
    readTownName(text);
    forEachKey(text, [&](QChar key, int at) { filterKey(box, key, at); });
    return 0;
}
