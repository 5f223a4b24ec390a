#include "games/robbers/robbers_panel.h"

#include <array>

namespace Robbers {

int panelLeft(int garmentNumber)
{
    return garmentNumber > LastMansGarment ? 1140 : 7560;
}

namespace {
// Dark and light colours side by side: schwarz, braun, blau and grün on the
// left; grau, rot, weiß and gelb on the right.
const std::array<QPoint, ColourWordCount> WordPlaces { {
    { 240, 480 }, // schwarz
    { 240, 1200 }, // braun
    { 1440, 480 }, // grau
    { 240, 840 }, // blau
    { 240, 1560 }, // grün
    { 1440, 840 }, // rot
    { 1440, 1560 }, // gelb
    { 1440, 1200 }, // weiß
} };
} // namespace

QPoint colourWordPlace(int index)
{
    return WordPlaces[size_t(qBound(0, index, ColourWordCount - 1))];
}

QString colourWordText(int index)
{
    return colour(qBound(0, index, ColourWordCount - 1) + 1).word;
}

DescriptionRow descriptionRow(bool hardGame)
{
    if (hardGame)
        return { 3060, 5295, 120, 1575 };
    return { 4500, 2400, 120, 0 };
}

bool Swatch::hover(int index, bool answerEmpty)
{
    if (!answerEmpty)
        return false;
    // Moving within the same word keeps the delay running rather than
    // starting it again, so that a restless hand still sees the colour.
    if (index == m_last && (m_visible || m_waiting))
        return false;
    m_visible = false;
    m_last = index;
    m_waiting = true;
    return true;
}

void Swatch::hide()
{
    m_visible = false;
    m_waiting = false;
}

bool Swatch::delayElapsed(bool answerEmpty)
{
    // A word double-clicked during the delay fills the box: no swatch then.
    m_visible = m_waiting && answerEmpty;
    m_waiting = false;
    return m_visible;
}

} // namespace Robbers
