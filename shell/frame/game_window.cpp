/*
 * Builds the frame that every game window shares from its FrameDesign: the idle buttons, Stop, the
 * "Noch einmal?" panel with Ja and Nein, and seven special-character buttons, all placed in twips
 * on Background. StartGame swaps the idle buttons for Stop. endRound shows the panel at once, or
 * after the design's again timer. Ja restarts the round through RestartRound; Nein and Stop run
 * StopGame, which stops the game timers and brings the idle buttons back. Scene timers stop only
 * in onMenu.
 */
#include "shell/frame/game_window.h"

#include "shell/dialogs/game_selecter.h"
#include "shell/dialogs/system_message.h"
#include "shell/frame/artwork.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/menu_window.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"
#include "shell/sound/speech.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {
// The special characters and their codes, as the buttons' tags carry them.
constexpr std::array<const char*, 7> CharacterTags { "0228", "0246", "0252", "0223", "0196", "0214", "0220" };

// Every frame button is 555 twips high and starts hidden; its place and width come from the
// design.
ColourButton* frameButton(
    QWidget* parent, const char* name, const QString& caption, const QString& tip, QPoint place, int width)
{
    auto* button = new ColourButton(QString::fromLatin1(name), caption, parent);
    setTip(button, tip);
    Twips::place(button, place.x(), place.y(), width, 555);
    button->hide();
    return button;
}
} // namespace

GameWindow::GameWindow(Program& program, const FrameDesign& design)
    : SceneWindow(
        program, design.windowName, design.caption, design.colour, design.outerTw, design.backgroundTw, design.sizable)
    , m_design(design)
{
    QPalette pal = Background->palette();
    pal.setColor(QPalette::Window, design.colour);
    Background->setPalette(pal);
    // Background paints through this window's paintScene.
    Background->setPainter([this](QPainter& p, QSize size) { paintScene(p, size); });

    Command1 = frameButton(Background, "Command1", u"Beginnen"_s, design.beginnenTip, design.beginnen, 1815);
    Command2 = frameButton(Background, "Command2", u"Stop"_s, design.stopTip, design.stop, design.stopWidth);
    Command5 = frameButton(
        Background, "Command5", design.optionsCaption, design.optionsTip, design.options, design.optionsWidth);
    Command7 = frameButton(Background, "Command7", u"Notizen"_s, u" Notes "_s, design.notes, 1815);
    Command8 = frameButton(Background, "Command8", u"Menü"_s, u" Menu "_s, design.menu, 1815);
    connect(Command1, &QPushButton::clicked, this, &GameWindow::onBeginnen);
    const auto onStop = [this] {
        // Where the stop operation silences, it does so itself.
        if (m_design.stopSilences && !m_design.stopOperationSilences)
            play(u"Blank.wav"_s);
        StopGame();
    };
    // With stopOnPress, Stop acts on the press itself; otherwise on clicked, which needs the
    // release over the button.
    if (design.stopOnPress)
        connect(Command2, &QPushButton::pressed, this, onStop);
    else
        connect(Command2, &QPushButton::clicked, this, onStop);
    connect(Command5, &QPushButton::clicked, this, [this] { openOptions({}); });
    connect(Command7, &QPushButton::clicked, this, &GameWindow::onNotes);
    connect(Command8, &QPushButton::clicked, this, &GameWindow::onMenu);

    Again = new QFrame(Background);
    Again->setObjectName(u"Again"_s);
    Again->setFrameShape(QFrame::Box);
    Again->setAutoFillBackground(true);
    QPalette grey = Again->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    grey.setColor(QPalette::WindowText, Qt::black);
    Again->setPalette(grey);
    Twips::place(Again, design.again.x(), design.again.y(), 3615, 2055);
    AgainLabel = new QLabel(u"Noch einmal?"_s, Again);
    AgainLabel->setObjectName(u"AgainLabel"_s);
    AgainLabel->setAlignment(Qt::AlignCenter);
    AgainLabel->setFont(comicFont(14.25));
    setTip(AgainLabel, u" Same again? "_s);
    Twips::place(AgainLabel, 15, 360, 3585, 495);
    ComYes = new ColourButton(u"ComYes"_s, u"Ja"_s, Again);
    setTip(ComYes, u" Yes "_s);
    Twips::place(ComYes, 360, 1200, 1335, 555);
    ComNo = new ColourButton(u"ComNo"_s, u"Nein"_s, Again);
    setTip(ComNo, u" No "_s);
    Twips::place(ComNo, 1920, 1200, 1335, 555);
    connect(ComYes, &QPushButton::clicked, this, [this] { onYes(); });
    connect(ComNo, &QPushButton::clicked, this, [this] { onNo(); });
    Again->hide();

    GermanChars = new QWidget(Background);
    GermanChars->setObjectName(u"GermanChars"_s);
    Twips::place(GermanChars, design.germanChars.x(), design.germanChars.y(), 3540, 615);
    for (int k = 0; k < 7; ++k) {
        const QString tag = QString::fromLatin1(CharacterTags[size_t(k)]);
        // The tag is read as a decimal number and used as the character's code, so its leading
        // zero changes nothing.
        const QString character(QChar(tag.toInt()));
        auto* button
            = new ColourButton(u"Char(%1)"_s.arg(11 + k), character, GermanChars, QColor(0x00, 0xC0, 0xC0), 12);
        button->setProperty("tag", tag);
        // The answer box keeps the focus and its selection while a character is chosen.
        button->setFocusPolicy(Qt::NoFocus);
        // The buttons are 495 twips square and 480 apart, so neighbours overlap by 15; the seventh
        // spans 2880 to 3375, inside the 3540-wide strip.
        Twips::place(button, 480 * k, 60, 495, 495);
        connect(
            button, &QPushButton::clicked, this, [this, tag] { insertSpecialCharacter(QString(QChar(tag.toInt()))); });
        Char[size_t(k)] = button;
    }
    GermanChars->hide();

    // Timer1 is the 20 ms start tick; onStartTimer stops it first, so each start gives one tick.
    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, [this] { onStartTimer(); });
    // Only two-player designs get Timer2, which is why onMenu checks it for null.
    if (design.twoPlayer) {
        Timer2 = new Timer(program.clock(), u"Timer2"_s, 300, this);
        connect(Timer2, &Timer::tick, this, &GameWindow::onTimer2);
    }
    // A design with an empty againTimer name gets no AgainTimer, and endRound then shows the panel
    // at once.
    if (!design.againTimer.isEmpty())
        AgainTimer = addTimer(design.againTimer, design.againMs, Tick::Once, [this] { showAgain(); });

    if (design.refocusOnEmptyClick) {
        Background->installEventFilter(this);
        installEventFilter(this);
    }
}

