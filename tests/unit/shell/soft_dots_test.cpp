/*
 * Tests SoftDots against QPainter's own antialiased ellipse fill on a grass ground. blendEllipse
 * writes straight into a QImage and must match a painted ellipse within a small tolerance,
 * including over the image edge. It must also leave the image untouched when the ellipse misses
 * the image or has a zero radius. fillEllipse goes through a QPainter and must match the painter's
 * fill at several device pixel ratios. When clipping, rotation, opacity, another composition mode,
 * no antialiasing or another image format is in force, it must give exactly the painter's picture
 * and leave the painter's pen as it was.
 */
#include "shell/frame/soft_dots.h"

#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// One ground colour shared by every test, so painted and blended pictures start from identical
// pixels.
const QColor Grass(140, 205, 100);

// Each call builds a fresh ground, so comparing with grassImage() compares with an untouched
// picture.
QImage grassImage()
{
    return groundPicture(QSizeF(40, 30), Grass);
}

} // namespace

class SoftDotsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsThePainterFillsIt_data();
    void looksAsThePainterFillsIt();
    void leavesTheImageAloneWhereItDoesNotReach_data();
    void leavesTheImageAloneWhereItDoesNotReach();
    void fillsAsThePainterAtEveryRatio_data();
    void fillsAsThePainterAtEveryRatio();
    void leavesToThePainterWhatItWouldChange_data();
    void leavesToThePainterWhatItWouldChange();
};

void SoftDotsTest::looksAsThePainterFillsIt_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");
    // An alpha of 90 makes the tuft see-through, so edge pixels mix three colours rather than two.
    const QColor tuft(100, 170, 70, 90);
    // See-through tufts may differ by a level or two on their soft edge;
    // an opaque colour shows the edge's share at full strength.
    QTest::newRow("tuft on whole pixels") << QPointF(20, 15) << 8.0 << 4.0 << tuft << 2;
    QTest::newRow("tuft between pixels") << QPointF(19.37, 14.81) << 10.6 << 5.3 << tuft << 2;
    QTest::newRow("thin tuft") << QPointF(20.5, 15.25) << 5.3 << 1.4 << tuft << 2;
    // The centre lies near the bottom-left corner, so most of the ellipse falls outside the 40 x
    // 30 image and the blend must clip to it.
    QTest::newRow("tuft over the edge") << QPointF(2.2, 27.9) << 9.0 << 4.5 << tuft << 2;
    QTest::newRow("opaque disc") << QPointF(20.3, 15.6) << 6.0 << 6.0 << QColor(230, 80, 200) << 16;
}

void SoftDotsTest::looksAsThePainterFillsIt()
{
    QFETCH(QPointF, centre);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    QImage painted = grassImage();
    {
        // The painter lives in its own block so it has finished writing to the image before the
        // comparison.
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(centre, rx, ry);
    }
    QImage blended = grassImage();
    // The colour is handed over premultiplied, as the blend works on premultiplied pixels.
    SoftDots::blendEllipse(blended, centre, rx, ry, qPremultiply(colour.rgba()), 8);
    // Without this a blend that changed nothing could pass whenever the painted tuft is faint
    // enough to stay within the tolerance.
    QVERIFY(blended != grassImage());
    QVERIFY2(largestDifference(painted, blended) <= tolerance,
        qPrintable(QString::number(largestDifference(painted, blended))));
}

void SoftDotsTest::leavesTheImageAloneWhereItDoesNotReach_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    // Both centres put the whole ellipse outside the image: x spans -28 to -12, or y spans 41 to
    // 49 against a height of 30.
    QTest::newRow("left of the image") << QPointF(-20, 15) << 8.0 << 4.0;
    QTest::newRow("below the image") << QPointF(20, 45) << 8.0 << 4.0;
    // A zero radius in either direction covers no area, so nothing may be written.
    QTest::newRow("no width") << QPointF(20, 15) << 0.0 << 4.0;
    QTest::newRow("no height") << QPointF(20, 15) << 8.0 << 0.0;
}

void SoftDotsTest::leavesTheImageAloneWhereItDoesNotReach()
{
    QFETCH(QPointF, centre);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QImage image = grassImage();
    SoftDots::blendEllipse(image, centre, rx, ry, qPremultiply(QColor(100, 170, 70, 90).rgba()), 8);
    QCOMPARE(image, grassImage());
}

