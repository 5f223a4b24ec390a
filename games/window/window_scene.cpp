/*
 * Paints each picture of the window game with QPainter. Every public paint function saves the
 * painter, then scales it so its box of pixels maps onto a fixed design size in twips. It draws
 * shapes, gradients and emoji in those units and restores the painter afterwards, so the caller's
 * painter state is unchanged. The helpers in the anonymous namespace share no state: they build
 * gradients and polygons, draw squashed radial shadows and wooden boards, and set emoji on a box's
 * bottom edge. The twip sizes given to inTwips and the header's constants (the frame's place, the
 * curtain roller, the in-box depth) tie each picture to the boxes its controls are laid out in.
 */
#include "games/window/window_scene.h"

#include "shell/frame/emoji.h"

#include "shell/frame/artwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

using namespace Qt::StringLiterals;

namespace WindowScene {

namespace {
// Lets the painter work in the design's twips inside a box of pixels.
void inTwips(QPainter& p, QSizeF size, qreal widthTw, qreal heightTw)
{
    // Scales x and y separately, so a box whose shape differs from the design stretches the
    // picture. For example, 11400 twips painted into 760 pixels gives a factor of 1/15. The scale
    // multiplies the current transform, which is why every caller saves the painter first.
    p.scale(size.width() / widthTw, size.height() / heightTw);
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    // Lets callers write a polygon's corners inline, in brace form, straight into drawPolygon.
    return QPolygonF(QList<QPointF>(points));
}

QLinearGradient vertical(qreal top, qreal bottom, QColor from, QColor to)
{
    // The gradient varies along y only, so any shape filled with it shades from `from` at `top` to
    // `to` at `bottom`. Beyond that range the end colours carry on, as Qt's default pad spread
    // does.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QLinearGradient horizontal(qreal left, qreal right, QColor from, QColor to)
{
    // The same as vertical, but the colour changes along x, from `left` to `right`.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// Draws the emoji as large as fits in the box, centred, standing on its bottom edge.
QRectF drawResting(QPainter& p, const QString& glyph, const QRectF& box, bool mirrored = false)
{
    // A null image from Emoji::trimmed is the case that falls back to the drawn token.
    const QImage image = Emoji::trimmed(glyph);
    if (image.isNull()) {
        // Without the colour font a plain token still shows where the object is.
        const QRectF token(box.center().x() - box.width() * 0.3, box.bottom() - box.width() * 0.6, box.width() * 0.6,
            box.width() * 0.6);
        p.setPen(QPen(QColor(80, 80, 80), 15));
        p.setBrush(QColor(250, 200, 80));
        p.drawEllipse(token);
        return token;
    }
    // The smaller ratio keeps the image's aspect. For example, a 100×50 image in a 580×580 box
    // gives min(5.8, 11.6) = 5.8, so it is drawn 580×290, centred across, with its bottom on the
    // box's bottom.
    const qreal scale = qMin(box.width() / image.width(), box.height() / image.height());
    const QSizeF drawn(image.width() * scale, image.height() * scale);
    const QRectF target(
        box.center().x() - drawn.width() / 2, box.bottom() - drawn.height(), drawn.width(), drawn.height());
    if (mirrored) {
        // Flipping about the target's centre mirrors the image left to right in place. Save and
        // restore keep the flip from reaching any later drawing.
        p.save();
        p.translate(target.center());
        p.scale(-1, 1);
        p.translate(-target.center());
        p.drawImage(target, image);
        p.restore();
    } else {
        p.drawImage(target, image);
    }
    return target;
}

void softShadow(QPainter& p, QPointF centre, qreal width, qreal height, int alpha = 70)
{
    // Draws a circle of the given width with a dark-to-clear radial fade, then squashes it about
    // the centre by height/width. The result is an ellipse `width` across and `height` down;
    // `alpha` sets the darkness at the middle.
    QRadialGradient shade(centre, width / 2);
    shade.setColorAt(0, QColor(0, 0, 0, alpha));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(centre);
    p.scale(1, height / width);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, width / 2, width / 2);
    p.restore();
}

// A rounded wooden board with a light top edge.
void board(QPainter& p, const QRectF& r, QColor wood, qreal radius = 20)
{
    // The outline is a much darker wood, and the fill runs from lighter at the top to slightly
    // darker at the bottom, which gives the lit top edge.
    p.setPen(QPen(wood.darker(160), 15));
    p.setBrush(vertical(r.top(), r.bottom(), wood.lighter(115), wood.darker(108)));
    p.drawRoundedRect(r, radius, radius);
}

void paintWallpaper(QPainter& p, const QRectF& wall)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(wall.top(), wall.bottom(), QColor(255, 238, 190), QColor(255, 246, 214)));
    p.drawRect(wall);
    // Soft stripes with little flowers between them, as a child's room has.
    for (qreal x = wall.left() + 180; x < wall.right(); x += 720) {
        p.setBrush(QColor(255, 214, 150, 90));
        p.drawRect(QRectF(x, wall.top(), 150, wall.height()));
    }
    for (qreal x = wall.left() + 615; x < wall.right(); x += 720) {
        // Rows start 420 below the top and stop 100 above the bottom, so no flower reaches past
        // the wall's lower edge.
        for (qreal y = wall.top() + 420; y < wall.bottom() - 100; y += 480) {
            const QPointF c(x, y);
            p.setBrush(QColor(255, 170, 150, 150));
            for (int k = 0; k < 5; ++k) {
                // Five petals at 72° steps, each 30 twips from the centre. The yellow heart is
                // drawn after them so it covers their inner ends.
                const qreal a = k * 2 * M_PI / 5;
                p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 30, 24, 24);
            }
            p.setBrush(QColor(255, 215, 90, 200));
            p.drawEllipse(c, 18, 18);
        }
    }
    // The ceiling's shade at the top of the wall.
    p.setBrush(vertical(wall.top(), wall.top() + 600, QColor(120, 90, 40, 60), QColor(120, 90, 40, 0)));
    p.drawRect(QRectF(wall.left(), wall.top(), wall.width(), 600));
}

