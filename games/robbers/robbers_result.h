#pragma once

#include "shell/sound/speech.h"

#include <QList>
#include <QString>

// The end of a round of "Haltet den Dieb!": the marks out of 10, what the
// result bubbles say and the order in which the result is heard.
namespace Robbers {

constexpr int MarksOutOf = 10;

// One step of the spoken result, after the step before it.
struct ResultCue {
    int afterMs = 0; // 0 for the first: at once
    QString recording; // played; empty when nothing is
    bool showsGrammar = false; // `Bubble6` with `Label7` appears
    bool showsOk = false; // the "OK" button `Command3` appears with the focus
    bool showsAgain = false; // the "Noch einmal?" panel appears
};

struct Result {
    bool success = false; // both robbers caught
    Speech marks; // `Label8` in `Bubble5`
    Speech grammar; // `Label7` in `Bubble6`; empty unless grammar was marked
    QList<ResultCue> cues; // heard and shown in this order
    // Clicking the result hears the marks again; after the siren there is
    // nothing to repeat.
    bool mayReplay() const { return !success; }
};

// The result of ColourScore and GrammarScore for the mode and level played.
Result showResult(int colourScore, int grammarScore, bool hardGame, int accuracyLevel);

} // namespace Robbers
