/*
 * Holds one run of the program. run() sets the folders and the pictures folder, computes the start
 * zoom, loads the default settings and shows the splash with its tick running. Later windows come
 * from accessors that build each window through made() on the first call, record it in
 * m_madeWindows and return the same object after that. m_madeWindows holds guarded pointers, so
 * windows() and window() skip any window that has been deleted, such as the splash after it
 * removes itself. end() hides every recorded window once and emits ended(). Sound, browser, clock
 * and randomness all go through the Platform passed in.
 */
#include "shell/menu/program.h"

#include "shell/dialogs/game_selecter.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/options1_dialog.h"
#include "shell/dialogs/options2_dialog.h"
#include "shell/dialogs/options3_dialog.h"
#include "shell/dialogs/options4_dialog.h"
#include "shell/dialogs/options_setup.h"
#include "shell/dialogs/system_message.h"
#include "shell/frame/artwork.h"
#include "shell/frame/frame_design.h"
#include "shell/frame/game_window.h"
#include "shell/frame/twips.h"
#include "shell/menu/menu_window.h"
#include "shell/menu/startup_window.h"
#include "shell/notes/help_window.h"
#include "shell/platform/platform.h"
#include "shell/platform/timer.h"

#include "shell/notes/vocab_window.h"
#include <QLabel>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

using namespace Qt::StringLiterals;

Program::Program(Platform& platform, const QString& programFolder, GameCatalogue games)
    : m_platform(platform)
    , m_programFolder(programFolder)
    , m_catalogue(std::move(games))
{
}

Program::~Program()
{
    // Setting the flag first makes any end() call during teardown return at once. The splash is
    // deleted through its guarded pointer, which is already null if the splash removed itself.
    m_ended = true;
    delete m_startUp.data();
    m_games.clear();
}

Clock& Program::clock()
{
    return m_platform.clock();
}

Random& Program::random()
{
    return m_platform.random();
}

void Program::run()
{
    m_folders = Folders::besideProgram(m_programFolder);
    m_pictures.setFolder(m_folders.PicturePath);
    // The largest window, the menu and most games, decides for all.
    m_startZoom = Twips::fittingZoom(QSize(13995, 10095), screenArea().size());
    m_settings.setDefaults();
    m_startUp = new StartUp(*this);
    // A QPointer, not a unique_ptr, tracks the splash because it deletes itself after its tick.
    // Recording it here still lets window() find it by name.
    m_madeWindows.emplace_back(m_startUp.data());
    m_startUp->Timer1->start();
    m_startUp->show();
}

void Program::end()
{
    // Only the first call hides the windows and emits ended(); later calls, and calls after the
    // destructor has begun, return at once.
    if (m_ended)
        return;
    m_ended = true;
    for (const auto& window : m_madeWindows)
        if (window)
            window->hide();
    note(u"program ended"_s);
    Q_EMIT ended();
}

void Program::PlaySound(const QString& name)
{
    m_platform.sound().play(m_folders.soundFile(name), name);
}

qint64 Program::recordingSize(const QString& name) const
{
    // QFileInfo reports 0 for a file that does not exist, so a missing recording gives a pause of
    // zero length.
    return QFileInfo(m_folders.soundFile(name)).size();
}

void Program::beep()
{
    m_platform.sound().beep();
}

void Program::openAddress(const QString& address)
{
    m_platform.browser().open(QUrl(address));
}

// Each slot is filled once, with the window built from this program. Later calls return the same
// window, so its state lasts from one showing to the next.
template <typename W> W& Program::made(std::unique_ptr<W>& slot)
{
    if (!slot) {
        slot = std::make_unique<W>(*this);
        m_madeWindows.emplace_back(slot.get());
    }
    return *slot;
}

Menu& Program::menu()
{
    return made(m_menu);
}

GameSelecter& Program::gameSelecter()
{
    return made(m_gameSelecter);
}

MessageBox& Program::messageBox()
{
    return made(m_messageBox);
}

SystemMessage& Program::systemMessage()
{
    return made(m_systemMessage);
}

Vocab& Program::vocab()
{
    return made(m_vocab);
}

Options1& Program::options1()
{
    return made(m_options1);
}

Options2& Program::options2()
{
    return made(m_options2);
}

Options3& Program::options3()
{
    return made(m_options3);
}

Options4& Program::options4()
{
    return made(m_options4);
}

Help& Program::help()
{
    return made(m_help);
}

GameWindow& Program::game(int gameNumber)
{
    // operator[] inserts an empty slot for a new number. The slot is filled in the same call, from
    // the catalogue entry with this number, or with a frame-only GameWindow that uses the number's
    // frame design when no entry makes one.
    auto& slot = m_games[gameNumber];
    if (!slot) {
        GameWindow* window = nullptr;
        for (const GameEntry& entry : m_catalogue)
            if (entry.number == gameNumber)
                window = entry.makeWindow(*this);
        slot.reset(window ? window : new GameWindow(*this, frameDesign(gameNumber)));
        m_madeWindows.emplace_back(slot.get());
    }
    return *slot;
}

QList<QWidget*> Program::windows() const
{
    QList<QWidget*> list;
    // Windows that have since been deleted leave null pointers behind and are left out.
    for (const auto& window : m_madeWindows)
        if (window)
            list.append(window.data());
    return list;
}

QWidget* Program::window(const QString& name) const
{
    for (const auto& window : m_madeWindows)
        if (window && window->objectName() == name)
            return window.data();
    return nullptr;
}

QIcon Program::windowIcon() const
{
    // The icon is built on the first call and shared by every later call.
    static const QIcon icon = Artwork::windowIcon();
    return icon;
}

QRect Program::screenArea() const
{
    // With no primary screen, a 1280 × 1024 area stands in, so the zoom and the centring still
    // have a size to work with.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 1280, 1024);
}

void Program::showNotice(QWidget* opener, const QString& german, const QString& english, std::function<void()> then)
{
    MessageBox& box = messageBox();
    box.Label1->setText(german);
    box.Label1->setToolTip(english);
    // The notice's tick starts before the box opens over the opener. then() runs when it closes.
    box.Timer1->start();
    box.openOver(opener, std::move(then));
}

void Program::openOptions(QWidget* opener, std::function<void()> then)
{
    // The dialog is chosen from the game number that the menu stored when the game was picked.
    const OptionsSetup& setup = optionsSetup(m_settings.GameNumber);
    // The callback is moved into the dialog. Each case calls show once, so it is moved only once.
    // Options3 gets no setup.
    auto show = [&](auto& dialog) {
        dialog.Timer1->start();
        dialog.openOver(opener, std::move(then));
    };
    switch (setup.dialog) {
    case OptionsDialog::Options1:
        options1().setUp(setup);
        show(options1());
        break;
    case OptionsDialog::Options2:
        options2().setUp(setup);
        show(options2());
        break;
    case OptionsDialog::Options3:
        show(options3());
        break;
    case OptionsDialog::Options4:
        options4().setUp(setup);
        show(options4());
        break;
    // With no options dialog, the continuation runs at once, so callers carry on the same way
    // either way.
    case OptionsDialog::None:
        if (then)
            then();
        break;
    }
}

void Program::openNotes(QWidget* opener)
{
    Help& notes = help();
    notes.Timer1->start();
    notes.openOver(opener);
}

void Program::note(const QString& line)
{
    // Without a sink, lines are dropped. Each line is stamped with the clock's elapsed
    // milliseconds.
    if (m_noteSink)
        m_noteSink(clock().elapsedMs(), line);
}
