#pragma once

#include "shell/asset_lists.h"

class GameWindow;
class Program;

// Makes the window of game 1..10. A game not yet built gets the frame alone.
GameWindow* createGameWindow(int gameNumber, Program& program);

// The recordings, effects and pictures of game 1..10; 0 gives those that the
// shell and several games share.
AssetList gameAssets(int gameNumber);
// Everything the Sound and Pictures folders must hold.
AssetList allAssets();
