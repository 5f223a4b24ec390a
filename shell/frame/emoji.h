#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// Emoji of the colour font. The font engine decodes a colour glyph anew on
// every draw, so each glyph is drawn once at a few sizes, kept, and scaled
// from there. Safe to use from several painting threads at once.
namespace Emoji {
// The glyph drawn once on a square, as the font sets it.
QImage glyph(const QString& text);
// The glyph cut to its ink, for pictures that stand on a surface; empty
// where the font has no such glyph.
QImage trimmed(const QString& text);
// The side of the kept glyph that paint() draws from for this box.
int keptSide(const QPainter& p, const QRectF& box);
// Draws the glyph centred in the box, as large as fits, from the kept size
// nearest above its size on the device.
void paint(QPainter& p, const QString& text, const QRectF& box);
} // namespace Emoji
