/*
 * Checks that moving a shape's outline out and in by half a pen width, then filling the two
 * results, paints the same band as stroking the shape with that pen. It tries several pixel
 * ratios, curves, holes and corners. Each shape comes from shape() or rectangle() and is drawn
 * twice on a sky ground from ground(): once stroked, once as the two fills. The two images are
 * then compared pixel by pixel. Further tests check which points lie inside moved rectangles of
 * either winding, a hole that narrows as its frame grows, an empty path, and which pen widths
 * strokedAsOutline takes as outlines for a given painter.
 */
#include "shell/frame/moved_outline.h"

#include "shell/frame/twips.h"
#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Builds a closed box path; when clockwise is false the path is reversed, so the same box runs the
// opposite way round and the tests can show that the direction of a contour does not change which
// way it moves.
QPainterPath rectangle(const QRectF& box, bool clockwise)
{
    QPainterPath path;
    path.addRect(box);
    return clockwise ? path : path.toReversed();
}

// Shapes as the pictures fill and outline them: a heart of two curves that
// meet in a point and a notch, a letter with a hole and corners, a letter
// with an inner corner, a ring of two contours.
QPainterPath shape(const QString& name)
{
    QPainterPath path;
    if (name == u"heart"_s) {
        path.moveTo(40, 70);
        path.cubicTo(8, 45, 10, 8, 40, 22);
        path.cubicTo(70, 8, 72, 45, 40, 70);
    } else if (name == u"ring"_s) {
        // Two ellipses share one centre and the inner lies wholly inside the outer, so under the
        // path's default odd-even fill the inner one is a hole.
        path.addEllipse(QPointF(40, 40), 30, 24);
        path.addEllipse(QPointF(40, 40), 14, 10);
    } else {
        // Any other name is drawn as text at 60 pixels with its baseline at y 62, so a single
        // letter brings its holes, inner corners and points from the font's glyph.
        QFont font = designFont(u"Comic Sans MS"_s, 10, true);
        font.setPixelSize(60);
        path.addText(QPointF(15, 62), font, name);
    }
    return path;
}

// Stroked and filled pictures start from the same 90 by 80 sky at the given ratio, so they match
// in size and ground before anything is painted.
QImage ground(qreal ratio)
{
    return groundPicture(QSizeF(90, 80), QColor(90, 170, 255), ratio);
}
} // namespace

