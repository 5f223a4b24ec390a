#pragma once

#include "games/shops/shops_rules.h"
#include "games/shops/shops_street.h"
#include "shell/frame/game_window.h"

#include <QPixmap>
#include <array>

class ArrowButton;
class PictureBox;
class QLabel;
class RequestBox;
class SpeechBubble;

// Game 4, "Einkaufen": the learner walks a little man along a street of
// shops and buys what is on the shopping list, politely, in German; or
// just goes for a walk and hears what each shop sells.
class ShopsWindow : public GameWindow {
    Q_OBJECT
public:
    explicit ShopsWindow(Program& program);

    std::array<QLabel*, 2> ShopLabel {};
    std::array<PictureBox*, 2> Roof {};
    PictureBox* House;
    std::array<PictureBox*, 2> Door1 {}; // half-open
    std::array<PictureBox*, 2> Door2 {}; // closed
    PictureBox* CoverUp;
    std::array<PictureBox*, 10> Man {};
    QWidget* ManAnchor; // Man(10): its place is the walker's
    PictureBox* Car;
    PictureBox* DeadMan;
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    SpeechBubble* Bubble3;
    QLabel* BubbleSpk3;
    RequestBox* Text1;
    PictureBox* Picture1; // the list
    QLabel* Label1;
    std::array<QLabel*, Shops::MaxShopItems> Item {};
    PictureBox* Picture2; // the phrases
    std::array<QLabel*, 2> Speak {};
    PictureBox* ScoreBoard;
    QLabel* Points;
    PictureBox* Picture3; // the item picture
    PictureBox* Picture4; // the goods picture
    QWidget* Arrows;
    std::array<ArrowButton*, 5> Arrow {};
    ColourButton* Command3; // OK

    Timer* TimerMoveMan1;
    Timer* TimerMoveMan2;
    Timer* TimerMoveMan3;
    Timer* TimerDoorOpen;
    Timer* TimerDoorShut;
    Timer* TimerCoverUp;
    Timer* TimerCar;
    Timer* PictureTimer1;
    Timer* SoundTimer1;
    Timer* SoundTimer2;
    Timer* Timer3;
    Timer* SoundTimer6;
    Timer* Timer4;
    Timer* SoundTimer3;
    Timer* SoundTimer4;
    Timer* SoundTimer5;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void hideBubbles() override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;
    bool onWindowKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStreet();
    void buildWalker();
    void buildBubbles();
    void buildPanels();
    void buildTimers();

    // The game's operations.
    void StartRound();
    void EnterShop();
    void LeaveShop();
    void JudgeRequest();
    void EndRound();
    void RunOver();

    // Walking.
    void pressArrow(int arrow);
    void stopWalking();
    void showWalker();
    void hideWalker();
    void onUpDownTick();
    void onSideStep();
    void onSideStand();
    void apply(const Shops::WalkEvents& events);
    void changeStreet();
    void showSigns();
    void openDoor(int side);
    void flapDoor(int side);
    void closeDoors();
    void setArrowsEnabled(bool enabled);
    void sendCar();
    void onCarTick();

    // Replies.
    SpeechBubble* shopBubble() const;
    void giveReply(const Shops::Judgement& reply);
    void replay();
    void stopReply();
    void onReplySound();
    void onDescriptionSound();
    void onItemSound();
    void onThanksSound();
    void onReplyEnd();
    void clearShopBubbles();
    void openRequest();
    void onRequestChanged();

    // The end of a round: the cues play one after another on SoundTimer3,
    // SoundTimer2, SoundTimer4 and SoundTimer5; the last brings the panel.
    void playEnding();
    void onEndingCue(int index);
    Timer* endingTimerFor(int index) const;

    // The list, the phrases and the pictures.
    void onListLineHover(int line);
    void forgetItemPicture();
    void showItemPicture(int item, bool shown);
    void removePicture(PictureBox* box, QPixmap& picture);
    void showGoodsPicture(int shop);
    void onPhraseDoubleClick(int phrase);
    void onListLineDoubleClick(int line);
    void putRequest(const Shops::Edit& edit);

    // The end bubble's text stands higher for a score than for "Du bist tot !".
    static constexpr int ScoreTextTop = 240;
    static constexpr int DeadTextTop = 420;

    bool walkMode() const { return m_mode == 3; }
    bool easyGame() const { return m_mode == 1; }

    int m_mode = 0;
    Shops::Walker m_walker; // StreetPosition, ShopSide and the walk
    Shops::StreetLook m_look;
    Shops::Car m_car;
    Shops::ListHistory m_history; // GroupUsed, ItemUsed: for the whole run
    Shops::Round m_round;
    int ReplyKind = Shops::NoReply;
    int DescribedShop = 0;
    int m_pictureItem = 0; // the item whose picture Picture3 holds
    QPixmap m_itemPicture;
    QPixmap m_goodsPicture;
    QList<Shops::Cue> m_ending; // what the end bubble says, cue by cue
    int m_endingNext = -1; // the cue the next ending timer plays; -1 when none is due
};
