/*
 * Shows the notes window, one page at a time. The topics menu, "Back" and "Next" all go through
 * showTopic, which clamps the page number into HelpTopic, and ShowPage then redraws that page and
 * sets which buttons can be used. Timer1's tick picks the first page from the current game in the
 * settings. A click on the About page's link goes through the label's event filter to onLink,
 * which shows the wait cursor and starts Timer2; Timer2's tick opens the address through the
 * program and restores the cursors.
 */
#include "shell/notes/help_window.h"

#include "shell/frame/colour_button.h"
#include "shell/frame/drawing_surface.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/notes/help_pages.h"
#include "shell/platform/timer.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {
constexpr int WidthTw = 7650;
constexpr int PageAreaTw = 5655; // below the menu bar
constexpr QRgb LinkColour = 0x0000FF;
constexpr QRgb VisitedColour = 0x808000;

const std::array<const char*, 10> GameNames { "In der Stadt", "Durch das Fenster", "Haltet den Dieb!", "Einkaufen",
    "Zwengi", "Meine Familie", "In der Schule", "Drei in einer Reihe", "Deutschlandreise", "Welcher Beruf?" };

// Sets only the text colour, so the rest of the widget's palette stays as it was.
void setInk(QWidget* widget, QRgb colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    widget->setPalette(pal);
}
} // namespace

Help::Help(Program& program)
    : ModalWindow(program, u"Help"_s, WidthTw, PageAreaTw, Qt::white)
{
    setWindowTitle(u"Wortlinde - Notizen"_s);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(u"MenuBar"_s);
    MenuBar->setNativeMenuBar(false);
    TopicsMenu = MenuBar->addMenu(u"Help Topics"_s);
    TopicsMenu->setObjectName(u"TopicsMenu"_s);
    // Each action is stored at index topic + 1, so -1 lands at 0 and 11 at 12. Topic 0 has no
    // action, so its slot stays null.
    auto addTopic = [this](int topic, const QString& caption) {
        QAction* action = TopicsMenu->addAction(caption);
        action->setObjectName(u"Topic(%1)"_s.arg(topic));
        connect(action, &QAction::triggered, this, [this, topic] { showTopic(topic); });
        Topic[size_t(topic + 1)] = action;
    };
    addTopic(FirstTopic, u"General"_s);
    TopicsMenu->addSeparator();
    for (int game = 1; game <= LastGameTopic; ++game)
        addTopic(game, QString::fromUtf8(GameNames[size_t(game - 1)]));
    TopicsMenu->addSeparator();
    addTopic(AboutTopic, u"About Wortlinde"_s);
    // Topic 0 is the second general page, reached only with "Next".

    // The page lies below the menu bar, whose height is the system's; it
    // keeps its designed size.
    keepUnzoomed();
    // The page lies below the menu bar; everything else is in twips from there.
    const int menuTw = MenuBar->sizeHint().height() * Twips::PerPixel;
    // The menu bar takes its own natural height, and the window's height is that height plus the
    // fixed page area.
    MenuBar->setGeometry(0, 0, Twips::toPixels(WidthTw), MenuBar->sizeHint().height());
    setFixedSize(Twips::toPixels(WidthTw), Twips::toPixels(menuTw + PageAreaTw));

    Picture1 = new DrawingSurface(u"Picture1"_s, this);
    Picture1->setFont(comicFont(12));
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    Twips::place(Picture1, 120, menuTw + 60, 7485, 5535);

    // The buttons are children of Picture1, so their twips are counted from the page's top left
    // and not from the window's.
    auto pageButton = [this](const char* name, const char* caption, int left) {
        auto* button = new ColourButton(
            QString::fromLatin1(name), QString::fromLatin1(caption), Picture1, QColor(0x00, 0xC0, 0xC0), 12);
        Twips::place(button, left, 4800, 1455, 555);
        return button;
    };
    ComBack = pageButton("ComBack", "Back", 840);
    ComNext = pageButton("ComNext", "Next", 3000);
    ComClose = pageButton("ComClose", "Close", 5160);
    // A step past either end cannot happen from the buttons, because ShowPage disables them at -1
    // and 11. showTopic still clamps the number.
    connect(ComBack, &QPushButton::clicked, this, [this] { showTopic(HelpTopic - 1); });
    connect(ComNext, &QPushButton::clicked, this, [this] { showTopic(HelpTopic + 1); });
    connect(ComClose, &QPushButton::clicked, this, &ModalWindow::finish);

    HyperLabel = new QLabel(QString::fromLatin1(HomeLinkText), Picture1);
    HyperLabel->setObjectName(u"HyperLabel"_s);
    QFont linkFont = comicFont(12);
    linkFont.setUnderline(true);
    HyperLabel->setFont(linkFont);
    setInk(HyperLabel, LinkColour);
    HyperLabel->setCursor(Qt::PointingHandCursor);
    HyperLabel->setToolTip(QString::fromLatin1(HomeAddress));
    Twips::place(HyperLabel, 240, 3360, 4455, 375);
    HyperLabel->installEventFilter(this);
    HyperLabel->hide();

    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, &Help::onTimer1);
    Timer2 = new Timer(program.clock(), u"Timer2"_s, 20, this);
    connect(Timer2, &Timer::tick, this, &Help::onTimer2);
}

