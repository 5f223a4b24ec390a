/*
 * Holds the body-word and hot-spot tables of the alien game and the lookups over them. Every word
 * lookup goes through bodyWord, which turns a word number 1..19 into a row of Words, so sentence,
 * takesSeine, answersAche and wordListCaption all share its range rule. The easy game's list maps
 * a display index to a word number through WordListOrder and to a twips position by arithmetic.
 * hotSpotAt scans all of HotSpots and keeps the smallest rectangle containing the point.
 */
#include "games/alien/alien_words.h"

#include <QtGlobal>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Alien {

// Row n-1 is word n; for words 1 to 14 both region and countsFor equal the word's own number.
const std::array<BodyWord, WordCount> Words { {
    { u"Mund"_s, u"Sein"_s, u" tut weh."_s, 1, 1 },
    { u"Magen"_s, u"Sein"_s, u" tut weh."_s, 2, 2 },
    { u"Arm"_s, u"Sein"_s, u" tut weh."_s, 3, 3 },
    { u"Hals"_s, u"Sein"_s, u" tut weh."_s, 4, 4 },
    { u"Gesicht"_s, u"Sein"_s, u" tut weh."_s, 5, 5 },
    { u"Ohr"_s, u"Sein"_s, u" tut weh."_s, 6, 6 },
    { u"Bein"_s, u"Sein"_s, u" tut weh."_s, 7, 7 },
    { u"Schulter"_s, u"Seine"_s, u" tut weh."_s, 8, 8 },
    { u"Nase"_s, u"Seine"_s, u" tut weh."_s, 9, 9 },
    { u"Brust"_s, u"Seine"_s, u" tut weh."_s, 10, 10 },
    { u"Hand"_s, u"Seine"_s, u" tut weh."_s, 11, 11 },
    { u"Füße"_s, u"Seine"_s, u" tun weh."_s, 12, 12 },
    { u"Hände"_s, u"Seine"_s, u" tun weh."_s, 13, 13 },
    { u"Augen"_s, u"Seine"_s, u" tun weh."_s, 14, 14 },
    // Understood, never asked: the first three stand for an ache, the last
    // two are the singular of an ache's plural and so never right.
    { u"Zähne"_s, u"Seine"_s, u" tun weh."_s, 1, 1 },
    { u"Bauch"_s, u"Sein"_s, u" tut weh."_s, 2, 2 },
    { u"Kopf"_s, u"Sein"_s, u" tut weh."_s, 5, 5 },
    { u"Fuß"_s, u"Sein"_s, u" tut weh."_s, 18, 0 },
    { u"Auge"_s, u"Sein"_s, u" tut weh."_s, 19, 0 },
} };

const BodyWord& bodyWord(int number)
{
    // Out-of-range numbers stop a debug build here.
    Q_ASSERT(number >= 1 && number <= WordCount);
    // Without the assertion, qBound clamps to the nearest end: 0 reads word 1, 25 reads word 19.
    return Words[size_t(qBound(1, number, WordCount) - 1)];
}

bool takesSeine(int number)
{
    // Only "Sein" and "Seine" occur in the table, so this is true for rows 8 to 15, "Schulter"
    // through "Zähne".
    return bodyWord(number).possessive == u"Seine"_s;
}

QString sentence(int number)
{
    const BodyWord& w = bodyWord(number);
    // For word 8: "Seine" + " " + "Schulter" + " tut weh." gives "Seine Schulter tut weh.".
    return w.possessive + u" "_s + w.word + w.verb;
}

QString wordRecording(int number)
{
    // Field width 2, base 10, padded with '0': 8 gives "g0008.wav", 14 gives "g0014.wav".
    return u"g00%1.wav"_s.arg(number, 2, 10, QLatin1Char('0'));
}

bool answersAche(int number, int ache)
{
    // The range test comes first so bodyWord's assertion is never reached from here, and ache >= 1
    // keeps "Fuß" and "Auge" (countsFor 0) from matching an ache of 0; answersAche(15, 1) is true,
    // as "Zähne" counts for "Mund".
    return number >= 1 && number <= WordCount && ache >= 1 && bodyWord(number).countsFor == ache;
}

// Display index to word number: index 7 shows word 14, "Augen".
const std::array<int, WordListCount> WordListOrder { 1, 2, 3, 4, 5, 6, 7, 14, 11, 8, 9, 10, 13, 12 };

QString wordListCaption(int index)
{
    return bodyWord(WordListOrder[size_t(index)]).word;
}

QPoint wordListPlace(int index)
{
    // Five words to a column, read down the columns.
    return { 240 + 1080 * (index / 5), 120 + 360 * (index % 5) };
}

// Rectangles are left, top, width, height; paired parts and the face have several rows with one
// name, so the count of spots exceeds the count of words.
const std::array<HotSpot, HotSpotCount> HotSpots { {
    { { 1080, 1080, 255, 150 }, u"die Nase"_s },
    { { 840, 3000, 735, 735 }, u"der Magen"_s },
    { { 1980, 2280, 375, 1335 }, u"der Arm"_s },
    { { 1080, 1740, 255, 315 }, u"der Hals"_s },
    { { 360, 480, 1695, 375 }, u"das Gesicht"_s },
    { { 1080, 1350, 255, 215 }, u"der Mund"_s },
    { { 660, 3720, 375, 1695 }, u"das Bein"_s },
    { { 840, 2040, 735, 735 }, u"die Brust"_s },
    { { 360, 2040, 495, 495 }, u"die Schulter"_s },
    { { 165, 285, 255, 375 }, u"das Ohr"_s },
    { { 885, 720, 255, 255 }, u"die Augen"_s },
    { { 120, 5160, 495, 255 }, u"der Fuß (die Füße)"_s },
    { { 1800, 5160, 495, 255 }, u"der Fuß (die Füße)"_s },
    { { 0, 3600, 495, 375 }, u"die Hand (die Hände)"_s },
    { { 1920, 3600, 495, 375 }, u"die Hand (die Hände)"_s },
    { { 1320, 720, 255, 255 }, u"die Augen"_s },
    { { 1995, 285, 255, 375 }, u"das Ohr"_s },
    { { 60, 2280, 375, 1335 }, u"der Arm"_s },
    { { 1380, 3720, 375, 1695 }, u"das Bein"_s },
    { { 1560, 2040, 495, 495 }, u"die Schulter"_s },
    { { 630, 840, 1095, 375 }, u"das Gesicht"_s },
    { { 840, 1170, 735, 375 }, u"das Gesicht"_s },
    { { 1080, 1440, 255, 375 }, u"das Gesicht"_s },
} };

QString bodyLabelText(int spot)
{
    // Clamps the spot to 0..22 and pads the name with a blank on each side.
    return u" "_s + HotSpots[size_t(qBound(0, spot, HotSpotCount - 1))].name + u" "_s;
}

int hotSpotAt(QPoint point)
{
    int found = -1;
    for (int i = 0; i < HotSpotCount; ++i) {
        const QRect& place = HotSpots[size_t(i)].place;
        if (!place.contains(point))
            continue;
        const auto area = [](const QRect& r) { return r.width() * r.height(); };
        // Strict < keeps the earlier spot when two containing rectangles have equal area; a point
        // at (1100, 1360) lies in the mouth (area 54825) and in face row 21 (area 275625), so the
        // mouth wins.
        if (found < 0 || area(place) < area(HotSpots[size_t(found)].place))
            found = i;
    }
    return found;
}

} // namespace Alien