// An outline moved out and in by half a pen, the two filled, against the
// shape filled and stroked with that pen.
class MovedOutlineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filledBandLooksAsTheStrokedOutline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("pen");
        // Each row gives a shape, the pixel ratio of the ground and the pen width; the heart is
        // tried once with a pen two and a half units wide.
        QTest::newRow("heart at ratio 2") << u"heart"_s << 2.0 << 1.0;
        QTest::newRow("heart at ratio 1, wide pen") << u"heart"_s << 1.0 << 2.5;
        QTest::newRow("ring at ratio 1.5") << u"ring"_s << 1.5 << 1.2;
        QTest::newRow("letter with a hole at ratio 2") << u"o"_s << 2.0 << 1.2;
        QTest::newRow("letter with inner corners at ratio 1") << u"r"_s << 1.0 << 1.2;
        QTest::newRow("letter with points at ratio 2") << u"W"_s << 2.0 << 1.2;
    }

    void filledBandLooksAsTheStrokedOutline()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(qreal, pen);
        const QPainterPath outline = shape(name);
        // The rim is the ink made darker by a factor of 1.5, so rim, fill and sky all differ and a
        // misplaced band edge shows as a colour change.
        const QColor ink(230, 40, 40), rim = ink.darker(150);
        QImage stroked = ground(ratio);
        {
            QPainter p(&stroked);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(rim, pen));
            p.setBrush(ink);
            p.drawPath(outline);
        }
        QImage filled = ground(ratio);
        {
            QPainter p(&filled);
            p.setRenderHint(QPainter::Antialiasing);
            // band() must give exactly what two separate movedOutline calls give, grown and shrunk
            // by half the pen, so the picture comparison below tests movedOutline itself.
            const Band edges = band(outline, pen / 2);
            QCOMPARE(edges.grown, movedOutline(outline, pen / 2));
            QCOMPARE(edges.shrunk, movedOutline(outline, -pen / 2));
            p.setPen(Qt::NoPen);
            p.setBrush(rim);
            // Filling the grown outline in the rim colour and then the shrunk outline in ink over
            // it leaves rim only between the two, the strip a pen of that width covers centred on
            // the outline.
            p.drawPath(edges.grown);
            p.setBrush(ink);
            p.drawPath(edges.shrunk);
        }
        // The same band: smoothed edges differ by a few levels, a pixel or
        // two in a sharp corner by more.
        int strayed = 0;
        for (int y = 0; y < stroked.height(); ++y)
            for (int x = 0; x < stroked.width(); ++x) {
                const QRgb a = stroked.pixel(x, y), b = filled.pixel(x, y);
                // A pixel counts as strayed when any of red, green or blue differs by more than 40
                // levels; alpha is not compared here.
                if (std::max({ qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)) }) > 40)
                    ++strayed;
            }
        // At most four pixels may stray and no channel may differ by more than 100; the messages
        // print the count that failed.
        QVERIFY2(strayed <= 4, qPrintable(QString::number(strayed)));
        QVERIFY2(
            largestDifference(stroked, filled) <= 100, qPrintable(QString::number(largestDifference(stroked, filled))));
    }

    void movesOutwardsWhicheverWayTheOutlineRuns_data()
    {
        QTest::addColumn<bool>("clockwise");
        QTest::newRow("clockwise") << true;
        QTest::newRow("anticlockwise") << false;
    }

    // The box spans x 10 to 50 and y 10 to 40. Grown by 2 its edges lie at 8, 52, 8 and 42, so
    // points half a unit inside each new edge are contained and points half a unit beyond are not.
    // Shrunk by 2 the edges lie at 12, 48, 12 and 38.
    void movesOutwardsWhicheverWayTheOutlineRuns()
    {
        QFETCH(bool, clockwise);
        const QPainterPath box = rectangle(QRectF(10, 10, 40, 30), clockwise);
        const QPainterPath grown = movedOutline(box, 2), shrunk = movedOutline(box, -2);
        for (const QPointF& inside : { QPointF(8.5, 25), QPointF(51.5, 25), QPointF(30, 8.5), QPointF(30, 41.5) })
            QVERIFY(grown.contains(inside));
        for (const QPointF& outside : { QPointF(7.5, 25), QPointF(52.5, 25), QPointF(30, 7.5), QPointF(30, 42.5) })
            QVERIFY(!grown.contains(outside));
        for (const QPointF& inside : { QPointF(12.5, 25), QPointF(47.5, 25), QPointF(30, 12.5), QPointF(30, 37.5) })
            QVERIFY(shrunk.contains(inside));
        for (const QPointF& outside : { QPointF(11.5, 25), QPointF(48.5, 25), QPointF(30, 11.5), QPointF(30, 38.5) })
            QVERIFY(!shrunk.contains(outside));
    }

    // The frame spans 0 to 60 with a 20 to 40 hole wound the other way. Growing by 3 puts the
    // outer edge at -3 and narrows the hole to 23..37, so -2.5 and 22.5 are filled and the centre
    // stays open. Shrinking by 3 moves the outer edge to 3 and widens the hole to 17..43, so 2.5
    // and 17.5 are empty and 10 is still filled.
    void holeShrinksAsTheShapeGrows()
    {
        QPainterPath frame = rectangle(QRectF(0, 0, 60, 60), true);
        frame.addPath(rectangle(QRectF(20, 20, 20, 20), false));
        const QPainterPath grown = movedOutline(frame, 3);
        QVERIFY(grown.contains(QPointF(-2.5, 30)));
        QVERIFY(grown.contains(QPointF(22.5, 30)));
        QVERIFY(!grown.contains(QPointF(30, 30)));
        const QPainterPath shrunk = movedOutline(frame, -3);
        QVERIFY(!shrunk.contains(QPointF(2.5, 30)));
        QVERIFY(!shrunk.contains(QPointF(17.5, 30)));
        QVERIFY(shrunk.contains(QPointF(10, 30)));
    }

    // An empty path moved by 2 must still be empty.
    void nothingMovedIsNothing() { QVERIFY(movedOutline(QPainterPath(), 2).isEmpty()); }

    void onlyPensWiderThanAPixelAreStrokedAsOutlines_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("turn");
        QTest::addColumn<qreal>("pen");
        QTest::addColumn<bool>("outline");
        // At ratio 1 a one-unit pen covers one device pixel and is not taken as an outline; 1.2
        // units is. At ratio 2 the same one-unit pen covers two pixels and is. A painter turned by
        // 30 degrees gives false even for a 3-unit pen at ratio 2.
        QTest::newRow("a pixel at ratio 1") << 1.0 << 0.0 << 1.0 << false;
        QTest::newRow("more than a pixel") << 1.0 << 0.0 << 1.2 << true;
        QTest::newRow("a unit at ratio 2") << 2.0 << 0.0 << 1.0 << true;
        QTest::newRow("turned painter") << 2.0 << 30.0 << 3.0 << false;
    }

    void onlyPensWiderThanAPixelAreStrokedAsOutlines()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, turn);
        QFETCH(qreal, pen);
        QFETCH(bool, outline);
        QImage image = ground(ratio);
        QPainter p(&image);
        // The rotation is set before asking, so strokedAsOutline sees the painter's transform as
        // well as the image's pixel ratio.
        p.rotate(turn);
        QCOMPARE(strokedAsOutline(p, pen), outline);
    }
};

QTEST_MAIN(MovedOutlineTest)
#include "moved_outline_test.moc"
