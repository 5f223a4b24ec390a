// The robbers' colour answers, for any garment of either figure, either game
// and level, and any colour the robber wore.
#include "fuzz_input.h"
#include "games/robbers/robbers_rules.h"

using namespace Robbers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    const bool hardGame = input.flag();
    const int garment = input.pickIn(FirstPoliceGarment, LastPoliceGarment);
    const int robberColour = input.pickIn(NoColour, ColourCount);
    judgeColour(lowerTyped(input.text()), garment, hardGame, level, robberColour);
    return 0;
}
