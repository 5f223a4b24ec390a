#pragma once

#include "games/school/school_rules.h"
#include "shell/frame/game_window.h"
#include "shell/sound/speech.h"

#include <QPixmap>
#include <array>
#include <map>

class AnswerBox;
class PictureBox;
class PressLabel;
class QFrame;
class QLabel;
class SpeechBubble;

// Game 7, "In der Schule": questions about the timetable, answered before
// the monster comes down to the three little men; or the twelve subjects
// looked at one by one.
class SchoolWindow : public GameWindow {
    Q_OBJECT
public:
    explicit SchoolWindow(Program& program);

    std::array<QLabel*, 8> TimeLabel {}; // 0 to 6 the rows, 7 the header "Uhr"
    std::array<QLabel*, 6> Label4 {}; // the hours 8 to 14
    std::array<QLabel*, 6> DayLabel {};
    std::map<int, PressLabel*> Subject; // the cells, by index
    std::array<PressLabel*, School::LessonCellCount> Label5 {}; // the "?" of each lesson
    PictureBox* SubjectPicture;
    std::array<PictureBox*, 9> Monster {}; // 1 to 8
    std::array<PictureBox*, 3> Man {};
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    SpeechBubble* Bubble3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* TextBox;
    AnswerBox* Text1;
    ColourButton* Command3; // Weiter
    QLabel* ScoreBoard;
    PictureBox* LearnSubject;
    PressLabel* Label7;
    ColourButton* Command4; // Weiter / Ende

    Timer* SoundTimer1;
    Timer* SoundTimer1a;
    Timer* SoundTimer1b;
    Timer* SoundTimer2;
    Timer* SoundTimer3;
    Timer* SoundTimer3a;
    Timer* SoundTimer4;
    Timer* TimerWalk;
    Timer* TimerGobble;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void onStartTick() override;
    void showAgain() override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;

private:
    void buildTimetable();
    void buildFigures();
    void buildControls();
    void buildTimers();

    // The game's operations.
    void NewGame();
    void NextQuestion();
    void JudgeAnswer();
    void EndGame();
    void onEnter();
    void takeName();
    void afterMeal();
    void nextSubject();

    // The scene.
    void pressCell(int index, bool onQuestionMark);
    void releaseCell(bool onQuestionMark);
    void showSubjectPicture(int picture, const TwipsRect& cell);
    void showLearnSubject();
    void placeWalkingMonster();
    void showMonsterAndMen();
    void hideFigures();
    void openAnswerBox();
    void focusScene();
    void showScore();
    void sayQuestion();
    void sayReply();

    // Timer ticks.
    void onSoundTimer1();
    void onSoundTimer1a();
    void onSoundTimer1b();
    void onSoundTimer2();
    void onSoundTimer3();
    void onSoundTimer3a();
    void onWalk();
    void onGobble();
    void stopQuestionTimers();

    School::Mode mode() const { return m_mode; }
    bool hardGame() const { return m_mode == School::Mode::Hard; }

    School::Mode m_mode = School::Mode::Easy;
    QPixmap m_subjectPixmap;
    int m_subjectShown = 0;
    QPixmap m_learnPixmap;

    // The window's state, as the rules name it.
    int GamePoints = 0;
    int Lives = School::StartLives;
    int Mistakes = 0;
    int QuestionNumber = 0;
    School::QuestionDraw QuestionUsed;
    bool QuestionActive = false;
    bool LifeLost = false;
    QString BestName;
    int MonsterPosition = School::MonsterStart;
    int MonsterFrame = 0;
    int LearnIndex = 1;
    School::Verdict m_verdict = School::Verdict::Right;
    Speech m_reply;
    bool m_champion = false;
};
