/*
 * Builds the common frame of a game window on the scene's picture box: the begin, stop, options,
 * notes and menu buttons, a grey panel asking to play again, a row of seven special-character
 * buttons, and one or two timers. Control starts at Timer1's first tick. That tick shows the idle
 * buttons, or, in a two-player design with a player's name missing, leaves it to Timer2 to open
 * the options first. onBeginnen hands over to the game selecter, whose closing starts the chosen
 * mode. StartGame, StopGame and the again panel swap which buttons show, and openOptions runs
 * afterOptions each time the dialog closes.
 */
#include "shell/game_window.h"

#include "shell/artwork.h"
#include "shell/colour_button.h"
#include "shell/game_selecter.h"
#include "shell/menu_window.h"
#include "shell/program.h"
#include "shell/scene_panel.h"
#include "shell/timer.h"
#include "shell/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// The special characters and their codes, as the buttons' tags carry them.
constexpr std::array<const char*, 7> CharacterTags { "0228", "0246", "0252", "0223", "0196", "0214", "0220" };

ColourButton* frameButton(
    QWidget* parent, const char* name, const QString& caption, const QString& tip, QPoint place, int width)
{
    auto* button = new ColourButton(QString::fromLatin1(name), caption, parent);
    setTip(button, tip);
    // Every frame button is 555 twips tall and starts hidden; the start path and the game's state
    // decide which of them show.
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
    Background->setPainter([this](QPainter& p, QSize size) { paintScene(p, size); });

    Command1
        = frameButton(Background, "Command1", QStringLiteral("Beginnen"), design.beginnenTip, design.beginnen, 1815);
    Command2
        = frameButton(Background, "Command2", QStringLiteral("Stop"), design.stopTip, design.stop, design.stopWidth);
    Command5 = frameButton(
        Background, "Command5", design.optionsCaption, design.optionsTip, design.options, design.optionsWidth);
    Command7
        = frameButton(Background, "Command7", QStringLiteral("Notizen"), QStringLiteral(" Notes "), design.notes, 1815);
    Command8 = frameButton(Background, "Command8", QStringLiteral("Menü"), QStringLiteral(" Menu "), design.menu, 1815);
    connect(Command1, &QPushButton::clicked, this, &GameWindow::onBeginnen);
    connect(Command2, &QPushButton::clicked, this, [this] { StopGame(); });
    connect(Command5, &QPushButton::clicked, this, [this] { openOptions({}); });
    connect(Command7, &QPushButton::clicked, this, &GameWindow::onNotes);
    connect(Command8, &QPushButton::clicked, this, &GameWindow::onMenu);

    Again = new QFrame(Background);
    Again->setObjectName(QStringLiteral("Again"));
    Again->setFrameShape(QFrame::Box);
    Again->setAutoFillBackground(true);
    QPalette grey = Again->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    grey.setColor(QPalette::WindowText, Qt::black);
    Again->setPalette(grey);
    Twips::place(Again, design.again.x(), design.again.y(), 3615, 2055);
    AgainLabel = new QLabel(QStringLiteral("Noch einmal?"), Again);
    AgainLabel->setObjectName(QStringLiteral("AgainLabel"));
    AgainLabel->setAlignment(Qt::AlignCenter);
    AgainLabel->setFont(comicFont(14.25));
    setTip(AgainLabel, QStringLiteral(" Same again? "));
    Twips::place(AgainLabel, 15, 360, 3585, 495);
    ComYes = new ColourButton(QStringLiteral("ComYes"), QStringLiteral("Ja"), Again);
    setTip(ComYes, QStringLiteral(" Yes "));
    Twips::place(ComYes, 360, 1200, 1335, 555);
    ComNo = new ColourButton(QStringLiteral("ComNo"), QStringLiteral("Nein"), Again);
    setTip(ComNo, QStringLiteral(" No "));
    Twips::place(ComNo, 1920, 1200, 1335, 555);
    connect(ComYes, &QPushButton::clicked, this, [this] { onYes(); });
    connect(ComNo, &QPushButton::clicked, this, [this] { onNo(); });
    Again->hide();

    GermanChars = new QWidget(Background);
    GermanChars->setObjectName(QStringLiteral("GermanChars"));
    Twips::place(GermanChars, design.germanChars.x(), design.germanChars.y(), 3540, 615);
    for (int k = 0; k < 7; ++k) {
        const QString tag = QString::fromLatin1(CharacterTags[size_t(k)]);
        // The tag's digits, read as a decimal number, are the character's code; the same string is
        // kept as the button's tag property and captured by its click handler.
        const QString character(QChar(tag.toInt()));
        auto* button = new ColourButton(
            QStringLiteral("Char(%1)").arg(11 + k), character, GermanChars, QColor(0x00, 0xC0, 0xC0), 12);
        button->setProperty("tag", tag);
        // The answer box keeps the focus and its selection while a character is chosen.
        button->setFocusPolicy(Qt::NoFocus);
        // The buttons stand 480 twips apart but are 495 wide, so neighbours overlap by 15 twips,
        // one pixel at zoom 1.
        Twips::place(button, 480 * k, 60, 495, 495);
        connect(
            button, &QPushButton::clicked, this, [this, tag] { insertSpecialCharacter(QString(QChar(tag.toInt()))); });
        Char[size_t(k)] = button;
    }
    GermanChars->hide();

    // onStartTimer stops this timer at its first tick, so it acts once each time it is started.
    Timer1 = new Timer(program.clock(), QStringLiteral("Timer1"), 20, this);
    connect(Timer1, &Timer::tick, this, [this] { onStartTimer(); });
    if (design.twoPlayer) {
        // Timer2 exists only in two-player designs, and onStartTimer starts it only there, because
        // its name check requires twoPlayer.
        Timer2 = new Timer(program.clock(), QStringLiteral("Timer2"), 300, this);
        connect(Timer2, &Timer::tick, this, &GameWindow::onTimer2);
    }
}

