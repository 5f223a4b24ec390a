#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// Painting shared by the shell's windows and the picture generator. All
// pictures are painted, never loaded, so they stay sharp at any scale.
namespace Artwork {
// Draws an emoji of the colour emoji font centred in the box, as large as fits.
void emoji(QPainter& p, const QString& glyph, const QRectF& box);
// Text centred in a box given in the painter's own units (twips, in the
// scenes), drawn untransformed at its final pixel size so that it stays
// crisp; heightUnits is the font's size in the same units.
void lettering(QPainter& p, const QString& text, const QRectF& box, double heightUnits, QColor colour, bool bold = true,
    const QString& family = QStringLiteral("DejaVu Sans"));
// A friendly cloud of three circles.
void cloud(QPainter& p, const QRectF& box);
// A round-cornered speech bubble with its tail at the bottom left or right.
void speechBubble(QPainter& p, const QRectF& box, bool tailLeft, QColor fill = QColor(255, 255, 210));

QIcon windowIcon();
QPixmap splashPicture(QSize size, qreal ratio);
void paintMenu(QPainter& p, QSizeF size);
QPixmap alien(QSize size, qreal ratio); // Zwengi, the small green visitor, on black
// A game window's scene before its game paints one of its own.
void paintPlainScene(QPainter& p, QSizeF size, QColor colour, const QString& title);
} // namespace Artwork
