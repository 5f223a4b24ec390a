/*
 * Checks kept parts, painted once into a picture by KeptPicture and copied afterwards. They must
 * look like painting in place under various pixel ratios, offsets and scales, and a part must be
 * painted again only for a new place or ratio. Checks too the menu and cloud artwork against
 * direct painting, and the splash picture files. The file names must be right and the listed
 * assets must cover common screens. A saved file must be shown as saved, and a missing, wrongly
 * sized or unreadable file must lead to a painted picture. Helpers make grounds, set a painter's
 * stance, paint a sample part, and write files into a temporary folder handed to PictureFiles.
 */
#include "shell/frame/artwork.h"

#include "shell/frame/kept_picture.h"
#include "shell/frame/picture_files.h"
#include "shell/frame/twips.h"
#include "shell/menu/splash_picture.h"
#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// How a scene's painter may stand: its pixel ratio and where it is moved to
// and scaled by before the part is painted.
struct Stance {
    qreal ratio = 1;
    // The offset in ground units, applied before the scale.
    QPointF moved;
    qreal scale = 1;
};

QImage ground(QSize size, qreal ratio)
{
    return groundPicture(size, QColor(90, 170, 255), ratio);
}

// Translating before scaling means the offset itself is not scaled, while every coordinate the
// part paints is.
void stand(QPainter& p, const Stance& stance)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(stance.moved);
    p.scale(stance.scale, stance.scale);
}

// A part with thick curved strokes, a fill and a thin outline, as the scenes have.
void paintPart(QPainter& p)
{
    QPainterPath blob;
    blob.moveTo(20, 60);
    blob.cubicTo(10, 10, 60, 0, 80, 30);
    blob.cubicTo(100, 60, 60, 90, 20, 60);
    // The round white 9-unit pen reaches 4.5 units beyond the curve; the fill and thin outline are
    // drawn over it.
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(blob);
    p.setPen(QPen(QColor(120, 30, 30), 1.2));
    p.setBrush(QColor(230, 40, 40, 200));
    p.drawPath(blob);
}

const QRectF PartBox(10, 10, 90, 70);
// The part's ink: the box and the half of the thick pen outside it.
const QRectF PartInk = PartBox.adjusted(-10, -10, 10, 10);

// Paints the part through kept onto a fresh 160 by 120 ground under the given stance; the box
// defaults to PartBox, but the ink callback returns PartInk for any box.
QImage keptOnce(KeptPicture& kept, const Stance& stance, const QRectF& box = PartBox)
{
    QImage image = ground(QSize(160, 120), stance.ratio);
    QPainter p(&image);
    stand(p, stance);
    kept.draw(
        p, u"blob"_s, box, [] { return PartInk; }, paintPart);
    return image;
}

QImage menu(QSize size)
{
    // The menu is painted on black at the given size, with antialiasing.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Artwork::paintMenu(p, size);
    return image;
}
// The splash box at zoom 1, used for every file saved and painted in these tests.
const QSize BoxAtZoom1(240, 176);

// Writes raw bytes under the splash file's name, whatever they hold.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

// Parts of scenes painted once and copied, and pictures made by the build,
// against what painting them in place shows.
class ScenePicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptPartLooksAsPaintedInPlace_data();
    void keptPartLooksAsPaintedInPlace();
    void partIsPaintedOnlyForANewPlaceOrScale();
    void turnedPainterPaintsInPlace();
    void menuPaintedAgainIsTheSame();
    void cloudLooksAsItsCirclesOutlinedTogether_data();
    void cloudLooksAsItsCirclesOutlinedTogether();
    void fileNameTellsSizeAndRatio_data();
    void fileNameTellsSizeAndRatio();
    void buildMakesTheUsualScreens_data();
    void buildMakesTheUsualScreens();
    void madeFileIsShown_data();
    void madeFileIsShown();
    void pictureIsPaintedWhenNoGoodFileWasMade_data();
    void pictureIsPaintedWhenNoGoodFileWasMade();
    void pictureLooksAsThePictureBoxShowedIt();
};

