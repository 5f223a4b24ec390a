#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// What the build makes for the Sound and Pictures folders. Each game's rules
// list the recordings and pictures they use, from the same tables the game
// reads, so nothing is written twice and nothing can be missing.

// A recording: its file name, who speaks it and the German words.
struct Recording {
    QString file;  // "g1101.wav"
    QString voice; // "man", "woman", "child", "doctor", "alien", ...
    QString words; // what is said, as the learner reads it
};

// A sound effect made by synthesis rather than speech.
struct SoundEffect {
    QString file;   // "success.wav"
    QString recipe; // the generator's recipe for it
};

// A picture loaded by name at run time, painted by the program's own code.
struct PictureAsset {
    QString file; // "apple.gif"; the ending says the format
    std::function<QImage()> paint;
};

struct AssetList {
    QList<Recording> recordings;
    QList<SoundEffect> effects;
    QList<PictureAsset> pictures;

    void append(const AssetList& other)
    {
        recordings += other.recordings;
        effects += other.effects;
        pictures += other.pictures;
    }
};
