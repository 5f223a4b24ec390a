#pragma once

#include "shell/sound/asset_lists.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class PictureFiles;

// The picture in the middle of the splash window. Painting it needs the
// fonts, the emoji and a large supersampled picture: far more than showing a
// small window costs. So the build paints it, as the window shows it, for the
// sizes a screen is likely to ask for, and the window only loads a file.
namespace SplashPicture {
constexpr int WidthTw = 3600;
constexpr int HeightTw = 2640;
// The splash window's light grey, on which the picture stands.
inline QColor ground()
{
    return QColor(0xE0, 0xE0, 0xE0);
}

// The file of the picture for a box of this size at this pixel ratio.
QString fileName(QSize size, qreal ratio);
// The picture as the window shows it, one image pixel to a device pixel.
QImage paint(QSize size, qreal ratio);
// The pictures the build makes: the window's zooms from 1 to 2 at the
// pixel ratios 1, 1.25, 1.5 and 2.
QList<PictureAsset> assets();
// The picture made by the build for this size and ratio, or painted here
// when none was made for them.
QPixmap forScreen(PictureFiles& files, QSize size, qreal ratio);
} // namespace SplashPicture
