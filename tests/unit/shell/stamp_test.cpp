#include "shell/frame/stamp.h"
#include "tests/unit/support/ground_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <cmath>

// A stamped shape looks as the shape drawn itself at the place rounded to
// the stamp's step, at any pixel ratio and scale, on or off the picture.
class StampTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiesLookAsTheShapeAtTheRoundedPlace_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("filled, quarter pixels") << 1.0 << 1.0 << 4 << false;
        QTest::newRow("filled, ratio 2") << 2.0 << 1.0 << 4 << false;
        QTest::newRow("filled, scaled down as twips are") << 1.0 << 1.0 / 15 << 4 << false;
        QTest::newRow("outlined, whole pixels") << 1.0 << 1.0 << 1 << true;
        QTest::newRow("outlined, ratio 2, scaled") << 2.0 << 0.7 << 4 << true;
    }

    void copiesLookAsTheShapeAtTheRoundedPlace()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, scale);
        QFETCH(int, steps);
        QFETCH(bool, outlined);
        QPainterPath diamond;
        diamond.moveTo(0, -9 / scale);
        diamond.lineTo(7 / scale, 0);
        diamond.lineTo(0, 9 / scale);
        diamond.lineTo(-7 / scale, 0);
        diamond.closeSubpath();
        const QPen pen = outlined ? QPen(QColor(20, 40, 200, 180), 2 / scale) : QPen(Qt::NoPen);
        const QBrush brush = outlined ? QBrush(Qt::NoBrush) : QBrush(QColor(240, 180, 130, 140));
        // Places between the steps, one half off the left edge, one off the top.
        const QList<QPointF> places { { 20.3, 30.6 }, { 61.87, 12.1 }, { 2.2, 40.45 }, { 45.5, -3.3 } };

        const auto canvas = [&] { return groundPicture(QSizeF(100, 60), QColor(250, 250, 240), ratio); };
        QImage stamped = canvas();
        {
            QPainter p(&stamped);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            QList<QPointF> inTheShapesUnits;
            for (const QPointF& at : places)
                inTheShapesUnits.append(at / scale);
            Stamp(p, diamond, pen, brush, steps).drawAt(p, inTheShapesUnits);
        }
        QImage drawn = canvas();
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(pen);
            p.setBrush(brush);
            for (const QPointF& at : places) {
                // The place on the device's pixels, rounded to the step.
                const QPointF device = at * ratio;
                const QPointF rounded(std::round(device.x() * steps) / steps, std::round(device.y() * steps) / steps);
                p.save();
                p.translate(rounded / ratio);
                p.scale(scale, scale);
                p.drawPath(diamond);
                p.restore();
            }
        }
        // Blending a copy rounds once more than drawing: a level at most.
        int largest = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = stamped.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                largest = qMax(largest,
                    qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
            }
        QVERIFY2(largest <= 2, qPrintable(QStringLiteral("largest difference %1").arg(largest)));
        // And the shapes are there.
        QVERIFY(stamped != canvas());
    }
};

QTEST_MAIN(StampTest)
#include "stamp_test.moc"
