#pragma once

#include <QString>

// A recording of the Sound folder, declared once where a game's texts are:
// its file name, who speaks it and the German words. The game plays it by
// `file`; the build speaks `words` in `voice` to make the file.
struct Recording {
    QString file; // "g1101.wav"
    QString voice; // a speaker of assets/voices.tsv: "man", "woman", "child", ...
    QString words; // what is said, as the learner reads it
};
