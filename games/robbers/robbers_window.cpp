/*
 * Runs one round of the game. At the bank the screen lifts to show the two masked robbers and
 * drops after the viewing time. At the police station the learner names the colour of each
 * garment, the man's first and then the woman's, and every accepted answer colours the matching
 * police figure. After the last garment the police figures part, the screen lifts again and the
 * spoken result plays as a chain of timed cues that ends in "Noch einmal?". AtBank tells each move
 * what to do on arrival, and GarmentNumber carries the question sequence from one timer to the
 * next.
 */
#include "games/robbers/robbers_window.h"

#include "games/robbers/robbers_controls.h"
#include "games/robbers/robbers_places.h"
#include "games/robbers/robbers_texts.h"
#include "games/robbers/robbers_timing.h"
#include "shell/dialogs/system_message.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/mouse_label.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/roller_screen.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace Robbers;
using RobbersScene::Figure;

using namespace RobbersPlaces;

namespace {
// The width in twips that a label needs for its text.
int fittedWidth(const QLabel* label)
{
    // Adds two pixels to the text's width in pixels, then converts to twips.
    return (QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2) * Twips::PerPixel;
}

QColor colourOf(int code)
{
    const Rgb rgb = colour(code).rgb;
    return QColor(rgb.red, rgb.green, rgb.blue);
}
} // namespace

RobbersWindow::RobbersWindow(Program& program)
    : GameWindow(program, frameDesign(3))
{
    setObjectName(u"Robbers"_s);
    buildFigures();
    buildBubbles();
    buildColourPanel();
    buildDescriptionRow();
    // The result's "OK"; it stays hidden until a result cue shows it.
    Command3 = Controls::button(Background, u"Command3"_s, u"OK"_s, QString(), { 5040, 6000, 1455, 555 });
    connect(Command3, &QPushButton::clicked, this, &RobbersWindow::onResultOk);
    buildTimers();
    Background->setMouseTracking(true);
    Background->installEventFilter(this);
}

void RobbersWindow::buildTimers()
{
    // Wraps a member function as a one-shot timer.
    const auto once = [this](const QString& name, int ms, void (RobbersWindow::*tick)()) {
        return addTimer(name, ms, Tick::Once, [this, tick] { (this->*tick)(); });
    };
    TimerLift = addTimer(u"TimerLift"_s, AnimationTickMs, Tick::Repeating, [this] { onLiftTick(); });
    // The first interval is the viewing time; onDropTick shortens it after the first tick, and
    // onPlaceOk restarts the timer with ViewTime, so each round's drop waits again.
    TimerDrop = addTimer(u"TimerDrop"_s, m_program.settings().ViewTime, Tick::Repeating, [this] { onDropTick(); });
    TimerMoveSideways = addTimer(u"TimerMoveSideways"_s, AnimationTickMs, Tick::Repeating, [this] { onApartTick(); });
    TimerFill = once(u"TimerFill"_s, FillDelayMs, &RobbersWindow::NextGarment);
    TimerColour = once(u"TimerColour"_s, SwatchDelayMs, &RobbersWindow::onSwatchDelay);
    // GarmentNumber is read when the timer fires, so the recording belongs to the garment current
    // at that moment.
    SoundTimer1 = addTimer(
        u"SoundTimer1"_s, QuestionSoundDelayMs, Tick::Once, [this] { play(questionRecording(GarmentNumber)); });
    SoundTimer2 = once(u"SoundTimer2"_s, NextQuestionDelayMs, &RobbersWindow::AskGarment);
    SoundTimer3 = addTimer(u"SoundTimer3"_s, RobbersSpeechDelayMs, Tick::Once, [this] { play(RobbersRecording); });
    SoundTimer6
        = addTimer(u"SoundTimer6"_s, IntroSoundDelayMs, Tick::Once, [this] { play(introSpeech(GarmentNumber)); });
    // The spoken result: each timer plays one cue of it.
    SoundTimer4 = addTimer(u"SoundTimer4"_s, ColourScoreDelayMs, Tick::Once, [this] { runCue(1); });
    SoundTimer5 = addTimer(u"SoundTimer5"_s, ResultGoesOnDelayMs, Tick::Once, [this] { runCue(2); });
    SoundTimer7 = addTimer(u"SoundTimer7"_s, GrammarResultDelayMs, Tick::Once, [this] { runCue(3); });
    SoundTimer8 = addTimer(u"SoundTimer8"_s, ClosingWordsDelayMs, Tick::Once, [this] { runCue(4); });
    // Slot i holds the timer for cue i. Cue 0 runs straight from ShowResult, so its slot is null.
    m_cueTimers = { nullptr, SoundTimer4, SoundTimer5, SoundTimer7, SoundTimer8 };
}

