#pragma once

#include "shell/frame/scene_window.h"

#include <array>

class ColourButton;
class Timer;

// The home window: the ten games, the notes, the tune and "Beenden".
class Menu : public SceneWindow {
    Q_OBJECT
public:
    explicit Menu(Program& program);

    std::array<ColourButton*, 10> SelectGame;
    ColourButton* Command1; // Beenden
    ColourButton* Command7; // Notizen
    ColourButton* Command9; // Musik an/aus
    Timer* Timer1;
    Timer* MusicTimer;

protected:
    void beforeEnd() override;

private:
    void onTimer1();
    void onMusicTimer();
    void onSelectGame(int index);
    void onMusic();
    void onNotes();
};
