#include "games/tour/tour_outlines.h"
#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
enum class Line { DashedFrame, SolidFrame, RoundCurve };

const QRectF Frame(100, 100, 1800, 1200);
constexpr double Radius = 160;

QPainterPath curve()
{
    QPainterPath path(QPointF(150, 1200));
    path.quadTo(QPointF(600, 100), QPointF(1000, 700));
    path.quadTo(QPointF(1400, 1300), QPointF(1850, 200));
    return path;
}

// A clear picture of the test's twips at that scale, painted smoothly.
QImage paintedAt(double scale, const std::function<void(QPainter&)>& paint)
{
    QImage image = groundPicture(QSizeF(2000, 1400) * scale, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
    return image;
}

// What the painter's own pen draws.
QImage stroked(Line line, double width, double scale)
{
    return paintedAt(scale, [&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        switch (line) {
        case Line::DashedFrame:
            p.setPen(QPen(Qt::black, width, Qt::DashLine));
            p.drawRoundedRect(Frame, Radius, Radius);
            break;
        case Line::SolidFrame:
            p.setPen(QPen(Qt::black, width));
            p.drawRoundedRect(Frame, Radius, Radius);
            break;
        case Line::RoundCurve:
            p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(curve());
            break;
        }
    });
}

// The same from the kept outlines.
QImage filled(Line line, double width, double scale)
{
    return paintedAt(scale, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        switch (line) {
        case Line::DashedFrame:
        case Line::SolidFrame: {
            const TourOutlines::Dashes pieces = line == Line::DashedFrame
                ? TourOutlines::dashes(TourOutlines::roundedRect(Frame, Radius), width)
                : TourOutlines::roundedRectRim(Frame, Radius, width);
            p.drawRects(pieces.straight);
            p.drawPath(pieces.bent);
            break;
        }
        case Line::RoundCurve:
            for (const QPainterPath& piece : TourOutlines::roundStrokeInPieces(curve(), width, 1))
                p.drawPath(piece);
            break;
        }
    });
}

struct Difference {
    int largest = 0;
    double inkRatio = 0; // the outlines' ink over the pen's
};

Difference compare(const QImage& expected, const QImage& actual)
{
    Difference difference;
    qint64 expectedInk = 0, actualInk = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const int a = qAlpha(expected.pixel(x, y)), b = qAlpha(actual.pixel(x, y));
            difference.largest = std::max(difference.largest, std::abs(a - b));
            expectedInk += a;
            actualInk += b;
        }
    }
    difference.inkRatio = double(actualInk) / double(expectedInk);
    return difference;
}
} // namespace

Q_DECLARE_METATYPE(Line)

class TourOutlinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outlinesDrawWhatThePenDraws_data();
    void outlinesDrawWhatThePenDraws();
    void straightDashesAreRectangles();
    void simplifiedKeepsTheShape_data();
    void simplifiedKeepsTheShape();
    void shadowBesideShowsWhatTheWholeShadowShows_data();
    void shadowBesideShowsWhatTheWholeShadowShows();
    void shadowBesideKeepsHoles();
    void byQuadrantSplitsAFrameByCorner();
};

void TourOutlinesTest::outlinesDrawWhatThePenDraws_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("scale");
    // The map's scales at one and two pixels a point and zoomed to a
    // full-HD screen, where these pens are wider than a pixel (narrower, the
    // painter draws them as hairlines and the map keeps the pen).
    QTest::newRow("dashed frame, ratio 2") << Line::DashedFrame << 12.0 << 0.1333;
    QTest::newRow("dashed frame, full HD") << Line::DashedFrame << 12.0 << 0.1120;
    QTest::newRow("solid frame, ratio 2") << Line::SolidFrame << 24.0 << 0.1333;
    QTest::newRow("solid frame, ratio 1") << Line::SolidFrame << 24.0 << 0.0667;
    QTest::newRow("round curve, ratio 2") << Line::RoundCurve << 70.0 << 0.1333;
    QTest::newRow("round curve, ratio 1") << Line::RoundCurve << 26.0 << 0.0667;
}

void TourOutlinesTest::outlinesDrawWhatThePenDraws()
{
    QFETCH(Line, line);
    QFETCH(double, width);
    QFETCH(double, scale);
    const Difference difference = compare(stroked(line, width, scale), filled(line, width, scale));
    // Edges may be smoothed a little differently; nothing may move.
    QVERIFY2(difference.largest <= 64, qPrintable(u"a pixel differs by %1"_s.arg(difference.largest)));
    QVERIFY2(qAbs(difference.inkRatio - 1) < 0.01, qPrintable(u"ink ratio %1"_s.arg(difference.inkRatio)));
}

void TourOutlinesTest::straightDashesAreRectangles()
{
    const TourOutlines::Dashes dashes = TourOutlines::dashes(TourOutlines::roundedRect(Frame, Radius), 12);
    QVERIFY(dashes.straight.size() > 40);
    // Only dashes on or next to the corners' bends are shapes: a dash is
    // 48 twips long.
    const QRectF straightPart = Frame.adjusted(Radius, Radius, -Radius, -Radius);
    constexpr double Reach = 60;
    for (const QPolygonF& dash : dashes.bent.toSubpathPolygons()) {
        const QPointF middle = dash.boundingRect().center();
        const bool inACorner = (middle.x() < straightPart.left() + Reach || middle.x() > straightPart.right() - Reach)
            && (middle.y() < straightPart.top() + Reach || middle.y() > straightPart.bottom() - Reach);
        QVERIFY2(inACorner, qPrintable(u"a bent dash at %1, %2"_s.arg(middle.x()).arg(middle.y())));
    }
    for (const QRectF& dash : dashes.straight)
        QVERIFY(!dash.intersects(straightPart.adjusted(6, 6, -6, -6)));
}

