#include "games/catalog.h"

#include "games/town/town_rules.h"
#include "games/town/town_window.h"
#include "games/window/window_rules.h"
#include "games/window/window_window.h"
#include "shell/frame_design.h"
#include "shell/game_window.h"
#include "shell/shared_assets.h"

GameWindow* createGameWindow(int gameNumber, Program& program)
{
    switch (gameNumber) {
    case 1:
        return new InTown(program);
    case 2:
        return new Window(program);
    default:
        return new GameWindow(program, frameDesign(gameNumber));
    }
}

AssetList gameAssets(int gameNumber)
{
    switch (gameNumber) {
    case 0:
        return sharedAssets();
    case 1:
        return Town::assets();
    case 2:
        return WindowRules::assets();
    default:
        return {};
    }
}

AssetList allAssets()
{
    AssetList all;
    for (int game = 0; game <= 10; ++game)
        all.append(gameAssets(game));
    return all;
}
