#include "shell/frame/rainbow_title.h"

#include "shell/frame/kept_picture.h"
#include "shell/frame/moved_outline.h"
#include "shell/frame/twips.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
struct Letter {
    QPainterPath outline;
    QColor colour;
};

QList<Letter> letters(const QRectF& box, const QString& title, int pixelSize)
{
    QFont font = designFont(u"Comic Sans MS"_s, 10, true);
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    qreal x = box.center().x() - metrics.horizontalAdvance(title) / 2;
    const qreal baseline = box.center().y() + metrics.ascent() / 2 - metrics.descent() / 2;
    static const QColor colours[] = { QColor(230, 40, 40), QColor(255, 140, 0), QColor(240, 200, 0),
        QColor(40, 170, 60), QColor(30, 130, 230), QColor(140, 60, 200) };
    QList<Letter> result;
    for (int i = 0; i < title.size(); ++i) {
        const QString letter = title.mid(i, 1);
        const qreal bob = std::sin(i * 1.1) * pixelSize * 0.08;
        QPainterPath outline;
        outline.addText(QPointF(x, baseline + bob), font, letter);
        result.append({ outline, colours[i % 6] });
        x += metrics.horizontalAdvance(letter);
    }
    return result;
}

constexpr qreal OutlineWidth = 1.2;

qreal rimWidth(int pixelSize)
{
    return pixelSize / 7.0;
}

void paintLetters(QPainter& p, const QList<Letter>& title, int pixelSize)
{
    const bool wideOutline = strokedAsOutline(p, OutlineWidth);
    for (const Letter& letter : title) {
        p.setPen(QPen(Qt::white, rimWidth(pixelSize), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(letter.outline);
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

// Where the title's ink may fall: its outlines and the white rim around them.
QRectF ink(const QList<Letter>& title, int pixelSize)
{
    QRectF ink;
    for (const Letter& letter : title)
        ink |= letter.outline.boundingRect();
    const qreal rim = rimWidth(pixelSize) / 2;
    return ink.adjusted(-rim, -rim, rim, rim);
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
        p, u"%1 %2"_s.arg(pixelSize).arg(title), box, [&] { return ink(outlined(), pixelSize); },
        [&](QPainter& painter) { paintLetters(painter, outlined(), pixelSize); });
}

} // namespace RainbowTitle
