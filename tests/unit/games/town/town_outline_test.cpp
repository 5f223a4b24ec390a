#include "games/town/town_scene.h"

#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QtMath>

using namespace TownScene;

Q_DECLARE_METATYPE(Qt::PenStyle)

namespace {
enum class Shape { Ellipse, RoundedRect, Rect };

const QRectF Box(30, 24, 150, 96); // in the scene's units
const double Radius = 30;

// The shape outlined over a grass ground at `scale` device pixels per unit,
// by the painter's own stroke or by the town's outlined shapes.
QImage paint(Shape shape, const QPen& pen, const QColor& fill, double scale, bool outlined)
{
    QImage image = groundPicture(QSizeF(220, 160), QColor(140, 205, 100));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(pen);
    p.setBrush(fill);
    switch (shape) {
    case Shape::Ellipse:
        outlined ? Detail::outlinedEllipse(p, Box) : p.drawEllipse(Box);
        break;
    case Shape::RoundedRect:
        outlined ? Detail::outlinedRoundedRect(p, Box, Radius) : p.drawRoundedRect(Box, Radius, Radius);
        break;
    case Shape::Rect:
        outlined ? Detail::outlinedRect(p, Box) : p.drawRect(Box);
        break;
    }
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class TownOutlineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsTheStroke_data();
    void looksAsTheStroke();
    void leafyCrownLooksAsItsStroke_data();
    void leafyCrownLooksAsItsStroke();
};

void TownOutlineTest::looksAsTheStroke_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<Qt::PenStyle>("style");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("same"); // painted exactly as the painter paints it
    const QColor roof(205, 92, 60);
    // A wide pen is filled: only the soft edge pixels may differ a little.
    QTest::newRow("ellipse, wide pen") << Shape::Ellipse << 12.0 << Qt::SolidLine << roof << 1.0 << false;
    QTest::newRow("ellipse, thick pen") << Shape::Ellipse << 8.0 << Qt::SolidLine << roof << 1.0 << false;
    QTest::newRow("rounded, wide pen") << Shape::RoundedRect << 12.0 << Qt::SolidLine << roof << 1.0 << false;
    QTest::newRow("rounded, zoomed") << Shape::RoundedRect << 12.0 << Qt::SolidLine << roof << 0.26 << false;
    // The grown rectangle is cut across at the corners as the pen's joins are; on
    // whole pixels it is the very stroke, so the edges are put between pixels.
    QTest::newRow("rectangle, wide pen") << Shape::Rect << 12.0 << Qt::SolidLine << roof << 0.77 << false;
    QTest::newRow("rectangle, thick pen") << Shape::Rect << 30.0 << Qt::SolidLine << roof << 0.77 << false;
    QTest::newRow("rectangle, zoomed") << Shape::Rect << 14.0 << Qt::SolidLine << roof << 0.1333 << false;
    QTest::newRow("rectangle, hairline pen") << Shape::Rect << 12.0 << Qt::SolidLine << roof << 0.08 << true;
    QTest::newRow("rectangle, see-through fill")
        << Shape::Rect << 12.0 << Qt::SolidLine << QColor(255, 255, 255, 200) << 1.0 << true;
    QTest::newRow("rectangle, narrower than the pen") << Shape::Rect << 200.0 << Qt::SolidLine << roof << 1.0 << true;
    // Where the two fills would not look the same the painter strokes.
    QTest::newRow("hairline pen") << Shape::Ellipse << 12.0 << Qt::SolidLine << roof << 0.08 << true;
    QTest::newRow("dashed pen") << Shape::RoundedRect << 12.0 << Qt::DashLine << roof << 1.0 << true;
    QTest::newRow("see-through fill") << Shape::Ellipse << 12.0 << Qt::SolidLine << QColor(255, 255, 255, 200) << 1.0
                                      << true;
    QTest::newRow("corner narrower than the pen") << Shape::RoundedRect << 80.0 << Qt::SolidLine << roof << 1.0 << true;
}

void TownOutlineTest::looksAsTheStroke()
{
    QFETCH(Shape, shape);
    QFETCH(double, penWidth);
    QFETCH(Qt::PenStyle, style);
    QFETCH(QColor, fill);
    QFETCH(double, scale);
    QFETCH(bool, same);
    const QPen pen(QColor(90, 40, 30), penWidth, style);
    const QImage stroked = paint(shape, pen, fill, scale, false);
    const QImage outlined = paint(shape, pen, fill, scale, true);
    if (same) {
        QCOMPARE(outlined, stroked);
        return;
    }
    QVERIFY(outlined != stroked);
    const int difference = largestDifference(outlined, stroked);
    // An edge pixel's share of the outline may move by a quarter of the
    // contrast between the outline and what lies beside it, no more.
    QVERIFY2(difference <= 32, qPrintable(QString::number(difference)));
}

void TownOutlineTest::leafyCrownLooksAsItsStroke_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("as drawn") << 1.0;
    QTest::newRow("zoomed out") << 0.5;
    QTest::newRow("the town at pixel ratio 2") << 0.1333;
}

void TownOutlineTest::leafyCrownLooksAsItsStroke()
{
    // The leafy crown: six overlapping lobes, the parts covered an odd number
    // of times filled and outlined, here by the painter's own stroke.
    QFETCH(double, scale);
    const QPointF centre(110 / scale, 80 / scale);
    const double radius = 60 / scale;
    const QColor crown(80, 170, 70);
    const auto ground = [] { return groundPicture(QSizeF(220, 160), QColor(140, 205, 100)); };
    QImage stroked = ground();
    {
        QPainter p(&stroked);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 70, 20, 70));
        p.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.35), radius, radius * 0.9);
        QPainterPath lobes;
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            lobes.addEllipse(QPointF(std::cos(a), std::sin(a)) * 0.45, 0.6, 0.6);
        }
        QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
        fill.setColorAt(0, crown.lighter(140));
        fill.setColorAt(1, crown.darker(115));
        p.setBrush(fill);
        p.setPen(QPen(crown.darker(150), 12));
        p.drawPath(QTransform::fromScale(radius, radius).map(lobes.simplified()).translated(centre));
    }
    QImage filled = ground();
    {
        QPainter p(&filled);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        Detail::tree(p, centre, radius, 1);
    }
    const int difference = largestDifference(filled, stroked);
    QVERIFY2(difference <= 32, qPrintable(QString::number(difference)));
}

QTEST_GUILESS_MAIN(TownOutlineTest)
#include "town_outline_test.moc"