void GameWindow::paintScene(QPainter& p, QSize size)
{
    // Everything after the first " - " of the caption: "A - B - C" gives "B - C", and a caption
    // without the separator gives an empty title.
    const QString title = m_design.caption.section(QStringLiteral(" - "), 1);
    Artwork::paintPlainScene(p, size, m_design.colour, title);
}

void GameWindow::onStartTimer()
{
    Timer1->stop();
    const Settings& settings = m_program.settings();
    if (m_design.twoPlayer && (settings.Player1Name.isEmpty() || settings.Player2Name.isEmpty())) {
        Timer2->start();
    } else {
        showIdleButtons();
        Command1->setFocus();
    }
    // Runs on both paths; in the two-player case the names dialog opens only later, on Timer2's
    // tick.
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
    ComYes->setFocus();
}

void GameWindow::onBeginnen()
{
    // When beginnenStopsFirst says so, a running game is stopped before the selecter opens.
    if (beginnenStopsFirst())
        StopGame();
    hideBubbles();
    GameSelecter& selecter = m_program.gameSelecter();
    selecter.Timer1->start();
    selecter.openOver(this, [this] {
        const int mode = m_program.settings().GameMode;
        // With GameMode 0 nothing starts, and the idle buttons stay as they were.
        if (mode != 0)
            StartGame(mode);
    });
}

void GameWindow::StartGame(int)
{
    showRunningButtons();
}

void GameWindow::RestartRound()
{
    StartGame(m_program.settings().GameMode);
}

void GameWindow::StopGame()
{
    Again->hide();
    GermanChars->hide();
    showIdleButtons();
}

void GameWindow::onYes()
{
    Again->hide();
    // showAgainPanel hid the stop button, so it is shown again for the next round.
    Command2->show();
    RestartRound();
}

void GameWindow::onNo()
{
    Again->hide();
    StopGame();
}

void GameWindow::openOptions(std::function<void()> afterClose)
{
    // afterOptions runs before the caller's own callback on every close, so the Timer2 path shows
    // the idle buttons only after the new settings are taken in.
    m_program.openOptions(this, [this, afterClose] {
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
    StopGame();
    Menu& menu = m_program.menu();
    // The menu takes this window's state before it shows, so full screen or maximised carries
    // over. Its music restarts only when MusicOn is set, and GameNumber 0 records that no game is
    // open.
    menu.takeWindowState(*this);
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
    // With no answer box, or one that is hidden or disabled, the character is dropped.
    if (!box || !box->isVisible() || !box->isEnabled())
        return;
    // Each editor class is tried in turn; a box of any other type only gets the focus back.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->insert(character);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->insertPlainText(character);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->insertPlainText(character);
    box->setFocus();
}