Timer* GameWindow::makeTimer(const QString& name, int ms, Tick kind, std::function<void()> handler)
{
    auto* timer = new Timer(m_program.clock(), name, ms, this);
    const bool once = kind == Tick::Once;
    // A one-shot timer stops itself before its handler runs, so the handler may start it again.
    connect(timer, &Timer::tick, this, [timer, once, handler = std::move(handler)] {
        if (once)
            timer->stop();
        handler();
    });
    return timer;
}

Timer* GameWindow::addTimer(const QString& name, int ms, Tick kind, std::function<void()> handler)
{
    Timer* timer = makeTimer(name, ms, kind, std::move(handler));
    // Registered as a game timer: StopGame stops it, and anyGameTimerRunning counts it.
    m_gameTimers.push_back(timer);
    return timer;
}

std::vector<Timer*> GameWindow::addTimers(
    const QString& name, int count, int ms, Tick kind, std::function<void(int)> handler)
{
    std::vector<Timer*> timers;
    // Each timer is named name(i) and its handler gets its own index: a count of 3 for "Fly" makes
    // Fly(0), Fly(1) and Fly(2).
    for (int i = 0; i < count; ++i)
        timers.push_back(addTimer(u"%1(%2)"_s.arg(name).arg(i), ms, kind, [handler, i] { handler(i); }));
    return timers;
}

Timer* GameWindow::addSceneTimer(const QString& name, int ms, Tick kind, std::function<void()> handler)
{
    Timer* timer = makeTimer(name, ms, kind, std::move(handler));
    m_sceneTimers.push_back(timer);
    return timer;
}

std::vector<Timer*> GameWindow::addSceneTimers(
    const QString& name, int count, int ms, Tick kind, std::function<void(int)> handler)
{
    // These timers are made as game timers, then moved to the scene list, so StopGame leaves them
    // running.
    std::vector<Timer*> timers = addTimers(name, count, ms, kind, std::move(handler));
    for (Timer* timer : timers) {
        std::erase(m_gameTimers, timer);
        m_sceneTimers.push_back(timer);
    }
    return timers;
}

void GameWindow::stopGameTimers()
{
    for (Timer* timer : m_gameTimers)
        timer->stop();
}

