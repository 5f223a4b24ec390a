/*
 * Paints the "Zwengi" scene. The background is drawn under one scale from twips to the target's
 * pixels: a night gradient, a band of nebula glows, a fixed field of stars, the planet and moon
 * emoji, the hill with its landing pad, and the hospital and doctor, each over the one before.
 * Zwengi's figure is built from the region lines and feature outlines of alien_body, laid under
 * the white outline with its glowing feeler lamps. His flying picture is that figure rendered once
 * into a small cached image and stretched for every frame. The bubble, panel, report card and time
 * track are painted in plain pixels onto their own widgets.
 */
#include "games/alien/alien_scene.h"

#include "games/alien/alien_body.h"
#include "games/alien/alien_glow.h"
#include "shell/frame/artwork.h"
#include "shell/frame/emoji.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace AlienScene {

namespace {
// One star in scene twips; `glint` marks the large ones, which also get a halo and a cross.
struct SkyStar {
    QPointF centre;
    double radius;
    QColor colour;
    bool glint;
};

// The same sky every time: the stars come from a fixed seed.
const QList<SkyStar>& skyStars()
{
    static const QList<SkyStar> stars = [] {
        // The fixed seed yields the same sequence on every run, and the function-local static
        // builds the list only on the first call.
        QRandomGenerator random(20050505u);
        const QColor tints[]
            = { QColor(255, 255, 255), QColor(200, 220, 255), QColor(255, 244, 200), QColor(255, 220, 235) };
        QList<SkyStar> made;
        for (int i = 0; i < 260; ++i) {
            // The stars spread over the full 11400-twip width and the top 7600 of the 8700-twip
            // height, since bounded(double) returns values in [0, bound).
            const QPointF at(random.bounded(11400.0), random.bounded(7600.0));
            // The product of two uniform draws leans towards small values, so most stars are
            // small. Radii lie in 5 to 27 twips; for example 0.5 × 0.5 × 22 gives 10.5. A star
            // glints only when r > 19, which needs the product to exceed 14/22, about 0.64.
            const double r = 5 + random.bounded(1.0) * random.bounded(1.0) * 22;
            QColor c = tints[random.bounded(4)];
            // The alpha lies between 110 and 255, because bounded(146) returns 0 to 145.
            c.setAlpha(110 + random.bounded(146));
            made.append({ at, r, c, r > 19 });
        }
        return made;
    }();
    return stars;
}

void paintNebula(QPainter& p)
{
    // A soft band of the galaxy across the sky, from the lower left upwards:
    // three glows, each shown three times.
    const QColor tints[] = { QColor(90, 60, 160, 46), QColor(40, 90, 170, 40), QColor(150, 70, 150, 34) };
    // The index i % 3 cycles the three tints. The centres step 1500 twips right and 760 up, from
    // (-300, 6600) at i = 0 to (11700, 520) at i = 8, so the band crosses the whole sky
    // diagonally.
    const Glow glows[] = { Glow(p, 1500, tints[0]), Glow(p, 1900, tints[1]), Glow(p, 2300, tints[2]) };
    for (int i = 0; i < 9; ++i)
        glows[i % 3].drawAt(p, QPointF(-300 + i * 1500, 6600 - i * 760));
}

void paintStars(QPainter& p)
{
    p.setPen(Qt::NoPen);
    for (const SkyStar& star : skyStars()) {
        // A glinting star gets a halo of radius 4r and a cross with arms 3r long, drawn with a
        // 6-twip pen. The pen then goes back to NoPen so the core disc has no outline.
        if (star.glint) {
            QRadialGradient halo(star.centre, star.radius * 4);
            QColor soft = star.colour;
            soft.setAlpha(70);
            halo.setColorAt(0, soft);
            halo.setColorAt(1, Qt::transparent);
            p.setBrush(halo);
            p.drawEllipse(star.centre, star.radius * 4, star.radius * 4);
            p.setPen(QPen(star.colour, 6));
            p.drawLine(star.centre - QPointF(star.radius * 3, 0), star.centre + QPointF(star.radius * 3, 0));
            p.drawLine(star.centre - QPointF(0, star.radius * 3), star.centre + QPointF(0, star.radius * 3));
            p.setPen(Qt::NoPen);
        }
        p.setBrush(star.colour);
        p.drawEllipse(star.centre, star.radius, star.radius);
    }
}

void paintGround(QPainter& p)
{
    // A dark hill under the hospital; the buttons stand on it.
    QPainterPath hill;
    // The top edge starts at 7150 on the left and runs through two cubic curves to 6900 on the
    // right. The path then closes down to the scene's bottom at 8700.
    hill.moveTo(0, 7150);
    hill.cubicTo(2600, 6700, 6500, 7000, 8200, 6850);
    hill.cubicTo(9600, 6720, 10600, 6800, 11400, 6900);
    hill.lineTo(11400, 8700);
    hill.lineTo(0, 8700);
    hill.closeSubpath();
    // The earth gradient runs from 6700, about the highest point of the curves, to the bottom, so
    // the hill darkens downwards.
    QLinearGradient earth(0, 6700, 0, 8700);
    earth.setColorAt(0, QColor(28, 52, 62));
    earth.setColorAt(1, QColor(8, 16, 24));
    p.setPen(QPen(QColor(70, 120, 140, 160), 20));
    p.setBrush(earth);
    p.drawPath(hill);

    // The landing pad under Zwengi's feet, glowing where he stands.
    const QPointF pad(BodyPlace.center().x(), BodyPlace.bottom() + 40);
    QRadialGradient glow(pad, 1700);
    glow.setColorAt(0, QColor(120, 255, 160, 150));
    glow.setColorAt(0.5, QColor(60, 200, 140, 60));
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow is a flat ellipse, 1700 by 330 twips. Two fainter rings of 1350 by 210 and 950 by
    // 140 follow inside it.
    p.drawEllipse(pad, 1700, 330);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 255, 200, 170), 18));
    p.drawEllipse(pad, 1350, 210);
    p.setPen(QPen(QColor(160, 255, 200, 90), 12));
    p.drawEllipse(pad, 950, 140);
}

