/*
 * Checks the pieces a game window is assembled from. These are named timers that fire once or
 * repeatedly on the virtual clock, the end-of-round again panel with its own timer and recording,
 * speech bubbles that replay when clicked, the shared not-understood notice, window-level key
 * handling, refocusing the answer box, picture loading, animated pictures, player turns, and the
 * MendedLine box that rewrites each typed character. KitGame builds a small game from these parts
 * using kitDesign. Each test gets a fresh platform, program and shown game, deleted in reverse
 * order by cleanup. Played sounds are read back by name from the platform's sound log.
 */
#include "games/catalog.h"
#include "shell/dialogs/message_box.h"
#include "shell/frame/animated_picture.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/game_window.h"
#include "shell/frame/mended_line.h"
#include "shell/frame/picture_files.h"
#include "shell/frame/players.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"
#include "shell/platform/settings.h"
#include "shell/platform/timer.h"

#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A game made of kit parts only: two timers, a bubble and an answer box.
class KitGame : public GameWindow {
public:
    KitGame(Program& program, const FrameDesign& design)
        : GameWindow(program, design)
    {
        // addTimer takes a name, an interval in milliseconds, whether it fires once or repeatedly,
        // and the callback run at each tick.
        Once = addTimer(u"SoundTimer1"_s, 500, Tick::Once, [this] { ++onceTicks; });
        Repeating = addTimer(u"TimerStep"_s, 100, Tick::Repeating, [this] { ++repeatingTicks; });
        // addTimers makes three timers sharing one base name and interval; each passes its own
        // index to the callback.
        Stars = addTimers(u"TimerStar"_s, 3, 200, Tick::Once, [this](int i) { starsTicked.append(i); });
        Bubble = addBubble(u"Bubble1"_s, u"Speech1"_s, { 0, 0, 3000, 1200 }, { 300, 200, 2400, 600 }, {});
        Text1 = new QLineEdit(Background);
        Text1->setObjectName(u"Text1"_s);
        // Twips::place positions the box on the Background it is parented to.
        Twips::place(Text1, 600, 3000, 3000, 400);
    }

    Timer* Once;
    Timer* Repeating;
    std::vector<Timer*> Stars;
    SpeechBubble* Bubble;
    QLineEdit* Text1;
    // Tick counters and key log that let the tests see which callbacks and window keys ran.
    int onceTicks = 0;
    int repeatingTicks = 0;
    QList<int> starsTicked;
    QList<int> keysSeen;

    using GameWindow::endRound;
    using GameWindow::listenToKeys;
    using GameWindow::notUnderstood;
    using GameWindow::showRunningButtons;

protected:
    QWidget* answerBox() const override { return Text1; }
    // Records every key the window sees and returns true only for Up. The window then consumes Up,
    // and every other key passes on to the focused control.
    bool onWindowKey(QKeyEvent* event) override
    {
        keysSeen.append(event->key());
        return event->key() == Qt::Key_Up;
    }
};

// Six-part frame whose again panel is driven by a timer named TimerAgain at 1600 ms and plays
// gg005.wav. A click on empty scene refocuses the answer box.
FrameDesign kitDesign()
{
    FrameDesign design = frameDesign(6);
    design.windowName = u"KitGame"_s;
    design.againTimer = u"TimerAgain"_s;
    design.againMs = 1600;
    design.againRecording = u"gg005.wav"_s;
    design.refocusOnEmptyClick = true;
    return design;
}
} // namespace

class GameKitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void oneShotTimersStopThemselves();
    void stopStopsEveryGameTimer();
    void endOfRoundShowsThePanelWithItsRecording_data();
    void endOfRoundShowsThePanelWithItsRecording();
    void bubbleReplaysWhatItSaid();
    void bubbleMayReplayFromItsTextOnly();
    void notUnderstoodSaysTheSharedReply();
    void windowKeysComeBeforeTheFocusedControl();
    void emptySceneClickRefocusesTheAnswerBox();
    void missingPictureIsEmptyAndNamedOnce();
    void animatedPictureMovesOnlyWhenTold();
    void playersTakeTurns();
    void mendedLineMendsTypedCharacters_data();
    void mendedLineMendsTypedCharacters();
    void mendedLineHandsEnterToTheGame();

private:
    // Moves the platform's virtual clock, firing any timers that fall due within ms.
    void advance(int ms) { m_platform->virtualClock().advance(ms); }
    QStringList sounds() const;

    TestPlatform* m_platform = nullptr;
    Program* m_program = nullptr;
    KitGame* m_game = nullptr;
};

