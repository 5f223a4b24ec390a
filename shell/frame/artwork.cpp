#include "shell/frame/artwork.h"

#include "shell/frame/emoji.h"

#include "shell/frame/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Artwork {

void emoji(QPainter& p, const QString& glyph, const QRectF& box)
{
    Emoji::paint(p, glyph, box);
}

void lettering(QPainter& p, const QString& text, const QRectF& box, double heightUnits, QColor colour, bool bold,
    const QString& family)
{
    const QRectF device = p.transform().mapRect(box);
    const double scale = box.height() > 0 ? device.height() / box.height() : 1.0;
    p.save();
    p.resetTransform();
    QFont font = designFont(family, 8, bold);
    font.setPixelSize(qMax(5, qRound(heightUnits * scale)));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(device, Qt::AlignCenter, text);
    p.restore();
}

void cloud(QPainter& p, const QRectF& box)
{
    p.save();
    p.setPen(QPen(QColor(200, 220, 240), 1.5));
    p.setBrush(Qt::white);
    const qreal w = box.width(), h = box.height();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(box.left(), box.top() + h * 0.35, w * 0.45, h * 0.65));
    path.addEllipse(QRectF(box.left() + w * 0.22, box.top(), w * 0.5, h * 0.9));
    path.addEllipse(QRectF(box.left() + w * 0.5, box.top() + h * 0.25, w * 0.5, h * 0.75));
    p.drawPath(path.simplified());
    p.restore();
}

void speechBubble(QPainter& p, const QRectF& box, bool tailLeft, QColor fill)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = box.adjusted(2, 2, -2, -box.height() * 0.22);
    QPainterPath path;
    path.addRoundedRect(body, body.height() * 0.35, body.height() * 0.35);
    QPainterPath tail;
    const qreal baseX = tailLeft ? body.left() + body.width() * 0.18 : body.right() - body.width() * 0.18;
    const qreal tipX = tailLeft ? box.left() + box.width() * 0.08 : box.right() - box.width() * 0.08;
    tail.moveTo(baseX - body.width() * 0.06, body.bottom() - 4);
    tail.lineTo(tipX, box.bottom() - 2);
    tail.lineTo(baseX + body.width() * 0.06, body.bottom() - 4);
    tail.closeSubpath();
    path = path.united(tail);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

namespace {
// A linden leaf: a heart with a little point, the tree that names the program.
QPainterPath lindenLeaf(const QRectF& box)
{
    const qreal w = box.width(), h = box.height();
    const QPointF tip(box.center().x(), box.bottom());
    QPainterPath leaf;
    leaf.moveTo(tip);
    leaf.cubicTo(QPointF(box.left() - w * 0.05, box.top() + h * 0.65), QPointF(box.left(), box.top() - h * 0.05),
        QPointF(box.center().x(), box.top() + h * 0.22));
    leaf.cubicTo(
        QPointF(box.right(), box.top() - h * 0.05), QPointF(box.right() + w * 0.05, box.top() + h * 0.65), tip);
    return leaf;
}

void paintLeaf(QPainter& p, const QRectF& box, QColor colour)
{
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour.darker(120));
    p.setPen(QPen(colour.darker(160), qMax(1.0, box.width() / 40)));
    p.setBrush(fill);
    p.drawPath(lindenLeaf(box));
    p.setPen(QPen(colour.darker(150), qMax(1.0, box.width() / 50)));
    p.drawLine(QPointF(box.center().x(), box.top() + box.height() * 0.25), QPointF(box.center().x(), box.bottom()));
}

