/*
 * Checks TownDots::blendEllipse against an antialiased QPainter ellipse. Both images start from
 * the same grass picture, and the blended one must differ from plain grass yet stay within each
 * row's tolerance of the painted one. A second test checks that an ellipse lying off the image, or
 * with a zero radius, leaves every pixel unchanged.
 */
#include "games/town/town_dots.h"

#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
const QColor Grass(140, 205, 100);

QImage grassImage()
{
    return groundPicture(QSizeF(40, 30), Grass);
}

} // namespace

class TownDotsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsThePainterFillsIt_data();
    void looksAsThePainterFillsIt();
    void leavesTheImageAloneWhereItDoesNotReach_data();
    void leavesTheImageAloneWhereItDoesNotReach();
};

void TownDotsTest::looksAsThePainterFillsIt_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");
    const QColor tuft(100, 170, 70, 90);
    // See-through tufts may differ by a level or two on their soft edge;
    // an opaque colour shows the edge's share at full strength.
    QTest::newRow("tuft on whole pixels") << QPointF(20, 15) << 8.0 << 4.0 << tuft << 2;
    QTest::newRow("tuft between pixels") << QPointF(19.37, 14.81) << 10.6 << 5.3 << tuft << 2;
    QTest::newRow("thin tuft") << QPointF(20.5, 15.25) << 5.3 << 1.4 << tuft << 2;
    QTest::newRow("tuft over the edge") << QPointF(2.2, 27.9) << 9.0 << 4.5 << tuft << 2;
    QTest::newRow("opaque disc") << QPointF(20.3, 15.6) << 6.0 << 6.0 << QColor(230, 80, 200) << 16;
}

void TownDotsTest::looksAsThePainterFillsIt()
{
    QFETCH(QPointF, centre);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    QImage painted = grassImage();
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(centre, rx, ry);
    }
    QImage blended = grassImage();
    // blendEllipse is given the colour premultiplied, while the painter gets the plain QColor.
    TownDots::blendEllipse(blended, centre, rx, ry, qPremultiply(colour.rgba()), 8);
    // Without this check, a blend that drew nothing would pass whenever the painted ellipse were
    // faint enough.
    QVERIFY(blended != grassImage());
    QVERIFY2(largestDifference(painted, blended) <= tolerance,
        qPrintable(QString::number(largestDifference(painted, blended))));
}

void TownDotsTest::leavesTheImageAloneWhereItDoesNotReach_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    // Both ellipses lie wholly outside the 40 by 30 ground.
    QTest::newRow("left of the image") << QPointF(-20, 15) << 8.0 << 4.0;
    QTest::newRow("below the image") << QPointF(20, 45) << 8.0 << 4.0;
    // A zero radius on either axis must draw nothing at all.
    QTest::newRow("no width") << QPointF(20, 15) << 0.0 << 4.0;
    QTest::newRow("no height") << QPointF(20, 15) << 8.0 << 0.0;
}

void TownDotsTest::leavesTheImageAloneWhereItDoesNotReach()
{
    QFETCH(QPointF, centre);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QImage image = grassImage();
    TownDots::blendEllipse(image, centre, rx, ry, qPremultiply(QColor(100, 170, 70, 90).rgba()), 8);
    QCOMPARE(image, grassImage());
}

QTEST_GUILESS_MAIN(TownDotsTest)
#include "town_dots_test.moc"
