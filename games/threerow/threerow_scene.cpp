/*
 * Paints the calendar scene in twips, scaling the painter so that scene or page coordinates fill
 * whatever pixel size it is given. paintBackground draws the wall, the card with its rings and the
 * teacher in that order, each over the last. Pages, bubbles and the winning stroke are painted
 * separately, each into its own size. squarePlace, squareLabelPlace and boardPlace give the twip
 * rectangles that pages and labels are laid out by. paintWinningLine maps boardPlace's area onto
 * the size it fills, so its stroke meets the pages drawn at squarePlace.
 */
#include "games/threerow/threerow_scene.h"

#include "shell/frame/emoji.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

using namespace Qt::StringLiterals;

namespace ThreeRowScene {

namespace {
// The steps are 15 twips less than a page's width and height, so neighbouring pages overlap by 15
// and their borders lie on one another.
constexpr int SquareWidth = 2775;
constexpr int SquareHeight = 1695;
constexpr int ColumnStep = 2760;
constexpr int RowStep = 1680;
constexpr int BoardLeft = 135;
constexpr int BoardTop = 240;
constexpr int PageHeader = 330; // the strip along the top of a page, where it hangs
constexpr int PictureTop = 1100; // the month's picture, below its name

// Something of each month that a child knows.
const std::array<const char16_t*, ThreeRow::SquareCount> MonthPictures {
    u"⛄", // Januar
    u"🎭", // Februar: Fasching
    u"🌷", // März
    u"🐣", // April: Ostern
    u"🌼", // Mai
    u"🍓", // Juni
    u"☀️", // Juli
    u"🏖️", // August
    u"🍎", // September
    u"🎃", // Oktober
    u"🍂", // November
    u"🎄", // Dezember
};

QRectF rectOf(const TwipsRect& r)
{
    return QRectF(r.left, r.top, r.width, r.height);
}

QPointF centreOf(int square)
{
    return rectOf(squarePlace(square)).center();
}

void paintWall(QPainter& p)
{
    const QRectF wall(0, 0, SceneTw.width(), SceneTw.height());
    p.fillRect(wall, Qt::white);
    // A soft floor under the teacher and the bubbles.
    const QRectF floor(0, 7300, SceneTw.width(), SceneTw.height() - 7300);
    QLinearGradient ground(floor.topLeft(), floor.bottomLeft());
    ground.setColorAt(0, QColor(255, 255, 255));
    ground.setColorAt(1, QColor(226, 240, 255));
    p.fillRect(floor, ground);
}

void paintCalendarCard(QPainter& p)
{
    const TwipsRect board = boardPlace();
    // The card reaches 150 twips above the board to hold the rings and 75 on the other sides; its
    // shadow is drawn first, shifted by 45 and 60.
    const QRectF card = rectOf(board).adjusted(-75, -150, 75, 75);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 100, 40));
    p.drawRoundedRect(card.translated(45, 60), 90, 90);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, QColor(140, 190, 235));
    paper.setColorAt(1, QColor(110, 160, 215));
    p.setBrush(paper);
    p.setPen(QPen(QColor(70, 110, 160), 20));
    p.drawRoundedRect(card, 90, 90);
    // The rings the calendar hangs by, above each column.
    for (int column = 0; column < ThreeRow::ColumnCount; ++column) {
        for (double offset : { 0.3, 0.7 }) {
            // There are two rings per column, at 30% and 70% of a page's width; for column 1 the
            // first lies at 135 + 2760 + 832.5 = 3727.5.
            const double x = BoardLeft + ColumnStep * column + SquareWidth * offset;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 70, 90));
            p.drawEllipse(QPointF(x, BoardTop - 30), 40, 40);
            p.setPen(QPen(QColor(180, 185, 195), 26, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // drawArc takes sixteenths of a degree, so 0 to 180 * 16 is the upper half: a hoop
            // rising 200 twips above the board's top from the dot below it.
            p.drawArc(QRectF(x - 45, BoardTop - 200, 90, 200), 0, 180 * 16);
        }
    }
}

void paintTeacher(QPainter& p)
{
    const QRectF spot(9600, 7050, 1500, 1500);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 100, 35));
    p.drawEllipse(QRectF(spot.left() + 200, spot.bottom() - 170, spot.width() - 400, 200));
    Emoji::paint(p, u"👩‍🏫"_s, spot);
}
} // namespace

TwipsRect squarePlace(int square)
{
    // Square 5 lies in column 1, row 1, giving left 2895 and top 1920.
    const int column = square % ThreeRow::ColumnCount;
    const int row = square / ThreeRow::ColumnCount;
    return { BoardLeft + ColumnStep * column, BoardTop + RowStep * row, SquareWidth, SquareHeight };
}

TwipsRect squareLabelPlace(int square)
{
    const int column = square % ThreeRow::ColumnCount;
    const int row = square / ThreeRow::ColumnCount;
    // For row 0 the label band spans 840 to 1335, across the page's middle below its header strip.
    return { 120 + ColumnStep * column, 840 + RowStep * row, 2775, 495 };
}