// The framed picture on the wall: a summer landscape with a linden tree.
void paintWallPicture(QPainter& p, const QRectF& r)
{
    // The cord and its nail.
    p.setPen(QPen(QColor(110, 90, 60), 12));
    // Both cord ends meet 240 twips above the frame's middle, where the nail is then drawn over
    // them.
    p.drawLine(QPointF(r.left() + 240, r.top() + 20), QPointF(r.center().x(), r.top() - 240));
    p.drawLine(QPointF(r.right() - 240, r.top() + 20), QPointF(r.center().x(), r.top() - 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPointF(r.center().x(), r.top() - 240), 22, 22);
    // The shadow is drawn before the frame, so only its part below the frame shows. It is shifted
    // 40 twips right and is a little wider than the frame.
    softShadow(p, QPointF(r.center().x() + 40, r.bottom() + 10), r.width() * 1.05, 120, 50);

    p.setPen(QPen(QColor(140, 95, 20), 15));
    QLinearGradient gold(r.topLeft(), r.bottomRight());
    gold.setColorAt(0, QColor(250, 215, 110));
    gold.setColorAt(0.5, QColor(215, 160, 50));
    gold.setColorAt(1, QColor(245, 200, 90));
    p.setBrush(gold);
    p.drawRoundedRect(r, 30, 30);
    // The gold border is 90 twips wide on every side, and the canvas is what lies within it.
    const QRectF canvas = r.adjusted(90, 90, -90, -90);
    p.setPen(QPen(QColor(150, 105, 30), 12));
    p.setBrush(vertical(canvas.top(), canvas.bottom(), QColor(120, 195, 250), QColor(215, 240, 255)));
    p.drawRect(canvas);
    p.save();
    // The clip lets the sun, hill, tree and house be placed by proportion without checking the
    // edges. The restore at the end removes the clip.
    p.setClipRect(canvas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 60));
    p.drawEllipse(QPointF(canvas.right() - 200, canvas.top() + 180), 110, 110);
    QPainterPath hill;
    // The hill starts 62% down the left edge and curves through two control points to 55% down the
    // right. It then closes along the bottom, so the fill covers the lower part of the canvas.
    hill.moveTo(canvas.left(), canvas.top() + canvas.height() * 0.62);
    hill.cubicTo(QPointF(canvas.left() + canvas.width() * 0.35, canvas.top() + canvas.height() * 0.45),
        QPointF(canvas.left() + canvas.width() * 0.6, canvas.top() + canvas.height() * 0.75),
        QPointF(canvas.right(), canvas.top() + canvas.height() * 0.55));
    hill.lineTo(canvas.bottomRight());
    hill.lineTo(canvas.bottomLeft());
    p.setBrush(QColor(110, 190, 80));
    p.drawPath(hill);
    // The linden: a brown trunk and a round green crown.
    const QPointF foot(canvas.left() + canvas.width() * 0.33, canvas.top() + canvas.height() * 0.72);
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(QRectF(foot.x() - 30, foot.y() - 260, 60, 260));
    p.setBrush(QColor(60, 150, 60));
    p.drawEllipse(QPointF(foot.x(), foot.y() - 330), 200, 180);
    p.setBrush(QColor(90, 175, 70));
    p.drawEllipse(QPointF(foot.x() - 60, foot.y() - 370), 110, 95);
    // A red-roofed house on the hill.
    const QRectF house(canvas.left() + canvas.width() * 0.62, canvas.top() + canvas.height() * 0.5, 260, 190);
    p.setBrush(QColor(255, 250, 235));
    p.drawRect(house);
    p.setBrush(QColor(215, 70, 55));
    p.drawPolygon(polygon({ QPointF(house.left() - 40, house.top()), QPointF(house.center().x(), house.top() - 150),
        QPointF(house.right() + 40, house.top()) }));
    p.setBrush(QColor(110, 180, 240));
    p.drawRect(QRectF(house.left() + 40, house.top() + 50, 70, 60));
    p.setBrush(QColor(140, 90, 50));
    p.drawRect(QRectF(house.right() - 100, house.top() + 80, 60, 110));
    p.restore();
}

