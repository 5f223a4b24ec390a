/*
 * Pongo runs one game of "Zwengi" through chained named timers. Zwengi flies in and greets, then
 * each ache follows the chain NextAche, SoundTimer5, JudgeAche, SoundTimer2, 2a, and then 2b or
 * TimerDoc. ShowReport then steps through m_reportTimers and TimerReport with SoundTimer4 for the
 * corrections, or else plays the farewell and flies Zwengi off. The methods share m_round, m_bar,
 * m_judgement, m_report, m_corrections and m_flight. TimerCounter drives the time bar, and when
 * time runs out it cuts short any reply and goes to the report.
 */
#include "games/alien/alien_window.h"

#include "games/alien/alien_body.h"
#include "games/alien/alien_controls.h"
#include "games/alien/alien_layout.h"
#include "games/alien/alien_scene.h"
#include "games/alien/alien_sky.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/drawing_surface.h"
#include "shell/frame/line_surface.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <algorithm>

using namespace Alien;
using namespace AlienLayout;
using namespace Qt::StringLiterals;

namespace {
void setText(QLabel* label, const Speech& speech)
{
    label->setText(speech.german);
    label->setToolTip(speech.english);
}
} // namespace

Pongo::Pongo(Program& program)
    : GameWindow(program, frameDesign(5))
{
    buildSky();
    buildZwengi();
    buildBubbles();
    buildAnswerRow();
    buildWordList();
    buildTimeBar();
    buildReportCard();
    buildTimers();
    // Mouse tracking on both the window and Background delivers plain moves to eventFilter, which
    // hides the body label on any move.
    setMouseTracking(true);
    Background->setMouseTracking(true);
    Background->installEventFilter(this);
    installEventFilter(this);
}

void Pongo::buildTimers()
{
    // `once` makes a single-shot timer; the others repeat until they are stopped.
    const auto once = [this](const QString& name, int ms, auto tick) { return addTimer(name, ms, Tick::Once, tick); };
    TimerArrive = addTimer(u"TimerArrive"_s, ArrivalStep, Tick::Repeating, [this] { onArriveTick(); });
    GreetingTimer = once(u"Timer2"_s, Timing::Greeting, [this] { endGreeting(); });
    TimerDepart = addTimer(u"TimerDepart"_s, DepartureStep, Tick::Repeating, [this] { onDepartTick(); });
    TimerTakeOff = once(u"TimerTakeOff"_s, Timing::TakeOff, [this] { takeOff(); });
    // The sky twinkles on through "Stop"; only leaving the window stops it.
    TimerStar = addSceneTimers(
        u"TimerStar"_s, int(Star.size()), StarFirstIntervals[0], Tick::Repeating, [this](int i) { onStarTick(i); });
    TimerShootingStar
        = addSceneTimer(u"TimerShootingStar"_s, ShootingStarFirst, Tick::Repeating, [this] { onShootingStarTick(); });
    TimerFlash = addTimer(u"TimerFlash"_s, Timing::AcheFlash, Tick::Repeating, [this] { onFlashTick(); });
    TimerCounter = addTimer(u"TimerCounter"_s, counterInterval(15000), Tick::Repeating, [this] { onCounterTick(); });
    TimerBodyLabel = once(u"TimerBodyLabel"_s, Timing::BodyLabel, [this] { BodyLabel->show(); });
    SoundTimer1 = once(u"SoundTimer1"_s, Timing::GreetingSound, [this] { play(greetingSpeech()); });
    // Timing::Reply is only the default here; JudgeAche starts this timer with the judgement's
    // replyDelay.
    SoundTimer2 = once(u"SoundTimer2"_s, Timing::Reply, [this] {
        play(AhJaRecording);
        SoundTimer2a->start();
    });
    SoundTimer2a = once(u"SoundTimer2a"_s, Timing::ReplyWord, [this] {
        play(m_judgement.reply.recording);
        // After the fifth question the doctor's word leads to the report through TimerDoc; after
        // any other it leads to the next ache.
        if (m_round.isLastQuestion())
            TimerDoc->start();
        else
            SoundTimer2b->start();
    });
    // Shared by both ends of the doctor's reply: it hides his bubble and paints the named part
    // green again.
    const auto doctorDone = [this] {
        Bubble2->hide();
        PaintRegion(m_judgement.namedRegion, false);
    };
    SoundTimer2b = once(u"SoundTimer2b"_s, Timing::NextAche, [this, doctorDone] {
        doctorDone();
        NextAche();
    });
    TimerDoc = once(u"TimerDoc"_s, Timing::LastReply, [this, doctorDone] {
        doctorDone();
        ShowReport();
    });
    SoundTimer3 = once(u"SoundTimer3"_s, Timing::ResultStep, [this] {
        // This is the first timer after ShowReport. On a success it plays the farewell and
        // schedules the take-off; otherwise it speaks the report's first step.
        if (!m_report.success()) {
            speakReportStep(0);
            return;
        }
        play(farewellSpeech());
        TimerTakeOff->start();
    });
    SoundTimer3a = once(u"SoundTimer3a"_s, Timing::ResultStep, [this] { speakReportStep(1); });
    SoundTimer3b = once(u"SoundTimer3b"_s, Timing::ResultStep, [this] { speakReportStep(2); });
    SoundTimer6 = once(u"SoundTimer6"_s, Timing::GrammarWord, [this] { speakReportStep(3); });
    SoundTimer7 = once(u"SoundTimer7"_s, Timing::GrammarNumber, [this] { speakReportStep(4); });
    SoundTimer8 = once(u"SoundTimer8"_s, Timing::GrammarOutOf, [this] { speakReportStep(5); });
    // The index of each timer here is the spoken step it runs, and speakReportStep(n) starts entry
    // n + 1, so a report may speak at most six steps.
    m_reportTimers = { SoundTimer3, SoundTimer3a, SoundTimer3b, SoundTimer6, SoundTimer7, SoundTimer8 };
    SoundTimer4 = once(u"SoundTimer4"_s, Timing::CorrectionSound, [this] {
        play(m_correctionRecording);
        // After each correction's recording, TimerReport waits Timing::Correction before it runs
        // the next correction.
        TimerReport->start(Timing::Correction);
    });
    SoundTimer5 = once(u"SoundTimer5"_s, Timing::AcheSound, [this] {
        play(acheSpeech());
        // The box opens only once "Es tut weh!" is heard; NextAche leaves it disabled until then.
        Text1->setEnabled(true);
        Text1->setFocus();
    });
    TimerReport = once(u"TimerReport"_s, Timing::FirstCorrection, [this] { ReportCorrection(); });
}

