#include "shell/frame/frame_design.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
FrameDesign design(int number, const char* window, const char* game, QRgb colour, QSize outer, QSize background)
{
    FrameDesign d;
    d.gameNumber = number;
    d.windowName = QString::fromLatin1(window);
    d.caption = u"Wortlinde - "_s + QString::fromUtf8(game);
    d.colour = QColor::fromRgb(colour);
    d.outerTw = outer;
    d.backgroundTw = background;
    return d;
}

std::array<FrameDesign, 10> makeDesigns()
{
    const QSize usual(13995, 10095);
    std::array<FrameDesign, 10> all {
        design(1, "InTown", "In der Stadt", 0xC0FFFF, usual, { 12000, 8580 }),
        design(2, "Window", "Durch das Fenster", 0x00FF90, usual, { 11400, 8700 }),
        design(3, "Robbers", "Haltet den Dieb!", 0x00FFFF, { 14085, 10515 }, { 11640, 8700 }),
        design(4, "Shops", "Einkaufen", 0xC0C0C0, usual, { 11400, 8640 }),
        design(5, "Pongo", "Zwengi", 0x000000, usual, { 11400, 8700 }),
        design(6, "Family", "Meine Familie", 0xFFE0C0, usual, { 11400, 8700 }),
        design(7, "School", "In der Schule", 0xC0C0FF, usual, { 11400, 8580 }),
        design(8, "ThreeRow", "Drei in einer Reihe", 0xFFFFFF, { 13995, 10080 }, { 11400, 8700 }),
        design(9, "Tour", "Deutschlandreise", 0xFFFFC0, usual, { 11400, 8700 }),
        design(10, "AtWork", "Welcher Beruf?", 0x00C0C0, { 13845, 9945 }, { 11400, 8700 }),
    };
    // The town: "Stop" leaves room for the move buttons beside it, and the
    // panel takes the place between the two bubbles, below the map.
    FrameDesign& town = all[0];
    town.stopWidth = 1695;
    town.again = { 3893, 6330 };
    town.againTimer = u"Timer2"_s;
    town.againMs = 200;
    town.againRecording = u"gg005.wav"_s;
    town.notUnderstoodTitle = u"In der Stadt"_s;

    FrameDesign& window = all[1];
    window.germanChars = { 4260, 7320 };
    window.againMs = 4000;
    window.againRecording = u"gg005.wav"_s;

    FrameDesign& robbers = all[2];
    robbers.beginnen = { 4920, 6600 };
    robbers.beginnenTip = u"Start"_s;
    robbers.stopWidth = 1695;
    robbers.menu = { 4920, 7800 };
    robbers.germanChars = { 4080, 6480 };
    robbers.again = { 3900, 4620 };
    robbers.stopSilences = true;
    robbers.stopOperationSilences = true;
    robbers.againMs = 6600;
    robbers.againRecording = u"gg005.wav"_s;

    // The shops: the arrows take the bottom left while a round runs, so
    // "Stop" stands at the right below the list; the panel comes beside the
    // end bubble, and the special characters between the box and the arrows.
    FrameDesign& shops = all[3];
    shops.againTimer.clear(); // its closing sounds show the panel themselves
    shops.stop = { 9240, 7800 };
    shops.again = { 5040, 5400 };
    shops.germanChars = { 2160, 5640 };

    // Zwengi: the buttons wait for him to land and greet; "Stop" acts on
    // the press. His stop operation plays the silence itself, because
    // "Nein" and "Menü" silence him as "Stop" does.
    FrameDesign& alien = all[4];
    alien.beginnen = { 5160, 6600 };
    alien.stop = { 0, 7440 };
    alien.options = { 7560, 7440 };
    alien.notes = { 2400, 7440 };
    alien.menu = { 5160, 7440 };
    alien.again = { 3840, 3330 };
    alien.germanChars = { 6780, 3750 };
    alien.beginnenStopsFirst = false;
    alien.stopOnPress = true;
    alien.stopOperationSilences = true;
    alien.noHidesAgain = false;
    alien.idleButtonsWaitForGame = true;
    alien.againMs = 1000;

    // The family: the special characters under the question box, the panel
    // below the score table, where the box was.
    FrameDesign& family = all[5];
    family.germanChars = { 4298, 7215 };
    family.again = { 4103, 6540 };
    family.refocusOnEmptyClick = true;
    family.yesShowsStop = false;
    family.againMs = 1600;

    FrameDesign& school = all[6];
    school.hasGermanChars = false;
    school.beginnen = { 4920, 6600 };
    school.stop = { 360, 7440 };
    school.notes = { 2400, 7440 };
    school.menu = { 4920, 7440 };
    school.options = { 7440, 7440 };
    school.optionsCaption = u"Options"_s;
    school.optionsTip = QString();
    school.again = { 3240, 3120 };
    school.refocusOnEmptyClick = true;
    school.againMs = 2000;

    // Drei in einer Reihe: the special characters stand beside "OK", which
    // stays in their designed place; the stop operation silences wherever it
    // runs ("Stop", "Beginnen", "Nein", "Menü").
    FrameDesign& threeRow = all[7];
    threeRow.twoPlayer = true;
    threeRow.germanChars = { 6720, 6480 };
    threeRow.beginnen = { 4800, 6480 };
    threeRow.stop = { 480, 7440 };
    threeRow.notes = { 2400, 7440 };
    threeRow.menu = { 4800, 7440 };
    threeRow.options = { 7200, 7440 };
    threeRow.again = { 3840, 2520 };
    threeRow.stopSilences = true;
    threeRow.stopOperationSilences = true;
    threeRow.againMs = 1800;

    // The tour: "Stop" at the map's top left; the idle buttons, the panel
    // and the special characters on the card beside the map.
    FrameDesign& tour = all[8];
    tour.twoPlayer = true;
    tour.stop = { 120, 120 };
    tour.beginnen = { 9420, 7080 };
    tour.options = { 7500, 7080 };
    tour.notes = { 7500, 7800 };
    tour.menu = { 9420, 7800 };
    tour.again = { 7485, 4080 };
    tour.germanChars = { 7680, 5520 };
    tour.refocusOnEmptyClick = true;
    tour.againMs = 4000;

    FrameDesign& atWork = all[9];
    atWork.twoPlayer = true;
    atWork.sizable = true;
    atWork.beginnen = { 5040, 6240 };
    atWork.stop = { 300, 7200 };
    atWork.notes = { 2400, 7200 };
    atWork.menu = { 5040, 7200 };
    atWork.options = { 7560, 7200 };
    atWork.again = { 6270, 3000 };
    atWork.germanChars = { 6420, 3720 };
    atWork.againMs = 800;
    return all;
}
} // namespace

const FrameDesign& frameDesign(int gameNumber)
{
    static const std::array<FrameDesign, 10> designs = makeDesigns();
    return designs[size_t(qBound(1, gameNumber, 10) - 1)];
}