void paintClock(QPainter& p, const QRectF& r)
{
    softShadow(p, QPointF(r.center().x() + 25, r.bottom() + 5), r.width(), 90, 45);
    p.setPen(QPen(QColor(150, 40, 40), 15));
    p.setBrush(QColor(225, 65, 60));
    p.drawEllipse(r);
    // The red rim is the 55 twips left between the outer circle and the face.
    const QRectF face = r.adjusted(55, 55, -55, -55);
    QRadialGradient white(face.center(), face.width() / 2);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(235, 235, 225));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawEllipse(face);
    p.setBrush(QColor(60, 60, 60));
    // Hour marks run clockwise from twelve at h·30°. Sin gives x and −cos gives y because y grows
    // downward. Marks with h divisible by 3 (12, 3, 6 and 9) get radius 14; the rest get 8.
    for (int h = 0; h < 12; ++h) {
        const qreal a = h * M_PI / 6;
        const QPointF at = face.center() + QPointF(std::sin(a), -std::cos(a)) * (face.width() / 2 - 30);
        p.drawEllipse(at, h % 3 ? 8 : 14, h % 3 ? 8 : 14);
    }
    // Ten past ten, the smiling time.
    const QPointF c = face.center();
    p.setPen(QPen(QColor(40, 40, 40), 24, Qt::SolidLine, Qt::RoundCap));
    // The hour hand includes the minutes: (10 + 10/60) hours at 30° an hour is 305°, just past
    // ten.
    const qreal hour = (10 + 10 / 60.0) * M_PI / 6;
    p.drawLine(c, c + QPointF(std::sin(hour), -std::cos(hour)) * 85);
    p.setPen(QPen(QColor(40, 40, 40), 15, Qt::SolidLine, Qt::RoundCap));
    // Ten minutes at 6° each is 60°, so the minute hand points at two.
    const qreal minute = 10 * M_PI / 30;
    p.drawLine(c, c + QPointF(std::sin(minute), -std::cos(minute)) * 135);
    p.setPen(Qt::NoPen);
    // The red cap covers where the two round-capped hands meet.
    p.setBrush(QColor(225, 65, 60));
    p.drawEllipse(c, 18, 18);
}

void paintCarpet(QPainter& p, const QRectF& floor)
{
    const QColor base(150, 130, 215);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(floor.top(), floor.bottom(), base.darker(118), base.lighter(106)));
    p.drawRect(floor);
    // A woven pattern seen in perspective: rows of little diamonds that grow
    // and spread out towards the window.
    p.save();
    p.setClipRect(floor);
    const qreal eye = floor.top() - 2600; // where the rows would meet
    const qreal centre = floor.center().x();
    for (int row = 0; row < 14; ++row) {
        // t = ((row + 0.5)/14)^1.3 crowds the rows near the wall and opens them out towards the
        // bottom. Row 0 gives t ≈ 0.013 and row 13 gives t ≈ 0.954.
        const qreal t = std::pow((row + 0.5) / 14.0, 1.3);
        const qreal y = floor.top() + floor.height() * t;
        // Spread is a row's distance from the meeting line relative to the floor's top, so it is 1
        // at the top and grows downward. For the room's floor (3000 to 4455), row 13 at y ≈ 4388
        // gets (4388 − 400)/2600 ≈ 1.53, giving step ≈ 460 and r ≈ 40.
        const qreal spread = (y - eye) / (floor.top() - eye);
        const qreal step = 300 * spread;
        const qreal r = 26 * spread;
        p.setBrush(row % 2 ? QColor(255, 255, 255, 60) : QColor(255, 230, 140, 80));
        // Odd rows shift by half a step and take the other colour, which gives the staggered
        // weave.
        const qreal offset = row % 2 ? step / 2 : 0;
        // Starting a whole number of steps left of the centre puts an even-row diamond on the
        // centre line, so the pattern is symmetric about it. The clip trims whatever runs past the
        // floor's edges.
        for (qreal x = centre - 20 * step + offset; x < floor.right() + step; x += step) {
            p.drawPolygon(
                polygon({ QPointF(x, y - r), QPointF(x + r * 1.6, y), QPointF(x, y + r), QPointF(x - r * 1.6, y) }));
        }
    }
    // The carpet's border along the wall.
    p.setBrush(QColor(250, 225, 120, 170));
    p.drawRect(QRectF(floor.left(), floor.top() + 45, floor.width(), 30));
    p.setBrush(QColor(240, 120, 150, 150));
    p.drawRect(QRectF(floor.left(), floor.top() + 95, floor.width(), 22));
    p.restore();
    // The wall's shade on the floor.
    p.setBrush(vertical(floor.top(), floor.top() + 160, QColor(20, 0, 60, 70), QColor(20, 0, 60, 0)));
    p.drawRect(QRectF(floor.left(), floor.top(), floor.width(), 160));
}
// A speckle's radii across and down, in the order the caller's arguments
// are worked out.
QSizeF speckleRadii(qreal across, qreal down)
{
    return { across, down };
}
} // namespace

