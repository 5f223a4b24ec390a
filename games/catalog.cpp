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
