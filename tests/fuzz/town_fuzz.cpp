// The town's typed commands: the normal form, the step recognised, and a
// whole command carried out from any junction and facing, with the route
// it queues walked to its end.
#include "fuzz_input.h"
#include "games/town/town_commands.h"

using namespace Town;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    Position at { input.pickIn(1, JunctionCount), Direction(input.pickIn(North, West)) };
    const bool takingName = input.flag();
    const QString text = input.text();
    recogniseStep(normalise(text), level);
    Route route;
    analyse(text, level, at, route);
    // A queued route has at most MaxDepth steps; every step takes one.
    for (int step = 0; step <= Route::MaxDepth && route.QueueDepth > 0; ++step) {
        countJunction(at, route);
        executeCommand(level, at, route);
    }
    forEachKey(text, [&](QChar key, int cursor) { beforeKey(text, cursor, key, takingName); });
    return 0;
}