void paintOutside(QPainter& p, QSizeF size)
{
    p.save();
    // The outside is designed at 11400 by 8700 twips. WindowFrameTw, the ivy and the child are all
    // placed in this same space.
    inTwips(p, size, 11400, 8700);
    const QColor green(0, 255, 144);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, 8700, green.lighter(108), green.darker(112)));
    p.drawRect(QRectF(0, 0, 11400, 8700));
    // The house's rough plaster. The speckles behind the window's frame
    // are never seen (three pixels of room at the smallest zoom for the
    // frame's rounding to whole pixels); they are still drawn from the
    // random numbers, so the others keep their places and sizes.
    const QRectF behindFrame = QRectF(WindowFrameTw).adjusted(150, 150, -150, -150);
    // A fixed seed gives the same 900 speckles on every paint, so the plaster does not change
    // between repaints.
    QRandomGenerator speckles(5);
    for (int i = 0; i < 900; ++i) {
        const QPointF at(speckles.bounded(11400.0), speckles.bounded(8700.0));
        const bool light = speckles.bounded(2) == 0;
        // The sizes drawn as the arguments of one call, as they always were.
        const QSizeF radii = speckleRadii(12 + speckles.bounded(14.0), 12 + speckles.bounded(14.0));
        // The speckle's bounding box spans its radii either side of the centre and is used for the
        // containment test.
        const QRectF box(at - QPointF(radii.width(), radii.height()), radii * 2);
        if (behindFrame.contains(box))
            continue;
        p.setBrush(light ? QColor(255, 255, 255, 45) : QColor(0, 90, 50, 35));
        p.drawEllipse(at, radii.width(), radii.height());
    }
    // The window casts a shadow on the wall, and ivy climbs beside it.
    p.setBrush(QColor(0, 70, 40, 45));
    // The shadow has the frame's size (10815×4455), placed 90 twips right of and below the frame's
    // place at (240, 120).
    p.drawRoundedRect(QRectF(330, 210, 10815, 4455), 40, 40);
    // Each leaf is drawn in its own frame: moved to a point on the vine, turned and scaled. The
    // one path, with its stalk at the origin and its tip 300 above, therefore serves every leaf.
    auto leaf = [&](QPointF at, qreal angle, qreal scale) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        p.scale(scale, scale);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(QPointF(-150, -60), QPointF(-130, -260), QPointF(0, -300));
        path.cubicTo(QPointF(130, -260), QPointF(150, -60), QPointF(0, 0));
        p.setPen(QPen(QColor(20, 110, 40), 12));
        p.setBrush(horizontal(-150, 150, QColor(40, 160, 60), QColor(20, 120, 45)));
        p.drawPath(path);
        p.drawLine(QPointF(0, 0), QPointF(0, -260));
        p.restore();
    };
    p.setPen(QPen(QColor(90, 70, 30), 22, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath vine;
    // The vine rises from near the right edge to the top edge at y = 0, so it runs out of the
    // picture.
    vine.moveTo(11300, 4800);
    vine.cubicTo(QPointF(11150, 3600), QPointF(11350, 2400), QPointF(11180, 1200));
    vine.cubicTo(QPointF(11100, 600), QPointF(11250, 200), QPointF(11150, 0));
    p.drawPath(vine);
    for (int i = 0; i < 11; ++i) {
        // Leaves sit from 4% to 92% along the vine in steps of 8.8% (0.04 + 10 × 0.088 = 0.92).
        // They alternate sides by angle and cycle through three sizes: 0.7, 0.8 and 0.9.
        const QPointF at = vine.pointAtPercent(0.04 + i * 0.088);
        leaf(at, i % 2 ? 50 : -60, 0.7 + 0.1 * (i % 3));
    }
    // The child who looks through the window too, and speaks in the bubble.
    softShadow(p, QPointF(10500, 8620), 1500, 150, 60);
    drawResting(p, u"🧒"_s, QRectF(9720, 7150, 1560, 1450));
    p.restore();
}

void paintRoom(QPainter& p, QSizeF size)
{
    p.save();
    // The room is designed in the frame's own size (10815 × 4455, as WindowFrameTw), so twips here
    // count from the frame's top-left corner.
    inTwips(p, size, 10815, 4455);
    // The glass leaves a 135-twip frame on the left, top and right. Its bottom reaches the
    // picture's bottom (135 + 4320 = 4455), so this picture has no lower bar.
    const QRectF inside(135, 135, 10560, 4320);
    // Order matters: wall, then the picture and clock on it, then carpet, skirting and frame on
    // top. The wallpaper stops at 2880, where the skirting begins.
    paintWallpaper(p, QRectF(inside.left(), inside.top(), inside.width(), 2880 - inside.top()));
    paintWallPicture(p, QRectF(4440, 960, 1485, 1065));
    paintClock(p, QRectF(1980, 1170, 495, 495));
    // The carpet starts at 3000, inside the skirting's band, and the 15-twip dark strip at 3000
    // drawn afterwards marks the seam.
    paintCarpet(p, QRectF(inside.left(), 3000, inside.width(), inside.bottom() - 3000));
    // The skirting board along the wall.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(2880, 3015, QColor(245, 235, 215), QColor(205, 180, 145)));
    p.drawRect(QRectF(inside.left(), 2880, inside.width(), 135));
    p.setBrush(QColor(150, 120, 85));
    p.drawRect(QRectF(inside.left(), 3000, inside.width(), 15));

    // The window: a white frame whose inner edge throws a little shade.
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, 10815, 4455));
    QPainterPath glass;
    glass.addRect(inside);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, 4455, QColor(255, 255, 255), QColor(228, 226, 218)));
    // Subtracting the glass from the outer rectangle leaves only the frame band, so the white
    // gradient does not cover the room.
    p.drawPath(frame.subtracted(glass));
    p.setPen(QPen(QColor(150, 145, 130), 15));
    p.setBrush(Qt::NoBrush);
    // The 15-twip pens are centred on the lines, so the outlines are offset by half their width
    // (7.5) to sit within the frame band rather than half outside it.
    p.drawRect(QRectF(7.5, 7.5, 10800, 4455));
    p.setPen(QPen(QColor(185, 180, 165), 15));
    p.drawRect(inside.adjusted(-7.5, -7.5, 7.5, 7.5));
    p.setPen(Qt::NoPen);
    // Only the left and top inner edges get shade, as if lit from the upper right.
    p.setBrush(horizontal(inside.left(), inside.left() + 90, QColor(0, 0, 0, 60), QColor(0, 0, 0, 0)));
    p.drawRect(QRectF(inside.left(), inside.top(), 90, inside.height()));
    p.setBrush(vertical(inside.top(), inside.top() + 90, QColor(0, 0, 0, 60), QColor(0, 0, 0, 0)));
    p.drawRect(QRectF(inside.left(), inside.top(), inside.width(), 90));
    // A gleam on the glass.
    p.setBrush(QColor(255, 255, 255, 40));
    // The two slanted strips are parallel, each running from the top of the glass down to y =
    // 1500.
    p.drawPolygon(polygon({ QPointF(9300, 135), QPointF(9700, 135), QPointF(8700, 1500), QPointF(8300, 1500) }));
    p.drawPolygon(polygon({ QPointF(9850, 135), QPointF(9980, 135), QPointF(8980, 1500), QPointF(8850, 1500) }));
    p.restore();
}

