#pragma once

#include "games/alien/alien_report.h"
#include "games/alien/alien_rules.h"
#include "shell/frame/game_window.h"

#include <QRectF>
#include <array>

class AcheBox;
class DrawingSurface;
class LineSurface;
class PictureBox;
class QFrame;
class QLabel;
class SpeechBubble;

// Game 5, "Zwengi": the alien flies in, and five times a part of his body
// hurts; the learner tells the doctor which, against the clock. Right
// answers send him home to Schminz; otherwise a report card corrects them.
class Pongo : public GameWindow {
    Q_OBJECT
public:
    explicit Pongo(Program& program);

    LineSurface* Body; // Zwengi's figure, his regions painted on it
    PictureBox* PongoImage; // Zwengi in flight
    std::array<PictureBox*, Alien::HotSpotCount> Clicker {};
    QLabel* BodyLabel;
    std::array<QLabel*, 3> Star {};
    QFrame* ShootingStar;
    SpeechBubble* Bubble1; // Zwengi
    QLabel* Speak1;
    SpeechBubble* Bubble2; // the doctor
    QLabel* Speak2;
    PictureBox* AnswerBox;
    QLabel* AnsLabel1;
    AcheBox* Text1;
    QLabel* AnsLabel2;
    PictureBox* HelpBox;
    std::array<QLabel*, Alien::WordListCount> BodyPart {};
    PictureBox* Counter;
    QFrame* ColourIn;
    PictureBox* FakeForm; // the report card
    QLabel* Label2;
    QLabel* Label3;
    DrawingSurface* ReportBox;

    Timer* TimerArrive;
    Timer* GreetingTimer; // "Timer2": the end of the greeting
    Timer* TimerDepart;
    Timer* TimerTakeOff;
    std::vector<Timer*> TimerStar;
    Timer* TimerShootingStar;
    Timer* TimerFlash;
    Timer* TimerCounter;
    Timer* TimerBodyLabel;
    Timer* SoundTimer1;
    Timer* SoundTimer2;
    Timer* SoundTimer2a;
    Timer* SoundTimer2b;
    Timer* TimerDoc;
    Timer* SoundTimer3;
    Timer* SoundTimer3a;
    Timer* SoundTimer3b;
    Timer* SoundTimer6;
    Timer* SoundTimer7;
    Timer* SoundTimer8;
    Timer* SoundTimer4;
    Timer* SoundTimer5;
    Timer* TimerReport;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void onStartTick() override;
    void hideBubbles() override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildZwengi();
    void buildSky();
    void buildBubbles();
    void buildAnswerRow();
    void buildWordList();
    void buildTimeBar();
    void buildReportCard();
    void buildTimers();

    // The game's operations.
    void StartRound();
    void NextAche();
    void JudgeAche();
    void ShowReport();
    void ReportCorrection();
    void PaintRegion(int region, bool ache);

    // Steps of the flow.
    void arrive();
    void greet();
    void endGreeting();
    void afterNotice();
    void timeUp();
    void takeOff();
    void speakReportStep(int step);
    void restoreBody();
    void startFlashing(int region, int ms);
    void say(const Speech& speech, const TwipsRect& textPlace);
    void placeFlight();
    void refocusAnswer();
    void onHotSpot(int spot);
    void hideBodyLabel();

    // Timer ticks.
    void onArriveTick();
    void onDepartTick();
    void onStarTick(int star);
    void onShootingStarTick();
    void onFlashTick();
    void onCounterTick();

    bool hardGame() const { return m_mode == Alien::HardGame; }

    int m_mode = 0;
    Alien::AchePool AcheUsed;
    Alien::Round m_round;
    Alien::TimeBar m_bar;
    Alien::Judgement m_judgement;
    Alien::Report m_report;
    Alien::Corrections m_corrections;
    QString m_correctionRecording;
    std::array<Timer*, 6> m_reportTimers {};
    bool ExploreOn = false;
    int LastSpotLabelled = -1;
    int m_flashRegion = Alien::NoRegion;
    bool m_flashRed = false;
    QRectF m_flight;
};
