#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The linden tree that names the program, and its heart-shaped leaf.
namespace Linden {
// Trunk and round crown, filling the box.
void paint(QPainter& p, const QRectF& box);
// One leaf with its vein, shaded from light at the top left to dark.
void paintLeaf(QPainter& p, const QRectF& box, QColor colour);
} // namespace Linden