void paintSill(QPainter& p, QSizeF size)
{
    p.save();
    // The sill is designed at 11055 by 255 twips, its rounded board inset 7.5 twips so the 15-twip
    // outline stays inside the box.
    inTwips(p, size, 11055, 255);
    p.setPen(QPen(QColor(140, 135, 120), 15));
    p.setBrush(vertical(0, 255, QColor(255, 255, 252), QColor(205, 200, 188)));
    p.drawRoundedRect(QRectF(7.5, 7.5, 11040, 240), 40, 40);
    p.setPen(QPen(QColor(255, 255, 255), 15));
    p.drawLine(QPointF(60, 40), QPointF(10995, 40));
    p.restore();
}

void paintCupboard(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, 1200, 1410);
    const QColor wood(196, 128, 70);
    softShadow(p, QPointF(720, 1385), 1150, 90);
    // Feet, body and the cornice on top.
    p.setPen(QPen(wood.darker(170), 15));
    p.setBrush(wood.darker(130));
    p.drawRect(QRectF(340, 1300, 110, 100));
    p.drawRect(QRectF(1030, 1300, 110, 100));
    // The body is drawn before the cornice. The cornice is wider (250 to 1200, against 300 to
    // 1170), so it overlaps the body's top.
    board(p, QRectF(300, 70, 870, 1250), wood, 10);
    board(p, QRectF(250, 0, 950, 110), wood.darker(112), 25);
    // The open inside: a shelf with folded jumpers, the floor of the cupboard below.
    const QRectF inside(375, 170, 720, 1080);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(inside.top(), inside.bottom(), QColor(80, 52, 32), QColor(110, 74, 44)));
    p.drawRect(inside);
    // A 120-twip dark fade at the left gives the inside some depth.
    p.setBrush(horizontal(inside.left(), inside.left() + 120, QColor(0, 0, 0, 90), QColor(0, 0, 0, 0)));
    p.drawRect(QRectF(inside.left(), inside.top(), 120, inside.height()));
    board(p, QRectF(inside.left() - 10, 470, inside.width() + 20, 45), wood.lighter(108), 5);
    const QColor jumpers[] = { QColor(90, 150, 230), QColor(240, 120, 120), QColor(250, 205, 80) };
    for (int i = 0; i < 3; ++i) {
        // The folds stand 210 apart, each resting on the shelf's top at 470. Only i = 1 is odd, so
        // the middle fold is 30 twips taller than the other two.
        const QRectF fold(440 + i * 210, 470 - 110 - (i % 2) * 30, 190, 110 + (i % 2) * 30);
        p.setPen(QPen(jumpers[i].darker(150), 12));
        p.setBrush(jumpers[i]);
        p.drawRoundedRect(fold, 20, 20);
        p.drawLine(QPointF(fold.left() + 20, fold.top() + 45), QPointF(fold.right() - 20, fold.top() + 45));
    }
    board(p, QRectF(inside.left() - 10, 1240, inside.width() + 20, 40), wood.lighter(108), 5);
    // The door stands open towards the room, seen from its edge.
    const QPolygonF door = polygon({ QPointF(300, 90), QPointF(40, 20), QPointF(40, 1390), QPointF(300, 1310) });
    p.setPen(QPen(wood.darker(170), 15));
    p.setBrush(horizontal(40, 300, wood.lighter(125), wood.darker(105)));
    p.drawPolygon(door);
    p.setPen(QPen(wood.darker(140), 12));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(polygon({ QPointF(250, 200), QPointF(90, 150), QPointF(90, 1260), QPointF(250, 1200) }));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(80, 720), 28, 36);
    p.restore();
}