void ScenePicturesTest::keptPartLooksAsPaintedInPlace_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<qreal>("scale");
    // The rows move the part between pixels, use fractional ratios and scale it by 1.37.
    QTest::newRow("ratio 1 on whole pixels") << 1.0 << QPointF(0, 0) << 1.0;
    QTest::newRow("ratio 1 between pixels") << 1.0 << QPointF(3.3, 7.71) << 1.0;
    QTest::newRow("ratio 2") << 2.0 << QPointF(0.25, 0.6) << 1.0;
    QTest::newRow("ratio 1.5 between pixels") << 1.5 << QPointF(1.1, 2.45) << 1.0;
    QTest::newRow("zoomed scene") << 1.0 << QPointF(5.5, 0.2) << 1.37;
}

void ScenePicturesTest::keptPartLooksAsPaintedInPlace()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, moved);
    QFETCH(qreal, scale);
    const Stance stance { ratio, moved, scale };
    QImage direct = ground(QSize(160, 120), ratio);
    {
        QPainter p(&direct);
        stand(p, stance);
        paintPart(p);
    }
    KeptPicture kept;
    const QImage first = keptOnce(kept, stance);
    const QImage again = keptOnce(kept, stance);
    // The second draw with the same stance copies the kept picture, so only one paint is counted.
    QCOMPARE(kept.paints(), 1);
    // Laid on the ground in one step instead of three: a level of rounding.
    QVERIFY2(largestDifference(first, direct) <= 2, qPrintable(QString::number(largestDifference(first, direct))));
    QCOMPARE(again, first);
}

void ScenePicturesTest::partIsPaintedOnlyForANewPlaceOrScale()
{
    KeptPicture kept;
    // plain stands at ratio 1 with no move or scale; sharp differs only in ratio 2.
    const Stance plain;
    const Stance sharp { 2, {}, 1 };
    const QRectF elsewhere = PartBox.translated(5, 0);
    keptOnce(kept, plain);
    keptOnce(kept, plain);
    QCOMPARE(kept.paints(), 1);
    keptOnce(kept, sharp); // a new pixel ratio
    keptOnce(kept, plain); // both are kept
    keptOnce(kept, sharp);
    QCOMPARE(kept.paints(), 2);
    keptOnce(kept, plain, elsewhere); // a third place puts out the oldest
    QCOMPARE(kept.paints(), 3);
    // plain was the one put out, so it is painted again, which puts out sharp; elsewhere is still
    // kept and is copied without a paint.
    keptOnce(kept, plain);
    QCOMPARE(kept.paints(), 4);
    keptOnce(kept, plain, elsewhere);
    QCOMPARE(kept.paints(), 4);
}

void ScenePicturesTest::turnedPainterPaintsInPlace()
{
    QImage direct = ground(QSize(160, 120), 1);
    // viaKept starts as the same ground; Qt detaches a shared image when one copy is painted, so
    // the other stays as it was.
    QImage viaKept = direct;
    KeptPicture kept;
    for (QImage* image : { &direct, &viaKept }) {
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        // Under a rotation, drawing through kept must give exactly what painting in place gives,
        // and it still counts one paint.
        p.rotate(12);
        if (image == &direct) {
            paintPart(p);
        } else {
            kept.draw(
                p, u"blob"_s, PartBox, [] { return PartInk; }, paintPart);
            // What the part set on the painter does not stay.
            QCOMPARE(p.pen(), QPen());
        }
    }
    QCOMPARE(kept.paints(), 1);
    QCOMPARE(viaKept, direct);
}

void ScenePicturesTest::menuPaintedAgainIsTheSame()
{
    // Between two paints at one size the menu is painted at two others, so
    // that every kept part of the first is put out and made again.
    const QImage first = menu(QSize(936, 688));
    menu(QSize(700, 515));
    menu(QSize(1200, 880));
    // Every kept part must be made again exactly as before, so the repaint is pixel for pixel the
    // first.
    QCOMPARE(menu(QSize(936, 688)), first);
}