// Draws in Body's twips. The white outline uses round caps and joins. Each feeler circle gets a
// radial glow whose radius equals the circle's width, painted 90 twips beyond the circle on every
// side, and then the circle itself filled white.
void drawOutline(QPainter& p)
{
    p.setPen(QPen(Qt::white, 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLines(Alien::OutlineLines);
    // The lamps on his feelers glow.
    for (const QRect& circle : Alien::FeelerCircles) {
        QRadialGradient lamp(circle.center(), circle.width());
        lamp.setColorAt(0, QColor(255, 255, 220));
        lamp.setColorAt(0.45, QColor(255, 255, 160, 200));
        lamp.setColorAt(1, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(QRectF(circle).adjusted(-90, -90, 90, 90));
        p.setPen(QPen(Qt::white, 24));
        p.setBrush(Qt::white);
        p.drawEllipse(circle);
    }
}

// The region lines are drawn without antialiasing, with a 16-twip square-capped pen, for regions 0
// up to RestoredRegions - 1. Antialiasing is turned back on for the black feature triangles and
// for the outline.
void paintFigure(QPainter& p, QColor bodyColour)
{
    // In Body's twips: every region in one colour, then the outline.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(bodyColour, 16, Qt::SolidLine, Qt::SquareCap));
    for (int region = 0; region < Alien::RestoredRegions; ++region)
        p.drawLines(Alien::regionLines(region));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 15));
    p.setBrush(Qt::NoBrush);
    for (const Alien::Triangle& t : Alien::FeatureOutlines)
        p.drawPolygon(t.data(), 3);
    drawOutline(p);
}
} // namespace

void paintBackground(QPainter& p, QSizeF pixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height are scaled separately, so a target of another aspect ratio stretches the
    // scene instead of cropping it.
    p.scale(pixels.width() / SceneTw.width(), pixels.height() / SceneTw.height());
    QLinearGradient night(0, 0, 0, SceneTw.height());
    night.setColorAt(0, QColor(2, 2, 12));
    night.setColorAt(0.6, QColor(6, 8, 30));
    night.setColorAt(1, QColor(14, 22, 52));
    p.fillRect(QRectF(QPointF(0, 0), SceneTw), night);
    paintNebula(p);
    paintStars(p);

    // Schminz, Zwengi's planet, far away; the moon over the hospital.
    paintGlow(p, QPointF(1150, 1150), 1300, QColor(140, 255, 170, 60));
    // The emoji rectangles are in scene twips and are scaled along with everything else.
    Emoji::paint(p, u"🪐"_s, QRectF(330, 330, 1640, 1640));
    Emoji::paint(p, u"🌙"_s, QRectF(10380, 150, 840, 840));

    paintGround(p);
    Emoji::paint(p, u"🏥"_s, QRectF(9960, 4320, 1380, 1380));
    Emoji::paint(p, u"🧑‍⚕️"_s, QRectF(10140, 2640, 1140, 1140));
    p.restore();
}