// The opener is ignored. The window is centred on the program's screen area the first time only.
void Help::placeOver(QWidget*)
{
    // Centred on the screen when it is first shown; later it stays where it was left.
    if (m_placed)
        return;
    m_placed = true;
    QRect mine(QPoint(0, 0), size());
    mine.moveCenter(m_program.screenArea().center());
    move(mine.topLeft());
}

// Stops itself, so the start tick runs once. Game 0 (no game chosen) opens the first general page;
// game 4, for example, opens page 4.
void Help::onTimer1()
{
    Timer1->stop();
    const int game = m_program.settings().GameNumber;
    HelpTopic = game == 0 ? FirstTopic : game;
    ComNext->setEnabled(true);
    ComNext->setFocus();
    ShowPage();
}

// Clamps to -1..11, so showTopic(12) shows the About page and showTopic(-2) shows the first
// general page.
void Help::showTopic(int topic)
{
    HelpTopic = qBound(FirstTopic, topic, AboutTopic);
    ShowPage();
}

// The link is hidden on every page and shown again only on the About page. Without this it would
// stay visible after leaving that page.
void Help::ShowPage()
{
    Picture1->clear();
    HyperLabel->hide();
    ComBack->setEnabled(HelpTopic != FirstTopic);
    ComNext->setEnabled(HelpTopic != AboutTopic);
    Picture1->print(helpPage(HelpTopic).join(QLatin1Char('\n')));
    if (HelpTopic == AboutTopic)
        HyperLabel->show();
}

// A click counts only when the left button is released inside the label, so pressing and dragging
// off cancels it. Every release on the label is swallowed, whether it counts or not.
bool Help::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HyperLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && HyperLabel->rect().contains(mouse->position().toPoint()))
            onLink();
        return true;
    }
    return ModalWindow::eventFilter(watched, event);
}

// The address is not opened here. It opens on Timer2's next tick, after the wait cursor has been
// set on both the window and the label.
void Help::onLink()
{
    // Visited for the rest of the run.
    setInk(HyperLabel, VisitedColour);
    setCursor(Qt::WaitCursor);
    HyperLabel->setCursor(Qt::WaitCursor);
    Timer2->start();
}

// Stops itself, so one click opens the address once. The label keeps its visited colour but gets
// its pointing-hand cursor back.
void Help::onTimer2()
{
    Timer2->stop();
    m_program.openAddress(QString::fromLatin1(HomeAddress));
    unsetCursor();
    HyperLabel->setCursor(Qt::PointingHandCursor);
}
