#pragma once

#include "shell/frame/game_catalogue.h"
#include "shell/frame/picture_files.h"
#include "shell/menu/startup_window.h"
#include "shell/platform/folders.h"
#include "shell/platform/settings.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class Platform;
class Clock;
class Random;
class Browser;
class QWidget;
class Menu;
class GameWindow;
class GameSelecter;
class MessageBox;
class SystemMessage;
class Vocab;
class Options1;
class Options2;
class Options3;
class Options4;
class Help;

// One run of the program: the folders, the settings, the platform services
// and every window, each made at its first use and then only hidden and
// shown. Nothing here is global, so a test can start afresh at any time.
class Program : public QObject {
    Q_OBJECT
public:
    Program(Platform& platform, const QString& programFolder, GameCatalogue games = {});
    ~Program() override;

    // The program's entry: folders, defaults, the splash window.
    void run();
    // Ends the program at once: every window closes.
    void end();
    bool isEnded() const { return m_ended; }
    // Asked for on the command line: the windows open full screen.
    void setStartFullScreen(bool on) { m_startFullScreen = on; }
    bool startFullScreen() const { return m_startFullScreen; }

    Settings& settings() { return m_settings; }
    const Folders& folders() const { return m_folders; }
    Platform& platform() { return m_platform; }
    Clock& clock();
    Random& random();

    // Plays a recording of the Sound folder; a new sound stops the old one,
    // "Blank.wav" silences.
    void PlaySound(const QString& name);
    // The size in bytes of a recording, for pauses that last as long as it
    // does; 0 when it is missing.
    qint64 recordingSize(const QString& name) const;
    // Pictures of the Pictures folder, loaded by name.
    PictureFiles& pictures() { return m_pictures; }
    void beep();
    void openAddress(const QString& address);

    StartUp* startUp() { return m_startUp; }
    Menu& menu();
    GameWindow& game(int gameNumber);
    GameSelecter& gameSelecter();
    MessageBox& messageBox();
    SystemMessage& systemMessage();
    Vocab& vocab();
    Options1& options1();
    Options2& options2();
    Options3& options3();
    Options4& options4();
    Help& help();

    // Windows made so far, for finding them by name.
    QList<QWidget*> windows() const;
    QWidget* window(const QString& name) const;

    QIcon windowIcon() const;
    QRect screenArea() const;
    // The zoom at which the windows open: the designs' size grown in quarter
    // steps while the largest window fits in nine tenths of the screen.
    double startZoom() const { return m_startZoom; }
    // Configures the options dialog of the current game, shows it over the
    // opener and runs then() once it has closed.
    void openOptions(QWidget* opener, std::function<void()> then);
    // Opens the notes window over the opener, on the page of the current game.
    void openNotes(QWidget* opener);
    // Shows the notice box with a German text and its English tooltip.
    void showNotice(QWidget* opener, const QString& german, const QString& english, std::function<void()> then = {});

    // A line for the timeline that the scenario runner can print.
    void note(const QString& line);
    void setNoteSink(std::function<void(qint64, const QString&)> sink) { m_noteSink = std::move(sink); }

Q_SIGNALS:
    void ended();

private:
    template <typename W> W& made(std::unique_ptr<W>& slot);

    Platform& m_platform;
    QString m_programFolder;
    GameCatalogue m_catalogue;
    double m_startZoom = 1.0;
    PictureFiles m_pictures;
    Folders m_folders;
    Settings m_settings;
    bool m_ended = false;
    bool m_startFullScreen = false;
    QPointer<StartUp> m_startUp;
    std::unique_ptr<Menu> m_menu;
    std::map<int, std::unique_ptr<GameWindow>> m_games;
    std::unique_ptr<GameSelecter> m_gameSelecter;
    std::unique_ptr<MessageBox> m_messageBox;
    std::unique_ptr<SystemMessage> m_systemMessage;
    std::unique_ptr<Vocab> m_vocab;
    std::unique_ptr<Options1> m_options1;
    std::unique_ptr<Options2> m_options2;
    std::unique_ptr<Options3> m_options3;
    std::unique_ptr<Options4> m_options4;
    std::unique_ptr<Help> m_help;
    std::vector<QPointer<QWidget>> m_madeWindows;
    std::function<void(qint64, const QString&)> m_noteSink;
};
