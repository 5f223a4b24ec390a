/*
 * Drives a real ThreeRowWindow on a TestPlatform whose clock and random numbers the test controls,
 * and reads the pages' colours back from the painted picture boxes. Each case starts a game and
 * lets Anna choose Mai with a chosen statement drawn and spoken. It then answers by button or by
 * typing and checks that the square takes the colour of the player who answered or of the other
 * one. init builds platform, program and window in that order, and cleanup deletes them in
 * reverse.
 */
#include "games/catalog.h"
#include "games/threerow/threerow_scene.h"
#include "games/threerow/threerow_window.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/mended_line.h"
#include "shell/frame/picture_box.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"
#include "shell/platform/player_colour.h"
#include "shell/platform/timer.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The colours of the calendar's pages through the flow, which the scenario
// scripts cannot see: a page takes the colour of the player it goes to.
namespace {
// The window with its start operation at hand, so a game starts without
// the mode selector.
class OpenThreeRow : public ThreeRowWindow {
public:
    using ThreeRowWindow::StartGame;
    using ThreeRowWindow::ThreeRowWindow;
};

// These are player numbers as the rules use them; the names set in init make Anna player 1 and Tom
// player 2.
constexpr int Anna = 1;
constexpr int Tom = 2;
} // namespace

class ThreeRowWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void squareTakesItsOwnersColour_data();
    void squareTakesItsOwnersColour();
    void stopPaintsEveryPageFree();

private:
    // Advances the platform's virtual clock by ms instead of sleeping.
    void wait(int ms) { m_platform->virtualClock().advance(ms); }
    void enter(const QString& text);
    // Anna chooses Mai, and statement n is drawn and spoken.
    void askMai(int n);
    QColor shownColour(int square) const;

    TestPlatform* m_platform = nullptr;
    Program* m_program = nullptr;
    OpenThreeRow* m_window = nullptr;
};

void ThreeRowWindowTest::init()
{
    m_platform = new TestPlatform;
    m_program = new Program(*m_platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    m_program->run();
    Settings& settings = m_program->settings();
    settings.Player1Name = u"Anna"_s;
    settings.Player2Name = u"Tom"_s;
    // Colours 5 and 6 are the PlayerColour indices the expected colours use below.
    settings.Player1Colour = 5; // green
    settings.Player2Colour = 6; // orange
    m_window = new OpenThreeRow(*m_program);
    m_window->show();
}

void ThreeRowWindowTest::cleanup()
{
    // Deleted in reverse order of creation: the window was built on the program, and the program
    // on the platform.
    delete m_window;
    delete m_program;
    delete m_platform;
}

void ThreeRowWindowTest::enter(const QString& text)
{
    // setText skips the key-by-key changes, so the text goes in exactly as given before Return is
    // pressed.
    m_window->Text1->setText(text);
    QTest::keyClick(m_window->Text1, Qt::Key_Return);
}

void ThreeRowWindowTest::askMai(int n)
{
    wait(20); // "Wähle einen Monat!" first
    // Scripts the one number that makes the draw give statement n, by the same (n - 0.5) / 96
    // rule; it is pushed before Mai is entered so the draw that follows uses it.
    m_platform->scriptedRandom().push({ (n - 0.5) / 96 });
    enter(u"Mai"_s);
    const ThreeRow::Statement& said = ThreeRow::statement(n);
    // After a short step, the statement's two pauses let both of its recordings play out.
    wait(20);
    wait(said.pause1Ms);
    wait(said.pause2Ms);
    // Either the answer buttons show or the box is open for a typed answer, so the game is waiting
    // for one.
    QVERIFY(m_window->ComTrue->isVisible() || m_window->Text1->isEnabled());
}

QColor ThreeRowWindowTest::shownColour(int square) const
{
    PictureBox* box = m_window->Box[size_t(square)];
    const QImage picture = box->grab().toImage();
    const QPointF plain = ThreeRowScene::plainPointTw();
    // plainPointTw is scaled from a 2775 by 1695 frame to the grabbed image's pixels, so the
    // sample falls on the same spot at any size.
    const int x = int(plain.x() * picture.width() / 2775);
    const int y = int(plain.y() * picture.height() / 1695);
    return picture.pixelColor(x, y);
}

void ThreeRowWindowTest::squareTakesItsOwnersColour_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("statement");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("owner"); // 0: still free
    // By parity, statement 2 is true and 1 is false, and 50 is even and so true; mode 1 answers
    // with buttons, mode 2 by typing.
    QTest::newRow("right about a true one") << 1 << 2 << u"richtig"_s << Anna;
    QTest::newRow("right about a false one") << 1 << 1 << u"falsch"_s << Anna;
    QTest::newRow("wrong about a true one") << 1 << 2 << u"falsch"_s << Tom;
    QTest::newRow("wrong about a false one") << 1 << 1 << u"richtig"_s << Tom;
    QTest::newRow("typed, right") << 2 << 50 << u"richtig"_s << Anna;
    QTest::newRow("typed, wrong") << 2 << 50 << u"falsch"_s << Tom;
    // "ja" is read as no answer, so Mai stays free.
    QTest::newRow("typed, no answer") << 2 << 50 << u"ja"_s << 0;
}

void ThreeRowWindowTest::squareTakesItsOwnersColour()
{
    QFETCH(int, mode);
    QFETCH(int, statement);
    QFETCH(QString, answer);
    QFETCH(int, owner);
    m_window->StartGame(mode);
    askMai(statement);
    // Before any answer, Mai is still painted free.
    QCOMPARE(shownColour(4), ThreeRowScene::FreeColour);
    // In mode 1, richtig clicks the true button and any other answer clicks the false one.
    if (mode == 1)
        QTest::mouseClick(answer == u"richtig"_s ? m_window->ComTrue : m_window->ComFalse, Qt::LeftButton);
    else
        enter(answer);
    const QColor expected = owner == Anna ? PlayerColour(5)
        : owner == Tom                    ? PlayerColour(6)
                                          : ThreeRowScene::FreeColour;
    // The window's own colour record and the painted pixels must both match.
    QCOMPARE(m_window->squareColour(4), expected);
    QCOMPARE(shownColour(4), expected);
    // The other pages stay free.
    QCOMPARE(shownColour(5), ThreeRowScene::FreeColour);
}

void ThreeRowWindowTest::stopPaintsEveryPageFree()
{
    m_window->StartGame(1);
    askMai(2);
    QTest::mouseClick(m_window->ComTrue, Qt::LeftButton);
    QCOMPARE(shownColour(4), PlayerColour(5));
    // StopGame must repaint Anna's page as free.
    m_window->StopGame();
    QCOMPARE(shownColour(4), ThreeRowScene::FreeColour);
    // Five seconds on the clock would fire any pending game timer, and none may still be running.
    wait(5000);
    QVERIFY(!m_window->anyGameTimerRunning());
}

QTEST_MAIN(ThreeRowWindowTest)
#include "threerow_window_test.moc"
