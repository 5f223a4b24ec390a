/*
 * Paints the menu's scene by calling a fixed series of painters, back to front: sky, sun, clouds,
 * hills, a house, the linden, flowers, emoji figures and the title lines. Nearly every position
 * and size is a fraction of the given width w or height h, so the scene scales with the area it
 * fills; the house's pen widths and the subtitle font are fixed.
 */
#include "shell/frame/artwork.h"

#include "shell/frame/linden.h"
#include "shell/frame/rainbow_title.h"
#include "shell/frame/soft_dots.h"
#include "shell/frame/twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

using namespace Qt::StringLiterals;

// The menu's picture: a German village scene under the program's name.
namespace {
void paintSky(QPainter& p, qreal w, qreal h)
{
    // The gradient runs down to 0.7 of the height, and below that the fill keeps its last colour,
    // where the far hill covers it.
    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(90, 170, 255));
    sky.setColorAt(1, QColor(200, 235, 255));
    p.fillRect(QRectF(0, 0, w, h), sky);
}

// The sun with its rays.
void paintSun(QPainter& p, qreal w, qreal h)
{
    const QPointF sun(w * 0.82, h * 0.36);
    p.setPen(QPen(QColor(255, 200, 40), w / 160, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays at 30-degree steps, each running from 0.055w to 0.075w out, so they start just
    // beyond the disc of radius 0.045w drawn after them.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(
            sun + QPointF(std::cos(a), std::sin(a)) * w * 0.055, sun + QPointF(std::cos(a), std::sin(a)) * w * 0.075);
    }
    QRadialGradient sunFill(sun, w * 0.05);
    sunFill.setColorAt(0, QColor(255, 250, 150));
    sunFill.setColorAt(1, QColor(255, 205, 40));
    // The pen is dropped so the disc has no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(sunFill);
    p.drawEllipse(sun, w * 0.045, w * 0.045);
}

void paintClouds(QPainter& p, qreal w, qreal h)
{
    Artwork::cloud(p, QRectF(w * 0.25, h * 0.27, w * 0.14, h * 0.08));
    Artwork::cloud(p, QRectF(w * 0.62, h * 0.24, w * 0.12, h * 0.07));
}

// Rolling hills, far and near.
void paintHills(QPainter& p, qreal w, qreal h)
{
    QPainterPath far;
    far.moveTo(0, h * 0.62);
    far.cubicTo(w * 0.25, h * 0.52, w * 0.45, h * 0.66, w * 0.7, h * 0.56);
    far.cubicTo(w * 0.85, h * 0.5, w * 0.95, h * 0.58, w, h * 0.57);
    far.lineTo(w, h);
    far.lineTo(0, h);
    // The far hill is filled before the near one, which covers its lower part; both paths are
    // closed down the right edge and along the bottom.
    p.setBrush(QColor(130, 205, 110));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, h * 0.78);
    near.cubicTo(w * 0.3, h * 0.68, w * 0.6, h * 0.82, w, h * 0.72);
    near.lineTo(w, h);
    near.lineTo(0, h);
    QLinearGradient grass(0, h * 0.7, 0, h);
    grass.setColorAt(0, QColor(95, 185, 75));
    grass.setColorAt(1, QColor(60, 150, 55));
    p.setBrush(grass);
    p.drawPath(near);
}

// A little half-timbered house, as in a German village.
void paintHouse(QPainter& p, qreal w, qreal h)
{
    // The house is 0.1w by 0.13h with its top at half the height, and every timber, window and
    // door below is placed by fractions of this rectangle.
    const QRectF house(w * 0.6, h * 0.5, w * 0.1, h * 0.13);
    p.setBrush(QColor(250, 240, 220));
    p.setPen(QPen(QColor(110, 70, 40), 2));
    p.drawRect(house);
    // Timbers: a beam across the middle and braces in the corners.
    const qreal beam = house.top() + house.height() * 0.5;
    p.setPen(QPen(QColor(110, 70, 40), 3));
    p.drawLine(QPointF(house.left(), beam), QPointF(house.right(), beam));
    p.drawLine(QPointF(house.left(), beam), QPointF(house.left() + house.width() * 0.12, house.top()));
    p.drawLine(QPointF(house.right(), beam), QPointF(house.right() - house.width() * 0.12, house.top()));
    p.drawLine(QPointF(house.left(), house.bottom()), QPointF(house.left() + house.width() * 0.12, beam));
    p.setPen(QPen(QColor(110, 70, 40), 2));
    QPainterPath roof;
    // The roof overhangs each wall by 0.01w and peaks 0.08h above the house's top.
    roof.moveTo(house.left() - w * 0.01, house.top());
    roof.lineTo(house.center().x(), house.top() - h * 0.08);
    roof.lineTo(house.right() + w * 0.01, house.top());
    roof.closeSubpath();
    p.setBrush(QColor(200, 60, 50));
    p.drawPath(roof);
    p.setBrush(QColor(120, 200, 255));
    p.drawRect(QRectF(house.left() + house.width() * 0.22, house.top() + house.height() * 0.14, house.width() * 0.22,
        house.height() * 0.26));
    p.drawRect(QRectF(house.left() + house.width() * 0.56, house.top() + house.height() * 0.14, house.width() * 0.22,
        house.height() * 0.26));
    p.drawRect(QRectF(house.left() + house.width() * 0.2, house.top() + house.height() * 0.6, house.width() * 0.22,
        house.height() * 0.24));
    p.setBrush(QColor(240, 90, 120));
    p.drawEllipse(QPointF(house.left() + house.width() * 0.31, house.top() + house.height() * 0.88),
        house.width() * 0.1, house.height() * 0.04);
    // The door's left edge is 0.08 of the house's width right of its centre, and the door fills
    // the lower half of the house.
    p.setBrush(QColor(130, 80, 40));
    p.drawRect(QRectF(house.center().x() + house.width() * 0.08, house.top() + house.height() * 0.5,
        house.width() * 0.24, house.height() * 0.5));
}