void GameKitTest::init()
{
    m_platform = new TestPlatform;
    m_program = new Program(*m_platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    m_program->run();
    m_game = new KitGame(*m_program, kitDesign());
    m_game->show();
}

void GameKitTest::cleanup()
{
    delete m_game;
    delete m_program;
    delete m_platform;
}

// Collects the name of every logged sound event, in the order played.
QStringList GameKitTest::sounds() const
{
    QStringList names;
    for (const SoundEvent& event : m_platform->soundLog().events())
        names.append(event.name);
    return names;
}

void GameKitTest::oneShotTimersStopThemselves()
{
    m_game->Once->start();
    m_game->Repeating->start();
    // In 1000 ms the 500 ms one-shot fires once and then disables itself, while the 100 ms
    // repeating timer fires 10 times and stays on.
    advance(1000);
    QCOMPARE(m_game->onceTicks, 1);
    QVERIFY(!m_game->Once->isEnabled());
    QCOMPARE(m_game->repeatingTicks, 10);
    QVERIFY(m_game->Repeating->isEnabled());

    m_game->Stars[2]->start();
    // start(300) overrides the 200 ms interval for this run only. After 400 ms, Stars[2] has
    // ticked at 200 and Stars[0] at 300, giving the order 2, 0; Stars[1] was never started.
    m_game->Stars[0]->start(300);
    advance(400);
    QCOMPARE(m_game->starsTicked, (QList<int> { 2, 0 }));
    QCOMPARE(m_game->Stars[1]->objectName(), u"TimerStar(1)"_s);
}

void GameKitTest::stopStopsEveryGameTimer()
{
    m_game->Once->start();
    m_game->Repeating->start();
    m_game->Stars[1]->start();
    // After endRound, the game timers started above are still running.
    m_game->endRound();
    QVERIFY(m_game->anyGameTimerRunning());
    m_game->showRunningButtons();
    // Clicking Command2 stops every game timer. No tick arrives in the following 5000 ms, the
    // again panel stays hidden and its recording never plays.
    QTest::mouseClick(m_game->Command2, Qt::LeftButton);
    QVERIFY(!m_game->anyGameTimerRunning());
    advance(5000);
    QCOMPARE(m_game->onceTicks, 0);
    QCOMPARE(m_game->repeatingTicks, 0);
    QVERIFY(m_game->Again->isHidden());
    QVERIFY(!sounds().contains(u"gg005.wav"_s));
}

void GameKitTest::endOfRoundShowsThePanelWithItsRecording_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("expectedMs");
    // An interval of -1 falls back to the design's 1600 ms; any other value is used for this round
    // only.
    QTest::newRow("the design's interval") << -1 << 1600;
    QTest::newRow("this round's interval") << 2700 << 2700;
}

void GameKitTest::endOfRoundShowsThePanelWithItsRecording()
{
    QFETCH(int, ms);
    QFETCH(int, expectedMs);
    m_game->showRunningButtons();
    m_game->endRound(ms);
    QCOMPARE(m_game->AgainTimer->objectName(), u"TimerAgain"_s);
    // One millisecond short of the interval the panel is still hidden; the final millisecond shows
    // it.
    advance(expectedMs - 1);
    QVERIFY(m_game->Again->isHidden());
    advance(1);
    QVERIFY(m_game->Again->isVisible());
    QVERIFY(m_game->Command2->isHidden());
    // Focus may be null when the test window is not the active one, so either outcome is accepted.
    QVERIFY(m_game->ComYes->hasFocus() || QApplication::focusWidget() == nullptr);
    QCOMPARE(sounds(), QStringList { u"gg005.wav"_s });
    // The again timer fires once, plays its recording once and is then disabled.
    QVERIFY(!m_game->AgainTimer->isEnabled());
}

