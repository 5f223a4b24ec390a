#include "games/catalog.h"

#include "shell/frame_design.h"
#include "shell/game_window.h"
#include "shell/shared_assets.h"

GameWindow* createGameWindow(int gameNumber, Program& program)
{
    switch (gameNumber) {
    default:
        return new GameWindow(program, frameDesign(gameNumber));
    }
}

AssetList gameAssets(int gameNumber)
{
    switch (gameNumber) {
    case 0:
        return sharedAssets();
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
