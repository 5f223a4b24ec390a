/*
 * Paints the robbers game's two figures, a man and a woman, as vector shapes in twips. Each
 * garment is filled with the colour named by its slot in FigureColours. paintFigure scales the
 * painter to the requested size, centres the figure in a panel of panelWidthTw, and draws back to
 * front: skin, garments, an emoji face and, for a robber, a mask. Symmetric parts are drawn once
 * on the left and mirrored across the figure's width. garmentSpots returns, in the same panel
 * twips, rectangles covering each colour slot's garment.
 */
#include "games/robbers/robbers_scene.h"

#include "games/robbers/robbers_rules.h"
#include "shell/frame/emoji.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace RobbersScene {

namespace {
const QColor Skin(248, 208, 170);
const QColor SkinEdge(190, 130, 90);
constexpr double OutlineTw = 18;

QColor garmentColour(int code)
{
    // The colour is looked up by its code in the rules' colour table.
    const Robbers::Rgb rgb = Robbers::colour(code).rgb;
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // closeSubpath joins the last point back to the first, so the outline is closed at every
    // corner.
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath rounded(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

// Mirrors a shape of the figure's left side onto its right.
QPainterPath mirrored(const QPainterPath& path, double width)
{
    // The transform maps x to width minus x: with the man's width of 1245, x = 330 becomes 915,
    // which is why his shirt spans 330 to 915.
    return QTransform(-1, 0, 0, 1, width, 0).map(path);
}

// One garment's shapes filled with its colour, outlined, and with a soft
// light from the upper left so that the cloth looks round. A blank garment
// is only its outline on the scene's colour.
void fillGarment(QPainter& p, const QList<QPainterPath>& shapes, int code)
{
    const QColor fill = garmentColour(code);
    p.setPen(QPen(QColor(30, 30, 30), OutlineTw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath& shape : shapes) {
        p.setBrush(fill);
        p.drawPath(shape);
        if (code == Robbers::NoColour)
            continue;
        // The light runs along the shape's bounding-box diagonal: faint white at the top left,
        // clear at the middle, faint dark at the bottom right. It is drawn without a pen, so the
        // outline stays sharp, and save and restore give the next shape the outline pen back.
        const QRectF box = shape.boundingRect();
        QLinearGradient light(box.topLeft(), box.bottomRight());
        light.setColorAt(0, QColor(255, 255, 255, 70));
        light.setColorAt(0.5, QColor(255, 255, 255, 0));
        light.setColorAt(1, QColor(0, 0, 0, 45));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(shape);
        p.restore();
    }
}

// Seams are black, or white on a black or brown garment.
void drawSeams(QPainter& p, const QList<QLineF>& lines, int code)
{
    const QColor seam = Robbers::hasWhiteSeams(code) ? Qt::white : Qt::black;
    p.setPen(QPen(seam, OutlineTw * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLines(lines);
}

void skin(QPainter& p, const QPainterPath& shape)
{
    // Skin edges are drawn at 80 % of the garment outline's width.
    p.setPen(QPen(SkinEdge, OutlineTw * 0.8));
    p.setBrush(Skin);
    p.drawPath(shape);
}

// A robber's black eye mask over the face's eyes.
void mask(QPainter& p, const QRectF& face)
{
    // Every measure is a share of the face's width. For the man's 610-twip face at x 317, the band
    // starts at x 390.2 and y 219.6 and is 463.6 by 122 twips.
    const double w = face.width();
    const QRectF band(face.left() + w * 0.12, face.top() + w * 0.36, w * 0.76, w * 0.2);
    QPainterPath shape;
    shape.addRoundedRect(band, band.height() * 0.5, band.height() * 0.5);
    QPainterPath holes;
    holes.addEllipse(QRectF(band.left() + w * 0.13, band.top() + w * 0.045, w * 0.18, w * 0.11));
    holes.addEllipse(QRectF(band.right() - w * 0.31, band.top() + w * 0.045, w * 0.18, w * 0.11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 35, 235));
    // Cutting the two eye holes out of the band leaves the emoji's eyes visible through the mask.
    p.drawPath(shape.subtracted(holes));
}

// ---- The man, 1245 wide ----

constexpr double ManW = ManWidthTw;

QList<QPainterPath> shirt()
{
    // The sleeve and collar are given for the left side and mirrored for the right.
    const QPainterPath sleeve = polygon({ { 330, 660 }, { 190, 720 }, { 95, 1560 }, { 275, 1585 }, { 345, 930 } });
    const QPainterPath collar = polygon({ { 545, 640 }, { 622, 770 }, { 470, 800 }, { 460, 660 } });
    return { polygon({ { 330, 660 }, { 915, 660 }, { 895, 1880 }, { 350, 1880 } }), sleeve, mirrored(sleeve, ManW),
        collar, mirrored(collar, ManW) };
}

QList<QLineF> shirtSeams()
{
    return { { { 340, 690 }, { 352, 1500 } }, { { 905, 690 }, { 893, 1500 } } };
}

QList<QLineF> shirtDetails()
{
    // These are a front line down the lower shirt, a pocket line, and one cuff line on each
    // sleeve.
    return { { { 622, 1560 }, { 622, 1870 } }, { { 720, 960 }, { 850, 960 } }, { { 105, 1480 }, { 282, 1500 } },
        { { 1140, 1480 }, { 963, 1500 } } };
}

QList<QPainterPath> tie()
{
    return { polygon(
        { { 590, 700 }, { 655, 700 }, { 642, 790 }, { 700, 1480 }, { 622, 1590 }, { 545, 1480 }, { 603, 790 } }) };
}

QList<QPainterPath> trousers()
{
    return { polygon(
        { { 350, 1860 }, { 895, 1860 }, { 920, 2960 }, { 660, 2960 }, { 622, 2180 }, { 585, 2960 }, { 325, 2960 } }) };
}

QList<QPainterPath> gloves()
{
    const QPainterPath palm = rounded(85, 1575, 200, 250, 90);
    const QPainterPath thumb = ellipse(250, 1600, 80, 140);
    return { palm, thumb, mirrored(palm, ManW), mirrored(thumb, ManW) };
}

QList<QPainterPath> manShoes()
{
    const QPainterPath body = rounded(250, 2945, 370, 250, 80);
    const QPainterPath toe = ellipse(215, 3030, 200, 165);
    const QPainterPath heel = QPainterPath(rounded(520, 3150, 100, 80, 20));
    return { body, toe, heel, mirrored(body, ManW), mirrored(toe, ManW), mirrored(heel, ManW) };
}

void paintMan(QPainter& p, const FigureColours& colours, bool robber)
{
    // The neck is painted first so the face and the collar cover its ends.
    skin(p, rounded(560, 540, 125, 150, 30));
    const QRectF face(317, 0, 610, 610);
    Emoji::paint(p, u"👨"_s, face);
    if (robber)
        mask(p, face);
    // The trousers' top at 1860 lies under the shirt's hem at 1880, so they go first and the shirt
    // overlaps the waist. Slots are shirt 0, tie 1, trousers 2, gloves 3 and shoes 4.
    fillGarment(p, trousers(), colours[2]);
    drawSeams(p, { { { 622, 1875 }, { 622, 2180 } } }, colours[2]);
    fillGarment(p, shirt(), colours[0]);
    drawSeams(p, shirtSeams(), colours[0]);
    drawSeams(p, shirtDetails(), colours[0]);
    fillGarment(p, tie(), colours[1]);
    fillGarment(p, manShoes(), colours[4]);
    drawSeams(p, { { { 240, 3190 }, { 1005, 3190 } } }, colours[4]);
    // The gloves come last so they cover the sleeve ends.
    fillGarment(p, gloves(), colours[3]);
}

// ---- The woman, 1275 wide ----

constexpr double WomanW = WomanWidthTw;

QList<QPainterPath> dress()
{
    const QPainterPath sleeve = polygon({ { 400, 660 }, { 275, 720 }, { 225, 1180 }, { 365, 1205 }, { 410, 890 } });
    return { polygon({ { 400, 660 }, { 875, 660 }, { 840, 1500 }, { 435, 1500 } }),
        polygon({ { 435, 1490 }, { 840, 1490 }, { 1010, 2260 }, { 265, 2260 } }), sleeve, mirrored(sleeve, WomanW),
        rounded(425, 1455, 425, 75, 20) };
}

QList<QPainterPath> bag()
{
    QPainterPath body;
    body.moveTo(960, 1760);
    body.lineTo(1200, 1760);
    body.lineTo(1245, 2030);
    body.quadTo(1080, 2070, 915, 2030);
    body.closeSubpath();
    return { body };
}

QList<QPainterPath> hat()
{
    // The brim and crown are united into one outline, so no line is drawn where they meet.
    QPainterPath shape = ellipse(305, 135, 665, 140);
    shape = shape.united(rounded(450, 0, 375, 205, 70));
    return { shape };
}

QList<QPainterPath> tights()
{
    const QPainterPath leg = polygon({ { 440, 2250 }, { 610, 2250 }, { 595, 2920 }, { 485, 2920 } });
    return { leg, mirrored(leg, WomanW) };
}

QList<QPainterPath> ladyShoes()
{
    const QPainterPath upper = rounded(400, 2890, 240, 120, 55);
    const QPainterPath toe = ellipse(365, 2910, 140, 100);
    const QPainterPath strap = rounded(470, 2880, 120, 40, 15);
    return { upper, toe, strap, mirrored(upper, WomanW), mirrored(toe, WomanW), mirrored(strap, WomanW) };
}

QList<QPainterPath> heels()
{
    const QPainterPath heel = polygon({ { 585, 2990 }, { 635, 2990 }, { 625, 3070 }, { 600, 3070 } });
    return { heel, mirrored(heel, WomanW) };
}

void paintWoman(QPainter& p, const FigureColours& colours, bool robber)
{
    skin(p, rounded(580, 560, 115, 140, 30));
    // The arms are painted before the dress so its sleeves cover their tops.
    skin(p, polygon({ { 235, 1170 }, { 355, 1190 }, { 300, 1590 }, { 215, 1580 } }));
    skin(p, mirrored(polygon({ { 235, 1170 }, { 355, 1190 }, { 300, 1590 }, { 215, 1580 } }), WomanW));
    fillGarment(p, tights(), colours[3]);
    QList<QPainterPath> shoes = ladyShoes();
    shoes += heels();
    // The heels join the shoes' list so that both take the shoe colour in slot 4. The other slots
    // are dress 0, bag 1, hat 2 and tights 3.
    fillGarment(p, shoes, colours[4]);
    fillGarment(p, dress(), colours[0]);
    // The hands hold nothing on the left and the bag's handle on the right.
    skin(p, ellipse(180, 1545, 150, 180));
    p.setPen(QPen(QColor(30, 30, 30), OutlineTw * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath handle;
    // The handle is stroked before the bag so the bag's body covers its ends, and the right hand
    // then covers its grip.
    handle.moveTo(990, 1765);
    handle.quadTo(1030, 1560, 1080, 1620);
    handle.quadTo(1150, 1560, 1170, 1765);
    p.drawPath(handle);
    fillGarment(p, bag(), colours[1]);
    skin(p, ellipse(945, 1545, 150, 180));
    const QRectF face(357, 55, 560, 560);
    Emoji::paint(p, u"👩"_s, face);
    if (robber)
        mask(p, face);
    // The hat comes last because it sits over the top of the emoji face.
    fillGarment(p, hat(), colours[2]);
}

} // namespace

void paintFigure(QPainter& p, QSizeF size, Figure figure, int panelWidthTw, const FigureColours& colours, bool robber)
{
    const bool man = figure == Figure::Man;
    const double heightTw = man ? ManHeightTw : WomanHeightTw;
    const double widthTw = man ? ManWidthTw : WomanWidthTw;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The two axes scale separately, so the figure stretches if the size differs in shape from the
    // panel. For example, a 1500-twip panel shown 150 pixels wide gives 0.1 pixels per twip
    // across.
    p.scale(size.width() / panelWidthTw, size.height() / heightTw);
    // The figure is centred in the panel: with that 1500-twip panel, the man is shifted right by
    // (1500 − 1245) / 2 = 127.5 twips.
    p.translate((panelWidthTw - widthTw) / 2, 0);
    if (man)
        paintMan(p, colours, robber);
    else
        paintWoman(p, colours, robber);
    // The painter's transform and hints are restored for whoever painted before.
    p.restore();
}

QList<GarmentSpot> garmentSpots(Figure figure, int panelWidthTw)
{
    if (figure == Figure::Man) {
        const int x = (panelWidthTw - ManWidthTw) / 2;
        // The first number of each spot is the colour slot. The man has two spots for slot 3, one
        // for each glove, offset by the same centring as the painting.
        return { { 0, { x + 330, 660, 210, 900 } }, { 1, { x + 550, 700, 150, 880 } },
            { 2, { x + 330, 1890, 585, 1050 } }, { 3, { x + 80, 1570, 255, 270 } }, { 3, { x + 910, 1570, 255, 270 } },
            { 4, { x + 210, 2950, 825, 285 } } };
    }
    const int x = (panelWidthTw - WomanWidthTw) / 2;
    return { { 2, { x + 300, 0, 675, 280 } }, { 0, { x + 400, 700, 470, 1540 } }, { 3, { x + 440, 2260, 395, 620 } },
        { 4, { x + 360, 2880, 555, 195 } }, { 1, { x + 910, 1740, 340, 320 } } };
}

} // namespace RobbersScene
