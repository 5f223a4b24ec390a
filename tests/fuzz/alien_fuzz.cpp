// Zwengi's answers: the body part named for any ache, in either game and at
// either level, and the keys the answer box takes.
#include "fuzz_input.h"
#include "games/alien/alien_rules.h"

using namespace Alien;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    const bool hardGame = input.flag();
    const int ache = input.pickIn(1, AcheCount);
    const QString text = input.text();
    correctMisspellings(NormaliseWord(text));
    JudgeAche(text, ache, hardGame, level);
    forEachKey(text, [](QChar key, int at) { typedKey(key.unicode(), at == 0); });
    return 0;
}
