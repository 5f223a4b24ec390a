#include "shell/frame/rainbow_title.h"

#include "shell/frame/twips.h"
#include "tests/unit/support/ground_picture.h"
#include "tests/unit/support/image_difference.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QColor Sky(90, 170, 255);
const QSizeF Ground(520, 130);
const QRectF TitleBox(10, 10, 500, 110);

// The title as the plain way paints it: each letter's outline from the
// font at this size, stroked with a round white pen, then outlined and
// filled in its colour.
QImage strokedTitle(const QString& title, int pixelSize, qreal ratio)
{
    QImage image = groundPicture(Ground, Sky, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = designFont(u"Comic Sans MS"_s, 10, true);
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    qreal x = TitleBox.center().x() - metrics.horizontalAdvance(title) / 2;
    const qreal baseline = TitleBox.center().y() + metrics.ascent() / 2 - metrics.descent() / 2;
    const QColor colours[] = { QColor(230, 40, 40), QColor(255, 140, 0), QColor(240, 200, 0), QColor(40, 170, 60),
        QColor(30, 130, 230), QColor(140, 60, 200) };
    for (int i = 0; i < title.size(); ++i) {
        QPainterPath outline;
        outline.addText(QPointF(x, baseline + std::sin(i * 1.1) * pixelSize * 0.08), font, title.mid(i, 1));
        p.setPen(QPen(Qt::white, pixelSize / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        p.setPen(QPen(colours[i % 6].darker(150), 1.2));
        p.setBrush(colours[i % 6]);
        p.drawPath(outline);
        x += metrics.horizontalAdvance(title.mid(i, 1));
    }
    return image;
}

QImage rainbowTitle(const QString& title, int pixelSize, qreal ratio)
{
    QImage image = groundPicture(Ground, Sky, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    RainbowTitle::paint(p, TitleBox, title, pixelSize);
    return image;
}
} // namespace

class RainbowTitleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsTheLettersStroked_data();
    void looksAsTheLettersStroked();
};

void RainbowTitleTest::looksAsTheLettersStroked_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<qreal>("ratio");
    // The letters' shapes are worked out once at one size and scaled: at
    // every size they must look as the letters stroked at that size, with
    // each letter's white rim as wide, as round at the corners and with its
    // holes (o, d, e) open as far.
    QTest::newRow("menu's title") << u"Wortlinde"_s << 75 << 1.0;
    QTest::newRow("menu's title at pixel ratio 2") << u"Wortlinde"_s << 75 << 2.0;
    QTest::newRow("zoomed to full HD, pixel ratio 2") << u"Wortlinde"_s << 118 << 2.0;
    QTest::newRow("small, pixel ratio 1.5") << u"Wortlinde"_s << 28 << 1.5;
    QTest::newRow("another title") << u"Fühl mal!"_s << 60 << 2.0;
}

void RainbowTitleTest::looksAsTheLettersStroked()
{
    QFETCH(QString, title);
    QFETCH(int, pixelSize);
    QFETCH(qreal, ratio);
    const QImage stroked = strokedTitle(title, pixelSize, ratio);
    const QImage painted = rainbowTitle(title, pixelSize, ratio);
    QVERIFY(painted != groundPicture(Ground, Sky, ratio));
    // Curves are cut into straight pieces in other places, so edges may
    // fall up to a quarter of a pixel apart here and there. A piece of rim
    // missing or too many (white against the sky) differs by 165 levels,
    // along a whole edge.
    QCOMPARE_LE(largestDifference(stroked, painted), 128);
    const int pixels = stroked.width() * stroked.height();
    QCOMPARE_LE(pixelsDifferingBy(stroked, painted, 64), pixels / 1000);
}

QTEST_MAIN(RainbowTitleTest)
#include "rainbow_title_test.moc"