void Pongo::paintScene(QPainter& p, QSize size)
{
    AlienScene::paintBackground(p, size);
}

QWidget* Pongo::answerBox() const
{
    return Text1;
}

// ---- The frame's hooks ----

void Pongo::onStartTick()
{
    // Each star restarts with its own first interval, 2000, 3000 or 4000 ms, so the three twinkle
    // out of step; this needs no more Star labels than StarFirstIntervals has entries.
    for (size_t i = 0; i < Star.size(); ++i) {
        Star[i]->hide();
        TimerStar[i]->start(StarFirstIntervals[i]);
    }
    ShootingStar->hide();
    TimerShootingStar->start(ShootingStarFirst);
    Body->hide();
    // Body is repainted in its own colour while it is hidden, so no red from an earlier round
    // shows when Zwengi lands.
    restoreBody();
    arrive();
}

void Pongo::hideBubbles()
{
    Bubble1->hide();
    Bubble2->hide();
}

void Pongo::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    m_mode = mode;
    // Exploring the words runs no round: no ache, no clock, only the labels of onHotSpot.
    if (mode == SeeTheWords)
        ExploreOn = true;
    else
        StartRound();
}

void Pongo::RestartRound()
{
    FakeForm->hide();
    StartRound();
}

void Pongo::StopGame()
{
    ExploreOn = false;
    hideBodyLabel();
    restoreBody();
    PongoImage->hide();
    Body->show();
    hideBubbles();
    Bubble1->clear();
    Bubble2->clear();
    FakeForm->hide();
    Label2->clear();
    Label3->clear();
    ReportBox->clear();
    AnswerBox->hide();
    HelpBox->hide();
    Counter->hide();
    Text1->clear();
    Text1->setEnabled(false);
    GameWindow::StopGame();
}

// ---- Arrival and greeting ----

void Pongo::arrive()
{
    play(FlightSound);
    // The flight starts from the small ArrivalStart frame; TimerArrive grows it every 100 ms until
    // it lands.
    m_flight = ArrivalStart;
    placeFlight();
    PongoImage->show();
    TimerArrive->start();
}

