// The occupations' typed answers for any occupation asked, at either level,
// and the keys the answer box takes.
#include "fuzz_input.h"
#include "games/occupations/occupations_rules.h"

using namespace Occupations;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    const int asked = input.pickIn(1, OccupationCount);
    const QString text = input.text();
    judgeTyped(text, asked, level);
    levelOneForm(text, occupation(asked).name);
    enterSends(text);
    forEachKey(text, [&](QChar key, int at) { filterAnswerKey(text.left(at), at, key); });
    return 0;
}