// Draws only the outline and the lamps, without the regions, so it can be laid over the regions
// that PaintRegion draws into Body.
void paintOutline(QPainter& p, QSizeF pixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels.width() / Alien::BodySize.width(), pixels.height() / Alien::BodySize.height());
    drawOutline(p);
    p.restore();
}

void paintFlyingZwengi(QPainter& p, QSizeF pixels)
{
    // Painted once, large, and stretched for every frame of the flight.
    static const QImage figure = [] {
        // The image is one sixth of Body's twips, and the painter is scaled by 1/6 to match; a
        // 2415 × 5415 body gives an image of about 402 × 902 pixels. It is built on the first
        // flight and reused for every later frame.
        QImage image(Alien::BodySize.width() / 6, Alien::BodySize.height() / 6, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter q(&image);
        q.scale(1.0 / 6, 1.0 / 6);
        paintFigure(q, QColor::fromRgb(Alien::BodyColour));
        return image;
    }();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(QPointF(0, 0), pixels);
    // The trail is a soft glow whose radius is 0.6 of the larger side. It fills the box behind the
    // figure, which SmoothPixmapTransform stretches to the box.
    QRadialGradient trail(box.center(), qMax(box.width(), box.height()) * 0.6);
    trail.setColorAt(0, QColor(120, 255, 160, 70));
    trail.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawEllipse(box);
    p.drawImage(box, figure);
    p.restore();
}

void paintBubble(QPainter& p, QSizeF pixels, bool tailLeft)
{
    // The bubble fills the whole widget; `tailLeft` chooses the tail's side, and the fill is a
    // pale cream.
    Artwork::speechBubble(p, QRectF(QPointF(0, 0), pixels), tailLeft, QColor(255, 255, 225));
}

void paintPanel(QPainter& p, QSizeF pixels, QColor fill, QColor edge)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The box is inset by one pixel so the 2-pixel edge pen stays inside the widget. The gradient
    // runs from 4% lighter at the top to 4% darker at the bottom.
    const QRectF box = QRectF(QPointF(0, 0), pixels).adjusted(1, 1, -1, -1);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, fill.lighter(104));
    shade.setColorAt(1, fill.darker(104));
    p.setPen(QPen(edge, 2));
    p.setBrush(shade);
    // The corner radius is capped at 12 and at a quarter of the height; a 30-pixel panel gives 28
    // / 4 = 7.
    const double radius = qMin(12.0, box.height() / 4);
    p.drawRoundedRect(box, radius, radius);
    p.restore();
}

void paintReportCard(QPainter& p, QSizeF pixels)
{
    p.save();
    const QRectF box(QPointF(0, 0), pixels);
    p.fillRect(box, Qt::white);
    p.setPen(QPen(QColor(0, 0, 192), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // An inset of 1.5 centres the 3-pixel pen so it lies wholly inside the card, and the miter
    // join keeps the corners square.
    p.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
    // A stethoscope in the corner: the doctor's card.
    const double side = pixels.height() * 0.16;
    p.setOpacity(0.85);
    Emoji::paint(p, u"🩺"_s, QRectF(box.right() - side * 1.25, side * 0.3, side, side));
    p.restore();
}

void paintTimeTrack(QPainter& p, QSizeF pixels)
{
    p.save();
    const QRectF box(QPointF(0, 0), pixels);
    p.fillRect(box, QColor(40, 40, 70));
    p.setPen(QPen(QColor(200, 200, 230), 1));
    // The half-pixel inset puts the 1-pixel border on pixel centres, so it draws sharp.
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

} // namespace AlienScene