void Pongo::onArriveTick()
{
    m_flight = arrivalStep(m_flight);
    placeFlight();
    if (!hasLanded(m_flight))
        return;
    TimerArrive->stop();
    PongoImage->hide();
    Body->show();
    greet();
}

void Pongo::greet()
{
    say(greetingSpeech(), GreetingText);
    // The mouth flashes while the greeting plays. GreetingTimer ends the flashing after 4500 ms
    // and only then enables the buttons.
    startFlashing(MouthRegion, Timing::SpeakingFlash);
    SoundTimer1->start();
    GreetingTimer->start();
}

void Pongo::endGreeting()
{
    setIdleButtonsEnabled(true);
    TimerFlash->stop();
    PaintRegion(MouthRegion, false);
    Command1->setFocus();
}

void Pongo::placeFlight()
{
    // m_flight holds fractional twips, because each step adds 94.2 and 210.8, so it is rounded
    // only when the picture is placed.
    Twips::place(PongoImage, qRound(m_flight.left()), qRound(m_flight.top()), qRound(m_flight.width()),
        qRound(m_flight.height()));
}

// ---- The round ----

void Pongo::StartRound()
{
    PongoImage->hide();
    Body->show();
    FakeForm->hide();
    // The pool must be prepared before the first draw, so that it is freed when fewer than five
    // aches are left.
    AcheUsed.prepareRound();
    m_round.start();
    m_bar.start();
    Twips::resize(ColourIn, 0, 210);
    Counter->show();
    // The tick follows the ViewTime setting; for example ViewTime 15000 gives a 45 ms tick.
    TimerCounter->start(counterInterval(m_program.settings().ViewTime));
    NextAche();
}

void Pongo::NextAche()
{
    if (m_bar.isUp())
        return;
    TimerFlash->stop();
    const int ache = m_round.nextAche(AcheUsed, m_program.random());
    say(acheSpeech(), AcheText);

    const AnswerRow row = answerRow(ache, hardGame());
    Text1->setMaxLength(row.maxLength);
    int possessiveWidth = 0;
    if (row.hardGame) {
        AnsLabel1->hide();
        GermanChars->show();
    } else {
        AnsLabel1->setText(row.possessive);
        // In the easy game the box follows the possessive's fitted width. For example, with a
        // width of 500 the text box starts at 620 and the ending at 620 + textWidth.
        possessiveWidth = fittedWidthTw(AnsLabel1);
        Twips::place(AnsLabel1, row.possessiveLeft(), RowTop, possessiveWidth, RowHeight);
        AnsLabel1->show();
        HelpBox->show();
        GermanChars->hide();
    }
    Twips::place(Text1, row.textLeft(possessiveWidth), RowTop, row.textWidth, RowHeight);
    Text1->clear();
    // The box stays disabled until SoundTimer5 has played the ache.
    Text1->setEnabled(false);
    AnsLabel2->setText(row.ending);
    Twips::place(AnsLabel2, row.endingLeft(possessiveWidth), RowTop, fittedWidthTw(AnsLabel2), RowHeight);

    AnswerBox->show();
    startFlashing(bodyWord(ache).region, Timing::AcheFlash);
    SoundTimer5->start();
}

void Pongo::JudgeAche()
{
    const Settings& settings = m_program.settings();
    m_judgement = Alien::JudgeAche(Text1->text(), m_round.ache(), hardGame(), settings.AccuracyLevel);
    if (!m_judgement.named()) {
        // The clock waits while the learner reads the notice.
        TimerCounter->stop();
        play(m_judgement.notice);
        const bool noPossessive = m_judgement.verdict == Verdict::NoPossessive;
        m_program.showNotice(this, m_judgement.notice.german, m_judgement.notice.english, [this, noPossessive] {
            TimerCounter->start();
            if (hardGame())
                GermanChars->show();
            else
                HelpBox->show();
            if (noPossessive)
                Text1->setCursorPosition(0);
            Text1->setEnabled(true);
            Text1->setFocus();
        });
        return;
    }

    TimerFlash->stop();
    // The ache stops flashing and turns green. The named part is then painted red at the end of
    // this method, after the reply has been scheduled.
    PaintRegion(bodyWord(m_round.ache()).region, false);
    Bubble2->say(m_judgement.reply);
    GermanChars->hide();
    m_round.count(m_judgement);
    if (m_judgement.hoot)
        play(HootSound);
    // The reply comes after Timing::Reply, or after ReplyAfterHoot when the hoot plays first.
    SoundTimer2->start(m_judgement.replyDelay);
    AnswerBox->hide();
    PaintRegion(m_judgement.namedRegion, true);
    if (m_round.allAnswered())
        TimerCounter->stop();
}

