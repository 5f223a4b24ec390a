#pragma once

#include "shell/sound/asset_lists.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

// Writes GIF files with giflib. Every frame gets its own palette of up to
// 255 colours; pixels less than half opaque become the transparent colour.
namespace GifWriter {
// The GIF bytes of a still picture.
QByteArray still(const QImage& image, QString* error);
// The GIF bytes of an animation; all frames take the size of the first.
QByteArray animation(const Animation& animation, QString* error);

// A palette of at most maxColours for the colours of the image's opaque
// pixels, and the index of that palette for each pixel (-1 where the pixel
// is transparent). Flat colours come through exactly: each palette colour
// is the most frequent colour of its part of the colour space.
struct Palette {
    QList<QRgb> colours;
    QList<int> indexes; // row by row
};
Palette reduceColours(const QImage& image, int maxColours);
} // namespace GifWriter
