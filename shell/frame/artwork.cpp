/*
 * Painting helpers that draw into a given QPainter or into a new pixmap: emoji, lettering sized in
 * device pixels, a cached cloud, a speech bubble, the window icon, the splash picture, the alien
 * and a plain scene with a title. The pixmap makers take a logical size and a pixel ratio, so they
 * draw in logical units and stay sharp on dense screens.
 */
#include "shell/frame/artwork.h"

#include "shell/frame/emoji.h"
#include "shell/frame/kept_picture.h"
#include "shell/frame/linden.h"
#include "shell/frame/rainbow_title.h"
#include "shell/frame/twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace Artwork {

void emoji(QPainter& p, const QString& glyph, const QRectF& box)
{
    Emoji::paint(p, glyph, box);
}

void lettering(QPainter& p, const QString& text, const QRectF& box, double heightUnits, QColor colour, bool bold,
    const QString& family)
{
    // The box is mapped through the painter's transform so the text can be sized in device pixels.
    // For example, under a 2× scale a box 50 high maps to 100, the scale is 2, and heightUnits 10
    // gives a 20-pixel font.
    const QRectF device = p.transform().mapRect(box);
    const double scale = box.height() > 0 ? device.height() / box.height() : 1.0;
    p.save();
    // Without this reset, the scaled painter would enlarge the pixel-sized font a second time.
    p.resetTransform();
    QFont font = designFont(family, 8, bold);
    // The font never drops below 5 pixels, and a box of height 0 takes a scale of 1.
    font.setPixelSize(qMax(5, qRound(heightUnits * scale)));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(device, Qt::AlignCenter, text);
    p.restore();
}

void cloud(QPainter& p, const QRectF& box)
{
    // Kept: a copy costs less than painting the cloud again.
    static KeptPicture kept;
    const auto paint = [&box](QPainter& painter) {
        // The outline of the three circles together, half a pen's width to
        // each side of their rim, as two fills: the circles a little larger
        // in the outline's colour, then a little smaller in white. Working
        // out the rim of their union and stroking it costs several times more.
        const qreal w = box.width(), h = box.height();
        const QRectF circles[] = { QRectF(box.left(), box.top() + h * 0.35, w * 0.45, h * 0.65),
            QRectF(box.left() + w * 0.22, box.top(), w * 0.5, h * 0.9),
            QRectF(box.left() + w * 0.5, box.top() + h * 0.25, w * 0.5, h * 0.75) };
        const auto grown = [&circles](qreal by) {
            QPainterPath path;
            // Winding fill keeps the overlaps between the circles filled; with odd-even filling
            // they would show as holes.
            path.setFillRule(Qt::WindingFill);
            for (const QRectF& circle : circles)
                path.addEllipse(circle.adjusted(-by, -by, by, by));
            return path;
        };
        constexpr qreal HalfPen = 0.75;
        painter.fillPath(grown(HalfPen), QColor(200, 220, 240));
        // The white fill shrinks each circle by 0.75 where the first grew it by 0.75, so a rim 1.5
        // wide of the outline colour stays visible.
        painter.fillPath(grown(-HalfPen), Qt::white);
    };
    // Half the pen's width falls outside the circles.
    kept.draw(
        p, u"cloud"_s, box, [&box] { return box.adjusted(-1, -1, 1, 1); }, paint);
}