void Pongo::onCounterTick()
{
    // A tick marks the time as up only when the width exceeds BarWidth. At 15 twips a tick, that
    // is the 722nd tick (10830 > 10815), about 32.5 s at 45 ms a tick.
    const bool up = m_bar.tick();
    Twips::resize(ColourIn, m_bar.width(), 210);
    if (up)
        timeUp();
}

void Pongo::timeUp()
{
    TimerCounter->stop();
    SoundTimer5->stop();
    TimerFlash->stop();
    PaintRegion(bodyWord(m_round.ache()).region, false);
    // A reply under way ends with the game: its word must not cut into the
    // result, nor the next ache come after it.
    if (SoundTimer2->isEnabled() || SoundTimer2a->isEnabled() || SoundTimer2b->isEnabled())
        PaintRegion(m_judgement.namedRegion, false);
    SoundTimer2->stop();
    SoundTimer2a->stop();
    SoundTimer2b->stop();
    ShowReport();
}

// ---- The end of the round ----

void Pongo::ShowReport()
{
    m_report = Alien::ShowReport(m_round, hardGame());
    // The report object decides everything that follows: the farewell for a success, or otherwise
    // the spoken result and the correction card on FakeForm.
    if (m_report.hidesTimeBar())
        Counter->hide();
    GermanChars->hide();
    if (m_report.success()) {
        say(farewellSpeech(), FarewellText);
        startFlashing(MouthRegion, Timing::SpeakingFlash);
        SoundTimer3->start(Timing::Farewell);
        return;
    }
    if (m_report.timeUp) {
        hideBubbles();
        AnswerBox->hide();
        HelpBox->hide();
    }
    setText(Label2, m_report.result);
    setText(Label3, m_report.grammar);
    ReportBox->clear();
    FakeForm->show();
    m_corrections.start();
    // The chain begins with SoundTimer3 after the first spoken step's delay, so `spoken` must not
    // be empty here.
    SoundTimer3->start(m_report.spoken.first().delayMs);
}

void Pongo::speakReportStep(int step)
{
    if (step == 0)
        Twips::move(Again, AgainAfterReport.x(), AgainAfterReport.y());
    play(m_report.spoken[step].file);
    const int next = step + 1;
    if (next < m_report.spoken.size())
        m_reportTimers[size_t(next)]->start(m_report.spoken[next].delayMs);
    else if (m_report.corrections)
        TimerReport->start(m_report.followDelay);
    else
        endRound(m_report.followDelay);
}

void Pongo::ReportCorrection()
{
    TimerFlash->stop();
    const CorrectionStep step = m_corrections.next(m_round);
    // The part flashed for the previous correction is turned green again before the next one
    // flashes.
    if (step.repaintGreen != NoRegion)
        PaintRegion(step.repaintGreen, false);
    if (step.done) {
        // When the corrections are done the round ends.
        endRound(Timing::Again);
        return;
    }
    ReportBox->print(step.line);
    startFlashing(step.region, Timing::AcheFlash);
    m_correctionRecording = step.recording;
    SoundTimer4->start();
}

void Pongo::takeOff()
{
    Bubble1->hide();
    // The flight starts at DepartureStart, Body's own place, and Body hides as the picture
    // replaces it.
    play(FlightSound);
    TimerFlash->stop();
    PaintRegion(MouthRegion, false);
    m_flight = DepartureStart;
    placeFlight();
    PongoImage->show();
    Body->hide();
    TimerDepart->start();
}

void Pongo::onDepartTick()
{
    m_flight = departureStep(m_flight);
    placeFlight();
    if (!hasLeft(m_flight))
        return;
    TimerDepart->stop();
    PongoImage->hide();
    // Once Zwengi has flown off, "Again" moves to its place for the "Noch einmal?" panel.
    Twips::move(Again, AgainAfterFlight.x(), AgainAfterFlight.y());
    endRound(Timing::Again);
}

// ---- Zwengi's body ----