void ScenePicturesTest::cloudLooksAsItsCirclesOutlinedTogether_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("menu's cloud at ratio 1") << 1.0 << QRectF(20.3, 10.6, 131, 55);
    QTest::newRow("menu's cloud at ratio 2") << 2.0 << QRectF(20.3, 10.6, 131, 55);
    QTest::newRow("small cloud at ratio 1.5") << 1.5 << QRectF(7.7, 20.2, 60, 28);
}

void ScenePicturesTest::cloudLooksAsItsCirclesOutlinedTogether()
{
    QFETCH(qreal, ratio);
    QFETCH(QRectF, box);
    // The cloud as first drawn: the outline of the three circles' union,
    // worked out and stroked.
    QImage outlined = ground(QSize(160, 80), ratio);
    {
        QPainter p(&outlined);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = box.width(), h = box.height();
        QPainterPath path;
        // Winding fill makes the three overlapping ellipses one filled area, and simplified()
        // merges them into a single outline, so the pen draws only the union's edge.
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(QRectF(box.left(), box.top() + h * 0.35, w * 0.45, h * 0.65));
        path.addEllipse(QRectF(box.left() + w * 0.22, box.top(), w * 0.5, h * 0.9));
        path.addEllipse(QRectF(box.left() + w * 0.5, box.top() + h * 0.25, w * 0.5, h * 0.75));
        p.setPen(QPen(QColor(200, 220, 240), 1.5));
        p.setBrush(Qt::white);
        p.drawPath(path.simplified());
    }
    // Forgetting kept pictures keeps anything made by earlier tests from being copied into this
    // cloud.
    KeptPicture::forgetAll();
    QImage cloud = ground(QSize(160, 80), ratio);
    {
        QPainter p(&cloud);
        p.setRenderHint(QPainter::Antialiasing);
        Artwork::cloud(p, box);
    }
    // The same cloud; only the shading of edge pixels may differ.
    const int largest = largestDifference(outlined, cloud);
    QVERIFY2(largest <= 32, qPrintable(QString::number(largest)));
}

void ScenePicturesTest::fileNameTellsSizeAndRatio_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    QTest::newRow("zoom 1") << BoxAtZoom1 << 1.0 << u"splash-240x176@1x.png"_s;
    QTest::newRow("fractional ratio") << QSize(300, 220) << 1.25 << u"splash-300x220@1.25x.png"_s;
    QTest::newRow("ratio 2") << QSize(480, 352) << 2.0 << u"splash-480x352@2x.png"_s;
}

void ScenePicturesTest::fileNameTellsSizeAndRatio()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    QCOMPARE(SplashPicture::fileName(size, ratio), file);
}

void ScenePicturesTest::buildMakesTheUsualScreens_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<qreal>("ratio");
    // The splash takes the zoom that fits the menu on the screen's area.
    QTest::newRow("small laptop") << 1.0 << 1.0;
    QTest::newRow("laptop at 125 %") << 1.0 << 1.25;
    QTest::newRow("full HD") << 1.25 << 1.0;
    QTest::newRow("2560 x 1440") << 1.75 << 1.0;
    QTest::newRow("4K at 150 %") << 1.75 << 1.5;
    QTest::newRow("4K at 200 %") << 1.25 << 2.0;
    QTest::newRow("laptop at 200 %") << 1.0 << 2.0;
}