void RobbersWindow::paintScene(QPainter& p, QSize size)
{
    RobbersScene::paintBackground(p, size, m_place);
}

QWidget* RobbersWindow::answerBox() const
{
    return Text1;
}

bool RobbersWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Background) {
        // A press may cut short the wait for "Noch einmal?"; any move over the scene hides the
        // colour swatch.
        if (event->type() == QEvent::MouseButtonPress)
            onSceneClicked();
        else if (event->type() == QEvent::MouseMove)
            hideSwatch();
    }
    return GameWindow::eventFilter(watched, event);
}

// ---- The frame's hooks ----

void RobbersWindow::onStartTick()
{
    StopGame();
    Command1->setFocus();
}

void RobbersWindow::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    m_mode = mode;
    StartRound();
}

void RobbersWindow::RestartRound()
{
    // What the last round left: the described figures, the result and the
    // lifted screen.
    stopGameTimers();
    Picture1[1]->hide();
    Picture2[1]->hide();
    Bubble5->clear();
    Bubble5->hide();
    Bubble6->clear();
    Bubble6->hide();
    NounLabel->hide();
    Command3->hide();
    // The next round's lift must start from full length.
    Scrn->setHeightTw(ScreenDownHeight);
    GameWindow::RestartRound();
}

void RobbersWindow::StopGame()
{
    hideSwatch();
    for (SpeechBubble* bubble : { Bubble1, Bubble2, Bubble4, Bubble5, Bubble6 }) {
        bubble->clear();
        bubble->hide();
    }
    Label3->clear();
    Label3->setToolTip(QString());
    Label3->hide();
    Command4->hide();
    // Left on screen, the result's "OK" would bring "Noch einmal?" into the
    // idle window or the next round.
    Command3->hide();
    Picture1[1]->hide();
    Picture2[1]->hide();
    Picture3->hide();
    // Puts the garment panel back at the man's first garment.
    Twips::move(Picture3, panelLeft(FirstPoliceGarment), PanelTop);
    DescBox->hide();
    DescText->clear();
    NounLabel->clear();
    NounLabel->hide();
    Text1->clear();
    Text1->hide();
    Scrn->setHeightTw(ScreenDownHeight);
    setPlace(RobbersScene::Place::Bank);
    GameWindow::StopGame();
}

// ---- The bank ----

void RobbersWindow::StartRound()
{
    ColourScore = 0;
    GrammarScore = 0;
    AtBank = true;
    // Fresh robber colours each round; the bank figures are repainted to show them.
    RobberColour = drawColours(m_program.random());
    Picture1[0]->repaintPicture();
    Picture2[0]->repaintPicture();
    setPlace(RobbersScene::Place::Bank);
    showPlaceLabel(bankSpeech(), PlaceLabelHeightBank);
    play(bankSpeech());
}

void RobbersWindow::showPlaceLabel(const Speech& speech, int heightTw)
{
    Label3->setText(speech.german);
    setTip(Label3, speech.english);
    Twips::resize(Label3, 2895, heightTw);
    Label3->show();
    Command4->show();
    Command4->setFocus();
}

void RobbersWindow::onPlaceOk()
{
    // A second press cannot restart anything: the button goes with its label.
    const bool atBank = atBankLabel(Label3->text());
    Label3->hide();
    Command4->hide();
    if (!atBank) {
        onPoliceStationOk();
        return;
    }
    // The lift starts at once, but ViewTime counts from this press. The robbers are therefore
    // fully in view for ViewTime less the lift's own time: (3975 − 135) / 45 rounds up to 86
    // ticks, about 1.7 s at 20 ms.
    TimerLift->start();
    TimerDrop->start(m_program.settings().ViewTime);
}

