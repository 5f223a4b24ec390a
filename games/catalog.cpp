/*
 * Builds the one catalogue of playable games and gathers the full asset list from it. Each row
 * pairs a menu number with a factory that creates that game's window for a Program and with a
 * pointer to the function listing its assets. allAssets reads that third field of every row, so a
 * game added here is also counted in the asset check.
 */
#include "games/catalog.h"

#include "games/alien/alien_rules.h"
#include "games/alien/alien_window.h"
#include "games/family/family_scene.h"
#include "games/family/family_window.h"
#include "games/occupations/occupations_texts.h"
#include "games/occupations/occupations_window.h"
#include "games/robbers/robbers_texts.h"
#include "games/robbers/robbers_window.h"
#include "games/school/school_texts.h"
#include "games/school/school_window.h"
#include "games/shops/shops_scene.h"
#include "games/shops/shops_window.h"
#include "games/threerow/threerow_texts.h"
#include "games/threerow/threerow_window.h"
#include "games/tour/tour_texts.h"
#include "games/tour/tour_window.h"
#include "games/town/town_rules.h"
#include "games/town/town_window.h"
#include "games/window/window_rules.h"
#include "games/window/window_window.h"
#include "shell/sound/shared_assets.h"

const GameCatalogue& gameCatalogue()
{
    // A function-local static, built on the first call and returned by every later one; the
    // lambdas capture nothing and only allocate the window.
    static const GameCatalogue games {
        { 1, [](Program& program) -> GameWindow* { return new InTown(program); }, &Town::assets },
        { 2, [](Program& program) -> GameWindow* { return new Window(program); }, &WindowRules::assets },
        { 3, [](Program& program) -> GameWindow* { return new RobbersWindow(program); }, &Robbers::assets },
        { 4, [](Program& program) -> GameWindow* { return new ShopsWindow(program); }, &ShopsScene::assets },
        { 5, [](Program& program) -> GameWindow* { return new Pongo(program); }, &Alien::assets },
        { 6, [](Program& program) -> GameWindow* { return new FamilyWindow(program); }, &FamilyScene::assets },
        { 7, [](Program& program) -> GameWindow* { return new SchoolWindow(program); }, &School::assets },
        { 8, [](Program& program) -> GameWindow* { return new ThreeRowWindow(program); }, &ThreeRow::assets },
        { 9, [](Program& program) -> GameWindow* { return new TourWindow(program); }, &Tour::assets },
        { 10, [](Program& program) -> GameWindow* { return new AtWork(program); }, &Occupations::assets },
    };
    return games;
}

AssetList allAssets()
{
    // The shell's shared list comes first, then each game's in catalogue order.
    AssetList all = sharedAssets();
    for (const GameEntry& game : gameCatalogue())
        all.append(game.assets());
    return all;
}