TwipsRect boardPlace()
{
    // Square 11 ends at 8415 + 2775 = 11190 across and at 3600 + 1695 = 5295 down, so the board is
    // 11055 by 5055.
    const TwipsRect last = squarePlace(ThreeRow::SquareCount - 1);
    return { BoardLeft, BoardTop, last.left + last.width - BoardLeft, last.top + last.height - BoardTop };
}

void paintBackground(QPainter& p, QSize pixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, every coordinate is in scene twips, whatever the widget's pixel size.
    p.scale(double(pixels.width()) / SceneTw.width(), double(pixels.height()) / SceneTw.height());
    paintWall(p);
    paintCalendarCard(p);
    paintTeacher(p);
    p.restore();
}

QPointF plainPointTw()
{
    return QPointF(180, 800);
}

void paintSquare(QPainter& p, QSizeF size, int square, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The page is always painted in its own 2775 by 1695 twips, so `size` only changes the scale.
    p.scale(size.width() / SquareWidth, size.height() / SquareHeight);
    const QRectF page(0, 0, SquareWidth, SquareHeight);
    p.fillRect(page, colour);
    // The page's top strip, a shade deeper, with the holes it hangs by.
    const QRectF header(0, 0, SquareWidth, PageHeader);
    p.fillRect(header, colour.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (double offset : { 0.3, 0.7 })
        p.drawEllipse(QPointF(SquareWidth * offset - 15, PageHeader / 2.0), 55, 55);
    // The month's picture in a small white disc, so it reads on any colour.
    const double disc = 520;
    // The disc sits at left 2165 and top 1120, in the lower right, clear of the 330-twip header
    // strip.
    const QRectF spot(SquareWidth - disc - 90, PictureTop + 20, disc, disc);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(spot);
    Emoji::paint(p, QString::fromUtf16(MonthPictures[size_t(square)]), spot.adjusted(70, 70, -70, -70));
    // The single border.
    p.setPen(QPen(Qt::black, 15));
    p.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the 15-twip pen, so the whole border stays inside the page.
    p.drawRect(page.adjusted(7.5, 7.5, -7.5, -7.5));
    p.restore();
}

void paintBubble(QPainter& p, QSizeF size, Tail tail, QColor rim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // A bubble works in the pixels of `size`, not twips. The rim's width follows the height, with
    // a floor of 1.5.
    const double edge = qMax(1.5, h * 0.015);
    QRectF body(edge, edge, w - 2 * edge, h - 2 * edge);
    QPainterPath tailPath;
    // With an upward tail, the body starts 14% down and the spike rises to the top edge at 72% of
    // the width. Otherwise the body shrinks to 90% by 84% and the spike reaches the bottom-right
    // corner.
    if (tail == Tail::Up) {
        body.setTop(h * 0.14);
        tailPath.moveTo(w * 0.62, body.top() + h * 0.1);
        tailPath.lineTo(w * 0.72, edge);
        tailPath.lineTo(w * 0.76, body.top() + h * 0.1);
    } else {
        body.setRight(w * 0.9);
        body.setBottom(h * 0.84);
        tailPath.moveTo(body.right() - w * 0.14, body.bottom() - h * 0.1);
        tailPath.lineTo(w - edge, h - edge);
        tailPath.lineTo(body.right() - w * 0.03, body.bottom() - h * 0.3);
    }
    tailPath.closeSubpath();
    QPainterPath shape;
    shape.addRoundedRect(body, body.height() * 0.28, body.height() * 0.28);
    // Uniting the tail with the body gives one outline, so the rim pen draws no seam where they
    // join.
    shape = shape.united(tailPath);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 80, 45));
    // The shadow is drawn first, shifted down and right, and the filled shape is painted over it.
    p.drawPath(shape.translated(edge * 2, edge * 2.5));
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, QColor(246, 250, 255));
    p.setBrush(fill);
    p.setPen(QPen(rim, edge * 2.2));
    p.drawPath(shape);
    p.restore();
}

void paintWinningLine(QPainter& p, QSizeF size, const ThreeRow::Line& line)
{
    const TwipsRect board = boardPlace();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling and then translating maps a board twip x to (x - board.left) times the scale, so the
    // board's top-left lands at the origin of `size`.
    p.scale(size.width() / board.width, size.height() / board.height);
    p.translate(-board.left, -board.top);
    QPointF from = centreOf(line[0]);
    QPointF to = centreOf(line[2]);
    // A little beyond the outer squares' middles, into their pages.
    const QPointF reach = (to - from) * 0.12;
    from -= reach;
    to += reach;
    // A 250-wide dark stroke goes down first and a 150-wide white one on top, leaving a dark edge
    // of 50 on each side.
    p.setPen(QPen(QColor(40, 40, 60, 150), 250, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(255, 255, 255, 230), 150, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Each of the line's three squares gets a 520-twip star centred on its page.
    for (int square : line)
        Emoji::paint(p, u"⭐"_s, QRectF(centreOf(square) - QPointF(260, 260), QSizeF(520, 520)));
    p.restore();
}

} // namespace ThreeRowScene