void paintChair(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, 1020, 1650);
    const QColor paint(220, 70, 70);
    softShadow(p, QPointF(510, 1625), 1000, 90);
    // The back legs and the back rest, then the seat, then the front legs.
    p.setPen(QPen(paint.darker(170), 15));
    p.setBrush(paint.darker(125));
    p.drawRoundedRect(QRectF(150, 840, 75, 700), 15, 15);
    p.drawRoundedRect(QRectF(795, 840, 75, 700), 15, 15);
    p.setBrush(horizontal(120, 210, paint.lighter(110), paint.darker(110)));
    p.drawRoundedRect(QRectF(120, 30, 90, 760), 25, 25);
    p.drawRoundedRect(QRectF(810, 30, 90, 760), 25, 25);
    p.setBrush(vertical(0, 180, paint.lighter(125), paint));
    p.drawRoundedRect(QRectF(90, 0, 840, 180), 60, 60);
    p.setBrush(paint);
    p.drawRoundedRect(QRectF(200, 340, 620, 80), 20, 20);
    // A heart in the back rest, because it is a child's chair.
    QPainterPath heart;
    heart.moveTo(510, 310);
    heart.cubicTo(QPointF(390, 230), QPointF(420, 120), QPointF(510, 160));
    heart.cubicTo(QPointF(600, 120), QPointF(630, 230), QPointF(510, 310));
    p.setBrush(QColor(255, 230, 120));
    p.setPen(QPen(QColor(200, 150, 40), 12));
    p.drawPath(heart);
    p.setPen(QPen(paint.darker(170), 15));
    p.setBrush(vertical(690, 790, paint.lighter(135), paint.lighter(110)));
    // The seat is a trapezoid wider at the front (35 to 985) than at the back (120 to 900). The
    // front legs are drawn after it, so they overlap its edge.
    p.drawPolygon(polygon({ QPointF(120, 690), QPointF(900, 690), QPointF(985, 790), QPointF(35, 790) }));
    p.setBrush(vertical(790, 880, paint, paint.darker(120)));
    p.drawRoundedRect(QRectF(35, 790, 950, 90), 15, 15);
    p.setBrush(horizontal(55, 150, paint.lighter(110), paint.darker(115)));
    p.drawRoundedRect(QRectF(55, 860, 95, 780), 20, 20);
    p.drawRoundedRect(QRectF(890, 860, 95, 780), 20, 20);
    p.restore();
}

