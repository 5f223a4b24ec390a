/*
 * Declares the window game's controls and round state. The widget and timer pointers are public
 * and are filled by the build methods the constructor calls. The private members hold one round:
 * the drawn layout, which rows were right and reported, the bare question texts, the counts that
 * drive the correction chain and the answer line that has the focus. Arrays of MaxItems are
 * indexed by question row, and only the first itemCount() rows are in use.
 */
#pragma once

#include "games/window/window_rules.h"
#include "shell/frame/game_window.h"

#include <array>

class AnswerLine;
class ClickLabel;
class ClickPanel;
class CorrectionsBox;
class RollerScreen;
class QFrame;
class QLabel;
class PictureBox;
class SpeechBubble;

// "Durch das Fenster": the room behind the window, the curtain, the questions
// and the corrections.
class Window : public GameWindow {
    Q_OBJECT
public:
    explicit Window(Program& program);
    ~Window() override;

    // The room and its pictures; the hot spots are transparent.
    PictureBox* WindowFrame;
    PictureBox* WindowSill;
    RollerScreen* Curtain;
    // Indexed by picture number; each stays hidden until showPicture places it.
    std::array<PictureBox*, 12> Article {};
    PictureBox* Table;
    PictureBox* Box;
    PictureBox* Chair;
    PictureBox* Cupboard;
    PictureBox* PictureFrame;
    PictureBox* Clock;
    PictureBox* Room;
    PictureBox* Skirting;
    PictureBox* Carpet;
    std::array<QLabel*, WindowRules::RoomLabelCount> Furniture {};
    // The example sentences, shown in mode 3.
    std::array<QLabel*, 7> WordsLabel {};
    QLabel* ArtLabel;

    SpeechBubble* Bubble1;
    QLabel* Speak1;
    QFrame* QuestionBox;
    std::array<QLabel*, WindowRules::MaxItems> Question {};
    std::array<AnswerLine*, WindowRules::MaxItems> AnswerText {};
    ClickPanel* ChoicesBox;
    // The choice words shown in mode 1; a double click inserts one into the focused line.
    std::array<ClickLabel*, WindowRules::ChoiceCount> PrepLabel {};
    CorrectionsBox* AnswerBox;
    ColourButton* Command3; // OK

    Timer* TimerCurtainUp;
    Timer* TimerDrop;
    Timer* TimerPlaceLabel;
    Timer* TimerObjectLabel;
    Timer* TimerReport;
    Timer* SoundTimer1;
    Timer* SoundTimer2;
    Timer* SoundTimer3;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void onStartTick() override;
    void hideBubbles() override;
    void afterOptions() override;
    QWidget* answerBox() const override;
    void insertSpecialCharacter(const QString& character) override;
    void paintScene(QPainter& p, QSize size) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the controls.
    void buildRoom();
    void buildFurnitureAndObjects();
    void buildRoomLabels();
    void buildPanels();
    void buildQuestions();
    void buildChoices();
    void buildTimers();

    // The round.
    void StartRound();
    void PlaceItems();
    void ShowExampleRoom();
    void AskQuestions();
    void CheckAnswers();
    void judgedAll();
    void startCorrections();
    void ReportCorrection();
    void showAgain() override;

    // The curtain.
    void raiseCurtainStep();
    void dropCurtainStep();
    void setCurtainHeight(int twips);

    // The answer boxes.
    int itemCount() const { return m_layout.count; }
    void onAnswerEnter(int row);
    void onAnswerLeft(int row);
    void focusAnswer(int row);
    void updateOkButton();
    void insertIntoFocusBox(const QString& text);
    void layOutChoices();

    // The mouse-over labels.
    void onFurnitureHover(int label);
    void onObjectHover(int picture);
    void showPlaceLabel();
    void hideFurnitureLabels();
    void hideRoomLabels();
    void stopLabelDelays();
    bool labelsSuppressed() const;

    void showPicture(int picture, int top, int left, int place);
    void hideAllPictures();

    // Drawn anew by StartRound; it gives each row's picture and place.
    WindowRules::Layout m_layout;
    std::array<bool, WindowRules::MaxItems> m_answerRight {};
    std::array<bool, WindowRules::MaxItems> m_reported {};
    std::array<QString, WindowRules::MaxItems> m_questionText {};
    // The rows right, the wrong rows in a between-place, and the corrections started; the last is
    // compared with the wrong count to end the chain.
    int m_rightCount = 0;
    int m_betweenCount = 0;
    int m_reportedCount = 0;
    // The row of the answer line last entered; it is reset to 0 when the questions open.
    int m_focusBox = 0;
    // Recordings chosen by ReportCorrection and played by SoundTimer2 and SoundTimer3.
    QString m_itemSound;
    QString m_placeSound;
    int m_furnitureUnderMouse = 0;
    // The picture whose label was last placed, or -1; only showPlaceLabel resets it.
    int m_lastItemLabelled = -1;
};
