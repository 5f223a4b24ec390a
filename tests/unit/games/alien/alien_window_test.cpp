/*
 * Drives the alien window through a virtual clock and checks the colours painted on the alien's
 * body at chosen points during landing, greeting, answering, time-up and stop, which the rule
 * tests cannot observe. Each test first runs land(), then moves time forward with wait() and feeds
 * answers through the text box and the Return key. init builds the platform, program and window in
 * that order, and cleanup deletes them in reverse.
 */
#include "games/alien/alien_controls.h"
#include "games/alien/alien_window.h"
#include "games/catalog.h"
#include "shell/frame/line_surface.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"
#include "shell/platform/timer.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The painted regions of Zwengi through the flow, which the scenario
// scripts cannot see: what is red and what is green when.
namespace {
// The window with its start operation at hand, so a round starts without
// the mode selector.
class OpenPongo : public Pongo {
public:
    using Pongo::Pongo;
    using Pongo::StartGame;
};

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
// A point inside each region used here, in Body's twips.
const QPointF Mouth(1205, 1400);
const QPointF Shoulder(600, 2300);
const QPointF Ear(300, 480);
} // namespace

class AlienWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void mouthFlashesWhileHeGreets();
    void timeUpDuringTheReplyPutsTheNamedPartBack();
    void stopPaintsHimGreen();

private:
    // Advances the test platform's virtual clock, so due timers fire without real waiting.
    void wait(int ms) { m_platform->virtualClock().advance(ms); }
    void land();
    void answer(const QString& text);

    TestPlatform* m_platform = nullptr;
    Program* m_program = nullptr;
    OpenPongo* m_window = nullptr;
};

void AlienWindowTest::init()
{
    m_platform = new TestPlatform;
    m_program = new Program(*m_platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    m_program->run();
    m_window = new OpenPongo(*m_program);
    m_window->show();
}

void AlienWindowTest::cleanup()
{
    // Deleted in reverse order of creation, because the window is built on the program and the
    // program on the platform.
    delete m_window;
    delete m_program;
    delete m_platform;
}

void AlienWindowTest::land()
{
    // Timer1 runs the arrival: 20 ms before the first step plus 2500 ms of flight, after which the
    // body is shown.
    m_window->Timer1->start();
    wait(20 + 2500);
}

void AlienWindowTest::answer(const QString& text)
{
    m_window->Text1->setText(text);
    QTest::keyClick(m_window->Text1, Qt::Key_Return);
}

void AlienWindowTest::mouthFlashesWhileHeGreets()
{
    land();
    QVERIFY(m_window->Body->isVisible());
    // While he greets, the mouth alternates red and green every 300 ms. By 4500 ms after landing
    // it rests green and the flash timer has stopped.
    QCOMPARE(m_window->Body->colourAt(Mouth), Red);
    wait(300);
    QCOMPARE(m_window->Body->colourAt(Mouth), Green);
    wait(300);
    QCOMPARE(m_window->Body->colourAt(Mouth), Red);
    wait(4500 - 600);
    QCOMPARE(m_window->Body->colourAt(Mouth), Green);
    QVERIFY(!m_window->TimerFlash->isEnabled());
}

void AlienWindowTest::timeUpDuringTheReplyPutsTheNamedPartBack()
{
    land();
    wait(4500);
    // counterInterval(6000) is 30 ms per tick, and the bar runs out on the 722nd tick: 722 × 30 =
    // 21660 ms.
    m_program->settings().ViewTime = 6000; // time up after 21660 ms
    // 0.536 draws Int(14 × 0.536 + 1) = Int(8.504) = 8, the shoulder.
    m_platform->scriptedRandom().push({ 0.536 }); // the shoulder
    m_window->StartGame(1);
    wait(20500);
    answer(u"Ohr"_s);
    // The named ear is painted red, and the asked-for shoulder is back to green.
    QCOMPARE(m_window->Body->colourAt(Shoulder), Green);
    QCOMPARE(m_window->Body->colourAt(Ear), Red);
    // 20500 + 1160 = 21660 ms, so time runs out while the reply for the ear is still pending.
    wait(1160);
    QVERIFY(m_window->FakeForm->isVisible());
    QCOMPARE(m_window->Body->colourAt(Ear), Green);
    QVERIFY(!m_window->SoundTimer2a->isEnabled());
    QVERIFY(!m_window->SoundTimer2b->isEnabled());
}

void AlienWindowTest::stopPaintsHimGreen()
{
    land();
    wait(4500);
    m_platform->scriptedRandom().push({ 0.536 });
    m_window->StartGame(2);
    // The asked-for part is painted red as soon as the game starts.
    QCOMPARE(m_window->Body->colourAt(Shoulder), Red);
    wait(500);
    answer(u"Sein Ohr"_s);
    QCOMPARE(m_window->Body->colourAt(Ear), Red);
    m_window->StopGame();
    QCOMPARE(m_window->Body->colourAt(Ear), Green);
    QCOMPARE(m_window->Body->colourAt(Shoulder), Green);
    // Ten more seconds show that no timer left running repaints him after the stop.
    wait(10000);
    QCOMPARE(m_window->Body->colourAt(Ear), Green);
    QVERIFY(!m_window->anyGameTimerRunning());
}

QTEST_MAIN(AlienWindowTest)
#include "alien_window_test.moc"