void RobbersWindow::onLiftTick()
{
    const MoveTick step = liftTick(Scrn->heightTw());
    Scrn->setHeightTw(step.value);
    if (!step.done)
        return;
    TimerLift->stop();
    // AtBank separates the first lift, which shows the robbers, from the final one after the
    // figures part, which leads to the result.
    if (AtBank) {
        Bubble1->say(robbersSpeech());
        SoundTimer3->start();
    } else {
        ShowResult();
    }
}

void RobbersWindow::onDropTick()
{
    // The first tick comes after the viewing time; from then on the screen
    // falls a step every tick.
    if (TimerDrop->interval() != AnimationTickMs)
        TimerDrop->setInterval(AnimationTickMs);
    const MoveTick step = dropTick(Scrn->heightTw());
    Scrn->setHeightTw(step.value);
    if (!step.done)
        return;
    TimerDrop->stop();
    // Only a drop made while at the bank leads on to the police station.
    if (!AtBank)
        return;
    play(PoliceStationRecording);
    Bubble1->hide();
    setPlace(RobbersScene::Place::PoliceStation);
    showPlaceLabel(policeStationSpeech(), PlaceLabelHeightPolice);
}

// ---- The police station ----

void RobbersWindow::onPoliceStationOk()
{
    // Blank codes, so the police figures start with outlines only.
    PoliceColour.fill(NoColour);
    Picture1[1]->repaintPicture();
    Picture2[1]->repaintPicture();
    Twips::move(Picture1[1], PoliceManShownLeft, ManTop);
    Twips::move(Picture2[1], PoliceWomanShownLeft, WomanTop);
    Picture1[1]->show();
    Picture2[1]->show();
    Twips::place(Label2, DescribePlace);
    Bubble2->say(describeManSpeech());
    DescText->clear();
    Text1->clear();
    Text1->setEnabled(false);
    // A number below the man's garments: introSpeech gives the man's intro for it, and TimerFill's
    // NextGarment advances it from there.
    GarmentNumber = LastMansGarment - GarmentsEach;
    // The intro plays almost at once, and NextGarment follows after FillDelayMs.
    SoundTimer6->start();
    TimerFill->start();
}

void RobbersWindow::NextGarment()
{
    // nextGarment returns the new number, what comes next and that step's delay.
    const Robbers::NextGarment next = nextGarment(GarmentNumber);
    GarmentNumber = next.garmentNumber;
    switch (next.advance) {
    case Advance::Question:
        SoundTimer2->start(next.delayMs);
        return;
    case Advance::WomanIntro:
        DescBox->hide();
        Picture3->hide();
        hideSwatch();
        Bubble2->clear();
        Bubble2->hide();
        // Moves the garment panel to the woman's first garment before her intro.
        Twips::move(Picture3, panelLeft(GarmentNumber), PanelTop);
        Bubble4->say(describeWomanSpeech(), [this] { SoundTimer6->start(); });
        SoundTimer6->start();
        SoundTimer2->start(next.delayMs);
        return;
    case Advance::Finished:
        break;
    }
    Bubble4->clear();
    Bubble4->hide();
    Picture3->hide();
    hideSwatch();
    DescBox->hide();
    DescText->hide();
    Text1->hide();
    // Makes the lift after the figures part end in ShowResult.
    AtBank = false;
    TimerMoveSideways->start();
}

void RobbersWindow::AskGarment()
{
    const int number = GarmentNumber;
    if (isMans(number)) {
        Twips::place(Label2, ManQuestionPlace);
        Bubble2->say(questionSpeech(number), [this] { SoundTimer1->start(); });
    } else {
        Bubble4->say(questionSpeech(number), [this] { play(questionRecording(GarmentNumber)); });
    }
    SoundTimer1->start();

    const bool hard = hardGame();
    const DescriptionRow row = descriptionRow(hard);
    setDescription(descriptionStart(number, hard));
    // Read after setDescription has fitted DescText, so the answer box starts just past the
    // description's start.
    const int startWidth = Twips::placeOf(DescText).width();
    Text1->clear();
    Twips::move(Text1, startWidth + row.answerGap, DescPartTop);
    // In the hard game the noun is written after the answer box; otherwise the garment panel shows
    // what is asked.
    if (hard) {
        NounLabel->setText(garment(number).noun);
        Twips::place(NounLabel, startWidth + row.nounGap, DescPartTop, fittedWidth(NounLabel), DescPartHeight);
        NounLabel->show();
        GermanChars->show();
    } else {
        NounLabel->hide();
        Twips::move(Picture3, panelLeft(number), PanelTop);
        Picture3->show();
    }
    Twips::place(DescBox, row.left, DescRowTop, row.width, DescRowHeight);
    setRowGrey(false);
    DescBox->show();
    DescText->show();
    Text1->show();
    Text1->setEnabled(true);
    Text1->setFocus();
}

