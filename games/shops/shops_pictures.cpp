/*
 * Paints the picture of each list item and of each shop's goods, and offers them as generated
 * pictures through assets(). paintItem picks one painter per item number from a fixed table. Some
 * painters place glyphs through one, several or withSmall, and the others draw by hand in a
 * 100-unit square set up by unitSquare. paintGoods draws a wall and shelf, then the items
 * belonging to a shop, which itemOfShop finds. itemImage and goodsImage render into fixed-size RGB
 * images, and assets() adds one generator per item and per shop to the list from Shops::assets().
 */
#include "games/shops/shops_scene.h"

#include "games/shops/shops_rules.h"
#include "shell/frame/emoji.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>

using namespace Qt::StringLiterals;

// The pictures of the items and of each shop's goods, painted for the
// Pictures folder and for the shop windows of the street.
namespace ShopsScene {

namespace {

// Pixels of the pictures as written: three times the size they show at,
// so they stay sharp on a large screen.
constexpr QSize ItemPixels { 498, 360 };
// Both sizes are 3 to 2 in shape, apart from rounding.
constexpr QSize GoodsPixels { 759, 504 };

// A few of the same glyph, spread over the box in rows.
void several(QPainter& p, const QString& glyph, int count, const QRectF& box)
{
    // Up to three glyphs make one row. More fill two rows of (count + 1) / 2 columns: 6 gives 3
    // columns by 2 rows, and 5 gives a row of 3 and a row of 2.
    const int columns = count <= 3 ? count : (count + 1) / 2;
    const int rows = (count + columns - 1) / columns;
    const double w = box.width() / columns;
    const double h = box.height() / rows;
    // A glyph may be a little larger than its cell, up to 115% of its width or 110% of its height,
    // so neighbours overlap slightly.
    const double side = qMin(w * 1.15, h * 1.1);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A short last row is centred. With 5 glyphs the second row holds 2 and starts half a cell
        // in.
        const int inRow = qMin(columns, count - row * columns);
        const double left = box.left() + (box.width() - inRow * w) / 2 + (i % columns) * w;
        const QPointF c(left + w / 2, box.top() + h * (row + 0.5));
        Emoji::paint(p, glyph, QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
    }
}

void one(QPainter& p, const QString& glyph, const QRectF& box, double share = 0.9)
{
    // share sets the glyph's size as a fraction of the box's shorter side, centred in the box.
    const double side = qMin(box.width(), box.height()) * share;
    Emoji::paint(p, glyph, QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
}

QRectF square(const QRectF& box)
{
    // The result is the largest square centred in the box.
    const double side = qMin(box.width(), box.height());
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

// The painter set to a square of 100 units in the middle of the box.
void unitSquare(QPainter& p, const QRectF& box)
{
    // This leaves the painter's transform changed. paintItem's save and restore undo it, and
    // canOpener adds its own.
    const QRectF s = square(box);
    p.translate(s.topLeft());
    p.scale(s.width() / 100, s.height() / 100);
}

void rolls(QPainter& p, const QRectF& box, int count)
{
    // Two rows, the back row half a roll to the side.
    const int columns = (count + 1) / 2;
    // The box is divided into columns + 0.5 widths so the second row, shifted half a roll, still
    // fits. With 10 rolls each width is box.width / 5.5.
    const double w = box.width() / (columns + 0.5);
    const double h = box.height() / 2;
    for (int i = 0; i < count; ++i) {
        const QRectF cell(box.left() + (i % columns) * w + (i / columns) * w / 2, box.top() + (i / columns) * h, w, h);
        const double across = qMin(w * 1.1, h * 1.2);
        // Each roll is an ellipse two-thirds as tall as it is wide, centred in its cell.
        const QRectF roll = QRectF(cell.center() - QPointF(across / 2, across * 0.33), QSizeF(across, across * 0.66));
        QRadialGradient crust(roll.center() - QPointF(roll.width() * 0.2, roll.height() * 0.25), roll.width() * 0.7);
        crust.setColorAt(0, QColor(245, 200, 120));
        crust.setColorAt(1, QColor(190, 120, 50));
        p.setPen(QPen(QColor(150, 90, 40), roll.height() * 0.04));
        p.setBrush(crust);
        p.drawEllipse(roll);
        // A pale stroke across the middle marks the roll's score.
        p.setPen(QPen(QColor(250, 225, 170), roll.height() * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(roll.center() - QPointF(roll.width() * 0.25, 0), roll.center() + QPointF(roll.width() * 0.25, 0));
    }
}

void greyLoaf(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    QRadialGradient crust(QPointF(40, 40), 60);
    crust.setColorAt(0, QColor(170, 120, 80));
    crust.setColorAt(1, QColor(100, 65, 40));
    p.setPen(QPen(QColor(70, 45, 30), 1.5));
    p.setBrush(crust);
    p.drawEllipse(QRectF(8, 28, 84, 56));
    p.setPen(QPen(QColor(220, 200, 180), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Four pale slanting cuts are spaced 14 units apart across the crust.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(28 + i * 14, 40), QPointF(36 + i * 14, 70));
}

void toothpaste(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    QPainterPath tube;
    tube.moveTo(10, 40);
    tube.lineTo(70, 35);
    tube.lineTo(70, 65);
    tube.lineTo(10, 60);
    tube.closeSubpath();
    QLinearGradient shine(0, 35, 0, 65);
    shine.setColorAt(0, QColor(250, 250, 255));
    shine.setColorAt(1, QColor(190, 200, 225));
    p.setPen(QPen(QColor(120, 130, 160), 1.2));
    p.setBrush(shine);
    p.drawPath(tube);
    p.setBrush(QColor(40, 120, 220));
    p.drawRect(QRectF(25, 45, 30, 10));
    p.setBrush(QColor(240, 60, 60));
    p.drawRoundedRect(QRectF(70, 42, 14, 16), 2, 2);
    // A ribbon of paste on a brush.
    p.setPen(QPen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap));
    // The ribbon is drawn twice: a wide white stroke first, then a thin blue one along its middle.
    p.drawLine(QPointF(86, 50), QPointF(94, 46));
    p.setPen(QPen(QColor(90, 180, 240), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(86, 50), QPointF(94, 46));
}

void coldCuts(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    p.setPen(QPen(QColor(150, 50, 60), 1));
    // Five overlapping slices alternate between two heights, 12 units apart.
    for (int i = 0; i < 5; ++i) {
        const QPointF c(22 + i * 14, 45 + (i % 2) * 12);
        QRadialGradient meat(c, 20);
        meat.setColorAt(0, QColor(230, 110, 120));
        meat.setColorAt(1, QColor(190, 60, 75));
        p.setBrush(meat);
        p.drawEllipse(c, 18, 18);
        p.setBrush(QColor(255, 230, 230));
        for (const QPointF& dot : { QPointF(-6, -5), QPointF(5, 4), QPointF(-2, 8), QPointF(7, -7) })
            p.drawEllipse(c + dot, 2, 2);
    }
}

void racket(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    // Saving around the rotation lets the ball below be drawn upright in the same unit square.
    p.save();
    p.translate(45, 48);
    p.rotate(-35);
    p.setPen(QPen(QColor(60, 60, 70), 4));
    p.setBrush(QColor(250, 250, 250, 80));
    const QRectF head(-20, -44, 40, 52);
    p.drawEllipse(head);
    p.setPen(QPen(QColor(120, 120, 130), 0.8));
    for (double x = -15; x <= 15; x += 5)
        p.drawLine(QPointF(x, -42), QPointF(x, 6));
    for (double y = -38; y <= 4; y += 6)
        p.drawLine(QPointF(-19, y), QPointF(19, y));
    p.setPen(QPen(QColor(200, 40, 40), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 10), QPointF(0, 44));
    p.restore();
    Emoji::paint(p, u"🎾"_s, QRectF(66, 58, 28, 28));
}

void tableTennisBalls(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    for (int i = 0; i < 6; ++i) {
        const QPointF c(23 + (i % 3) * 27, 36 + (i / 3) * 28);
        QRadialGradient ball(c - QPointF(4, 4), 14);
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(1, i % 2 ? QColor(255, 170, 70) : QColor(215, 215, 220));
        p.setPen(QPen(QColor(160, 160, 160), 0.8));
        p.setBrush(ball);
        p.drawEllipse(c, 12, 12);
    }
}

void canOpener(QPainter& p, const QRectF& box)
{
    Emoji::paint(
        p, u"🥫"_s, QRectF(box.left(), box.top() + box.height() * 0.15, box.width() * 0.55, box.height() * 0.8));
    p.save();
    // The opener gets its own unit square over the right 65% of the box, while the can uses the
    // left 55%.
    unitSquare(p, QRectF(box.left() + box.width() * 0.35, box.top(), box.width() * 0.65, box.height()));
    p.translate(55, 50);
    p.rotate(25);
    p.setPen(QPen(QColor(90, 90, 100), 1.2));
    p.setBrush(QColor(210, 40, 50));
    p.drawRoundedRect(QRectF(-8, -6, 12, 50), 5, 5);
    p.drawRoundedRect(QRectF(6, -6, 12, 50), 5, 5);
    QRadialGradient metal(QPointF(3, -12), 14);
    metal.setColorAt(0, QColor(245, 245, 250));
    metal.setColorAt(1, QColor(140, 140, 150));
    p.setBrush(metal);
    p.drawEllipse(QPointF(5, -14), 13, 13);
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(16, -20, 22, 10), 4, 4);
    p.restore();
}

void skirt(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    QPainterPath shape;
    shape.moveTo(32, 18);
    shape.lineTo(68, 18);
    shape.lineTo(86, 84);
    shape.quadTo(50, 92, 14, 84);
    shape.closeSubpath();
    QLinearGradient cloth(14, 0, 86, 0);
    cloth.setColorAt(0, QColor(150, 40, 90));
    cloth.setColorAt(0.5, QColor(220, 80, 140));
    cloth.setColorAt(1, QColor(150, 40, 90));
    p.setPen(QPen(QColor(110, 30, 70), 1.5));
    p.setBrush(cloth);
    p.drawPath(shape);
    p.setPen(QPen(QColor(120, 30, 80), 1.2));
    // Four pleats fan out from the waist. The one at 38 ends at 38 - 14.4 = 23.6 at the hem, and
    // the one at 62 at 76.4.
    for (double x = 38; x <= 62; x += 8)
        p.drawLine(QPointF(x, 24), QPointF(x + (x - 50) * 1.2, 86));
    p.setBrush(QColor(110, 30, 70));
    p.drawRect(QRectF(32, 14, 36, 8));
}

void pullover(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    QPainterPath shape;
    shape.moveTo(38, 14);
    shape.quadTo(50, 22, 62, 14);
    shape.lineTo(82, 22);
    shape.lineTo(96, 70);
    shape.lineTo(84, 74);
    shape.lineTo(74, 46);
    shape.lineTo(74, 88);
    shape.lineTo(26, 88);
    shape.lineTo(26, 46);
    shape.lineTo(16, 74);
    shape.lineTo(4, 70);
    shape.lineTo(18, 22);
    shape.closeSubpath();
    QLinearGradient wool(0, 14, 0, 88);
    wool.setColorAt(0, QColor(90, 170, 90));
    wool.setColorAt(1, QColor(40, 120, 60));
    p.setPen(QPen(QColor(30, 90, 40), 1.5));
    p.setBrush(wool);
    p.drawPath(shape);
    // A band of snowflakes across the chest.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 235));
    p.drawRect(QRectF(26, 46, 48, 10));
    p.setBrush(QColor(200, 50, 50));
    // Five red dots sit at x 31, 41, 51, 61 and 71 on the white band.
    for (double x = 31; x < 74; x += 10)
        p.drawEllipse(QPointF(x, 51), 2.5, 2.5);
    p.setPen(QPen(QColor(30, 90, 40), 1));
    for (double x = 28; x < 74; x += 4)
        p.drawLine(QPointF(x, 82), QPointF(x, 88));
}

void chocolates(QPainter& p, const QRectF& box)
{
    unitSquare(p, box);
    p.setPen(QPen(QColor(150, 110, 30), 1.5));
    QLinearGradient gold(0, 20, 0, 85);
    gold.setColorAt(0, QColor(250, 220, 120));
    gold.setColorAt(1, QColor(200, 150, 40));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(8, 22, 84, 62), 6, 6);
    p.setBrush(QColor(130, 30, 50));
    p.drawRoundedRect(QRectF(14, 28, 72, 50), 4, 4);
    // Eight sweets sit in 4 columns by 2 rows. Those with i divisible by 3 (0, 3, 6) are pale, and
    // the rest are dark.
    for (int i = 0; i < 8; ++i) {
        const QPointF c(23 + (i % 4) * 18, 41 + (i / 4) * 24);
        QRadialGradient choc(c - QPointF(3, 3), 10);
        choc.setColorAt(0, i % 3 ? QColor(140, 90, 60) : QColor(245, 230, 210));
        choc.setColorAt(1, i % 3 ? QColor(70, 40, 25) : QColor(200, 180, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(choc);
        p.drawEllipse(c, 8, 8);
    }
}

void withSmall(QPainter& p, const QString& big, const QString& small, const QRectF& box)
{
    // The big glyph takes 85% of the box, and the small one, 40% of the shorter side, sits near
    // the bottom-right corner.
    one(p, big, box, 0.85);
    const double side = qMin(box.width(), box.height()) * 0.4;
    Emoji::paint(p, small, QRectF(box.right() - side * 1.2, box.bottom() - side * 1.05, side, side));
}

// A soft ground for a picture of its own.
void ground(QPainter& p, const QRectF& box, QColor tint)
{
    // The gradient is brightest above the centre, and a faint ellipse near the bottom gives a
    // shadow.
    QRadialGradient light(box.center() - QPointF(0, box.height() * 0.2), box.width() * 0.75);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, tint);
    p.fillRect(box, light);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 25));
    p.drawEllipse(QRectF(
        box.left() + box.width() * 0.15, box.bottom() - box.height() * 0.17, box.width() * 0.7, box.height() * 0.1));
}

QImage itemImage(int item)
{
    // An RGB32 image starts with undefined pixels, so ground fills the whole image before the item
    // is drawn.
    QImage image(ItemPixels, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF all(QPointF(0, 0), QSizeF(ItemPixels));
    ground(p, all, QColor(255, 236, 200));
    // The margins leave the item above its shadow: 50 pixels at each side, 30 at the top and 50 at
    // the bottom.
    paintItem(p, item, all.adjusted(50, 30, -50, -50));
    return image;
}

QImage goodsImage(int shop)
{
    QImage image(GoodsPixels, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // paintGoods fills the whole box with its wall first, so no pixel is left undefined.
    paintGoods(p, shop, QRectF(QPointF(0, 0), QSizeF(GoodsPixels)));
    return image;
}

} // namespace

// This returns the k-th item, counting from 0, among the items belonging to this shop, in number
// order. If the shop has fewer than k + 1 items, it returns item 1.
int itemOfShop(int shop, int k)
{
    int seen = 0;
    for (int n = 1; n <= Shops::ItemCount; ++n) {
        if (Shops::item(n).shop != shop)
            continue;
        if (seen++ == k)
            return n;
    }
    return 1;
}

void paintItem(QPainter& p, int item, const QRectF& box)
{
    using ItemPainter = std::function<void(QPainter&, const QRectF&)>;
    // These helpers wrap a glyph placement into the same painter signature as the hand-drawn
    // items.
    const auto glyph = [](const QString& text) -> ItemPainter {
        return [text](QPainter& p, const QRectF& box) { one(p, text, box); };
    };
    const auto glyphs = [](const QString& text, int count) -> ItemPainter {
        return [text, count](QPainter& p, const QRectF& box) { several(p, text, count, box); };
    };
    const auto pair = [](const QString& big, const QString& small) -> ItemPainter {
        return [big, small](QPainter& p, const QRectF& box) { withSmall(p, big, small, box); };
    };
    // The thirty items as the list numbers them: most are the font's own
    // pictures, the rest are painted here.
    static const std::array<ItemPainter, Shops::ItemCount> Painters { {
        glyph(u"🍞"_s),
        [](QPainter& p, const QRectF& box) { rolls(p, box, 10); },
        greyLoaf,
        toothpaste,
        glyph(u"🪥"_s),
        glyph(u"🧼"_s),
        glyph(u"🥩"_s),
        glyphs(u"🍖"_s, 3),
        coldCuts,
        glyphs(u"✉️"_s, 3),
        glyph(u"🖊️"_s),
        glyph(u"📓"_s),
        glyphs(u"👞"_s, 2),
        glyphs(u"👢"_s, 2),
        glyphs(u"👡"_s, 2),
        glyphs(u"🥔"_s, 6),
        glyphs(u"🍎"_s, 6),
        glyphs(u"🍇"_s, 2),
        glyph(u"🎣"_s),
        racket,
        tableTennisBalls,
        canOpener,
        glyph(u"🫖"_s),
        glyph(u"🔪"_s),
        skirt,
        pullover,
        pair(u"🧥"_s, u"☔"_s),
        pair(u"🍰"_s, u"🍓"_s),
        glyphs(u"🍬"_s, 4),
        chocolates,
    } };
    // The save and restore undo any transform a painter sets with unitSquare.
    p.save();
    // Anything else is the last item, as the box of chocolates always was.
    Painters[size_t(item >= 1 && item <= Shops::ItemCount ? item - 1 : Shops::ItemCount - 1)](p, box);
    p.restore();
}

void paintGoods(QPainter& p, int shop, const QRectF& box)
{
    // The inside of the shop: a warm wall, a shelf and its three items on it.
    p.save();
    QLinearGradient wall(box.topLeft(), box.bottomLeft());
    wall.setColorAt(0, QColor(255, 244, 220));
    wall.setColorAt(1, QColor(240, 215, 175));
    p.fillRect(box, wall);
    // The shelf fills the bottom 22% of the box, with a light strip 2% high along its top edge.
    const double shelfTop = box.top() + box.height() * 0.78;
    QLinearGradient wood(0, shelfTop, 0, box.bottom());
    wood.setColorAt(0, QColor(190, 130, 80));
    wood.setColorAt(1, QColor(130, 80, 45));
    p.fillRect(QRectF(box.left(), shelfTop, box.width(), box.bottom() - shelfTop), wood);
    p.fillRect(QRectF(box.left(), shelfTop, box.width(), box.height() * 0.02), QColor(230, 180, 120));
    const double cell = box.width() / 3;
    // Each item gets a third of the width with a 6% margin at each side, and stands from 10% down
    // to just above the shelf.
    for (int k = 0; k < Shops::ItemsPerGroup; ++k) {
        const QRectF place(box.left() + k * cell + cell * 0.06, box.top() + box.height() * 0.1, cell * 0.88,
            shelfTop - box.top() - box.height() * 0.08);
        paintItem(p, itemOfShop(shop, k), place);
    }
    p.restore();
}

AssetList assets()
{
    // Item pictures come first, one per item numbered 1 to ItemCount, then goods pictures for
    // shops 1 to ShopCount. Each generator captures its number and renders only when called.
    AssetList list = Shops::assets();
    for (int n = 1; n <= Shops::ItemCount; ++n)
        list.pictures.append({ Shops::itemPicture(n), [n] { return itemImage(n); } });
    for (int n = 1; n <= Shops::ShopCount; ++n)
        list.pictures.append({ Shops::goodsPicture(n), [n] { return goodsImage(n); } });
    return list;
}

} // namespace ShopsScene
