#pragma once

#include "shell/sound/recording.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// What the build makes for the Sound and Pictures folders. Each game's rules
// list the recordings and pictures they use, from the same tables the game
// reads, so nothing is written twice and nothing can be missing.

// A sound effect made by synthesis rather than speech.
struct SoundEffect {
    QString file; // "success.wav"
    QString recipe; // the generator's recipe for it
};

// One frame of an animated picture and how long it stays before the next.
struct PictureFrame {
    QImage image;
    int delayMs = 100;
};

// An animated GIF: its frames in order; loops says whether it starts again
// after the last frame or stays on it.
struct Animation {
    QList<PictureFrame> frames;
    bool loops = false;
};

// A picture loaded by name at run time, painted by the program's own code.
// A still picture has paint; an animated GIF has animate instead.
struct PictureAsset {
    QString file; // "apple.gif"; the ending says the format
    std::function<QImage()> paint;
    std::function<Animation()> animate = {};

    static PictureAsset animated(const QString& file, std::function<Animation()> frames)
    {
        return { file, {}, std::move(frames) };
    }
    bool isAnimated() const { return bool(animate); }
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