bool GameWindow::anyGameTimerRunning() const
{
    for (const Timer* timer : m_gameTimers)
        if (timer->isEnabled())
            return true;
    return false;
}

void GameWindow::play(const QString& file)
{
    m_program.PlaySound(file);
}

void GameWindow::play(const Recording& recording)
{
    play(recording.file);
}

void GameWindow::play(const Speech& speech)
{
    // A speech without a recording plays nothing.
    if (!speech.recording.isEmpty())
        play(speech.recording);
}

SpeechBubble* GameWindow::addBubble(const QString& name, const QString& textName, const TwipsRect& place,
    const TwipsRect& textPlace, std::function<void(QPainter&, QSizeF)> painter, QWidget* parent)
{
    // Without a parent, the bubble goes on the scene; when asked to replay, it plays its file
    // through this window.
    auto* bubble = new SpeechBubble(name, textName, textPlace, parent ? parent : Background, std::move(painter));
    Twips::place(bubble, place);
    bubble->hide();
    connect(bubble, &SpeechBubble::replayRecording, this, [this](const QString& file) { play(file); });
    return bubble;
}

void GameWindow::notUnderstood(std::function<void()> then)
{
    const Speech& reply = notUnderstoodSpeech();
    play(reply);
    // With an empty title, the program's notice box shows the German and the English; otherwise a
    // system message with the title and a question icon shows the German only.
    if (m_design.notUnderstoodTitle.isEmpty())
        m_program.showNotice(this, reply.german, reply.english, std::move(then));
    else
        m_program.systemMessage().showMessage(
            this, m_design.notUnderstoodTitle, reply.german, SystemMessage::Icon::Question, std::move(then));
}

void GameWindow::endRound(int ms)
{
    if (!AgainTimer) {
        showAgain();
        return;
    }
    // A negative ms takes the design's againMs, for example 4000 in the tour.
    AgainTimer->start(ms < 0 ? m_design.againMs : ms);
}

void GameWindow::showAgain()
{
    showAgainPanel();
    if (!m_design.againRecording.isEmpty())
        play(m_design.againRecording);
}

void GameWindow::listenToKeys()
{
    // The flag keeps the application-wide filter from being installed more than once.
    if (m_listensToKeys)
        return;
    m_listensToKeys = true;
    qApp->installEventFilter(this);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter watches the whole application, so it takes only key presses aimed at widgets of
    // this window while the window is visible.
    if (m_listensToKeys && event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this && isVisible()) {
        // Each key is seen once, on its way to the widget that has the focus.
        if (watched == QApplication::focusWidget() || (watched == this && !QApplication::focusWidget())) {
            // If onWindowKey returns true, the key is swallowed; otherwise it goes on to its
            // widget.
            if (onWindowKey(static_cast<QKeyEvent*>(event)))
                return true;
        }
    }
    // The answer box takes the focus back, and the press still goes on to SceneWindow's filter.
    if (m_design.refocusOnEmptyClick && event->type() == QEvent::MouseButtonPress
        && (watched == Background || watched == this))
        refocusAnswerBox();
    return SceneWindow::eventFilter(watched, event);
}

void GameWindow::refocusAnswerBox()
{
    QWidget* box = answerBox();
    // Only a visible, enabled answer box takes the focus; a null one leaves things as they are.
    if (box && box->isVisible() && box->isEnabled())
        box->setFocus();
}

void GameWindow::showEvent(QShowEvent* event)
{
    SceneWindow::showEvent(event);
    // The controls are raised on every show, so they stay above widgets a game added after the
    // frame.
    raiseFrameControls();
}

void GameWindow::raiseFrameControls()
{
    // The frame's controls lie above everything a game puts on the scene.
    for (QWidget* control :
        std::initializer_list<QWidget*> { Command1, Command2, Command5, Command7, Command8, GermanChars, Again })
        control->raise();
}

void GameWindow::setIdleButtonsEnabled(bool enabled)
{
    for (QWidget* button : std::initializer_list<QWidget*> { Command1, Command5, Command7, Command8 })
        button->setEnabled(enabled);
}

void GameWindow::paintScene(QPainter& p, QSize size)
{
    // The title is the caption after its first " - ": "Wortlinde - In der Stadt" gives "In der
    // Stadt".
    const QString title = m_design.caption.section(u" - "_s, 1);
    Artwork::paintPlainScene(p, size, m_design.colour, title);
}

