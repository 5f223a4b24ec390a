#include "games/catalog.h"

#include "games/school/school_texts.h"
#include "games/school/school_window.h"
#include "games/town/town_rules.h"
#include "games/town/town_window.h"
#include "games/window/window_rules.h"
#include "games/window/window_window.h"
#include "shell/sound/shared_assets.h"

const GameCatalogue& gameCatalogue()
{
    static const GameCatalogue games {
        { 1, [](Program& program) -> GameWindow* { return new InTown(program); }, &Town::assets },
        { 2, [](Program& program) -> GameWindow* { return new Window(program); }, &WindowRules::assets },
        { 7, [](Program& program) -> GameWindow* { return new SchoolWindow(program); }, &School::assets },
    };
    return games;
}

AssetList allAssets()
{
    AssetList all = sharedAssets();
    for (const GameEntry& game : gameCatalogue())
        all.append(game.assets());
    return all;
}