void GameKitTest::bubbleReplaysWhatItSaid()
{
    // A Speech holds the German text, the English tooltip and the recording to replay.
    const Speech question { u"Wie komme ich zum Bahnhof, bitte?"_s, u" Could you tell me the way? "_s, u"g1202.wav"_s };
    m_game->Bubble->say(question);
    QCOMPARE(m_game->Bubble->textLabel()->text(), question.german);
    QCOMPARE(m_game->Bubble->textLabel()->toolTip(), question.english);
    QVERIFY(m_game->Bubble->isVisible());
    // With no callback, clicking the words replays the recording.
    QTest::mouseClick(m_game->Bubble->textLabel(), Qt::LeftButton);
    QCOMPARE(sounds(), QStringList { u"g1202.wav"_s });

    int replays = 0;
    // Given a callback, a click runs it instead of playing anything, so the log still holds one
    // sound.
    m_game->Bubble->say({ u"Bravo!"_s, u" Well done! "_s, u"g8201.wav"_s }, [&replays] { ++replays; });
    QTest::mouseClick(m_game->Bubble, Qt::LeftButton);
    QCOMPARE(replays, 1);
    QCOMPARE(sounds().size(), 1);

    // clear() empties the text and tooltip and drops the callback, so a later click does nothing.
    m_game->Bubble->clear();
    QVERIFY(m_game->Bubble->textLabel()->text().isEmpty());
    QVERIFY(m_game->Bubble->textLabel()->toolTip().isEmpty());
    QTest::mouseClick(m_game->Bubble, Qt::LeftButton);
    QCOMPARE(replays, 1);
}

