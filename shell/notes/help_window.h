#pragma once

#include "shell/dialogs/modal_window.h"

#include <array>

class ColourButton;
class DrawingSurface;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class Timer;

// The notes window: short English notes on the program and on each game, one
// page at a time, with a topics menu, "Back" and "Next", and an About page
// with a link to the project's home.
class Help : public ModalWindow {
    Q_OBJECT
public:
    explicit Help(Program& program);

    QMenuBar* MenuBar;
    QMenu* TopicsMenu; // "Help Topics"
    std::array<QAction*, 13> Topic {}; // page -1 at 0, page 11 at 12
    DrawingSurface* Picture1;
    ColourButton* ComBack;
    ColourButton* ComNext;
    ColourButton* ComClose;
    QLabel* HyperLabel;
    Timer* Timer1; // the start tick
    Timer* Timer2; // opens the link

    int HelpTopic = -1;

    // Writes the page of HelpTopic.
    void ShowPage();
    QAction* topicAction(int topic) const { return Topic[size_t(topic + 1)]; }

protected:
    void placeOver(QWidget* opener) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTimer1();
    void onTimer2();
    void showTopic(int topic);
    void onLink();

    bool m_placed = false;
};
