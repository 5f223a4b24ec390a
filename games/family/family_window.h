#pragma once

#include "games/family/family_question.h"
#include "games/family/family_rules.h"
#include "shell/frame/game_window.h"

#include <QPixmap>
#include <array>

class MouseLabel;
class PictureBox;
class QLabel;
class QuestionBox;
class SpeechBubble;

// Game 6, "Meine Familie": Jürgen hides two people of his photo album and
// the learner asks "Sind das dein … und deine …?" until both are found or six
// questions are used; or pages through the album.
class FamilyWindow : public GameWindow {
    Q_OBJECT
public:
    explicit FamilyWindow(Program& program);

    PictureBox* Album;
    std::array<PictureBox*, 2> Frame {};
    std::array<PictureBox*, 8> Line {}; // the photo corners, four a frame
    std::array<PictureBox*, 2> Photo {};
    std::array<QLabel*, 2> Question {};
    std::array<QLabel*, 2> Title {};
    PictureBox* Cover;
    PictureBox* Table;
    // Rows 1..6 are [1]..[6]; [0] is unused, as in the table's numbering.
    std::array<QLabel*, Family::MaxGuesses + 1> Number {};
    std::array<QLabel*, Family::MaxGuesses + 1> Guess {};
    std::array<QLabel*, Family::MaxGuesses + 1> Score {};
    PictureBox* HelpList;
    std::array<MouseLabel*, 12> Person {}; // by label number, Person(0) to Person(11)
    QuestionBox* Text1;
    ColourButton* ComOK;
    SpeechBubble* Bubble1;
    QLabel* Speech1;
    PictureBox* Picture1;
    ColourButton* ComBack;
    ColourButton* ComShut;
    ColourButton* ComNext;

    Timer* SoundTimer1;
    Timer* SoundTimer2;
    Timer* SoundTimer2a;
    Timer* SoundTimer2b;
    Timer* SoundTimer3;
    Timer* SoundTimer4;
    Timer* SoundTimer4a;
    Timer* TimerText;
    Timer* TimerEnd;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;

private:
    void buildAlbum();
    void buildTable();
    void buildHelpList();
    void buildQuestion();
    void buildAlbumButtons();
    void buildTimers();

    // The game's operations.
    void NewFamilyGame();
    void ShowAlbum();
    void SubmitQuestion();
    void ScoreGuess(const Family::ParsedQuestion& question);
    void RevealPersons();

    // The question box and the phrase list.
    void onEnter();
    void onTextChanged();
    void onPhraseDoubleClicked(int label);
    void openQuestionBox(bool empty, int caret = -1);

    // The album.
    void showPage();
    void turnPage(int by);
    void showPhoto(int side, int person);
    void clearPhotos();

    // Jürgen's bubble.
    void say(const Family::Bubble& bubble, std::function<void()> replay);

    // Timer ticks.
    void onSoundTimer1();
    void onSoundTimer2();
    void onSoundTimer2a();
    void onSoundTimer2b();
    void onSoundTimer3();
    void onSoundTimer4();
    void onSoundTimer4a();
    void onTimerText();

    bool hardGame() const { return m_mode == 2; }

    int m_mode = 0;
    Family::Game m_game;
    Family::Reveal m_reveal {};
    QString m_feedbackRecording;
    int AlbumPage = Family::FirstAlbumPage;
    std::array<QPixmap, 2> m_photos;
};
