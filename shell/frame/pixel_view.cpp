/*
 * Wraps the image's own bytes from the area's top-left, stepping by the image's line length; an
 * empty area or one reaching outside gives a null image.
 */
#include "shell/frame/pixel_view.h"

QImage pixelView(const QImage& image, const QRect& area)
{
    if (area.isEmpty() || !image.rect().contains(area))
        return {};
    const int bytesPerPixel = image.depth() / 8;
    uchar* first = const_cast<uchar*>(image.constScanLine(area.top())) + area.left() * bytesPerPixel;
    return QImage(first, area.width(), area.height(), image.bytesPerLine(), image.format());
}
