/*
 * Tests PictureWriter and GifWriter by decoding what they write: PictureWriter::encode must choose
 * its format from the ending of the file name, and GifWriter must keep flat colours, stay close on
 * many colours, keep transparency and write animations with their frames, delays and looping.
 * scene() gives a known picture, readBack decodes bytes by their content alone, and distance
 * compares colours while ignoring alpha. The refusal cases expect empty bytes together with an
 * error message.
 */
#include "gif_writer.h"
#include "picture_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

// The pictures the games load by name must come out in the format their
// names say, readable by the program's own image readers, with flat colours
// and transparency intact, and animations with their frames and delays.
class PictureWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formats_data();
    void formats();
    void gifKeepsFlatColoursExactly();
    void gifWithManyColoursStaysClose();
    void gifKeepsTransparency();
    void animatedGif_data();
    void animatedGif();
    void refusals_data();
    void refusals();
};

namespace {
// A small friendly picture: a sky, a green field and a red ball with soft
// edges, on a transparent margin.
QImage scene(QSize size = QSize(60, 40))
{
    // For the default 60×40: a 4-pixel transparent margin; sky over rows 4–23; field over rows
    // 20–35, painted over the last sky rows; red ball of radius 8 centred at (30, 20).
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(4, 4, size.width() - 8, size.height() / 2), QColor(0x87, 0xce, 0xeb));
    p.fillRect(QRect(4, size.height() / 2, size.width() - 8, size.height() / 2 - 4), QColor(0x00, 0xc0, 0x00));
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xff, 0x00, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), 8, 8);
    return image;
}

// The format is judged from the bytes, not from a name, so a test sees what was really written; it
// is read before read() and left untouched when `format` is null. ARGB32 makes pixel() return
// colours that are not premultiplied.
QImage readBack(const QByteArray& bytes, QByteArray* format = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (format)
        *format = reader.format();
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Sum of the red, green and blue differences, 0 to 765; alpha is ignored.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}
} // namespace

void PictureWriterTest::formats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    // The largest colour distance allowed on the two pixels checked below.
    QTest::addColumn<int>("tolerance"); // JPEG is lossy
    QTest::newRow("gif") << u"ball.gif"_s << QByteArray("gif") << 0;
    // "jpg" and "JPEG" both expect the format "jpeg", so the ending is matched without regard to
    // case.
    QTest::newRow("jpg") << u"6001.jpg"_s << QByteArray("jpeg") << 24;
    QTest::newRow("jpeg") << u"photo.JPEG"_s << QByteArray("jpeg") << 24;
    QTest::newRow("png") << u"ball.png"_s << QByteArray("png") << 0;
    QTest::newRow("bmp") << u"ball.bmp"_s << QByteArray("bmp") << 0;
    QTest::newRow("ico") << u"TwoTokens0.ico"_s << QByteArray("ico") << 0;
}

void PictureWriterTest::formats()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(int, tolerance);
    QString error;
    // The asset pairs the file name with a function that gives the picture.
    const QByteArray bytes = PictureWriter::encode({ file, [] { return scene(); } }, &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));
    QCOMPARE(PictureWriter::formatOf(file), format);
    QByteArray readFormat;
    const QImage image = readBack(bytes, &readFormat);
    QCOMPARE(readFormat, format);
    QCOMPARE(image.size(), QSize(60, 40));
    // (12, 28) lies in the green field and (12, 12) in the sky of scene().
    QVERIFY(distance(image.pixel(12, 28), qRgb(0x00, 0xc0, 0x00)) <= tolerance);
    QVERIFY(distance(image.pixel(12, 12), qRgb(0x87, 0xce, 0xeb)) <= tolerance);
}