void paintBox(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, 1050, 1065);
    const QColor card(215, 165, 100);
    // The rim is 240 + InBoxVisibleTw = 660, so an object placed in the box shows for exactly
    // InBoxVisibleTw twips above the front wall. Changing that constant moves the front wall, the
    // opening and the flaps together.
    const qreal rim = 240 + InBoxVisibleTw; // the top of the front wall
    const qreal back = rim - 130; // the far edge of the opening
    softShadow(p, QPointF(540, 1045), 1050, 80);
    p.setPen(QPen(card.darker(165), 15));
    // The flaps stand open: the back one, then the two at the sides.
    p.setBrush(vertical(150, back, card.lighter(112), card.darker(105)));
    p.drawPolygon(polygon({ QPointF(150, back), QPointF(900, back), QPointF(960, 180), QPointF(210, 190) }));
    // The opening shows the dark inside of the box.
    p.setBrush(vertical(back, rim, QColor(95, 60, 30), QColor(140, 95, 50)));
    p.drawPolygon(polygon({ QPointF(150, back), QPointF(900, back), QPointF(1010, rim), QPointF(40, rim) }));
    p.setBrush(horizontal(0, 150, card.darker(112), card.lighter(105)));
    p.drawPolygon(polygon({ QPointF(40, rim), QPointF(150, back), QPointF(80, back - 240), QPointF(0, rim - 190) }));
    p.setBrush(horizontal(900, 1050, card.lighter(105), card.darker(112)));
    p.drawPolygon(
        polygon({ QPointF(1010, rim), QPointF(900, back), QPointF(970, back - 240), QPointF(1048, rim - 190) }));
    // The front wall with its tape and a handle hole.
    const qreal front = 1060 - rim;
    p.setBrush(vertical(rim, 1060, card.lighter(108), card.darker(110)));
    p.drawRect(QRectF(40, rim, 970, front));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 220, 170, 200));
    p.drawRect(QRectF(470, rim, 110, front));
    p.setBrush(QColor(110, 70, 35));
    p.drawRoundedRect(QRectF(390, rim + 90, 270, 66), 33, 33);
    p.setPen(QPen(card.darker(135), 15));
    // A small cross drawn as two 120-twip strokes near the lower left of the front.
    p.drawLine(QPointF(130, 975), QPointF(250, 975));
    p.drawLine(QPointF(190, 915), QPointF(190, 1035));
    p.restore();
}

void paintTable(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, 2490, 1560);
    const QColor wood(225, 170, 105);
    softShadow(p, QPointF(1245, 1535), 2500, 110);
    p.setPen(QPen(wood.darker(170), 15));
    // Back legs in the shade, the top, the front edge and the front legs.
    p.setBrush(wood.darker(135));
    p.drawRoundedRect(QRectF(230, 300, 85, 1150), 15, 15);
    p.drawRoundedRect(QRectF(2175, 300, 85, 1150), 15, 15);
    p.setBrush(vertical(0, 150, wood.lighter(125), wood.lighter(110)));
    p.drawPolygon(polygon({ QPointF(130, 0), QPointF(2360, 0), QPointF(2480, 150), QPointF(10, 150) }));
    p.setPen(QPen(wood.lighter(135), 10));
    // Three grain lines, each slanting from the top's back edge down towards its front.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(130 + i * 560, 20), QPointF(60 + i * 600, 130));
    p.setPen(QPen(wood.darker(170), 15));
    p.setBrush(vertical(150, 270, wood, wood.darker(115)));
    p.drawRoundedRect(QRectF(10, 150, 2470, 120), 15, 15);
    p.setBrush(wood.darker(120));
    p.drawRect(QRectF(110, 270, 2270, 90));
    p.setBrush(horizontal(60, 200, wood.lighter(108), wood.darker(112)));
    p.drawRoundedRect(QRectF(60, 260, 130, 1290), 20, 20);
    p.setBrush(horizontal(2300, 2430, wood.lighter(108), wood.darker(112)));
    p.drawRoundedRect(QRectF(2300, 260, 130, 1290), 20, 20);
    p.restore();
}

