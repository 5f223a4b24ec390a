#include "shell/frame/rainbow_title.h"

#include "shell/frame/kept_picture.h"
#include "shell/frame/moved_outline.h"
#include "shell/frame/twips.h"

#include <QFontMetricsF>
#include <QList>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {
constexpr qreal OutlineWidth = 1.2;

QFont titleFont(int pixelSize)
{
    QFont font = designFont(u"Comic Sans MS"_s, 10, true);
    font.setPixelSize(pixelSize);
    return font;
}

qreal rimWidth(int pixelSize)
{
    return pixelSize / 7.0;
}

// A letter at the size its shapes are worked out at: its outline, and the
// outline of the white rim a round pen draws around it. Both grow in step
// with the letter, so they are worked out once and scaled. The rim's
// outline is only the edges of the band the pen covers: it fills in a
// fraction of the time of the pen's stroke, whose pieces overlap at every
// join.
struct LetterShape {
    QPainterPath outline, rim;
};
constexpr int ShapeSize = 200;

QList<LetterShape> workedOutShapes(const QString& title)
{
    const QFont font = titleFont(ShapeSize);
    QPainterPathStroker pen;
    pen.setWidth(rimWidth(ShapeSize));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    QList<LetterShape> shapes;
    for (int i = 0; i < title.size(); ++i) {
        LetterShape shape;
        shape.outline.addText(QPointF(0, 0), font, title.mid(i, 1));
        shape.rim = pen.createStroke(shape.outline).simplified();
        shapes.append(shape);
    }
    return shapes;
}

QList<LetterShape> shapesOf(const QString& title)
{
    // Both bands of a picture may ask at once.
    static QMutex mutex;
    static std::map<QString, QList<LetterShape>> known;
    const QMutexLocker lock(&mutex);
    auto found = known.find(title);
    if (found == known.end())
        found = known.emplace(title, workedOutShapes(title)).first;
    return found->second;
}

struct Letter {
    QPainterPath outline, rim;
    QColor colour;
};

QList<Letter> letters(const QRectF& box, const QString& title, int pixelSize)
{
    const QFontMetricsF metrics(titleFont(pixelSize));
    qreal x = box.center().x() - metrics.horizontalAdvance(title) / 2;
    const qreal baseline = box.center().y() + metrics.ascent() / 2 - metrics.descent() / 2;
    static const QColor colours[] = { QColor(230, 40, 40), QColor(255, 140, 0), QColor(240, 200, 0),
        QColor(40, 170, 60), QColor(30, 130, 230), QColor(140, 60, 200) };
    const QList<LetterShape> shapes = shapesOf(title);
    const qreal scale = qreal(pixelSize) / ShapeSize;
    QList<Letter> result;
    for (int i = 0; i < title.size(); ++i) {
        const qreal bob = std::sin(i * 1.1) * pixelSize * 0.08;
        const QTransform place = QTransform::fromTranslate(x, baseline + bob).scale(scale, scale);
        result.append({ place.map(shapes[i].outline), place.map(shapes[i].rim), colours[i % 6] });
        x += metrics.horizontalAdvance(title.mid(i, 1));
    }
    return result;
}

void paintLetters(QPainter& p, const QList<Letter>& title)
{
    const bool wideOutline = strokedAsOutline(p, OutlineWidth);
    for (const Letter& letter : title) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(letter.rim);
        if (wideOutline) {
            // The band the outline's pen covers, filled: the letter grown
            // by half the pen in the outline's colour, then shrunk by half
            // the pen in its own. Stroking the outline costs far more.
            const Band edges = band(letter.outline, OutlineWidth / 2);
            p.setPen(Qt::NoPen);
            p.setBrush(letter.colour.darker(150));
            p.drawPath(edges.grown);
            p.setBrush(letter.colour);
            p.drawPath(edges.shrunk);
        } else {
            p.setPen(QPen(letter.colour.darker(150), OutlineWidth));
            p.setBrush(letter.colour);
            p.drawPath(letter.outline);
        }
    }
}

// Where the title's ink may fall: its letters and the white rim around them.
QRectF ink(const QList<Letter>& title)
{
    QRectF ink;
    for (const Letter& letter : title)
        ink |= letter.rim.boundingRect() | letter.outline.boundingRect();
    return ink;
}
} // namespace

namespace RainbowTitle {

void paint(QPainter& p, const QRectF& box, const QString& title, int pixelSize)
{
    // The stroked outlines cost far more than a copy of them.
    static KeptPicture kept;
    QList<Letter> outlines;
    const auto outlined = [&] {
        if (outlines.isEmpty())
            outlines = letters(box, title, pixelSize);
        return outlines;
    };
    kept.draw(
        p, u"%1 %2"_s.arg(pixelSize).arg(title), box, [&] { return ink(outlined()); },
        [&](QPainter& painter) { paintLetters(painter, outlined()); });
}

} // namespace RainbowTitle
