/*
 * Checks that a game window paints its scene and pictures into caches only when needed. That means
 * once per showing, again after the whole window is hidden and shown, but not when one picture
 * alone is hidden and shown. Hiding the window gives up its native window while keeping the
 * maximized state and child visibility, and a hide undone before posted events run keeps the
 * native window. Emoji::paint must draw at small and large sizes and give the same image each
 * time. CountingWindow wraps a GameWindow whose scene and single picture count their paints.
 */
#include "games/catalog.h"
#include "shell/frame/emoji.h"
#include "shell/frame/game_window.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A game window whose scene and one picture count how often they are
// painted into their caches.
struct CountingWindow {
    explicit CountingWindow(Program& program)
        : window(program, frameDesign(1))
    {
        // The scene's painter only counts calls, so scenePaints equals the number of times the
        // scene cache was filled.
        window.Background->setPainter([this](QPainter&, QSize) { ++scenePaints; });
        // The picture sits on the scene's Background and counts its own paints.
        picture = new PictureBox(u"Figure"_s, window.Background, [this](QPainter&, QSizeF) { ++picturePaints; });
        Twips::place(picture, 600, 600, 900, 900);
    }

    // Everything that shows is painted, as a frame on the screen is.
    void paintShown()
    {
        // Posted events run first, so pending show and hide work is done before grab() renders the
        // window.
        QCoreApplication::sendPostedEvents();
        window.grab();
    }

    GameWindow window;
    PictureBox* picture = nullptr;
    int scenePaints = 0;
    int picturePaints = 0;
};
} // namespace

class HiddenWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        platform = std::make_unique<TestPlatform>();
        program = std::make_unique<Program>(*platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    }
    void cleanup()
    {
        program.reset();
        platform.reset();
    }

    void shownWindowPaintsItsPicturesOnce()
    {
        CountingWindow counting(*program);
        counting.window.show();
        // The second grab reuses both caches, so each count stays at 1.
        counting.paintShown();
        counting.paintShown();
        QCOMPARE(counting.scenePaints, 1);
        QCOMPARE(counting.picturePaints, 1);
    }

    void hiddenWindowPaintsItsPicturesAnewWhenShown()
    {
        CountingWindow counting(*program);
        counting.window.show();
        counting.paintShown();
        counting.window.hide();
        QCoreApplication::sendPostedEvents();
        counting.window.show();
        counting.paintShown();
        // Hiding the whole window drops the caches, so showing it again paints each one a second
        // time.
        QCOMPARE(counting.scenePaints, 2);
        QCOMPARE(counting.picturePaints, 2);
    }

    void controlHiddenOnItsOwnKeepsItsPicture()
    {
        // The walker's pictures are hidden and shown at every step.
        CountingWindow counting(*program);
        counting.window.show();
        counting.paintShown();
        counting.picture->hide();
        counting.paintShown();
        counting.picture->show();
        counting.paintShown();
        // Hiding and showing one picture keeps its cache and the scene's, so neither count rises.
        QCOMPARE(counting.picturePaints, 1);
        QCOMPARE(counting.scenePaints, 1);
    }

    void hiddenWindowGivesBackItsScreenWindowAndKeepsItsState()
    {
        CountingWindow counting(*program);
        counting.window.show();
        counting.window.showMaximized();
        counting.paintShown();
        counting.window.hide();
        QCoreApplication::sendPostedEvents();
        // Once the posted events run after hide(), the native window is gone, which
        // WA_WState_Created reports.
        QVERIFY(!counting.window.testAttribute(Qt::WA_WState_Created));
        counting.window.show();
        counting.paintShown();
        QVERIFY(counting.window.testAttribute(Qt::WA_WState_Created));
        QVERIFY(counting.window.isMaximized());
        QVERIFY(counting.picture->isVisible());
    }

    void windowShownAgainBeforeTheDeferredReleaseKeepsItsScreenWindow()
    {
        CountingWindow counting(*program);
        counting.window.show();
        counting.window.hide();
        counting.window.show();
        QCoreApplication::sendPostedEvents();
        // show() follows hide() before the deferred release runs, so the native window is kept and
        // the widget stays visible.
        QVERIFY(counting.window.testAttribute(Qt::WA_WState_Created));
        QVERIFY(counting.window.isVisible());
    }

    void emojiAreDrawnAtEverySize_data()
    {
        QTest::addColumn<double>("side");
        QTest::newRow("small, from the smallest kept glyph") << 40.0;
        QTest::newRow("just above the smallest kept glyph") << 170.0;
        QTest::newRow("full screen, from the largest kept glyph") << 900.0;
    }

    void emojiAreDrawnAtEverySize()
    {
        QFETCH(double, side);
        // Square image of the given side, cleared to transparent so the corner check can find ink.
        QImage image(qRound(side), qRound(side), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        Emoji::paint(p, u"🦆"_s, QRectF(0, 0, side, side));
        p.end();
        // Ink in the middle of the box, none in its corner.
        QVERIFY(qAlpha(image.pixel(int(side / 2), int(side / 2))) > 0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void emojiDrawnTwiceAreTheSame()
    {
        const auto draw = [] {
            QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            Emoji::paint(p, u"🌙"_s, QRectF(10, 10, 280, 280));
            return image;
        };
        // Two fresh renders of the same emoji into the same rectangle must match pixel for pixel.
        QCOMPARE(draw(), draw());
    }

private:
    std::unique_ptr<TestPlatform> platform;
    std::unique_ptr<Program> program;
};

QTEST_MAIN(HiddenWindowTest)
#include "hidden_window_test.moc"
