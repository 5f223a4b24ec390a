#include "games/catalog.h"

#include "shell/frame_design.h"
#include "shell/game_window.h"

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