void RobbersWindow::onEnter()
{
    // Enter is ignored while the box is empty or disabled, which covers judging and the time after
    // an accepted answer.
    if (Text1->text().isEmpty() || !Text1->isEnabled())
        return;
    setRowGrey(true);
    Text1->hide();
    NounLabel->hide();
    // Kept so that a refused answer can bring back the row as it was.
    SavedDescription = DescText->text();
    const int number = GarmentNumber;
    // Police garment numbers map to 0-based colour slots by subtracting FirstPoliceGarment.
    const Judgement judgement = judgeColour(Text1->text(), number, hardGame(), m_program.settings().AccuracyLevel,
        RobberColour[size_t(number - FirstPoliceGarment)]);
    setDescription(judgement.description);
    if (judgement.accepted)
        judged(judgement);
    else
        refused(judgement.answer);
}

void RobbersWindow::judged(const Judgement& judgement)
{
    Text1->setText(judgement.answer);
    // Disabled so a further Enter is ignored until the next question enables it.
    Text1->setEnabled(false);
    paintPoliceGarment(GarmentNumber, judgement.colour);
    if (judgement.colourPoint)
        ++ColourScore;
    if (judgement.grammarPoint)
        ++GrammarScore;
    GermanChars->hide();
    // Without a correction, the next garment follows after FillDelayMs.
    if (judgement.correction.isEmpty()) {
        TimerFill->start();
        return;
    }
    // The next garment waits until the correction has been read.
    m_program.systemMessage().showMessage(
        this, GameTitle, judgement.correction, SystemMessage::Icon::Information, [this] { TimerFill->start(); });
}

void RobbersWindow::refused(const QString& answer)
{
    // Once the learner has seen the refusal, the row comes back with the typed answer left for
    // editing.
    notUnderstood([this, answer] {
        setDescription(SavedDescription);
        setRowGrey(false);
        if (hardGame())
            NounLabel->show();
        Text1->setText(answer);
        Text1->show();
        Text1->setEnabled(true);
        Text1->setFocus();
    });
}

// ---- The end ----

void RobbersWindow::onApartTick()
{
    // Both figures move from the man's current left, so they stay mirrored. From 4320, 19 ticks of
    // 90 reach 2610, the first left at or below 2640; the woman then stands at 6000 + 1710 = 7710.
    const MoveTick step = apartTick(Twips::placeOf(Picture1[1]).left());
    Twips::move(Picture1[1], step.value, ManTop);
    Twips::move(Picture2[1], womanLeftFor(step.value), WomanTop);
    if (!step.done)
        return;
    TimerMoveSideways->stop();
    // The lift that follows ends in ShowResult, not the robbers' bubble.
    AtBank = false;
    TimerLift->start();
}

void RobbersWindow::ShowResult()
{
    // Kept in a member because the cue timers and the replay read it later.
    m_result = showResult(ColourScore, GrammarScore, hardGame(), m_program.settings().AccuracyLevel);
    Bubble5->say(m_result.marks, [this] {
        if (m_result.mayReplay())
            replayResult();
    });
    Bubble6->clear();
    // Only cue 0 runs here; each cue then schedules the one after it.
    runCue(0);
}

void RobbersWindow::runCue(int index)
{
    // An index outside the cue list does nothing, so an empty list shows nothing.
    if (index < 0 || index >= int(m_result.cues.size()))
        return;
    const ResultCue& cue = m_result.cues[index];
    if (!cue.recording.isEmpty())
        play(cue.recording);
    if (cue.showsGrammar)
        Bubble6->say(m_result.grammar);
    if (cue.showsOk) {
        Command3->show();
        Command3->setFocus();
    }
    // The last cue schedules nothing.
    if (index + 1 >= int(m_result.cues.size()))
        return;
    const ResultCue& next = m_result.cues[index + 1];
    // A following cue that brings "Noch einmal?" goes to endRound with its delay instead of to a
    // cue timer. Otherwise the matching slot's timer starts with the cue's own delay, which
    // overrides its default.
    if (next.showsAgain)
        endRound(next.afterMs);
    else if (Timer* timer = m_cueTimers[size_t(index + 1)])
        timer->start(next.afterMs);
}