void paintLinden(QPainter& p, const QRectF& box)
{
    // Trunk, then a round crown made of many heart-shaped leaves.
    const qreal w = box.width(), h = box.height();
    QRectF trunk(box.center().x() - w * 0.07, box.top() + h * 0.55, w * 0.14, h * 0.45);
    QLinearGradient bark(trunk.topLeft(), trunk.topRight());
    bark.setColorAt(0, QColor(120, 80, 45));
    bark.setColorAt(1, QColor(85, 55, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(bark);
    p.drawRoundedRect(trunk, w * 0.03, w * 0.03);
    const QRectF crown(box.left(), box.top(), w, h * 0.68);
    QRadialGradient shade(crown.center(), crown.width() / 2);
    shade.setColorAt(0, QColor(110, 190, 70));
    shade.setColorAt(1, QColor(50, 130, 45));
    p.setBrush(shade);
    p.drawEllipse(crown);
    QRandomGenerator leaves(7); // the same crown every time
    for (int i = 0; i < 46; ++i) {
        const qreal a = leaves.bounded(360.0) * M_PI / 180;
        const qreal d = std::sqrt(leaves.bounded(1.0)) * 0.42;
        const QPointF c(crown.center().x() + std::cos(a) * d * crown.width(),
            crown.center().y() + std::sin(a) * d * crown.height());
        const qreal s = w * (0.10 + leaves.bounded(0.05));
        paintLeaf(p, QRectF(c.x() - s / 2, c.y() - s / 2, s, s * 1.1),
            QColor::fromHsv(90 + leaves.bounded(30), 170, 150 + leaves.bounded(70)));
    }
}

void paintRainbowTitle(QPainter& p, const QRectF& box, const QString& title, int pixelSize)
{
    QFont font = designFont(u"Comic Sans MS"_s, 10, true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    qreal x = box.center().x() - metrics.horizontalAdvance(title) / 2;
    const qreal baseline = box.center().y() + metrics.ascent() / 2 - metrics.descent() / 2;
    static const QColor colours[] = { QColor(230, 40, 40), QColor(255, 140, 0), QColor(240, 200, 0),
        QColor(40, 170, 60), QColor(30, 130, 230), QColor(140, 60, 200) };
    for (int i = 0; i < title.size(); ++i) {
        const QString letter = title.mid(i, 1);
        const qreal bob = std::sin(i * 1.1) * pixelSize * 0.08;
        QPainterPath glyph;
        glyph.addText(QPointF(x, baseline + bob), font, letter);
        p.setPen(QPen(Qt::white, pixelSize / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        p.setPen(QPen(colours[i % 6].darker(150), 1.2));
        p.setBrush(colours[i % 6]);
        p.drawPath(glyph);
        x += metrics.horizontalAdvance(letter);
    }
}
} // namespace

QIcon windowIcon()
{
    QIcon icon;
    for (int size : { 16, 32, 48, 64 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paintLeaf(p, QRectF(size * 0.08, size * 0.04, size * 0.84, size * 0.9), QColor(70, 170, 60));
        QFont font = designFont(u"Comic Sans MS"_s, 10, true);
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
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // A green hill with the linden tree, and a child's speech bubble.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 90));
    p.drawEllipse(QRectF(-w * 0.1, h * 0.78, w * 1.2, h * 0.5));
    paintLinden(p, QRectF(w * 0.05, h * 0.05, w * 0.5, h * 0.85));
    speechBubble(p, QRectF(w * 0.52, h * 0.02, w * 0.46, h * 0.42), true);
    p.setFont(comicFont(12, true));
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(w * 0.52, h * 0.02, w * 0.46, h * 0.33), Qt::AlignCenter, u"Hallo!"_s);
    emoji(p, u"🐦"_s, QRectF(w * 0.6, h * 0.5, w * 0.22, h * 0.3));
    return pixmap;
}

void paintMenu(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(90, 170, 255));
    sky.setColorAt(1, QColor(200, 235, 255));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // The sun with its rays.
    const QPointF sun(w * 0.82, h * 0.36);
    p.setPen(QPen(QColor(255, 200, 40), w / 160, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(
            sun + QPointF(std::cos(a), std::sin(a)) * w * 0.055, sun + QPointF(std::cos(a), std::sin(a)) * w * 0.075);
    }
    QRadialGradient sunFill(sun, w * 0.05);
    sunFill.setColorAt(0, QColor(255, 250, 150));
    sunFill.setColorAt(1, QColor(255, 205, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(sunFill);
    p.drawEllipse(sun, w * 0.045, w * 0.045);

    cloud(p, QRectF(w * 0.25, h * 0.27, w * 0.14, h * 0.08));
    cloud(p, QRectF(w * 0.62, h * 0.24, w * 0.12, h * 0.07));

    // Rolling hills, far and near.
    QPainterPath far;
    far.moveTo(0, h * 0.62);
    far.cubicTo(w * 0.25, h * 0.52, w * 0.45, h * 0.66, w * 0.7, h * 0.56);
    far.cubicTo(w * 0.85, h * 0.5, w * 0.95, h * 0.58, w, h * 0.57);
    far.lineTo(w, h);
    far.lineTo(0, h);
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

    // A little half-timbered house, as in a German village.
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
    p.setBrush(QColor(130, 80, 40));
    p.drawRect(QRectF(house.center().x() + house.width() * 0.08, house.top() + house.height() * 0.5,
        house.width() * 0.24, house.height() * 0.5));

    paintLinden(p, QRectF(w * 0.3, h * 0.3, w * 0.26, h * 0.5));

    // Flowers and friends in the grass.
    QRandomGenerator flowers(3);
    for (int i = 0; i < 40; ++i) {
        const QPointF c(w * (0.22 + flowers.bounded(0.56)), h * (0.8 + flowers.bounded(0.08)));
        const QColor petal = QColor::fromHsv(flowers.bounded(360), 150, 255);
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        for (int k = 0; k < 5; ++k)
            p.drawEllipse(c + QPointF(std::cos(k * 1.2566), std::sin(k * 1.2566)) * w * 0.005, w * 0.004, w * 0.004);
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(c, w * 0.003, w * 0.003);
    }
    emoji(p, u"🐞"_s, QRectF(w * 0.44, h * 0.86, w * 0.04, w * 0.04));
    emoji(p, u"🦋"_s, QRectF(w * 0.26, h * 0.46, w * 0.05, w * 0.05));
    emoji(p, u"🐿️"_s, QRectF(w * 0.52, h * 0.66, w * 0.05, w * 0.05));
    emoji(p, u"🚲"_s, QRectF(w * 0.68, h * 0.74, w * 0.07, w * 0.07));

    paintRainbowTitle(p, QRectF(w * 0.22, h * 0.02, w * 0.56, h * 0.16), u"Wortlinde"_s, int(h * 0.11));
    p.setFont(comicFont(12, true));
    p.setPen(QColor(30, 70, 140));
    p.drawText(QRectF(w * 0.22, h * 0.16, w * 0.56, h * 0.06), Qt::AlignCenter, u"Spiel mit! Lern mit! Hab Spaß!"_s);
    p.restore();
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
        const QPointF eye = c + QPointF(i * s * 0.16, -s * 0.06 - (i == 0 ? s * 0.04 : 0));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, s * 0.075, s * 0.085);
        p.setBrush(QColor(30, 30, 80));
        p.drawEllipse(eye + QPointF(s * 0.01, s * 0.015), s * 0.035, s * 0.04);
    }
    p.setPen(QPen(QColor(30, 90, 30), s * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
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
    paintRainbowTitle(
        p, QRectF(0, size.height() * 0.25, size.width(), size.height() * 0.2), title, int(size.height() * 0.09));
    paintLinden(p, QRectF(size.width() * 0.42, size.height() * 0.45, size.width() * 0.16, size.height() * 0.3));
    p.restore();
}

} // namespace Artwork