void TourOutlinesTest::simplifiedKeepsTheShape_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QPolygonF>("kept");
    const QPolygonF line { { 0, 0 }, { 10, 0.5 }, { 20, -0.5 }, { 30, 0 } };
    QTest::newRow("wobbles within the tolerance go") << line << 1.0 << QPolygonF { { 0, 0 }, { 30, 0 } };
    QTest::newRow("wobbles beyond it stay") << line << 0.4 << line;
    QTest::newRow("a corner stays") << QPolygonF { { 0, 0 }, { 5, 0 }, { 10, 0 }, { 10, 5 }, { 10, 10 } } << 1.0
                                    << QPolygonF { { 0, 0 }, { 10, 0 }, { 10, 10 } };
    QTest::newRow("a closed ring keeps its far side") << QPolygonF { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 },
        { 0, 0 } } << 1.0 << QPolygonF { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } };
    QTest::newRow("two points") << QPolygonF { { 0, 0 }, { 3, 4 } } << 1.0 << QPolygonF { { 0, 0 }, { 3, 4 } };
}

void TourOutlinesTest::simplifiedKeepsTheShape()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(double, tolerance);
    QFETCH(QPolygonF, kept);
    QCOMPARE(TourOutlines::simplified(polygon, tolerance), kept);
}

namespace {
// A blob with a bay and a cape, and an island, so that its shadow falls
// beside it in several pieces.
QPainterPath blob()
{
    QPainterPath path(QPointF(400, 200));
    path.quadTo(QPointF(1000, 100), QPointF(1300, 400));
    path.quadTo(QPointF(1500, 700), QPointF(1100, 800));
    path.quadTo(QPointF(900, 850), QPointF(1000, 1100));
    path.quadTo(QPointF(700, 1300), QPointF(400, 1000));
    path.quadTo(QPointF(100, 600), QPointF(400, 200));
    path.closeSubpath();
    path.addEllipse(QPointF(1600, 1000), 150, 100); // an island off its coast
    return path;
}

// A see-through shadow under the shape, the shape opaque over it.
QImage shadowUnder(const QPainterPath& shape, double scale, const std::function<void(QPainter&)>& shadow)
{
    return paintedAt(scale, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, 2000, 1400), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 35));
        shadow(p);
        p.setBrush(QColor(120, 200, 90));
        p.drawPath(shape);
    });
}
} // namespace

void TourOutlinesTest::shadowBesideShowsWhatTheWholeShadowShows_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("ratio 1") << 0.0667;
    QTest::newRow("ratio 2") << 0.1333;
    QTest::newRow("full HD at ratio 2") << 0.2239;
}

void TourOutlinesTest::shadowBesideShowsWhatTheWholeShadowShows()
{
    QFETCH(double, scale);
    const QPointF offset(45, 60);
    const QList<QPainterPath> pieces = TourOutlines::shadowBeside(blob(), offset);
    QVERIFY(pieces.size() >= 2);
    const QImage whole = shadowUnder(blob(), scale, [&](QPainter& p) { p.drawPath(blob().translated(offset)); });
    const QImage beside = shadowUnder(blob(), scale, [&](QPainter& p) {
        for (const QPainterPath& piece : pieces)
            p.drawPath(piece);
    });
    // Only the smoothing along the shape's edge may differ, by a few levels
    // (on the map the border covers that edge).
    const int largest = largestDifference(whole, beside);
    QVERIFY2(largest <= 16, qPrintable(u"a pixel differs by %1"_s.arg(largest)));
    for (const QPainterPath& piece : pieces)
        QVERIFY(!blob().contains(piece.boundingRect()));
}

void TourOutlinesTest::shadowBesideKeepsHoles()
{
    // A ring round a dot, its shadow wholly beside it: the ring's hole must
    // stay clear, and the dot in it filled.
    QPainterPath target;
    target.addEllipse(QPointF(500, 500), 400, 400);
    target.addEllipse(QPointF(500, 500), 200, 200);
    target.addEllipse(QPointF(500, 500), 50, 50);
    const QPointF offset(0, 1000);
    QPainterPath all;
    for (const QPainterPath& piece : TourOutlines::shadowBeside(target, offset))
        all.addPath(piece);
    QVERIFY(all.contains(QPointF(500, 500) + offset)); // the dot
    QVERIFY(!all.contains(QPointF(500, 620) + offset)); // the hole
    QVERIFY(all.contains(QPointF(500, 800) + offset)); // the ring
    QVERIFY(!all.contains(QPointF(500, 800))); // nothing where the shape is
}

void TourOutlinesTest::byQuadrantSplitsAFrameByCorner()
{
    const TourOutlines::Dashes rim = TourOutlines::roundedRectRim(Frame, Radius, 24);
    const QList<QPainterPath> corners = TourOutlines::byQuadrant(rim.bent, Frame.center());
    QCOMPARE(corners.size(), 4);
    for (const QPainterPath& corner : corners) {
        const QRectF box = corner.boundingRect();
        QVERIFY(box.width() < Frame.width() / 2 && box.height() < Frame.height() / 2);
    }
    // Filled corner by corner, the rim looks as filled at once.
    auto paint = [](const QList<QPainterPath>& shapes) {
        return paintedAt(0.1333, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            for (const QPainterPath& shape : shapes)
                p.drawPath(shape);
        });
    };
    QCOMPARE(largestDifference(paint({ rim.bent }), paint(corners)), 0);
    // A path in one corner only is one shape.
    QCOMPARE(TourOutlines::byQuadrant(corners.first(), Frame.center()).size(), 1);
}

QTEST_MAIN(TourOutlinesTest)
#include "tour_outlines_test.moc"
