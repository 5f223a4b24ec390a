#include "games/alien/alien_glow.h"

#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTest>
#include <cmath>

// A glow worked out pixel by pixel looks as the painter's own radial
// gradient drawn with its centre on the nearest corner of a device pixel: at
// any pixel ratio and scale, whole, or cut by the picture's edge.
class AlienGlowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsTheGradientAtTheNearestCorner_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("whole, ratio 1") << 1.0 << 1.0 << QPointF(60, 45) << 30.0 << QColor(90, 60, 160, 46);
        QTest::newRow("ratio 2, off a corner") << 2.0 << 1.0 << QPointF(60.3, 44.8) << 28.5 << QColor(40, 90, 170, 40);
        QTest::newRow("scaled down as twips are, ratio 2")
            << 2.0 << 0.1333 << QPointF(60.2, 39.7) << 30.0 << QColor(140, 255, 170, 60);
        QTest::newRow("cut by the left and top edges")
            << 1.0 << 1.0 << QPointF(8, 5) << 40.0 << QColor(150, 70, 150, 34);
        QTest::newRow("cut by the right edge, odd ratio")
            << 1.75 << 1.0 << QPointF(112.4, 30) << 25.0 << QColor(255, 255, 255, 255);
    }

    void looksAsTheGradientAtTheNearestCorner()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, scale);
        QFETCH(QPointF, centre);
        QFETCH(qreal, radius);
        QFETCH(QColor, colour);
        const auto canvas = [&] { return groundPicture(QSizeF(120, 80), QColor(10, 14, 40), ratio); };
        QImage glowing = canvas();
        {
            QPainter p(&glowing);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            AlienScene::paintGlow(p, centre / scale, radius / scale, colour);
        }
        QImage drawn = canvas();
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            // The centre on the device's pixels, rounded to a corner.
            const QPointF corner(std::round(centre.x() * ratio) / ratio, std::round(centre.y() * ratio) / ratio);
            QRadialGradient glow(corner, radius);
            glow.setColorAt(0, colour);
            glow.setColorAt(1, Qt::transparent);
            p.fillRect(QRectF(corner - QPointF(radius, radius), QSizeF(radius, radius) * 2), glow);
        }
        // The distance of a pixel works out a hair apart now and then: one
        // of the gradient's 1024 steps, a level at most.
        QCOMPARE_LE(largestDifference(glowing, drawn), 1);
        QVERIFY(glowing != canvas());
    }

    // Worked out once and drawn at several places, a glow is the very glow
    // painted at each on its own, overlaps and all.
    void oneGlowAtManyPlacesIsTheGlowAtEach()
    {
        const auto canvas = [] { return groundPicture(QSizeF(240, 160), QColor(10, 14, 40), 2); };
        const QList<QPointF> centres { { 40.2, 50.7 }, { 70.6, 60.1 }, { 230, 150 } };
        const QColor colour(90, 60, 160, 46);
        QImage once = canvas();
        {
            QPainter p(&once);
            p.scale(1.0 / 15, 1.0 / 15);
            const AlienScene::Glow glow(p, 600, colour);
            for (const QPointF& centre : centres)
                glow.drawAt(p, centre * 15);
        }
        QImage each = canvas();
        {
            QPainter p(&each);
            p.scale(1.0 / 15, 1.0 / 15);
            for (const QPointF& centre : centres)
                AlienScene::paintGlow(p, centre * 15, 600, colour);
        }
        QCOMPARE(largestDifference(once, each), 0);
        QVERIFY(once != canvas());
    }
};

QTEST_MAIN(AlienGlowTest)
#include "alien_glow_test.moc"
