#pragma once

#include "shell/sound/recording.h"

#include <QString>

// Something the program says: the German text the learner reads, its English
// tooltip (" Turn left ") and the recording that speaks it, if any. A speech
// bubble that shows it also knows what a click on it replays.
struct Speech {
    QString german = {};
    QString english = {};
    QString recording = {}; // file name in the Sound folder; empty: nothing is played

    bool isEmpty() const { return german.isEmpty(); }
};

// The recording that speaks a speech: its file, in this voice, the words as
// they are read (line breaks spoken as blanks).
Recording spokenBy(const Speech& speech, const QString& voice);

// The one reply to an answer that no rule understands, with its recording.
const Speech& notUnderstoodSpeech();