void Pongo::PaintRegion(int region, bool ache)
{
    // NoRegion stands for "nothing named", so the call does nothing for it.
    if (region == NoRegion)
        return;
    const unsigned rgb = ache ? AcheColour : BodyColour;
    const QColor colour = QColor::fromRgb(rgb);
    for (const QLineF& row : regionLines(region))
        Body->drawLine(row, colour, RegionPen);
    // The feature triangles over the region are outlined in an ink derived from the region's new
    // colour, so they stay visible on either colour.
    const QColor featureInk = QColor::fromRgb(featureColour(rgb));
    for (Feature feature : featuresOver(region)) {
        const Triangle& t = FeatureOutlines[size_t(feature)];
        Body->drawOutline(QPolygonF { QPointF(t[0]), QPointF(t[1]), QPointF(t[2]) }, featureInk);
    }
}

void Pongo::restoreBody()
{
    for (int region = 0; region < RestoredRegions; ++region)
        PaintRegion(region, false);
}

void Pongo::startFlashing(int region, int ms)
{
    // Flashing always starts red; each tick of TimerFlash then flips the colour.
    m_flashRegion = region;
    m_flashRed = true;
    PaintRegion(region, true);
    TimerFlash->start(ms);
}

void Pongo::onFlashTick()
{
    m_flashRed = !m_flashRed;
    PaintRegion(m_flashRegion, m_flashRed);
}

// ---- The sky ----

void Pongo::onStarTick(int i)
{
    Timer* timer = TimerStar[size_t(i)];
    // The timer's current interval tells whether the star is showing or dark.
    const StarTick tick = starTick(timer->interval(), m_program.random());
    QLabel* star = Star[size_t(i)];
    if (tick.shown) {
        Twips::move(star, tick.place.x(), tick.place.y());
        star->show();
    } else {
        star->hide();
    }
    timer->setInterval(tick.nextInterval);
}

void Pongo::onShootingStarTick()
{
    // The star's place is read back from the widget, so each fall step continues from where it was
    // last moved.
    const QRect place = Twips::placeOf(ShootingStar);
    const ShootingStarTick tick
        = shootingStarTick(TimerShootingStar->interval(), place.topLeft(), !Bubble1->isHidden(), m_program.random());
    Twips::move(ShootingStar, tick.place.x(), tick.place.y());
    ShootingStar->setVisible(tick.shown);
    TimerShootingStar->setInterval(tick.nextInterval);
}

// ---- Speech, labels and the mouse ----

void Pongo::say(const Speech& speech, const TwipsRect& textPlace)
{
    // Zwengi's farewell is not said again on a click; his other words are.
    Bubble1->say(
        speech, replaysOnClick(speech) ? SpeechBubble::Replay() : [] {});
    // Speak1 is moved to the text place given for this speech.
    Twips::place(Speak1, textPlace);
}

void Pongo::onHotSpot(int spot)
{
    // Outside exploring, or when the same spot's label is already showing, the method only cancels
    // a pending label. Otherwise the new text shows after 600 ms through TimerBodyLabel.
    if (!ExploreOn || (spot == LastSpotLabelled && BodyLabel->isVisible())) {
        TimerBodyLabel->stop();
        return;
    }
    BodyLabel->hide();
    BodyLabel->setText(bodyLabelText(spot));
    LastSpotLabelled = spot;
    TimerBodyLabel->start();
}

void Pongo::hideBodyLabel()
{
    BodyLabel->hide();
    TimerBodyLabel->stop();
}

void Pongo::refocusAnswer()
{
    // The box shows only inside the answer row, so a click on the body or
    // the bar needs no test of its own.
    if (Text1->isVisible() && Text1->isEnabled())
        Text1->setFocus();
}

bool Pongo::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Background || watched == this) && event->type() == QEvent::MouseMove)
        hideBodyLabel();
    if (watched == Background && event->type() == QEvent::MouseButtonPress)
        refocusAnswer();
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double-click on a word in the list copies that word into the answer box with the
        // cursor at its end, and the event goes no further.
        const auto word = std::find(BodyPart.begin(), BodyPart.end(), watched);
        if (word != BodyPart.end()) {
            Text1->setText((*word)->text());
            Text1->setCursorPosition(int(Text1->text().size()));
            if (Text1->isEnabled())
                Text1->setFocus();
            return true;
        }
    }
    return GameWindow::eventFilter(watched, event);
}
