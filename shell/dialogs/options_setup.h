#pragma once

#include <QString>
#include <optional>

// Which options dialog a game's "Optionen" opens and what it sets there
// before showing it. The dialogs are shared and only ever hidden, so what a
// game leaves unset keeps whatever the last game put there.
enum class OptionsDialog { None, Options1, Options2, Options3, Options4 };

// The setting whose count button Options1 selects.
enum class CountSetting { None, TownMoves, ShopItems };

struct LevelExamples {
    QString level1; // an answer that level 1 forgives
    QString level2; // the exact form that level 2 asks for
};

struct OptionsSetup {
    OptionsDialog dialog = OptionsDialog::None;

    // Options1's count frame.
    QString countCaption; // empty: the caption stays as it is
    bool countFrameEnabled = false;
    int lowestCount = 0; // HowMany(lowestCount..5) enabled, the rest disabled; 0: all disabled
    CountSetting count = CountSetting::None;

    // Options2: the question or arithmetic boxes instead of the accuracy frame.
    bool topicsShown = false;

    // Options4's time or speed frame.
    QString legend;

    // Everything but Options3: the accuracy frame.
    std::optional<LevelExamples> examples;
    bool accuracyShown = true;
};

// The setup of game 1..10; any other number opens nothing.
const OptionsSetup& optionsSetup(int gameNumber);
