#include "games/town/town_scene.h"

#include "shell/frame/pixel_view.h"
#include "tests/unit/support/image_difference.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QColor WindowCyan(192, 255, 255);

QImage townPicture(QSize size, qreal ratio)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Paints the town on `count` rows of `image` from `first` alone, as a band
// of the picture would: a painter of those rows, moved up by the first.
void paintRows(QImage& image, int first, int count, QSize size)
{
    QImage pixels = pixelView(image, QRect(0, first, image.width(), count));
    pixels.setDevicePixelRatio(image.devicePixelRatio());
    pixels.fill(WindowCyan);
    QPainter p(&pixels);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(0, -first / image.devicePixelRatio());
    TownScene::paintBackground(p, size);
}

} // namespace

// Each band of the town's picture leaves out what lies wholly in the other
// band's rows. Painted in strips of a few rows, every house, place, tree and
// wave falls across many strip edges: whatever a strip leaves out that
// would have shown in it makes a difference to the picture painted whole.
class TownPictureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stripsLookAsTheTownWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("first size at 2x") << QSize(800, 572) << 2.0;
        QTest::newRow("zoomed at 2x") << QSize(1200, 858) << 2.0;
        QTest::newRow("another size at 3x") << QSize(667, 481) << 3.0;
    }

    void stripsLookAsTheTownWhole()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QImage whole = townPicture(size, ratio);
        paintRows(whole, 0, whole.height(), size);
        // Strips two logical pixels high, so that every shape falls on the
        // same fraction of a device pixel as in the whole picture, and
        // anything a strip leaves out that reaches into it by more shows.
        const int step = 2 * int(ratio);
        QImage strips = townPicture(size, ratio);
        for (int first = 0; first < strips.height(); first += step)
            paintRows(strips, first, qMin(step, strips.height() - first), size);
        // A few levels of rounding where a gradient or a scaled emoji is
        // worked out from a strip's first row.
        QVERIFY2(largestDifference(strips, whole) <= 3, qPrintable(QString::number(largestDifference(strips, whole))));
    }
};

QTEST_MAIN(TownPictureTest)
#include "town_picture_test.moc"