void RobbersWindow::stopResultTimers()
{
    for (Timer* timer : m_cueTimers)
        if (timer)
            timer->stop();
}

void RobbersWindow::replayResult()
{
    // Pending cues are stopped first, so the replay does not interleave with them.
    stopResultTimers();
    runCue(0);
}

void RobbersWindow::onResultOk()
{
    // A replay still running must not speak over the panel or bring the
    // button back.
    stopResultTimers();
    Command3->hide();
    Bubble5->hide();
    Bubble6->hide();
    showAgain();
}

// ---- The scene ----

void RobbersWindow::setPlace(RobbersScene::Place place)
{
    // Repaints only when the place actually changes.
    if (place == m_place)
        return;
    m_place = place;
    Background->repaintScene();
}

RobbersScene::FigureColours RobbersWindow::figureColours(const std::array<int, GarmentCount>& colours, bool man) const
{
    RobbersScene::FigureColours five {};
    // The man's five codes start at index 0, the woman's at index GarmentsEach.
    const size_t first = man ? 0 : GarmentsEach;
    for (size_t i = 0; i < five.size(); ++i)
        five[i] = colours[first + i];
    return five;
}

void RobbersWindow::paintPoliceGarment(int policeNumber, int code)
{
    // Stores the code and repaints only the figure that owns the garment.
    PoliceColour[size_t(policeNumber - FirstPoliceGarment)] = code;
    (isMans(policeNumber) ? Picture1[1] : Picture2[1])->repaintPicture();
}

void RobbersWindow::setDescription(const QString& text)
{
    DescText->setText(text);
    // Placed 60 twips in, with a width fitted to its text so that the answer box and noun can
    // follow it.
    Twips::place(DescText, 60, DescPartTop, fittedWidth(DescText), DescPartHeight);
}

void RobbersWindow::setRowGrey(bool grey)
{
    const Rgb g = JudgingGrey;
    // Grey while an answer is being judged, normal text otherwise.
    const QColor colour = grey ? QColor(g.red, g.green, g.blue) : NormalText;
    setTextColour(DescText, colour);
    setTextColour(NounLabel, colour);
}

void RobbersWindow::onWordHover(int index)
{
    // The swatch is recoloured while hidden, and TimerColour restarts, so it appears only after
    // the pointer rests on one word for SwatchDelayMs.
    if (!m_swatch.hover(index, Text1->text().isEmpty()))
        return;
    ColourLabel->hide();
    setGround(ColourLabel, colourOf(m_swatch.colourCode()));
    TimerColour->stop();
    TimerColour->start();
}

void RobbersWindow::onSwatchDelay()
{
    // The answer box is checked again when the delay ends, since it may have changed in the
    // meantime.
    if (m_swatch.delayElapsed(Text1->text().isEmpty()))
        ColourLabel->show();
}

void RobbersWindow::hideSwatch()
{
    m_swatch.hide();
    ColourLabel->hide();
    TimerColour->stop();
}

void RobbersWindow::onWordDoubleClick(int index)
{
    hideSwatch();
    // A double click fills in the answer only while the box is shown and accepting input.
    if (!Text1->isVisible() || !Text1->isEnabled())
        return;
    Text1->setText(colourWordText(index));
    // Puts the cursor at the end so the learner can go on typing.
    Text1->setCursorPosition(int(Text1->text().size()));
    Text1->setFocus();
}

void RobbersWindow::onSceneClicked()
{
    // The siren's wait for "Noch einmal?" is cut short by a click.
    if (AgainTimer->isEnabled()) {
        AgainTimer->stop();
        showAgain();
        return;
    }
    // Any other click gives focus back to an open answer box.
    refocusAnswer();
}

void RobbersWindow::refocusAnswer()
{
    if (Text1->isVisible() && Text1->isEnabled())
        Text1->setFocus();
}
