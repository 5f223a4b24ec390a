#pragma once

#include <QImage>
#include <QRect>

// A view of an area of an image's pixels, to paint on in place. Asking an
// image for writable pixels copies them away when the image is shared, or
// while another thread holds it; a view never copies: what is painted on it
// lands in the image itself. The view has a pixel ratio of 1.
QImage pixelView(const QImage& image, const QRect& area);
