/*
 * Checks TownGradient::fillRows, which fills a rectangle of an image with a linear gradient brush,
 * against QPainter::fillRect with the same brush. When it takes the brush it returns true and must
 * match the painter within one level under scaled, shifted and mirrored transforms and for
 * one-pixel strips; outside the rectangle and past the image edge nothing changes. For a gradient
 * that is the same along each row, a see-through stop, a radial gradient or a plain colour, it
 * returns false and leaves the image untouched.
 */
#include "games/town/town_gradient.h"

#include "tests/unit/support/image_difference.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace {
const QColor Sky(192, 255, 255);
const QSize ImageSize(180, 120);

// The town's grass from its top left corner to its bottom right one, in
// twips, with the transform that maps them to the picture's pixels.
QBrush grass(const QTransform& toPixels)
{
    // The gradient runs corner to corner over 11400 by 6195 twips; at a scale of 1/15 that is 760
    // by 413 pixels, larger than the 180 by 120 image.
    QLinearGradient gradient(QPointF(0, 0), QPointF(11400, 6195));
    gradient.setColorAt(0, QColor(156, 214, 110));
    gradient.setColorAt(1, QColor(126, 196, 92));
    QBrush brush(gradient);
    brush.setTransform(toPixels);
    return brush;
}

QImage sky()
{
    // RGB32 is opaque, so pixels can be compared with Sky.rgb() directly.
    QImage image(ImageSize, QImage::Format_RGB32);
    image.fill(Sky);
    return image;
}

QImage paintedByThePainter(const QRect& pixels, const QBrush& brush)
{
    QImage image = sky();
    QPainter p(&image);
    p.fillRect(QRectF(pixels), brush);
    return image;
}

} // namespace

class TownGradientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsThePainterFillsIt_data();
    void looksAsThePainterFillsIt();
    void leavesTheRestAlone();
    void leavesOtherBrushesToThePainter_data();
    void leavesOtherBrushesToThePainter();
};

void TownGradientTest::looksAsThePainterFillsIt_data()
{
    QTest::addColumn<QTransform>("toPixels");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<int>("tolerance");
    // A row copied from a whole pixel further along may show the next of
    // the painter's colours a pixel early or late: a level at most.
    QTest::newRow("the town at 1:15") << QTransform::fromScale(1 / 15.0, 1 / 15.0) << QRect(0, 0, 160, 100) << 1;
    QTest::newRow("zoomed, off the corner")
        << (QTransform::fromScale(0.0159, 0.0147) * QTransform::fromTranslate(-3.4, 2.7)) << QRect(5, 7, 170, 110) << 1;
    // A negative y scale flips the gradient vertically and the next row's negative x scale flips
    // it horizontally, each with an offset that brings the town back into view.
    QTest::newRow("rising to the right") << QTransform(0.014, 0, 0, -0.016, 0, 110) << QRect(0, 0, 180, 120) << 1;
    QTest::newRow("falling to the left") << QTransform(-0.014, 0, 0, 0.016, 170, 0) << QRect(10, 0, 170, 120) << 1;
    QTest::newRow("one row") << QTransform::fromScale(1 / 15.0, 1 / 15.0) << QRect(0, 50, 180, 1) << 1;
    QTest::newRow("one column") << QTransform::fromScale(1 / 15.0, 1 / 15.0) << QRect(90, 0, 1, 120) << 1;
}

void TownGradientTest::looksAsThePainterFillsIt()
{
    QFETCH(QTransform, toPixels);
    QFETCH(QRect, pixels);
    QFETCH(int, tolerance);
    const QBrush brush = grass(toPixels);
    QImage filled = sky();
    QVERIFY(TownGradient::fillRows(filled, pixels, brush));
    const QImage expected = paintedByThePainter(pixels, brush);
    const int difference = largestDifference(filled, expected);
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
}

void TownGradientTest::leavesTheRestAlone()
{
    // Outside the rectangle, and beyond the picture's edge, nothing changes.
    QImage filled = sky();
    // The rectangle spans 120 to 320 across and 80 to 280 down, past the 180 by 120 image, so only
    // the corner from (120, 80) is filled and the rest must be clipped away.
    QVERIFY(TownGradient::fillRows(filled, QRect(120, 80, 200, 200), grass(QTransform::fromScale(1 / 15.0, 1 / 15.0))));
    for (int y = 0; y < ImageSize.height(); ++y)
        for (int x = 0; x < ImageSize.width(); ++x)
            if (x < 120 || y < 80)
                QCOMPARE(filled.pixel(x, y), Sky.rgb());
            else
                QVERIFY(filled.pixel(x, y) != Sky.rgb());
}

void TownGradientTest::leavesOtherBrushesToThePainter_data()
{
    QTest::addColumn<QBrush>("brush");
    QLinearGradient downOnly(QPointF(0, 0), QPointF(0, 100));
    downOnly.setColorAt(0, Qt::red);
    downOnly.setColorAt(1, Qt::blue);
    QLinearGradient seeThrough(QPointF(0, 0), QPointF(180, 60));
    seeThrough.setColorAt(0, QColor(255, 0, 0, 100));
    seeThrough.setColorAt(1, Qt::blue);
    QRadialGradient round(QPointF(90, 60), 70);
    round.setColorAt(0, Qt::white);
    round.setColorAt(1, Qt::darkGreen);
    QTest::newRow("the same along each row") << QBrush(downOnly);
    QTest::newRow("see-through") << QBrush(seeThrough);
    QTest::newRow("round") << QBrush(round);
    QTest::newRow("a plain colour") << QBrush(QColor(200, 40, 40));
}

void TownGradientTest::leavesOtherBrushesToThePainter()
{
    QFETCH(QBrush, brush);
    QImage filled = sky();
    // fillRows refuses these brushes, so the image must come back exactly as sky.
    QVERIFY(!TownGradient::fillRows(filled, QRect(10, 10, 150, 90), brush));
    QCOMPARE(filled, sky());
}

QTEST_GUILESS_MAIN(TownGradientTest)
#include "town_gradient_test.moc"
