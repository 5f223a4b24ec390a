/*
 * Checks how PaintingBands paints a picture: whole, or as two bands of rows painted at once on
 * pool threads. Either way the result must look like the same picture painted whole. whole() and
 * inBands() run one drawing function. The first paints on white. The second starts from magenta
 * and lets PaintingBands fill white, so any row left without ground shows. Kept parts that reach
 * over both bands and full scenes from PaintedCache are compared the same way.
 * KeptPicture::forgetAll runs between the whole and the banded paints, so the banded paint makes
 * its kept parts afresh.
 */
#include "games/tour/tour_scene.h"
#include "games/town/town_scene.h"
#include "shell/frame/artwork.h"
#include "shell/frame/kept_picture.h"
#include "shell/frame/painted_cache.h"
#include "shell/frame/painting_bands.h"
#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Edges between pixels, a gradient, a see-through fill and a line of text.
void paintShapes(QPainter& p, QSizeF size)
{
    QLinearGradient sky(0, 0, size.width() * 0.3, size.height());
    sky.setColorAt(0, QColor(90, 170, 255));
    sky.setColorAt(1, QColor(250, 230, 200));
    p.fillRect(QRectF(QPointF(), size), sky);
    p.setPen(QPen(QColor(40, 60, 20), 2.5));
    p.setBrush(QColor(120, 200, 90, 170));
    // The ellipse's fractional left and top put its edges between pixels, and it spans from 0.3 to
    // 0.75 of the height, across the middle rows.
    p.drawEllipse(QRectF(13.3, size.height() * 0.3 + 0.4, size.width() - 30.7, size.height() * 0.45));
    p.setPen(QColor(20, 20, 90));
    p.drawText(QRectF(0, size.height() * 0.45, size.width(), 30), Qt::AlignCenter, u"Guten Tag!"_s);
}

// A part kept between paints that reaches over both bands.
void paintKeptPart(QPainter& p, KeptPicture& kept, QSizeF size)
{
    // The box runs from a fifth to four fifths of the height, so it crosses the middle rows, and
    // starts at x 20.25, between pixels.
    const QRectF box(20.25, size.height() * 0.2, size.width() - 40, size.height() * 0.6);
    // The ink callback reaches four units past the box on each side, more than half of the 3-unit
    // pen that outlines the blob.
    kept.draw(
        p, u"blob"_s, box, [&] { return box.adjusted(-4, -4, 4, 4); },
        [&](QPainter& painter) {
            QPainterPath blob;
            blob.moveTo(box.bottomLeft());
            blob.cubicTo(box.topLeft(), box.topRight(), box.bottomRight());
            blob.closeSubpath();
            painter.setPen(QPen(QColor(110, 30, 30), 3));
            painter.setBrush(QColor(230, 40, 40, 200));
            painter.drawPath(blob);
        });
}

QImage whole(QSizeF size, qreal ratio, const std::function<void(QPainter&)>& paint)
{
    // The whole picture starts on white, the same colour inBands asks PaintingBands to fill with.
    QImage image = groundPicture(size, Qt::white, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return image;
}

QImage inBands(QSizeF size, qreal ratio, const std::function<void(QPainter&)>& paint)
{
    // Starting magenta means the pictures can only match if PaintingBands itself fills every row
    // with white.
    QImage image = groundPicture(size, Qt::magenta, ratio);
    PaintingBands::paint(image, Qt::white, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    });
    return image;
}

} // namespace