void GameKitTest::bubbleMayReplayFromItsTextOnly()
{
    int replays = 0;
    int besides = 0;
    connect(m_game->Bubble, &SpeechBubble::clickedBesideText, this, [&besides] { ++besides; });
    // With replay limited to the text, a click elsewhere on the bubble emits clickedBesideText and
    // does not replay. Because the callback stands in for playback, no sound is logged at all.
    m_game->Bubble->setReplayOnTextOnly(true);
    m_game->Bubble->say({ u"Bravo!"_s, u" Well done! "_s, u"g8201.wav"_s }, [&replays] { ++replays; });
    // The corner of the bubble lies outside its words.
    QTest::mouseClick(m_game->Bubble, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(replays, 0);
    QCOMPARE(besides, 1);
    QTest::mouseClick(m_game->Bubble->textLabel(), Qt::LeftButton);
    QCOMPARE(replays, 1);
    QCOMPARE(besides, 1);
    QTest::mouseClick(m_game->Bubble, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(replays, 1);
    QCOMPARE(besides, 2);
    QVERIFY(sounds().isEmpty());
}

void GameKitTest::notUnderstoodSaysTheSharedReply()
{
    bool closed = false;
    // Plays gg001.wav, shows the shared two-line notice and runs the callback once the notice is
    // closed.
    m_game->notUnderstood([&closed] { closed = true; });
    QCOMPARE(sounds(), QStringList { u"gg001.wav"_s });
    MessageBox& notice = m_program->messageBox();
    QVERIFY(notice.isVisible());
    const QList<QLabel*> labels = notice.findChildren<QLabel*>();
    const bool shown = std::any_of(labels.begin(), labels.end(),
        [](QLabel* label) { return label->text() == u"Ich verstehe nicht!\nVersuche es noch einmal!"_s; });
    QVERIFY(shown);
    advance(20);
    QTest::keyClick(notice.Command1, Qt::Key_Return);
    QVERIFY(closed);
}

void GameKitTest::windowKeysComeBeforeTheFocusedControl()
{
    m_game->Text1->show();
    QApplication::setActiveWindow(m_game);
    m_game->Text1->setFocus();
    // listenToKeys must be called before the key presses for onWindowKey to see them.
    m_game->listenToKeys();
    QTest::keyClick(m_game->Text1, Qt::Key_Up);
    QTest::keyClick(m_game->Text1, Qt::Key_A);
    QCOMPARE(m_game->keysSeen, (QList<int> { Qt::Key_Up, Qt::Key_A }));
    // The window took the arrow; the letter went on into the box.
    QCOMPARE(m_game->Text1->text(), u"a"_s);
}

void GameKitTest::emptySceneClickRefocusesTheAnswerBox()
{
    QApplication::setActiveWindow(m_game);
    m_game->Text1->show();
    m_game->Command1->show();
    m_game->Command1->setFocus();
    // With refocusOnEmptyClick set, a click on bare scene moves focus back to the answer box, but
    // only while the box is enabled.
    QTest::mouseClick(m_game->Background, Qt::LeftButton, {}, QPoint(700, 500));
    QVERIFY(m_game->Text1->hasFocus());

    m_game->Command1->setFocus();
    m_game->Text1->setEnabled(false);
    QTest::mouseClick(m_game->Background, Qt::LeftButton, {}, QPoint(700, 500));
    QVERIFY(!m_game->Text1->hasFocus());
}

void GameKitTest::missingPictureIsEmptyAndNamedOnce()
{
    QTemporaryDir folder;
    QFile damaged(folder.filePath(u"Person1.gif"_s));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The file has a GIF header but an unreadable body, unlike Person0.gif, which does not exist
    // at all.
    damaged.write("GIF89a garbage");
    damaged.close();

    PictureFiles pictures;
    pictures.setFolder(folder.path() + u"/"_s);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Person0\\.gif is missing"_s));
    QVERIFY(pictures.load(u"Person0.gif"_s).isNull());
    // Loading the same missing file again still gives a null image, with no second warning
    // expected.
    QVERIFY(pictures.load(u"Person0.gif"_s).isNull()); // no second message
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Person1\\.gif cannot be read"_s));
    QVERIFY(pictures.load(u"Person1.gif"_s).isNull());
    // loadFrames on an unreadable file returns an empty list rather than a broken frame.
    QVERIFY(pictures.loadFrames(u"Person1.gif"_s).isEmpty());
}

void GameKitTest::animatedPictureMovesOnlyWhenTold()
{
    AnimatedPicture die(u"Die"_s, m_game->Background);
    QImage face(10, 10, QImage::Format_ARGB32);
    // Three frames with delays of 50, 80 and 120 ms. Advancing the clock does not move them,
    // because the picture only changes when told.
    die.setFrames({ { face, 50 }, { face, 80 }, { face, 120 } });
    advance(1000);
    QCOMPARE(die.currentFrame(), 0);
    QCOMPARE(die.currentDelayMs(), 50);
    // advance() returns true on moving to frames 1 and 2, and false at the last frame, where it
    // stays.
    QVERIFY(die.advance());
    QVERIFY(die.advance());
    QVERIFY(!die.advance());
    QCOMPARE(die.currentFrame(), 2);
    // An index outside the three frames is ignored and frame 2 stays current.
    die.showFrame(99);
    QCOMPARE(die.currentFrame(), 2);
}

void GameKitTest::playersTakeTurns()
{
    Settings& settings = m_program->settings();
    settings.Player1Name = u"Anna"_s;
    settings.Player2Name = u"Ben"_s;
    // Colour number 1 shows as blue and 5 as 00C000, as the two checks below show.
    settings.Player1Colour = 1;
    settings.Player2Colour = 5;
    Players players(settings);
    QCOMPARE(players.currentName(), u"Anna"_s);
    QCOMPARE(players.currentColour(), QColor(Qt::blue));
    // pass() alternates the current player between 0 and 1.
    players.pass();
    QCOMPARE(players.current(), 1);
    QCOMPARE(players.currentName(), u"Ben"_s);
    QCOMPARE(players.currentColour(), QColor(0x00, 0xC0, 0x00));
    players.pass();
    QCOMPARE(players.current(), 0);
}

QTEST_MAIN(GameKitTest)
void GameKitTest::mendedLineMendsTypedCharacters_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("a capital first") << u"anna"_s << u"Anna"_s;
    QTest::newRow("capitals lowered after it") << u"ANNA"_s << u"Anna"_s;
    // Digits and spaces come through unchanged, since case changes do not affect them.
    QTest::newRow("what the rule leaves") << u"1 b"_s << u"1 b"_s;
}

void GameKitTest::mendedLineMendsTypedCharacters()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    MendedLine line(u"Line"_s, nullptr);
    // The mend function gets each typed character and its insertion position: upper case at 0,
    // lower case anywhere else.
    line.setMend([](QChar typed, int position) { return position == 0 ? typed.toUpper() : typed.toLower(); });
    QTest::keyClicks(&line, keys);
    QCOMPARE(line.text(), text);
    // The caret's place counts, not the box's end.
    line.setCursorPosition(0);
    QTest::keyClicks(&line, u"x"_s);
    // Only the newly typed character is mended, so the old first letter keeps its capital behind
    // the new X.
    QCOMPARE(line.text(), u"X"_s + text);
}

void GameKitTest::mendedLineHandsEnterToTheGame()
{
    MendedLine line(u"Line"_s, nullptr);
    int entered = 0;
    connect(&line, &MendedLine::enterPressed, this, [&entered] { ++entered; });
    QTest::keyClicks(&line, u"ab"_s);
    // Return emits enterPressed once and inserts nothing, while Backspace still edits, turning
    // "ab" into "a".
    QTest::keyClick(&line, Qt::Key_Return);
    QTest::keyClick(&line, Qt::Key_Backspace);
    QCOMPARE(entered, 1);
    QCOMPARE(line.text(), u"a"_s);
}

#include "game_kit_test.moc"