void paintObject(QPainter& p, QSizeF size, int object, bool back)
{
    p.save();
    // Every object uses a 720×720 twip design. Each case picks its own box so that the trimmed
    // glyphs stand on about the same floor line (690 to 700) and look alike in size.
    inTwips(p, size, 720, 720);
    const QRectF box(40, 60, 640, 640);
    softShadow(p, QPointF(360, 690), 520, 70, 60);
    switch (object) {
    case 0:
        drawResting(p, u"✏️"_s, QRectF(70, 110, 580, 580));
        break;
    case 1: // two pens, crossed
        drawResting(p, u"🖊️"_s, QRectF(30, 120, 520, 570));
        // The second pen is the same glyph mirrored and shifted 140 twips right, so the two
        // overlap as a cross.
        drawResting(p, u"🖊️"_s, QRectF(170, 120, 520, 570), true);
        break;
    case 2:
        drawResting(p, u"📚"_s, box);
        break;
    case 3:
        drawResting(p, u"⚽"_s, QRectF(110, 190, 500, 500));
        break;
    case 4:
        drawResting(p, u"🐈"_s, QRectF(20, 60, 680, 640));
        break;
    // Object 5, and any other value not listed above, draws this glyph.
    default:
        drawResting(p, u"📏"_s, QRectF(60, 120, 600, 570));
        break;
    }
    if (back) {
        // Behind the furniture the object lies in its shade.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(QRectF(0, 0, 720, 720), QColor(40, 20, 0, 60));
    }
    p.restore();
}

void paintCurtain(QPainter& p, QSizeF size)
{
    p.save();
    // The height in twips is the box's height × 15, so vertically the scale is always 15 twips to
    // a pixel. Only the width stretches to fit 10560 twips. The roller, the bar and the dot
    // spacing therefore keep their pixel heights whatever length the curtain has.
    const qreal heightTw = size.height() * 15;
    inTwips(p, size, 10560, heightTw);
    const QColor cloth(232, 96, 110);
    // The cloth: soft folds and white dots, the bar at the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawRect(QRectF(0, 0, 10560, heightTw));
    // Folds repeat every 660 twips, sixteen across the width, each fading from a light edge to a
    // dark band near its right side.
    for (qreal x = 0; x < 10560; x += 660) {
        QLinearGradient fold(x, 0, x + 660, 0);
        fold.setColorAt(0, QColor(255, 255, 255, 40));
        fold.setColorAt(0.45, QColor(255, 255, 255, 0));
        fold.setColorAt(0.8, QColor(90, 0, 20, 55));
        fold.setColorAt(1, QColor(255, 255, 255, 40));
        p.setBrush(fold);
        p.drawRect(QRectF(x, 0, 660, heightTw));
    }
    p.setBrush(QColor(255, 245, 235, 200));
    int row = 0;
    // Dot rows are laid upward from 300 twips above the bottom, every 330, and stop at the roller.
    // A shorter curtain loses rows at the top rather than near the bar. Odd rows shift by 165 to
    // stagger the dots.
    for (qreal y = heightTw - 300; y > CurtainRollerTw; y -= 330, ++row) {
        for (qreal x = (row % 2 ? 165 : 0) + 90; x < 10560; x += 330)
            p.drawEllipse(QPointF(x, y), 42, 42);
    }
    // The bar that weighs the cloth down, with its pull in the middle.
    p.setPen(QPen(QColor(110, 70, 35), 15));
    p.setBrush(vertical(heightTw - 90, heightTw, QColor(200, 150, 95), QColor(140, 95, 50)));
    p.drawRoundedRect(QRectF(0, heightTw - 90, 10560, 90), 40, 40);
    p.setBrush(QColor(250, 215, 90));
    // The pull is 240 wide at 5160, so it is centred on 5280, half of 10560.
    p.drawRoundedRect(QRectF(5160, heightTw - 90, 240, 90), 40, 40);
    // The roller at the top.
    p.setBrush(vertical(0, CurtainRollerTw, QColor(250, 250, 245), QColor(170, 165, 150)));
    p.setPen(QPen(QColor(120, 115, 100), 15));
    p.drawRoundedRect(QRectF(0, 0, 10560, CurtainRollerTw), 80, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // A thin light streak along the roller's upper part gives it a rounded look.
    p.drawRect(QRectF(60, 35, 10440, 25));
    p.restore();
}

void paintBubble(QPainter& p, QSizeF size)
{
    p.save();
    // Save and restore keep any painter state speechBubble sets from reaching the caller.
    Artwork::speechBubble(p, QRectF(QPointF(0, 0), size), false);
    p.restore();
}

} // namespace WindowScene
