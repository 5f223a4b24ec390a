#include "shell/frame/emoji.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

// A glyph is drawn from the kept size nearest above its size on the device,
// where a picture of pixel ratio 2 has twice the pixels of its size.
class EmojiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptSideFollowsTheDevice_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<int>("kept");
        QTest::newRow("small at ratio 1") << 1.0 << 1.0 << 100.0 << 160;
        QTest::newRow("small at ratio 2") << 2.0 << 1.0 << 100.0 << 320;
        QTest::newRow("kept size itself at ratio 2") << 2.0 << 1.0 << 80.0 << 160;
        QTest::newRow("zoomed at ratio 2") << 2.0 << 1.5 << 100.0 << 320;
        QTest::newRow("twips scaled down at ratio 2") << 2.0 << 1.0 / 15 << 1500.0 << 320;
        QTest::newRow("large at ratio 1") << 1.0 << 1.0 << 500.0 << 640;
        QTest::newRow("larger than the largest at ratio 2") << 2.0 << 1.0 << 500.0 << 640;
    }

    void keptSideFollowsTheDevice()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, scale);
        QFETCH(qreal, side);
        QFETCH(int, kept);
        QImage image(QSize(64, 64) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        p.scale(scale, scale);
        // The box need not be square: the glyph fits its shorter side.
        QCOMPARE(Emoji::keptSide(p, QRectF(10, 20, side * 1.5, side)), kept);
    }

    void sharpAtRatioTwo()
    {
        // Painted at ratio 2, a glyph has as many distinct pixels as one
        // painted at ratio 1 twice as large: it is not a small one blown up.
        const auto draw = [](qreal ratio, qreal side) {
            QImage image(QSize(qRound(side * ratio), qRound(side * ratio)), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QPainter p(&image);
            Emoji::paint(p, u"🌙"_s, QRectF(0, 0, side, side));
            p.end();
            image.setDevicePixelRatio(1);
            return image;
        };
        QCOMPARE(draw(2, 150), draw(1, 300));
    }
};

QTEST_MAIN(EmojiTest)
#include "emoji_test.moc"
