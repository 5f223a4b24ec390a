#include "games/tour/tour_dice.h"

#include "games/tour/tour_texts.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>

using namespace Qt::StringLiterals;

namespace TourDice {

namespace {
constexpr int Pixels = 120; // the pictures' size; the view scales them

// The pips of each face on a 3 x 3 grid, column and row 0..2.
const std::array<QList<QPoint>, 7> Pips { {
    {},
    { { 1, 1 } },
    { { 0, 0 }, { 2, 2 } },
    { { 0, 0 }, { 1, 1 }, { 2, 2 } },
    { { 0, 0 }, { 2, 0 }, { 0, 2 }, { 2, 2 } },
    { { 0, 0 }, { 2, 0 }, { 1, 1 }, { 0, 2 }, { 2, 2 } },
    { { 0, 0 }, { 2, 0 }, { 0, 1 }, { 2, 1 }, { 0, 2 }, { 2, 2 } },
} };

QImage blank()
{
    QImage image(Pixels, Pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A tumbling die: the face, turned by `degrees`, lifted by `lift` (0..1 of
// its size) and squeezed a little when it lands.
QImage tumblingDie(int face, double degrees, double lift, double squash)
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = Pixels * 0.72;
    // Its shadow stays on the ground and shrinks as the die rises.
    const double shadowWidth = side * (1.0 - 0.35 * lift);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(Pixels / 2.0, Pixels * 0.9), shadowWidth / 2, side * 0.08);
    p.translate(Pixels / 2.0, Pixels * 0.5 - lift * Pixels * 0.12);
    p.rotate(degrees);
    p.scale(1.0 + squash * 0.08, 1.0 - squash * 0.1);
    paintFace(p, face, QRectF(-side / 2, -side / 2, side, side));
    return image;
}
} // namespace

void paintFace(QPainter& p, int face, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(box.width(), box.height());
    const QRectF body(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const double corner = side * 0.18;
    // Ivory, lit from the top left, with a soft rim.
    QLinearGradient ivory(body.topLeft(), body.bottomRight());
    ivory.setColorAt(0, QColor(255, 255, 250));
    ivory.setColorAt(0.6, QColor(246, 242, 228));
    ivory.setColorAt(1, QColor(214, 206, 186));
    p.setPen(QPen(QColor(120, 110, 96), side * 0.03));
    p.setBrush(ivory);
    p.drawRoundedRect(body, corner, corner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(body.adjusted(side * 0.08, side * 0.06, -side * 0.45, -side * 0.7), corner / 2, corner / 2);

    const double step = side * 0.28;
    const double radius = side * 0.095;
    // The one pip in red, the others a deep blue, as on a board game's die.
    const QColor ink = face == 1 ? QColor(210, 30, 40) : QColor(28, 36, 84);
    for (const QPoint& pip : Pips[size_t(qBound(1, face, 6))]) {
        const QPointF c = body.center() + QPointF((pip.x() - 1) * step, (pip.y() - 1) * step);
        QRadialGradient hollow(c + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
        hollow.setColorAt(0, ink.lighter(150));
        hollow.setColorAt(1, ink);
        p.setBrush(hollow);
        p.drawEllipse(c, face == 1 ? radius * 1.5 : radius, face == 1 ? radius * 1.5 : radius);
    }
    p.restore();
}

QImage stillDie(int face)
{
    return tumblingDie(face, 0, 0, 0);
}

Animation rollingDie(int face)
{
    // Other faces show on the way, the number the die stops on last; the
    // order is fixed, so a throw of n always looks the same.
    Animation animation;
    constexpr int Tumbles = 16;
    int shown = (face % 6) + 1;
    for (int i = 0; i < Tumbles; ++i) {
        const double t = double(i) / Tumbles;
        shown = (shown + 2 + i % 3) % 6 + 1;
        if (shown == face && i == Tumbles - 1)
            shown = face % 6 + 1;
        // Three bounces, each lower than the last.
        const double bounce = qAbs(qSin(t * M_PI * 3)) * (1.0 - t);
        const double degrees = 360.0 * 2.5 * (1.0 - (1.0 - t) * (1.0 - t)) + i * 17;
        animation.frames.append({ tumblingDie(shown, degrees, bounce, bounce < 0.05 ? 0.6 : 0), 70 + i * 9 });
    }
    animation.frames.append({ tumblingDie(face, 8, 0.04, 0.3), 160 });
    animation.frames.append({ stillDie(face), 1000 });
    animation.loops = false;
    return animation;
}

QList<PictureAsset> pictureAssets()
{
    QList<PictureAsset> pictures;
    for (int face = 1; face <= 6; ++face) {
        pictures.append(PictureAsset::animated(Tour::rollingDieFile(face), [face] { return rollingDie(face); }));
        pictures.append({ Tour::stillDieFile(face), [face] { return stillDie(face); } });
    }
    return pictures;
}

} // namespace TourDice
