// The room's typed answers: the normal form, "in dem" put back as "im", the
// preposition and furniture found, the place they make and its correction.
#include "fuzz_input.h"
#include "games/window/window_rules.h"

using namespace WindowRules;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    const bool hardGame = input.flag();
    const int place = input.pickIn(1, PlaceCount);
    const QString text = input.text();
    NormaliseAnswer(text, level);
    rewriteInDem(text);
    const ParsedAnswer answer = parseAnswer(text, level, hardGame);
    if (answer.understood)
        FindPlace(answer.preposition, answer.furniture1, answer.furniture2);
    correctionLines(text, place);
    return 0;
}
