/*
 * Paints the splash picture at a box size and pixel ratio, names the file it is stored in, lists
 * the pictures the build makes, and at run time loads a built file when one fits, painting the
 * picture otherwise.
 */
#include "shell/menu/splash_picture.h"

#include "shell/frame/artwork.h"
#include "shell/frame/picture_files.h"
#include "shell/frame/twips.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace SplashPicture {

QString fileName(QSize size, qreal ratio)
{
    return u"splash-%1x%2@%3x.png"_s.arg(size.width()).arg(size.height()).arg(ratio);
}

QImage paint(QSize size, qreal ratio)
{
    // The image is in device pixels. For example, a 240 × 176 box at ratio 1.5 gives a 360 × 264
    // image.
    QImage shown(size * ratio, QImage::Format_RGB32);
    shown.fill(ground());
    // Painted three times finer than the window at ratio 1 and brought down
    // smoothly to the device's pixels, as the picture box always showed it.
    QPixmap onDevice
        = Artwork::splashPicture(size, 3).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Ratio 1 makes drawPixmap place one pixmap pixel on each image pixel instead of shrinking the
    // pixmap a second time.
    onDevice.setDevicePixelRatio(1);
    QPainter painter(&shown);
    painter.drawPixmap(0, 0, onDevice);
    painter.end();
    shown.setDevicePixelRatio(ratio);
    return shown;
}

QList<PictureAsset> assets()
{
    QList<PictureAsset> pictures;
    // Five zooms times four ratios give 20 pictures.
    for (const double zoom : { 1.0, 1.25, 1.5, 1.75, 2.0 })
        for (const double ratio : { 1.0, 1.25, 1.5, 2.0 }) {
            const QSize size(Twips::toPixels(WidthTw, zoom), Twips::toPixels(HeightTw, zoom));
            pictures.append({ fileName(size, ratio), [size, ratio] { return paint(size, ratio); } });
        }
    return pictures;
}

QPixmap forScreen(PictureFiles& files, QSize size, qreal ratio)
{
    const QString name = fileName(size, ratio);
    if (files.exists(name)) {
        QPixmap made = files.load(name, "png");
        // A file of the wrong pixel size is ignored, and the picture is painted instead.
        if (made.size() == size * ratio) {
            made.setDevicePixelRatio(ratio);
            return made;
        }
    }
    return QPixmap::fromImage(paint(size, ratio));
}

} // namespace SplashPicture
