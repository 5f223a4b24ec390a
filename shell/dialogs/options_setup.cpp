/*
 * Holds one OptionsSetup for each game from 1 to 10, built once on first use. Slot 0 keeps every
 * default, including dialog None, and answers for any other game number. Each entry sets only what
 * its game needs and leaves the rest at the struct's defaults.
 */
#include "shell/dialogs/options_setup.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
LevelExamples examples(const char* level1, const char* level2)
{
    // The texts are read as UTF-8, so "Zahnbürste" keeps its umlaut.
    return { QString::fromUtf8(level1), QString::fromUtf8(level2) };
}

std::array<OptionsSetup, 11> makeSetups()
{
    std::array<OptionsSetup, 11> all {};

    OptionsSetup& town = all[1];
    town.dialog = OptionsDialog::Options1;
    town.countCaption = u"Minimum number of moves"_s;
    town.countFrameEnabled = true;
    town.lowestCount = 2;
    town.count = CountSetting::TownMoves;
    town.examples = examples("links", "Gehen Sie nach links");

    // Game 2 only names Options3; all its other fields stay at their defaults.
    all[2].dialog = OptionsDialog::Options3;

    OptionsSetup& robbers = all[3];
    robbers.dialog = OptionsDialog::Options4;
    robbers.examples = examples(" einen rotes", " einen roten");
    robbers.legend = u"6         12         18       24"_s;

    OptionsSetup& shops = all[4];
    shops.dialog = OptionsDialog::Options1;
    shops.countCaption = u"Number of items"_s;
    shops.countFrameEnabled = true;
    shops.lowestCount = 3;
    shops.count = CountSetting::ShopItems;
    shops.examples = examples("Zahnburste", "Zahnbürste");

    OptionsSetup& alien = all[5];
    alien.dialog = OptionsDialog::Options4;
    alien.examples = examples(" seine Hande", " seine Hände");
    alien.legend = u"20             30             45"_s;

    OptionsSetup& family = all[6];
    family.dialog = OptionsDialog::Options1;
    family.examples = examples("dein Mutter", "deine Mutter");

    OptionsSetup& school = all[7];
    school.dialog = OptionsDialog::Options4;
    school.legend = u"slower                    faster"_s;
    school.accuracyShown = false;

    // Games 8 and 9 share one setup: Options2 with the topic boxes, no accuracy frame and no
    // examples.
    for (int game : { 8, 9 }) {
        all[size_t(game)].dialog = OptionsDialog::Options2;
        all[size_t(game)].topicsShown = true;
        all[size_t(game)].accuracyShown = false;
    }

    OptionsSetup& atWork = all[10];
    atWork.dialog = OptionsDialog::Options2;
    atWork.examples = examples("(Sie ist) Lehrer", "(Sie ist) Lehrerin");
    return all;
}
} // namespace

const OptionsSetup& optionsSetup(int gameNumber)
{
    // The table is built on the first call only. Later calls return entries of the same static
    // array, so the references they hand out stay valid.
    static const std::array<OptionsSetup, 11> setups = makeSetups();
    if (gameNumber < 1 || gameNumber > 10)
        return setups[0];
    return setups[size_t(gameNumber)];
}