void GameWindow::onStartTimer()
{
    Timer1->stop();
    const Settings& settings = m_program.settings();
    // A two-player game with a player name missing first asks for the names through Timer2;
    // otherwise the idle buttons show now.
    if (m_design.twoPlayer && (settings.Player1Name.isEmpty() || settings.Player2Name.isEmpty())) {
        Timer2->start();
    } else {
        showIdleButtons();
        // Designs with idleButtonsWaitForGame show the buttons disabled until the game enables
        // them; the others give Beginnen the focus.
        if (m_design.idleButtonsWaitForGame)
            setIdleButtonsEnabled(false);
        else
            Command1->setFocus();
    }
    // The game's own start tick runs after the frame's buttons are settled, whichever branch ran.
    onStartTick();
}

void GameWindow::onTimer2()
{
    Timer2->stop();
    // The names come first; the idle buttons follow once the dialog closes.
    openOptions([this] {
        showIdleButtons();
        Command1->setFocus();
    });
}

void GameWindow::showIdleButtons()
{
    Command1->show();
    Command5->show();
    Command7->show();
    Command8->show();
    Command2->hide();
}

void GameWindow::showRunningButtons()
{
    Command1->hide();
    Command5->hide();
    Command7->hide();
    Command8->hide();
    Command2->show();
}

void GameWindow::showAgainPanel()
{
    Command2->hide();
    Again->show();
    Again->raise();
    // Ja takes the focus, so Enter answers yes at once.
    ComYes->setFocus();
}

void GameWindow::onBeginnen()
{
    // Most designs stop a running round first; Zwengi's design does not.
    if (m_design.beginnenStopsFirst)
        StopGame();
    hideBubbles();
    GameSelecter& selecter = m_program.gameSelecter();
    selecter.Timer1->start();
    selecter.openOver(this, [this] {
        // A GameMode of 0 starts nothing; any other mode starts that game.
        const int mode = m_program.settings().GameMode;
        if (mode != 0)
            StartGame(mode);
    });
}

void GameWindow::StartGame(int)
{
    // The frame's part of a start only swaps the idle buttons for Stop.
    showRunningButtons();
}

void GameWindow::RestartRound()
{
    // A new round repeats the mode last stored in the settings.
    StartGame(m_program.settings().GameMode);
}

void GameWindow::StopGame()
{
    if (m_design.stopOperationSilences)
        play(u"Blank.wav"_s);
    stopGameTimers();
    Again->hide();
    GermanChars->hide();
    showIdleButtons();
}

void GameWindow::onYes()
{
    Again->hide();
    // Designs with yesShowsStop false, such as the family, restart without showing Stop here.
    if (m_design.yesShowsStop)
        Command2->show();
    RestartRound();
}

void GameWindow::onNo()
{
    // Where noHidesAgain is false, StopGame still hides the panel.
    if (m_design.noHidesAgain)
        Again->hide();
    StopGame();
}

void GameWindow::openOptions(std::function<void()> afterClose)
{
    m_program.openOptions(this, [this, afterClose] {
        // afterOptions always runs first, then the caller's afterClose if one was given; Command5
        // passes none.
        afterOptions();
        if (afterClose)
            afterClose();
    });
}

void GameWindow::onNotes()
{
    m_program.openNotes(this);
}

void GameWindow::onMenu()
{
    // The scene's own animation stops only when the window goes, and so
    // does a start tick or player dialog still to come: a key can reach
    // "Menü" before the window's start tick has run.
    for (Timer* timer : m_sceneTimers)
        timer->stop();
    Timer1->stop();
    if (Timer2)
        Timer2->stop();
    StopGame();
    // Shown again, the window opens as it did the first time, with no button
    // until its start tick: a click before it would start a round that the
    // start tick then tramples on.
    for (QWidget* button : std::initializer_list<QWidget*> { Command1, Command2, Command5, Command7, Command8 })
        button->hide();
    Menu& menu = m_program.menu();
    menu.takeWindowState(*this);
    // The music timer is set to 20 ms and starts only when MusicOn is set.
    menu.MusicTimer->setInterval(20);
    if (m_program.settings().MusicOn)
        menu.MusicTimer->start();
    m_program.settings().GameNumber = 0;
    menu.show();
    hide();
}

void GameWindow::insertSpecialCharacter(const QString& character)
{
    QWidget* box = answerBox();
    // With no usable answer box, the character is dropped.
    if (!box || !box->isVisible() || !box->isEnabled())
        return;
    // Line edits, plain text edits and rich text edits each take the character at their caret; any
    // other kind of widget only gets the focus.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->insert(character);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->insertPlainText(character);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->insertPlainText(character);
    // Focus returns to the box, since the character buttons take none themselves.
    box->setFocus();
}