void speechBubble(QPainter& p, const QRectF& box, bool tailLeft, QColor fill)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The body leaves 2 at each side and keeps the lowest 22% of the box free for the tail.
    const QRectF body = box.adjusted(2, 2, -2, -box.height() * 0.22);
    QPainterPath path;
    path.addRoundedRect(body, body.height() * 0.35, body.height() * 0.35);
    QPainterPath tail;
    const qreal baseX = tailLeft ? body.left() + body.width() * 0.18 : body.right() - body.width() * 0.18;
    const qreal tipX = tailLeft ? box.left() + box.width() * 0.08 : box.right() - box.width() * 0.08;
    // The tail's base starts 4 above the body's bottom, so it overlaps the body and the union has
    // no gap. The base is 12% of the body's width, and the tip sits 8% in from the box's side.
    tail.moveTo(baseX - body.width() * 0.06, body.bottom() - 4);
    tail.lineTo(tipX, box.bottom() - 2);
    tail.lineTo(baseX + body.width() * 0.06, body.bottom() - 4);
    tail.closeSubpath();
    // Uniting the shapes lets one outline run round body and tail together.
    path = path.united(tail);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QIcon windowIcon()
{
    QIcon icon;
    // One pixmap is drawn for each of four sizes, so the icon has a picture made for each of them
    // rather than one scaled copy.
    for (int size : { 16, 32, 48, 64 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        Linden::paintLeaf(p, QRectF(size * 0.08, size * 0.04, size * 0.84, size * 0.9), QColor(70, 170, 60));
        QFont font = designFont(u"Comic Sans MS"_s, 10, true);
        // The letter is 45% of the icon's height: 7 pixels at size 16 and 28 at size 64.
        font.setPixelSize(int(size * 0.45));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, size * 0.12, size, size * 0.7), Qt::AlignCenter, u"W"_s);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap splashPicture(QSize size, qreal ratio)
{
    // The pixmap holds size × ratio device pixels, but with its ratio set it is painted in the
    // units of the logical size.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // A green hill with the linden tree, and a child's speech bubble.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 90));
    // The hill is wider than the picture and its lower half lies below the bottom edge, so only a
    // curved top shows.
    p.drawEllipse(QRectF(-w * 0.1, h * 0.78, w * 1.2, h * 0.5));
    Linden::paint(p, QRectF(w * 0.05, h * 0.05, w * 0.5, h * 0.85));
    speechBubble(p, QRectF(w * 0.52, h * 0.02, w * 0.46, h * 0.42), true);
    p.setFont(comicFont(12, true));
    p.setPen(QColor(40, 40, 40));
    // The text box is 0.33 of the height while the bubble is 0.42, because the bubble's body ends
    // 22% above its bottom: 0.42 × 0.78 ≈ 0.33.
    p.drawText(QRectF(w * 0.52, h * 0.02, w * 0.46, h * 0.33), Qt::AlignCenter, u"Hallo!"_s);
    emoji(p, u"🐦"_s, QRectF(w * 0.6, h * 0.5, w * 0.22, h * 0.3));
    return pixmap;
}

QPixmap alien(QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // A few stars, then the alien's round head between them.
    QRandomGenerator stars(11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        // Star alpha runs from 120 to 254, and each radius from 0.5 to just under 1.7.
        p.setBrush(QColor(255, 255, 255, 120 + stars.bounded(135)));
        const qreal r = 0.5 + stars.bounded(1.2);
        p.drawEllipse(QPointF(stars.bounded(w), stars.bounded(h)), r, r);
    }
    if (w > h * 2) {
        // A wide button: a ringed planet on one side, a little rocket on the other.
        const QPointF planet(w * 0.82, h * 0.5);
        QRadialGradient ball(planet - QPointF(h * 0.1, h * 0.1), h * 0.35);
        ball.setColorAt(0, QColor(255, 190, 120));
        ball.setColorAt(1, QColor(200, 90, 60));
        p.setBrush(ball);
        p.drawEllipse(planet, h * 0.28, h * 0.28);
        p.setPen(QPen(QColor(255, 230, 160), h * 0.05));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(planet, h * 0.5, h * 0.13);
        p.setPen(Qt::NoPen);
        p.save();
        p.translate(w * 0.18, h * 0.5);
        p.rotate(45);
        p.setBrush(QColor(235, 235, 245));
        p.drawRoundedRect(QRectF(-h * 0.12, -h * 0.32, h * 0.24, h * 0.6), h * 0.12, h * 0.12);
        p.setBrush(QColor(230, 60, 60));
        p.drawEllipse(QPointF(0, -h * 0.08), h * 0.06, h * 0.06);
        p.setBrush(QColor(255, 160, 40));
        QPolygonF flame { QPointF(-h * 0.08, h * 0.28), QPointF(0, h * 0.5), QPointF(h * 0.08, h * 0.28) };
        p.drawPolygon(flame);
        p.restore();
    }
    // The head is sized by the shorter side, so on a wide button it stays round and sits in the
    // middle.
    const qreal s = qMin(w, h);
    const QPointF c(w / 2, h * 0.58);
    // Antennae with glowing tips.
    p.setPen(QPen(QColor(90, 200, 70), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-s * 0.15, -s * 0.2), c + QPointF(-s * 0.3, -s * 0.48));
    p.drawLine(c + QPointF(s * 0.15, -s * 0.2), c + QPointF(s * 0.3, -s * 0.48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 60));
    p.drawEllipse(c + QPointF(-s * 0.3, -s * 0.48), s * 0.07, s * 0.07);
    p.drawEllipse(c + QPointF(s * 0.3, -s * 0.48), s * 0.07, s * 0.07);
    QRadialGradient skin(c - QPointF(s * 0.1, s * 0.1), s * 0.45);
    skin.setColorAt(0, QColor(170, 250, 120));
    skin.setColorAt(1, QColor(60, 170, 50));
    p.setBrush(skin);
    p.drawEllipse(c, s * 0.36, s * 0.32);
    // Three big friendly eyes.
    for (int i = -1; i <= 1; ++i) {
        // The middle eye sits 0.04 of the size higher than the two outer ones.
        const QPointF eye = c + QPointF(i * s * 0.16, -s * 0.06 - (i == 0 ? s * 0.04 : 0));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, s * 0.075, s * 0.085);
        p.setBrush(QColor(30, 30, 80));
        p.drawEllipse(eye + QPointF(s * 0.01, s * 0.015), s * 0.035, s * 0.04);
    }
    p.setPen(QPen(QColor(30, 90, 30), s * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc runs from 200° to 340°, the lower curve that
    // makes a smile.
    p.drawArc(QRectF(c.x() - s * 0.12, c.y() + s * 0.02, s * 0.24, s * 0.16), 200 * 16, 140 * 16);
    return pixmap;
}

void paintPlainScene(QPainter& p, QSizeF size, QColor colour, const QString& title)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, colour.lighter(112));
    fill.setColorAt(1, colour.darker(108));
    p.fillRect(QRectF(QPointF(0, 0), size), fill);
    // The title fills the band from 25% to 45% of the height, with a size of 9% of the height. The
    // tree stands below it in the middle 16% of the width.
    RainbowTitle::paint(
        p, QRectF(0, size.height() * 0.25, size.width(), size.height() * 0.2), title, int(size.height() * 0.09));
    Linden::paint(p, QRectF(size.width() * 0.42, size.height() * 0.45, size.width() * 0.16, size.height() * 0.3));
    p.restore();
}

} // namespace Artwork
