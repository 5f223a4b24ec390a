#include "games/catalog.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/game_window.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

// The whole scene of a window grows with it: what the code and the scripts
// say in twips lands where the zoom puts it.
class ZoomTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void controlsFollowTheZoom_data();
    void controlsFollowTheZoom();
    void fontsGrowWithTheScene();
    void startZoomFitsTheScreen_data();
    void startZoomFitsTheScreen();

private:
    TestPlatform* m_platform = nullptr;
    Program* m_program = nullptr;
};

void ZoomTest::init()
{
    m_platform = new TestPlatform;
    m_program = new Program(*m_platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    m_program->run();
}

void ZoomTest::cleanup()
{
    delete m_program;
    delete m_platform;
}

void ZoomTest::controlsFollowTheZoom_data()
{
    // The designed inside of this game's window is 13875 x 9630 twips.
    QTest::addColumn<QSize>("inside");
    QTest::addColumn<double>("zoom");
    QTest::newRow("as designed") << QSize(925, 642) << 1.0;
    QTest::newRow("a little larger") << QSize(1156, 804) << 1156 * 15.0 / 13875;
    QTest::newRow("full HD, wider than the scene") << QSize(1920, 1080) << 1080 * 15.0 / 9630;
}

void ZoomTest::controlsFollowTheZoom()
{
    QFETCH(QSize, inside);
    QFETCH(double, zoom);
    GameWindow window(*m_program, frameDesign(8));
    window.resize(inside);
    window.show();
    QCOMPARE(Twips::zoomOf(&window), zoom);

    // "Beginnen" at its twips, times the zoom, inside the centred scene.
    const QRect button = Twips::placeOf(window.Command1);
    QCOMPARE(button, QRect(4800, 6480, 1815, 555));
    QCOMPARE(window.Command1->geometry(),
        QRect(Twips::toPixels(4800, zoom), Twips::toPixels(6480, zoom), Twips::toPixels(1815, zoom),
            Twips::toPixels(555, zoom)));

    // The scene is centred: the margins left and right (and above and below)
    // differ by the frame's share at most, in the window's own colour.
    const QRect scene = window.Background->geometry();
    QCOMPARE(scene.size(), QSize(Twips::toPixels(11400, zoom), Twips::toPixels(8700, zoom)));
    const int right = inside.width() - scene.right() - 1;
    const int below = inside.height() - scene.bottom() - 1;
    QVERIFY2(qAbs(scene.left() - right) <= Twips::toPixels(120, zoom) + 1,
        qPrintable(u"%1 %2"_s.arg(scene.left()).arg(right)));
    QVERIFY2(qAbs(scene.top() - below) <= Twips::toPixels(450, zoom) + 1,
        qPrintable(u"%1 %2"_s.arg(scene.top()).arg(below)));
    QCOMPARE(window.palette().color(QPalette::Window), frameDesign(8).colour);

    // A click at the middle of the button lands on it.
    window.Command1->show();
    int pressed = 0;
    connect(window.Command1, &QPushButton::clicked, this, [&pressed] { ++pressed; });
    const QPoint middle = window.Command1->mapTo(&window, window.Command1->rect().center());
    QCOMPARE(window.childAt(middle), window.Command1);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    QCOMPARE(pressed, 1);
}

void ZoomTest::fontsGrowWithTheScene()
{
    GameWindow window(*m_program, frameDesign(8));
    const int designed = window.Command1->font().pixelSize();
    auto* late = new QLabel(u"Hallo"_s, window.Background);
    Twips::place(late, 100, 100, 2000, 400);
    late->setFont(comicFont(12)); // chosen after it was placed
    window.resize(QSize(925 * 2, 642 * 2));
    window.show();
    QCOMPARE(window.Command1->font().pixelSize(), designed * 2);
    QCOMPARE(late->font().pixelSize(), comicFont(12).pixelSize() * 2);
    QCOMPARE(Twips::placeOf(late), QRect(100, 100, 2000, 400));

    // A font chosen while zoomed is the designed size, and grows.
    late->setFont(comicFont(9.75));
    QCOMPARE(late->font().pixelSize(), comicFont(9.75).pixelSize() * 2);

    window.resize(QSize(925, 642));
    QCOMPARE(window.Command1->font().pixelSize(), designed);
    QCOMPARE(late->font().pixelSize(), comicFont(9.75).pixelSize());
}

void ZoomTest::startZoomFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("zoom");
    QTest::newRow("1024 x 768") << QSize(1024, 728) << 1.0;
    QTest::newRow("1920 x 1080") << QSize(1920, 1040) << 1.25;
    QTest::newRow("3840 x 2160") << QSize(3840, 2112) << 2.5;
    QTest::newRow("too small") << QSize(640, 480) << 1.0;
}

void ZoomTest::startZoomFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(double, zoom);
    QCOMPARE(Twips::fittingZoom(QSize(14085, 10515), available), zoom);
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
