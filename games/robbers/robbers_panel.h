#pragma once

#include "games/robbers/robbers_rules.h"

#include <QPoint>
#include <QString>

// The colour panel of "Haltet den Dieb!" and the description row below the
// figures: where their parts go for each robber and mode, and when the
// panel's swatch shows. Places in twips.
namespace Robbers {

// The colour panel `Picture3`: it stands away from the robber described.
constexpr int PanelTop = 5040;
int panelLeft(int garmentNumber); // 7560 for the man, 1140 for the woman

// The colour words `Label(0..7)`: word i is colour code i + 1.
constexpr int ColourWordCount = 8;
QPoint colourWordPlace(int index);
QString colourWordText(int index);

// The description row `DescBox`: `DescText`, then the answer box `Text1`
// and, in the hard game, the noun `NounLabel`.
struct DescriptionRow {
    int left;
    int width;
    int answerGap; // Text1's left = DescText's width + this
    int nounGap; // NounLabel's left = DescText's width + this; 0 in the easy game, which has none
};
DescriptionRow descriptionRow(bool hardGame);
// `DescText` and the noun turn this grey while an answer is judged.
constexpr Rgb JudgingGrey { 192, 192, 192 };

// The swatch `ColourLabel` shows the colour of the word under the mouse
// after a short delay, while the answer box is empty.
class Swatch {
public:
    // The mouse over colour word i; true when the delay must (re)start.
    bool hover(int index, bool answerEmpty);
    // The mouse left the words, or a word was double-clicked: hide, stop the delay.
    void hide();
    // The delay ran out; true when the swatch shows now.
    bool delayElapsed(bool answerEmpty);

    bool isVisible() const { return m_visible; }
    bool isWaiting() const { return m_waiting; }
    int colourCode() const { return m_last + 1; } // the colour it takes; 0 before any
    int lastSwatch() const { return m_last; }

private:
    int m_last = -1; // LastSwatch
    bool m_visible = false;
    bool m_waiting = false;
};

} // namespace Robbers