void PictureWriterTest::gifKeepsFlatColoursExactly()
{
    QString error;
    // The ball's centre and the field are flat colours, so they must come back exactly even though
    // the ball's edges add blended colours.
    const QImage image = readBack(GifWriter::still(scene(), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(image.pixel(30, 20), qRgb(0xff, 0x00, 0x00));
    QCOMPARE(image.pixel(10, 35), qRgb(0x00, 0xc0, 0x00));
}

void PictureWriterTest::gifWithManyColoursStaysClose()
{
    // A gradient of far more than 256 colours, with a white field on top:
    // the white stays white, the gradient stays near its colours.
    QImage source(256, 64, QImage::Format_ARGB32);
    // The top 16 rows are white; below them red rises with x, green falls with x and blue is (x·y)
    // mod 256, far more than 256 colours.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            source.setPixel(x, y, y < 16 ? qRgb(255, 255, 255) : qRgb(x, 255 - x, (x * y) % 256));
    // The palette asked for must not exceed 255 colours.
    const GifWriter::Palette palette = GifWriter::reduceColours(source, 255);
    QVERIFY(palette.colours.size() <= 255);
    QString error;
    const QImage image = readBack(GifWriter::still(source, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(image.pixel(100, 5), qRgb(255, 255, 255));
    long total = 0;
    for (int y = 16; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            total += distance(image.pixel(x, y), source.pixel(x, y));
    // Mean distance per gradient pixel, over 256 × 48 pixels and rounded down by integer division.
    QVERIFY2(total / (256 * 48) <= 24, qPrintable(u"mean distance %1"_s.arg(total / (256 * 48))));
}

void PictureWriterTest::gifKeepsTransparency()
{
    QString error;
    const QImage image = readBack(GifWriter::still(scene(), &error));
    // (1, 1) lies in the transparent margin; (30, 20) is the middle of the opaque ball.
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(image.pixel(30, 20)), 255);
}

void PictureWriterTest::animatedGif_data()
{
    QTest::addColumn<bool>("loops");
    QTest::addColumn<int>("loopCount");
    // Qt reads a GIF without a repeat block as playing once (0), one that
    // repeats for ever as -1.
    QTest::newRow("plays once") << false << 0;
    QTest::newRow("repeats") << true << -1;
}

void PictureWriterTest::animatedGif()
{
    QFETCH(bool, loops);
    QFETCH(int, loopCount);
    // Three 20×20 frames, each an 8×16 bar 4 pixels to the right of the one before, with delays of
    // 100, 200 and 300 ms.
    Animation animation;
    animation.loops = loops;
    const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
    for (int i = 0; i < 3; ++i) {
        QImage frame(20, 20, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        p.fillRect(QRect(2 + 4 * i, 2, 8, 16), colours[i]);
        p.end();
        animation.frames.append({ frame, 100 * (i + 1) });
    }
    QString error;
    const QByteArray bytes
        = PictureWriter::encode(PictureAsset::animated(u"Dice1.gif"_s, [&] { return animation; }), &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader is told "gif" instead of guessing.
    QImageReader reader(&buffer, "gif");
    QCOMPARE(reader.imageCount(), 3);
    QCOMPARE(reader.loopCount(), loopCount);
    for (int i = 0; i < 3; ++i) {
        const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!frame.isNull());
        QCOMPARE(reader.nextImageDelay(), 100 * (i + 1));
        // Bar i covers x from 2+4i to 9+4i, so 6+4i is inside it.
        QCOMPARE(frame.pixel(6 + 4 * i, 10), colours[i].rgb());
        // The frame before does not show through the transparent parts.
        QCOMPARE(qAlpha(frame.pixel(18, 10)), 0);
        if (i > 0)
            QCOMPARE(qAlpha(frame.pixel(2 + 4 * (i - 1), 10)), 0);
    }
}

void PictureWriterTest::refusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("size");
    // Each row must give empty bytes and an error.
    QTest::newRow("unknown ending") << u"ball.tif"_s << false << 1 << QSize(10, 10);
    QTest::newRow("no ending") << u"ball"_s << false << 1 << QSize(10, 10);
    QTest::newRow("animated PNG") << u"roll.png"_s << true << 3 << QSize(10, 10);
    QTest::newRow("animation of one frame") << u"roll.gif"_s << true << 1 << QSize(10, 10);
    QTest::newRow("empty picture") << u"ball.gif"_s << false << 1 << QSize(0, 0);
    QTest::newRow("icon too large") << u"big.ico"_s << false << 1 << QSize(300, 300);
}

void PictureWriterTest::refusals()
{
    QFETCH(QString, file);
    QFETCH(bool, animated);
    QFETCH(int, frames);
    QFETCH(QSize, size);
    // An empty size gives a null QImage, for the "empty picture" row.
    const QImage image = size.isEmpty() ? QImage() : scene(size);
    PictureAsset picture { file, [image] { return image; } };
    // An animated picture repeats the one image `frames` times at 100 ms each.
    if (animated)
        picture = PictureAsset::animated(file, [image, frames] {
            Animation animation;
            for (int i = 0; i < frames; ++i)
                animation.frames.append({ image, 100 });
            return animation;
        });
    QString error;
    QVERIFY(PictureWriter::encode(picture, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(PictureWriterTest)
#include "picture_writer_test.moc"
