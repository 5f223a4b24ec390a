/*
 * Tests LineSurface, which keeps the strokes drawn on it in twips and repaints them from that
 * record. Later colours cover earlier ones, redrawing the same line replaces its stroke instead of
 * adding one, the drawing survives a resize, and an overlay painter lies over the strokes. Pixel
 * checks read a grab of the widget.
 */
#include "shell/frame/line_surface.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

// The drawing of a picture box that keeps what is drawn on it.
class LineSurfaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lastColourShows_data();
    void lastColourShows();
    void drawingAgainDoesNotGrow();
    void drawingSurvivesAResize();
    void overlayLiesOnTop();
};

namespace {
// Renders the widget, with everything it paints, into an image for pixel checks.
QImage shot(QWidget& widget)
{
    return widget.grab().toImage();
}
} // namespace

void LineSurfaceTest::lastColourShows_data()
{
    QTest::addColumn<QList<QColor>>("colours");
    QTest::newRow("red") << QList<QColor> { Qt::red };
    QTest::newRow("red then green") << QList<QColor> { Qt::red, Qt::green };
    QTest::newRow("green, red, green") << QList<QColor> { Qt::green, Qt::red, Qt::green };
}

void LineSurfaceTest::lastColourShows()
{
    QFETCH(QList<QColor>, colours);
    LineSurface surface(u"Body"_s, nullptr);
    surface.resize(40, 40);
    // Eleven horizontal lines from y 150 to 300 in 15-twip steps are drawn for each colour in
    // turn, so the last colour lies on top.
    for (const QColor& colour : colours)
        for (int y = 150; y <= 300; y += 15)
            surface.drawLine(QLineF(150, y, 450, y), colour);
    QCOMPARE(surface.colourAt(QPointF(300, 225)), colours.last());
    // A point no stroke touches reports an invalid QColor.
    QCOMPARE(surface.colourAt(QPointF(30, 30)), QColor());
    // The rows 15 twips apart meet: a solid block on the screen.
    const QImage image = shot(surface);
    // At 15 twips per pixel, pixel x 20 is 300 twips and rows 10 to 20 span 150 to 300 twips, the
    // middle of the drawn block.
    for (int y = 10; y <= 20; ++y)
        QCOMPARE(image.pixelColor(20, y).rgb(), colours.last().rgb());
}

void LineSurfaceTest::drawingAgainDoesNotGrow()
{
    LineSurface surface(u"Body"_s, nullptr);
    surface.drawLine(QLineF(0, 0, 300, 0), Qt::red);
    surface.drawLine(QLineF(0, 15, 300, 15), Qt::red);
    // The same line is redrawn 100 times, alternating colours; the last pass has flash 99, which
    // is odd, so red.
    for (int flash = 0; flash < 100; ++flash)
        surface.drawLine(QLineF(0, 0, 300, 0), flash % 2 ? Qt::red : Qt::green);
    // Redrawing replaces a stroke instead of adding one, so only the two distinct lines remain,
    // and clearDrawing removes both.
    QCOMPARE(surface.strokeCount(), 2);
    QCOMPARE(surface.colourAt(QPointF(150, 0)), QColor(Qt::red));
    surface.clearDrawing();
    QCOMPARE(surface.strokeCount(), 0);
}

void LineSurfaceTest::drawingSurvivesAResize()
{
    LineSurface surface(u"Body"_s, nullptr);
    surface.resize(20, 20);
    // Pixel (10, 2) is the point (150, 30) in twips, on the triangle's top edge, which is drawn 30
    // wide.
    surface.drawOutline(QPolygonF { QPointF(30, 30), QPointF(270, 30), QPointF(150, 270) }, Qt::blue, 30);
    QCOMPARE(shot(surface).pixelColor(10, 2).rgb(), QColor(Qt::blue).rgb());
    // Painted anew at the new size, from what was kept.
    surface.resize(40, 40);
    const QImage image = shot(surface);
    QCOMPARE(image.size(), QSize(40, 40));
    QCOMPARE(image.pixelColor(10, 2).rgb(), QColor(Qt::blue).rgb());
}

void LineSurfaceTest::overlayLiesOnTop()
{
    LineSurface surface(u"Body"_s, nullptr);
    surface.resize(20, 20);
    // The overlay fills a white strip 5 pixels high across the top, after the strokes are painted.
    surface.setOverlay([](QPainter& p, QSizeF size) { p.fillRect(QRectF(0, 0, size.width(), 5), Qt::white); });
    surface.drawLine(QLineF(0, 30, 300, 30), Qt::red);
    surface.drawLine(QLineF(0, 150, 300, 150), Qt::red);
    const QImage image = shot(surface);
    // The line at 30 twips lies at pixel row 2, under the white strip, while the line at 150
    // twips, row 10, shows red.
    QCOMPARE(image.pixelColor(10, 2).rgb(), QColor(Qt::white).rgb());
    QCOMPARE(image.pixelColor(10, 10).rgb(), QColor(Qt::red).rgb());
}

QTEST_MAIN(LineSurfaceTest)
#include "line_surface_test.moc"
