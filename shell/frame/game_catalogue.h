#pragma once

#include "shell/sound/asset_lists.h"

#include <QList>
#include <functional>

class GameWindow;
class Program;

// One game as the program knows it: its number in the menu, how its window is
// made and what it plays and loads. The program is handed the rows at start;
// the shell itself knows no game.
struct GameEntry {
    int number = 0;
    std::function<GameWindow*(Program&)> makeWindow;
    std::function<AssetList()> assets;
};

using GameCatalogue = QList<GameEntry>;