void ScenePicturesTest::buildMakesTheUsualScreens()
{
    QFETCH(double, zoom);
    QFETCH(qreal, ratio);
    // The box is the splash's twips size turned into pixels at the row's zoom; the file for that
    // box and ratio must be listed, and no asset may be listed twice.
    const QSize box(Twips::toPixels(SplashPicture::WidthTw, zoom), Twips::toPixels(SplashPicture::HeightTw, zoom));
    QSet<QString> listed;
    for (const PictureAsset& picture : SplashPicture::assets()) {
        QVERIFY2(!listed.contains(picture.file), qPrintable(picture.file));
        listed.insert(picture.file);
    }
    QVERIFY(listed.contains(SplashPicture::fileName(box, ratio)));
}

void ScenePicturesTest::madeFileIsShown_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void ScenePicturesTest::madeFileIsShown()
{
    QFETCH(qreal, ratio);
    QTemporaryDir folder;
    PictureFiles files;
    files.setFolder(folder.path() + u"/"_s);
    // A mark no painting makes, to tell the file from a painted picture.
    QImage made = filled(BoxAtZoom1 * ratio, Qt::magenta);
    // The file holds BoxAtZoom1 times the ratio in pixels but is named for the box and the ratio.
    QVERIFY(made.save(folder.filePath(SplashPicture::fileName(BoxAtZoom1, ratio)), "png"));
    // The ratio is set only after saving, so made carries the same ratio as the shown picture.
    made.setDevicePixelRatio(ratio);
    const QPixmap shown = SplashPicture::forScreen(files, BoxAtZoom1, ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    // Converting to RGB32 sets aside the format the loader gave the file.
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), made);
}

void ScenePicturesTest::pictureIsPaintedWhenNoGoodFileWasMade_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    // Rows: no file, a valid picture of another size, and two files that cannot be read; only the
    // last two expect a warning.
    QTest::newRow("no file") << QByteArray() << false;
    QByteArray otherSize;
    {
        QBuffer buffer(&otherSize);
        buffer.open(QIODevice::WriteOnly);
        filled(QSize(20, 10), Qt::magenta).save(&buffer, "png");
    }
    QTest::newRow("a file for another size") << otherSize << false;
    QTest::newRow("a damaged file") << QByteArray("\x89PNG\r\n\x1a\n but no picture") << true;
    QTest::newRow("a GIF under the name") << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;") << true;
}

void ScenePicturesTest::pictureIsPaintedWhenNoGoodFileWasMade()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    QTemporaryDir folder;
    PictureFiles files;
    files.setFolder(folder.path() + u"/"_s);
    const QString name = SplashPicture::fileName(BoxAtZoom1, 1);
    // Empty bytes mean nothing is written, so the folder holds no file.
    if (!bytes.isEmpty())
        writeFile(folder.filePath(name), bytes);
    if (damaged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"the picture .*%1 cannot be read"_s.arg(name)));
    const QPixmap shown = SplashPicture::forScreen(files, BoxAtZoom1, 1);
    QCOMPARE(shown.devicePixelRatio(), 1.0);
    // In every case the painted splash at ratio 1 must be shown instead of anything from the file.
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), SplashPicture::paint(BoxAtZoom1, 1));
}

void ScenePicturesTest::pictureLooksAsThePictureBoxShowedIt()
{
    // The window showed the supersampled picture in a picture box on its grey.
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, SplashPicture::ground());
    window.setPalette(palette);
    window.resize(BoxAtZoom1);
    // The label is a child of the window and is destroyed with it.
    auto* box = new QLabel(&window);
    box->setGeometry(QRect(QPoint(0, 0), BoxAtZoom1));
    box->setPixmap(Artwork::splashPicture(BoxAtZoom1, 3));
    const QImage showed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage made = SplashPicture::paint(BoxAtZoom1, 1);
    // The grab carries the window's device ratio; made takes the same one so the comparison lines
    // up.
    made.setDevicePixelRatio(showed.devicePixelRatio());
    const int largest = largestDifference(made, showed);
    // One level of difference is allowed between the painted splash and the grabbed window.
    QVERIFY2(largest <= 1, qPrintable(QString::number(largest)));
}

QTEST_MAIN(ScenePicturesTest)
#include "scene_pictures_test.moc"