// Flowers in the grass.
void paintFlowers(QPainter& p, qreal w, qreal h)
{
    // Two hundred and forty small dots: blended straight into the picture,
    // each costs a fraction of the painter's set-up for a shape.
    QRandomGenerator flowers(3);
    // The generator's fixed seed gives the same forty flowers, positions and hues on every
    // repaint, so a repainted picture matches the last one.
    for (int i = 0; i < 40; ++i) {
        // bounded(0.56) gives a double below 0.56, so centres fall between 0.22w and 0.78w across
        // and between 0.8h and 0.88h down.
        const QPointF c(w * (0.22 + flowers.bounded(0.56)), h * (0.8 + flowers.bounded(0.08)));
        const QColor petal = QColor::fromHsv(flowers.bounded(360), 150, 255);
        // Five petals at angle steps of 1.2566 radians, each 0.005w from the centre, then a yellow
        // dot painted over their middle.
        for (int k = 0; k < 5; ++k)
            SoftDots::fillEllipse(
                p, c + QPointF(std::cos(k * 1.2566), std::sin(k * 1.2566)) * w * 0.005, w * 0.004, w * 0.004, petal);
        SoftDots::fillEllipse(p, c, w * 0.003, w * 0.003, QColor(255, 220, 60));
    }
}

// Friends in the grass and the air.
void paintFriends(QPainter& p, qreal w, qreal h)
{
    // Each figure's box is square and sized by the width alone, so it keeps its shape however the
    // area is stretched.
    Artwork::emoji(p, u"🐞"_s, QRectF(w * 0.44, h * 0.86, w * 0.04, w * 0.04));
    Artwork::emoji(p, u"🦋"_s, QRectF(w * 0.26, h * 0.46, w * 0.05, w * 0.05));
    Artwork::emoji(p, u"🐿️"_s, QRectF(w * 0.52, h * 0.66, w * 0.05, w * 0.05));
    Artwork::emoji(p, u"🚲"_s, QRectF(w * 0.68, h * 0.74, w * 0.07, w * 0.07));
}

void paintTitles(QPainter& p, qreal w, qreal h)
{
    // The title's point size follows the height: at h = 600 it is 66.
    RainbowTitle::paint(p, QRectF(w * 0.22, h * 0.02, w * 0.56, h * 0.16), u"Wortlinde"_s, int(h * 0.11));
    p.setFont(comicFont(12, true));
    p.setPen(QColor(30, 70, 140));
    p.drawText(QRectF(w * 0.22, h * 0.16, w * 0.56, h * 0.06), Qt::AlignCenter, u"Spiel mit! Lern mit! Hab Spaß!"_s);
}
} // namespace

namespace Artwork {

void paintMenu(QPainter& p, QSizeF size)
{
    // Saved and restored so the antialiasing, pens and brushes the painters set do not reach the
    // caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    paintSky(p, w, h);
    paintSun(p, w, h);
    paintClouds(p, w, h);
    paintHills(p, w, h);
    paintHouse(p, w, h);
    // Painted after the house and before the flowers and figures, which lie over the tree where
    // they overlap it.
    Linden::paint(p, QRectF(w * 0.3, h * 0.3, w * 0.26, h * 0.5));
    paintFlowers(p, w, h);
    paintFriends(p, w, h);
    paintTitles(p, w, h);
    p.restore();
}

} // namespace Artwork