// Large pictures painted as two bands of rows at once, against the same
// pictures painted whole.
class PaintingBandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandsArePaintedAtOnceOnPoolThreads()
    {
        QMutex mutex;
        QSet<QThread*> threads;
        QList<int> firstRows;
        std::atomic<int> arrived = 0;
        QImage image = groundPicture(QSizeF(200, 400), Qt::white, 2);
        PaintingBands::paint(image, Qt::white, [&](QPainter& p) {
            {
                QMutexLocker lock(&mutex);
                QVERIFY(QThreadPool::globalInstance()->contains(QThread::currentThread()));
                threads.insert(QThread::currentThread());
                // Each band records its pool thread and first row under the mutex, since both
                // bands run these lines at the same time.
                firstRows.append(PaintingBands::rowsOf(p).first);
            }
            // Each band waits for the other: painted one after the other,
            // the first would wait in vain.
            ++arrived;
            const QDeadlineTimer giveUp(10000);
            while (arrived.load() < 2 && !giveUp.hasExpired())
                QThread::yieldCurrentThread();
        });
        QCOMPARE(arrived.load(), 2);
        QCOMPARE(threads.size(), 2);
        std::sort(firstRows.begin(), firstRows.end());
        // A 400-unit picture at ratio 2 has 800 rows, so the bands start at rows 0 and 400;
        // sorting first removes the order the threads happened to run in.
        QCOMPARE(firstRows, QList<int>({ 0, 400 }));
    }

    void smallOrPlainPicturesArePaintedWhole_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("ratio");
        // Each of these is painted in one call: 200 device rows at ratio 2, or any size at ratio 1
        // or 1.5.
        QTest::newRow("few rows") << QSizeF(200, 100) << 2.0;
        QTest::newRow("ratio 1") << QSizeF(800, 600) << 1.0;
        QTest::newRow("ratio 1.5") << QSizeF(800, 600) << 1.5;
    }

    void smallOrPlainPicturesArePaintedWhole()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, ratio);
        int paints = 0;
        QImage image = groundPicture(size, Qt::white, ratio);
        PaintingBands::paint(image, Qt::white, [&](QPainter& p) {
            ++paints;
            // Painted whole, the single call covers every row of the image, as rowsOf reports.
            QCOMPARE(PaintingBands::rowsOf(p).count, image.height());
        });
        QCOMPARE(paints, 1);
    }

    // Whole or in bands, every row starts as the ground, whatever the
    // image held before.
    void everyRowIsFilledWithTheGround_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("in bands") << QSizeF(200, 400) << 2.0 << QColor(192, 255, 255);
        QTest::newRow("whole") << QSizeF(200, 400) << 1.0 << QColor(192, 255, 255);
        QTest::newRow("see-through, in bands") << QSizeF(200, 400) << 2.0 << QColor(Qt::transparent);
    }

    void everyRowIsFilledWithTheGround()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, ratio);
        QFETCH(QColor, ground);
        QImage image = groundPicture(size, Qt::magenta, ratio);
        // Nothing is painted, so the result must equal a fresh ground of that colour; the
        // transparent row shows the fill replaces the magenta instead of blending over it, which
        // would leave magenta.
        PaintingBands::paint(image, ground, [](QPainter&) {});
        QCOMPARE(image, groundPicture(size, ground, ratio));
    }

    void bandsLookAsThePictureWhole_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 2") << 2.0;
        QTest::newRow("ratio 2.5") << 2.5;
        QTest::newRow("ratio 3") << 3.0;
    }

    void bandsLookAsThePictureWhole()
    {
        QFETCH(qreal, ratio);
        // With an even split, the 834 rows at ratio 2 part at row 417, half-way through unit 208,
        // so the split does not fall on a whole unit.
        const QSizeF size(301, 417);
        KeptPicture kept;
        const auto paint = [&](QPainter& p) {
            paintShapes(p, size);
            paintKeptPart(p, kept, size);
        };
        const QImage expected = whole(size, ratio, paint);
        // Forgetting what the whole paint kept makes the banded paint draw its blob afresh rather
        // than copy it.
        KeptPicture::forgetAll();
        const QImage banded = inBands(size, ratio, paint);
        // One level of difference is allowed between banded and whole.
        QVERIFY2(
            largestDifference(banded, expected) <= 1, qPrintable(QString::number(largestDifference(banded, expected))));
    }

    // Each band paints the rows of a kept part that fall in it, into the
    // one picture of the part, which a whole paint then copies.
    void bandsShareAKeptPart()
    {
        const QSizeF size(300, 400);
        KeptPicture kept;
        const QImage banded = inBands(size, 2, [&](QPainter& p) { paintKeptPart(p, kept, size); });
        // Two paints, one for each band, both into the one kept picture of the part.
        QCOMPARE(kept.paints(), 2);
        const QImage copied = whole(size, 2, [&](QPainter& p) { paintKeptPart(p, kept, size); });
        // The whole paint at the same size and ratio copies what the bands made, so the count
        // stays at 2 and the images match exactly.
        QCOMPARE(kept.paints(), 2);
        QCOMPARE(copied, banded);
    }

    void scenesInBandsLookAsPaintedWhole_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : { 2.0, 3.0 }) {
            const QString at = u" at %1x"_s.arg(ratio);
            QTest::newRow(qPrintable(u"menu"_s + at)) << u"menu"_s << QSize(936, 688) << ratio;
            QTest::newRow(qPrintable(u"town"_s + at)) << u"town"_s << QSize(800, 572) << ratio;
            QTest::newRow(qPrintable(u"map"_s + at)) << u"map"_s << QSize(760, 580) << ratio;
        }
    }

    void scenesInBandsLookAsPaintedWhole()
    {
        QFETCH(QString, scene);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        // One painter serves all three scenes, picked by name; town and map take the area rounded
        // to whole units.
        const PaintedCache::Painter painter = [&scene](QPainter& p, QSizeF area) {
            if (scene == u"menu"_s)
                Artwork::paintMenu(p, area);
            else if (scene == u"town"_s)
                TownScene::paintBackground(p, area.toSize());
            else
                TourScene::paintMap(p, area.toSize());
        };
        // The scene is first painted whole, as a window paints it first.
        PaintedCache::paint(size, ratio, painter, Qt::black);
        // The second whole paint gives the expected picture.
        const QImage expected = PaintedCache::paint(size, ratio, painter, Qt::black).toImage();
        KeptPicture::forgetAll();
        // This paint, with the extra 0.5, is the banded one compared against the whole; forgetAll
        // just before it keeps it from copying parts the whole paints kept.
        const QImage banded = PaintedCache::paint(size, ratio, painter, Qt::black, 0.5).toImage();
        // A level or two of rounding where gradients are worked out from
        // the lower band's first row.
        QVERIFY2(
            largestDifference(banded, expected) <= 2, qPrintable(QString::number(largestDifference(banded, expected))));
    }
};

QTEST_MAIN(PaintingBandsTest)
#include "painting_bands_test.moc"
