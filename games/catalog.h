#pragma once

#include "shell/frame/game_catalogue.h"

// The games built so far, one row each, in menu order. A number without a
// row gets the frame alone.
const GameCatalogue& gameCatalogue();

// Everything the Sound and Pictures folders must hold: the shell's shared
// recordings and every game's.
AssetList allAssets();