void SoftDotsTest::fillsAsThePainterAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("radius");
    QTest::newRow("petal at ratio 1") << 1.0 << 3.7;
    QTest::newRow("petal at ratio 1.5") << 1.5 << 3.7;
    QTest::newRow("petal at ratio 2") << 2.0 << 3.7;
    QTest::newRow("petal at ratio 3") << 3.0 << 3.7;
    QTest::newRow("dot at ratio 2") << 2.0 << 1.0;
}

void SoftDotsTest::fillsAsThePainterAtEveryRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(qreal, radius);
    // The third argument gives the ground its pixel ratio, and the blended copy starts from the
    // same pixels.
    QImage painted = groundPicture(QSizeF(80, 40), Grass, ratio);
    QImage blended = painted;
    const QColor petal = QColor::fromHsv(300, 150, 255);
    // Six circles stepped 11.37 across and 0.29 down land at different sub-pixel offsets, e.g. i =
    // 1 puts the centre at (21.37, 20.59).
    for (int i = 0; i < 6; ++i) {
        const QPointF centre(10 + i * 11.37, 20.3 + i * 0.29);
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        p.drawEllipse(centre, radius, radius);
        // Both painters get the same antialiasing hint, so only the fill method differs between
        // the two pictures.
        QPainter q(&blended);
        q.setRenderHint(QPainter::Antialiasing);
        SoftDots::fillEllipse(q, centre, radius, radius, petal);
    }
    // The same circles; only the shading of a few edge pixels may differ:
    // the painter fills a polygon a little inside the circle, the dot the
    // circle itself.
    QVERIFY(blended != groundPicture(QSizeF(80, 40), Grass, ratio));
    const int largest = largestDifference(painted, blended);
    // Up to 20 levels are allowed because only the shading of edge pixels differs.
    QVERIFY2(largest <= 20, qPrintable(QString::number(largest)));
}

void SoftDotsTest::leavesToThePainterWhatItWouldChange_data()
{
    QTest::addColumn<QString>("stance");
    QTest::newRow("clipped") << u"clip"_s;
    QTest::newRow("turned") << u"turn"_s;
    QTest::newRow("see-through") << u"opacity"_s;
    QTest::newRow("another way of compositing") << u"multiply"_s;
    QTest::newRow("without smoothing") << u"aliased"_s;
    QTest::newRow("a picture of another format") << u"format"_s;
}

void SoftDotsTest::leavesToThePainterWhatItWouldChange()
{
    // Where the painter's state changes what a fill does, the dot is its
    // fill: exactly the same picture.
    QFETCH(QString, stance);
    // The "format" row uses a 16-bit image without alpha; every other row uses premultiplied
    // ARGB32.
    const QImage::Format format = stance == u"format"_s ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied;
    const QImage ground = groundPicture(QSizeF(40, 30), Grass, 2).convertToFormat(format);
    QImage painted = ground;
    QImage blended = ground;
    const QColor petal(230, 80, 200);
    // The same state is applied to both painters, so any difference in the result comes from the
    // fill alone.
    const auto stand = [&stance](QPainter& p) {
        // Antialiasing is on except in the "aliased" row, so that row alone tests an aliased fill.
        p.setRenderHint(QPainter::Antialiasing, stance != u"aliased"_s);
        if (stance == u"clip"_s)
            p.setClipRect(QRectF(10, 5, 12, 9));
        if (stance == u"turn"_s)
            p.rotate(20);
        if (stance == u"opacity"_s)
            p.setOpacity(0.5);
        if (stance == u"multiply"_s)
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
    };
    {
        QPainter p(&painted);
        stand(p);
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        p.drawEllipse(QPointF(17.3, 11.6), 6, 5);
    }
    {
        QPainter q(&blended);
        stand(q);
        // A visible pen, unlike the reference fill's NoPen, would show up as an outline if the dot
        // drew with the painter's pen, and the pictures would then differ.
        q.setPen(QPen(Qt::black, 3));
        SoftDots::fillEllipse(q, QPointF(17.3, 11.6), 6, 5, petal);
        // The painter's own pen and brush are left as they were.
        QCOMPARE(q.pen(), QPen(Qt::black, 3));
    }
    QVERIFY(blended != ground);
    // Exact equality here, where the earlier tests allow a tolerance, because in these states the
    // dot must be the painter's own fill.
    QCOMPARE(blended, painted);
}

// The tests draw into QImages only, so a GUI application without widgets is enough.
QTEST_GUILESS_MAIN(SoftDotsTest)
#include "soft_dots_test.moc"
