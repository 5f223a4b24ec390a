/*
 * Runs game 7's window: the timetable grid with pop-up subject pictures, the monster walking down
 * towards three men, the speech bubbles, the answer box and the learn pages. A question runs as a
 * chain: NextQuestion starts SoundTimer1, which plays the first recording and starts 1a, which
 * plays the second and leads to 1b, which opens the answer box and starts TimerWalk. Enter goes to
 * JudgeAnswer and sayReply, then SoundTimer2, and then either the Weiter button or the
 * three-mistakes path through SoundTimer3 and 3a. A catch in onWalk starts TimerGobble, whose end
 * calls afterMeal, then NextQuestion or EndGame. QuestionActive is shared state: the sound chain
 * wakes the monster and opens the box only while it is true.
 */
#include "games/school/school_window.h"

#include "games/school/school_controls.h"
#include "games/school/school_scene.h"
#include "games/school/school_texts.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/settings.h"
#include "shell/platform/timer.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

using namespace School;
using namespace SchoolScene;
using namespace Qt::StringLiterals;

namespace {
constexpr int MonsterLeft = 10560;
// Man[0] is the front man, the one eaten in the meal, and stands furthest right; each man behind
// stands 420 twips further left.
constexpr std::array<int, 3> ManLefts { 10665, 10245, 9825 };
constexpr int ManTop = 7485;
constexpr int FirstMealTop = 7125; // Monster(3); each later picture 90 lower
// Rect fields in order: left, top, width, height; EndGame and sayReply move Bubble2 back to this
// left and top after it has been raised.
constexpr TwipsRect Bubble2Place { 6600, 6000, 3900, 1290 };
constexpr int Bubble2HighTop = 5715; // while three mistakes are told
constexpr int Label2Left = 360;
constexpr int Label2Top = 420;
constexpr int Label2HighTop = 240; // the two-line reminder

// Draws a picture loaded from the Pictures folder to fill the box, or, when
// the file could not be read, paints the subject itself.
void drawSubject(QPainter& p, const QPixmap& loaded, int picture, QSizeF size, bool large)
{
    // The whole widget area, so the picture is stretched to the box's size and its aspect ratio is
    // not kept.
    const QRectF box(QPointF(0, 0), size);
    // A null pixmap means the load failed, so the subject is painted by code instead.
    if (loaded.isNull()) {
        paintSubject(p, picture, box, large);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(box, loaded, QRectF(loaded.rect()));
}

void makeWhiteBox(QFrame* frame)
{
    // Autofill is needed for the white Window colour to be painted at all; black text keeps labels
    // readable on it.
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(white);
}
} // namespace

SchoolWindow::SchoolWindow(Program& program)
    : GameWindow(program, frameDesign(7))
{
    buildTimetable();
    buildFigures();
    buildControls();
    buildTimers();
}

void SchoolWindow::buildTimetable()
{
    const QFont font = comicFont(12);
    for (int row = 0; row < RowCount; ++row)
        TimeLabel[size_t(row)]
            = Controls::label(Background, u"TimeLabel(%1)"_s.arg(row), QString(), timeCellPlace(row), font);
    // The header sits in the cell after the last row, at timeCellPlace(RowCount).
    TimeLabel[7] = Controls::label(
        Background, u"TimeLabel(7)"_s, u"Uhr"_s, u" Time "_s, timeCellPlace(RowCount), font, Qt::AlignCenter);
    // The hour labels skip row 5: the six hours go into rows 0 to 4 and row 6.
    const std::array<int, 6> hourRows { 0, 1, 2, 3, 4, 6 };
    for (int i = 0; i < TimeCount; ++i)
        Label4[size_t(i)] = Controls::label(Background, u"Label4(%1)"_s.arg(i), QString::number(Times[size_t(i)].hour),
            timeCellPlace(hourRows[size_t(i)]), font, Qt::AlignCenter);
    // Built with the easy game's headers; NewGame rewrites them for the mode being played.
    for (int column = 0; column < 6; ++column)
        DayLabel[size_t(column)] = Controls::label(Background, u"DayLabel(%1)"_s.arg(column),
            dayHeader(column, Mode::Easy), dayHeaderTip(column), dayHeaderPlace(column), font, Qt::AlignCenter);

    // Each cell's press shows that cell's subject picture, and its release hides it again; Subject
    // is keyed by cell index.
    for (const Cell& cell : Cells) {
        auto* label = new PressLabel(u"Subject(%1)"_s.arg(cell.index), QString(), Background);
        Twips::place(label, cellPlace(cell.column, cell.row));
        connect(label, &PressLabel::pressed, this, [this, index = cell.index] { pressCell(index, false); });
        connect(label, &PressLabel::released, this, [this] { releaseCell(false); });
        Subject[cell.index] = label;
    }
    QFont mark = comicFont(12, true);
    // Only lesson cells, with index below LessonCellCount, get a "?" mark. A press on the mark
    // passes onQuestionMark = true, so it still works while a learn picture is shown.
    for (const Cell& cell : Cells) {
        if (cell.index >= LessonCellCount)
            continue;
        auto* label = new PressLabel(u"Label5(%1)"_s.arg(cell.index), u"?"_s, Background);
        label->setFont(mark);
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, QColor(120, 90, 200));
        label->setPalette(ink);
        label->setCursor(Qt::PointingHandCursor);
        Twips::place(label, questionMarkPlace(cell.column, cell.row));
        connect(label, &PressLabel::pressed, this, [this, index = cell.index] { pressCell(index, true); });
        connect(label, &PressLabel::released, this, [this] { releaseCell(true); });
        Label5[size_t(cell.index)] = label;
    }
    for (QWidget* shown : std::initializer_list<QWidget*> { TimeLabel[0], TimeLabel[1], TimeLabel[2], TimeLabel[3],
             TimeLabel[4], TimeLabel[5], TimeLabel[6], TimeLabel[7] })
        shown->show();
    for (QLabel* label : Label4)
        label->show();
    for (QLabel* label : DayLabel)
        label->show();

    // One shared pop-up serves every cell; showSubjectPicture moves it onto the pressed cell. It
    // lets mouse events through to the widgets beneath it.
    SubjectPicture = new PictureBox(u"SubjectPicture"_s, Background,
        [this](QPainter& p, QSizeF size) { drawSubject(p, m_subjectPixmap, m_subjectShown, size, false); });
    SubjectPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(SubjectPicture, 0, 0, 1620, 1110);
    SubjectPicture->hide();
}

void SchoolWindow::buildFigures()
{
    for (int i = 0; i < 3; ++i) {
        auto* man = new PictureBox(u"Man(%1)"_s.arg(i), Background,
            [i](QPainter& p, QSizeF size) { paintMan(p, i, QRectF(QPointF(0, 0), size)); });
        Twips::place(man, ManLefts[size_t(i)], ManTop, 255, 495);
        man->hide();
        Man[size_t(i)] = man;
    }
    // Monster slot 0 is never filled, so indices match picture numbers 1 to LastMealPicture.
    for (int k = 1; k <= LastMealPicture; ++k) {
        auto* monster = new PictureBox(u"Monster(%1)"_s.arg(k), Background,
            [k](QPainter& p, QSizeF size) { paintMonster(p, k, QRectF(QPointF(0, 0), size)); });
        monster->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Walking pictures start at MonsterStart and are moved later. Meal pictures stand still,
        // stacked 90 twips apart: the first meal picture is at 7125, the next at 7215.
        const int top = k < FirstMealPicture ? MonsterStart : FirstMealTop + 90 * (k - FirstMealPicture);
        // The last meal picture is 1935 twips wide; all the others are 495.
        Twips::place(monster, MonsterLeft, top, k == LastMealPicture ? 1935 : 495, 420);
        monster->hide();
        Monster[size_t(k)] = monster;
    }
}

void SchoolWindow::buildControls()
{
    // Returns a painter for a bubble whose tail points the given way.
    const auto bubblePainter = [](Tail tail) {
        return [tail](QPainter& p, QSizeF size) { paintBubble(p, QRectF(QPointF(0, 0), size), tail); };
    };
    Bubble1 = addBubble(
        u"Bubble1"_s, u"Label1"_s, { 0, 5880, 4050, 1320 }, { 180, 300, 3735, 735 }, bubblePainter(Tail::Up));
    Bubble2 = addBubble(
        u"Bubble2"_s, u"Label2"_s, Bubble2Place, { Label2Left, Label2Top, 3135, 735 }, bubblePainter(Tail::Left));
    Bubble3 = addBubble(
        u"Bubble3"_s, u"Label3"_s, { 6720, 6960, 2970, 1200 }, { 240, 180, 2535, 735 }, bubblePainter(Tail::DownRight));
    Label1 = Bubble1->textLabel();
    Label2 = Bubble2->textLabel();
    Label3 = Bubble3->textLabel();
    for (QLabel* label : { Label1, Label2, Label3 })
        label->setFont(comicFont(12));
    // Label3's tooltip is the English of the three-mistakes text, the only text Bubble3 ever says.
    setTip(Label3, threeMistakesSpeech().english);

    TextBox = new QFrame(Background);
    TextBox->setObjectName(u"TextBox"_s);
    makeWhiteBox(TextBox);
    Twips::place(TextBox, 4200, 6000, 1815, 555);
    // The answer field sits inside the white frame, 90 twips in from its left and 60 down from its
    // top. It stays disabled until openAnswerBox runs.
    Text1 = new AnswerBox(TextBox);
    Text1->setObjectName(u"Text1"_s);
    Text1->setFont(comicFont(14.25));
    Twips::place(Text1, 90, 60, 1575, 390);
    Text1->setEnabled(false);
    TextBox->hide();
    connect(Text1, &AnswerBox::enterPressed, this, &SchoolWindow::onEnter);
    connect(Text1, &AnswerBox::refused, this, [this] { m_program.beep(); });

    Command3 = Controls::button(Background, u"Command3"_s, u"Weiter"_s, u" Continue "_s, { 4200, 6720, 1815, 555 });
    connect(Command3, &QPushButton::clicked, this, &SchoolWindow::NextQuestion);
    // Starts with the text and tooltip for 0 points; showScore keeps both up to date.
    ScoreBoard = Controls::label(Background, u"ScoreBoard"_s, scoreSpeech(0).german, scoreSpeech(0).english,
        { 4200, 7440, 1815, 435 }, comicFont(14.25), Qt::AlignCenter);
    makeWhiteBox(ScoreBoard);

    LearnSubject = new PictureBox(u"LearnSubject"_s, Background,
        [this](QPainter& p, QSizeF size) { drawSubject(p, m_learnPixmap, LearnIndex, size, true); });
    Twips::place(LearnSubject, 3720, 2160, 2775, 1935);
    LearnSubject->setCursor(Qt::PointingHandCursor);
    LearnSubject->hide();
    // A click on the learn picture or its word restarts SoundTimer4, which says the word again
    // after LearnSoundMs.
    connect(LearnSubject, &PictureBox::clicked, this, [this] { SoundTimer4->start(); });
    Label7 = new PressLabel(u"Label7"_s, QString(), Background);
    Label7->setFont(comicFont(14.25));
    Label7->setWordWrap(true);
    makeWhiteBox(Label7);
    Twips::place(Label7, 3720, 4560, 2775, 435);
    Label7->hide();
    connect(Label7, &PressLabel::pressed, this, [this] { SoundTimer4->start(); });
    Command4 = Controls::button(Background, u"Command4"_s, u"Weiter"_s, u" Next "_s, { 4320, 5040, 1455, 555 });
    connect(Command4, &QPushButton::clicked, this, &SchoolWindow::nextSubject);
}

void SchoolWindow::buildTimers()
{
    // Wraps a member function as the tick of a one-shot timer.
    const auto once = [this](const QString& name, int ms, void (SchoolWindow::*tick)()) {
        return addTimer(name, ms, Tick::Once, [this, tick] { (this->*tick)(); });
    };
    SoundTimer1 = once(u"SoundTimer1"_s, QuestionStartMs, &SchoolWindow::onSoundTimer1);
    SoundTimer1a = once(u"SoundTimer1a"_s, EasyQuestionGapMs, &SchoolWindow::onSoundTimer1a);
    SoundTimer1b = once(u"SoundTimer1b"_s, TimeToDayGapMs, &SchoolWindow::onSoundTimer1b);
    SoundTimer2 = once(u"SoundTimer2"_s, ReplyDelayMs, &SchoolWindow::onSoundTimer2);
    SoundTimer3 = once(u"SoundTimer3"_s, EndGameDelayMs, &SchoolWindow::onSoundTimer3);
    // This interval is only a default; onSoundTimer3 restarts SoundTimer3a with the interval for
    // the actual verdict.
    SoundTimer3a = once(u"SoundTimer3a"_s, threeMistakesBubbleMs(Verdict::NoItIsnt), &SchoolWindow::onSoundTimer3a);
    SoundTimer4 = addTimer(u"SoundTimer4"_s, LearnSoundMs, Tick::Once, [this] { play(learnRecording(LearnIndex)); });
    // Walk and gobble share the interval from the settings; StartGame reads it again, so a changed
    // setting takes effect in the next game.
    const int interval = m_program.settings().MonsterInterval;
    TimerWalk = addTimer(u"TimerWalk"_s, interval, Tick::Repeating, [this] { onWalk(); });
    TimerGobble = addTimer(u"TimerGobble"_s, interval, Tick::Repeating, [this] { onGobble(); });
}

void SchoolWindow::paintScene(QPainter& p, QSize size)
{
    paintBackground(p, size);
}

QWidget* SchoolWindow::answerBox() const
{
    return Text1;
}

// ---- The frame's hooks ----

void SchoolWindow::onStartTick()
{
    // With QuestionActive false, a question sound still pending opens no box and wakes no monster.
    QuestionActive = false;
}

void SchoolWindow::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    m_mode = Mode(mode);
    // The learn mode has no questions and no timers apart from SoundTimer4. Command4's text is
    // reset here because the last subject turned it into "Ende".
    if (m_mode == Mode::SeeTheWords) {
        LearnIndex = 1;
        showLearnSubject();
        Command4->setText(u"Weiter"_s);
        setTip(Command4, u" Next "_s);
        Command4->show();
        Command4->setFocus();
        return;
    }
    const int interval = m_program.settings().MonsterInterval;
    TimerWalk->setInterval(interval);
    TimerGobble->setInterval(interval);
    NewGame();
}

void SchoolWindow::RestartRound()
{
    NewGame();
}

void SchoolWindow::showAgain()
{
    ScoreBoard->hide();
    GameWindow::showAgain();
}

void SchoolWindow::StopGame()
{
    // Cleared first, so any question sound still due opens nothing.
    QuestionActive = false;
    for (QWidget* shown : std::initializer_list<QWidget*> {
             Command3, Command4, ScoreBoard, TextBox, Bubble1, Bubble2, Bubble3, SubjectPicture, LearnSubject, Label7 })
        shown->hide();
    Text1->setEnabled(false);
    hideFigures();
    GameWindow::StopGame();
    Command1->setFocus();
}

// ---- The game ----

void SchoolWindow::NewGame()
{
    // A replayed score may still have the panel timed: it must not come
    // into the new game.
    SoundTimer3->stop();
    AgainTimer->stop();
    // Sets what Text1 accepts: an easy answer, a hard answer, or, later in EndGame, a name.
    Text1->take(hardGame() ? Entry::HardAnswer : Entry::EasyAnswer);
    for (int column = 0; column < 6; ++column)
        DayLabel[size_t(column)]->setText(dayHeader(column, m_mode));
    // Empties the record of drawn questions so every question can come up again.
    QuestionUsed.clear();
    MonsterPosition = MonsterStart;
    // The rear men come back here; Man[0] is shown in showMonsterAndMen, and the number of lives
    // decides which rear men stay.
    Man[1]->show();
    Man[2]->show();
    GamePoints = 0;
    Lives = StartLives;
    Mistakes = 0;
    LifeLost = false;
    m_champion = false;
    showScore();
    ScoreBoard->show();
    Bubble3->hide();
    NextQuestion();
}

void SchoolWindow::NextQuestion()
{
    Command3->hide();
    Bubble2->hide();
    focusScene();
    QuestionActive = true;
    Text1->clear();
    TextBox->show();
    Text1->setEnabled(false);
    // Draws the next question from QuestionUsed using the program's random source and the mode.
    QuestionNumber = QuestionUsed.draw(m_program.random(), m_mode);
    SoundTimer1->start();
    sayQuestion();
    // The monster goes back to restartPosition(Lives) only after a life was lost; otherwise it
    // keeps its place from the last question.
    if (LifeLost) {
        LifeLost = false;
        MonsterPosition = restartPosition(Lives);
    }
    showMonsterAndMen();
}

void SchoolWindow::onEnter()
{
    // At the end of a game the same field takes the champion's name, not an answer.
    if (Text1->entry() == Entry::Name) {
        takeName();
        return;
    }
    if (!enterTakes(Text1->entry(), Text1->text()))
        return;
    QuestionActive = false;
    TimerWalk->stop();
    // Once walking stops, the monster always rests in walking picture 1.
    if (Monster[2]->isVisible()) {
        Monster[2]->hide();
        Monster[1]->show();
    }
    Text1->setEnabled(false);
    focusScene();
    JudgeAnswer();
}

void SchoolWindow::JudgeAnswer()
{
    const QString answer = Text1->text();
    m_verdict = hardGame() ? judgeHard(QuestionNumber, answer) : judgeEasy(QuestionNumber, answer);
    if (m_verdict == Verdict::Right) {
        // The easy question is answered; the hard one stays beside its reply.
        if (!hardGame())
            Bubble1->hide();
        // Points depend on where the monster stood when the answer came; Mistakes is reset only by
        // NewGame and onSoundTimer3a.
        GamePoints += pointsAt(MonsterPosition);
        showScore();
    } else {
        ++Mistakes;
    }
    m_reply = replySpeech(m_verdict, QuestionNumber);
    sayReply();
}

void SchoolWindow::afterMeal()
{
    Bubble3->hide();
    --Lives;
    // For example, with two lives the first meal leaves one, and the next meal ends the game.
    if (Lives <= 0) {
        EndGame();
        return;
    }
    // NextQuestion, reached through Command3, sees LifeLost and moves the monster back.
    LifeLost = true;
    Bubble1->hide();
    Bubble2->hide();
    Text1->clear();
    Command3->show();
    Command3->setFocus();
}

void SchoolWindow::EndGame()
{
    Bubble2->hide();
    QuestionActive = false;
    Settings& settings = m_program.settings();
    m_champion = isChampion(GamePoints, settings.BestScore);
    // A click on a bubble replays the end through SoundTimer3, unless Bubble3 is up.
    const auto replayEnd = [this] {
        if (!Bubble3->isVisible())
            SoundTimer3->start();
    };
    if (m_champion) {
        Bubble1->say(championSpeech(), [this, replayEnd] {
            if (!Bubble2->isVisible())
                replayEnd();
        });
        // sayReply may have raised Bubble2 and its label, so both go back to their normal places.
        Twips::move(Label2, Label2Left, Label2Top);
        Twips::move(Bubble2, Bubble2Place.left, Bubble2Place.top);
        Bubble2->say(nameQuestionSpeech(), replayEnd);
        Text1->clear();
        Text1->take(Entry::Name);
    } else {
        TextBox->hide();
        Bubble1->say(bestScoreSpeech(BestName, settings.BestScore), replayEnd);
    }
    // Started with an explicit interval because onSoundTimer2 may have left the timer set to a
    // three-mistakes delay.
    SoundTimer3->start(EndGameDelayMs);
}

void SchoolWindow::takeName()
{
    if (!enterTakes(Entry::Name, Text1->text()))
        return;
    Text1->setEnabled(false);
    TextBox->hide();
    Bubble1->hide();
    Bubble2->hide();
    ScoreBoard->hide();
    m_program.settings().BestScore = qint16(GamePoints);
    BestName = Text1->text();
    endRound(NamePanelMs);
}

void SchoolWindow::nextSubject()
{
    // A click while the last subject is shown, when the button reads "Ende", ends the learn mode.
    if (LearnIndex >= SubjectCount) {
        StopGame();
        return;
    }
    ++LearnIndex;
    showLearnSubject();
    if (LearnIndex == SubjectCount) {
        Command4->setText(u"Ende"_s);
        setTip(Command4, u" End "_s);
    }
}

// ---- The scene ----

void SchoolWindow::pressCell(int index, bool onQuestionMark)
{
    // While a learn picture is shown, a plain cell press does nothing; only a "?" mark opens a
    // picture then.
    if (!onQuestionMark && LearnSubject->isVisible())
        return;
    const int picture = subjectOfCell(index);
    // Picture 0 means the cell has no subject.
    if (picture == 0)
        return;
    for (const Cell& cell : Cells)
        if (cell.index == index)
            showSubjectPicture(picture, cellPlace(cell.column, cell.row));
}

void SchoolWindow::releaseCell(bool onQuestionMark)
{
    SubjectPicture->hide();
    // Gives the answer box its focus back after a plain cell press, so the player can keep typing.
    if (!onQuestionMark && Text1->isVisible() && Text1->isEnabled())
        Text1->setFocus();
}

void SchoolWindow::showSubjectPicture(int picture, const TwipsRect& cell)
{
    // The file is reloaded only when another subject is asked for; pressing the same subject again
    // just moves the picture.
    if (picture != m_subjectShown) {
        m_subjectPixmap = m_program.pictures().load(cellPictureFile(picture));
        m_subjectShown = picture;
        SubjectPicture->repaintPicture();
    }
    Twips::move(SubjectPicture, cell.left, cell.top);
    SubjectPicture->show();
    SubjectPicture->raise();
}

void SchoolWindow::showLearnSubject()
{
    // A failed load leaves a null pixmap, and drawSubject then paints the subject by code.
    m_learnPixmap = m_program.pictures().load(learnPictureFile(LearnIndex));
    LearnSubject->repaintPicture();
    LearnSubject->show();
    LearnSubject->raise();
    Label7->setText(subjectName(LearnIndex, Label7->text()));
    setTip(Label7, u" "_s + subject(LearnIndex).english + u" "_s);
    Label7->show();
    // Raised in this order, the picture, then the word, then Command4 end up on top of the
    // timetable, with the button topmost.
    Label7->raise();
    Command4->raise();
    SoundTimer4->start();
}

void SchoolWindow::placeWalkingMonster()
{
    // Both walking pictures move together, so swapping between them in onWalk never makes the
    // monster jump.
    Twips::move(Monster[1], MonsterLeft, MonsterPosition);
    Twips::move(Monster[2], MonsterLeft, MonsterPosition);
}

void SchoolWindow::showMonsterAndMen()
{
    MonsterFrame = 0;
    placeWalkingMonster();
    for (int k = 2; k <= LastMealPicture; ++k)
        Monster[size_t(k)]->hide();
    Monster[1]->show();
    Man[0]->show();
    // The men who are left close up behind the front man.
    if (Lives == 2)
        Man[2]->hide();
    if (Lives == 1)
        Man[1]->hide();
}

void SchoolWindow::hideFigures()
{
    for (int k = 1; k <= LastMealPicture; ++k)
        Monster[size_t(k)]->hide();
    for (PictureBox* man : Man)
        man->hide();
}

void SchoolWindow::openAnswerBox()
{
    Text1->setEnabled(true);
    Text1->setFocus();
}

void SchoolWindow::focusScene()
{
    Background->setFocus();
}

void SchoolWindow::showScore()
{
    const Speech score = scoreSpeech(GamePoints);
    ScoreBoard->setText(score.german);
    setTip(ScoreBoard, score.english);
}

void SchoolWindow::sayQuestion()
{
    // A click on the question bubble replays the question through SoundTimer1, but not while a
    // reply or the three-mistakes bubble is up.
    Bubble1->say(questionSpeech(QuestionNumber, m_mode), [this] {
        if (Bubble2->isVisible() || Bubble3->isVisible())
            return;
        SoundTimer1->start();
    });
}

void SchoolWindow::sayReply()
{
    // The JaOderNein reminder is two lines long, so its label moves up in the bubble.
    Twips::move(Label2, Label2Left, m_verdict == Verdict::JaOderNein ? Label2HighTop : Label2Top);
    // At the mistake limit Bubble2 moves higher so that Bubble3, shown in onSoundTimer3a, has
    // room.
    Twips::move(Bubble2, Bubble2Place.left, Mistakes >= MistakesPerLife ? Bubble2HighTop : Bubble2Place.top);
    Bubble2->say(m_reply, [this] {
        if (!Bubble3->isVisible())
            play(m_reply);
    });
    SoundTimer2->start();
}

// ---- Timers ----

void SchoolWindow::stopQuestionTimers()
{
    SoundTimer1->stop();
    SoundTimer1a->stop();
    SoundTimer1b->stop();
}

void SchoolWindow::onSoundTimer1()
{
    // Stopped first, so a replay started in the middle of the chain does not overlap the earlier
    // one.
    SoundTimer1a->stop();
    SoundTimer1b->stop();
    const QuestionSounds sounds = questionSounds(QuestionNumber, m_mode);
    play(sounds.first);
    SoundTimer1a->start(sounds.gapMs);
}

void SchoolWindow::onSoundTimer1a()
{
    const QuestionSounds sounds = questionSounds(QuestionNumber, m_mode);
    play(sounds.second);
    // In the hard game the third recording follows after TimeToDayGapMs; in the easy game the
    // chain goes straight on with no third sound.
    if (hardGame()) {
        SoundTimer1b->start();
        return;
    }
    onSoundTimer1b();
}

void SchoolWindow::onSoundTimer1b()
{
    if (hardGame())
        play(questionSounds(QuestionNumber, m_mode).third);
    // A question said again after its answer, or during the meal, opens
    // nothing and does not wake the monster.
    if (!QuestionActive)
        return;
    TimerWalk->start();
    openAnswerBox();
}

void SchoolWindow::onSoundTimer2()
{
    // Cuts off any question replay still running before the reply is spoken.
    stopQuestionTimers();
    play(m_reply);
    if (Mistakes < MistakesPerLife) {
        Command3->show();
        Command3->setFocus();
        return;
    }
    // No Continue button is shown here: after onSoundTimer3a the monster walks until it catches
    // the front man, and the round then goes on from afterMeal.
    SoundTimer3->start(threeMistakesReplyMs(m_verdict));
}

void SchoolWindow::onSoundTimer3()
{
    SoundTimer2->stop();
    stopQuestionTimers();
    // The three-mistakes path and the end of a game share this timer; the mistake count decides
    // which one is running.
    if (Mistakes >= MistakesPerLife) {
        SoundTimer3a->start(threeMistakesBubbleMs(m_verdict));
        return;
    }
    if (m_champion) {
        play(ChampionRecording);
        // EndGame has already set Text1 to take a name, so opening the box now asks for it.
        openAnswerBox();
        return;
    }
    play(BestScoreRecording);
    endRound(ScorePanelMs);
}

void SchoolWindow::onSoundTimer3a()
{
    Bubble3->say(threeMistakesSpeech());
    play(ThreeMistakesRecording);
    Mistakes = 0;
    // Mistakes starts again from zero, and the monster jumps to the place given by
    // afterThreeMistakes before walking on.
    MonsterPosition = afterThreeMistakes(MonsterPosition);
    placeWalkingMonster();
    TimerWalk->start();
}

void SchoolWindow::onWalk()
{
    // Every tick swaps the walking picture and moves the monster down by MonsterStep.
    MonsterFrame = nextWalkFrame(MonsterFrame);
    Monster[1]->hide();
    Monster[2]->hide();
    MonsterPosition += MonsterStep;
    placeWalkingMonster();
    Monster[size_t(MonsterFrame)]->show();
    if (!catches(MonsterPosition))
        return;
    // Caught: the question is over, whatever a replay of it might do later.
    Text1->setEnabled(false);
    focusScene();
    TimerWalk->stop();
    QuestionActive = false;
    // The meal is run from MealStartFrame on by TimerGobble's ticks.
    MonsterFrame = MealStartFrame;
    TimerGobble->start();
}

void SchoolWindow::onGobble()
{
    // mealTick works out everything each step does from the current frame: which pictures to hide
    // and show, the roar, whether the front man is eaten, and whether the meal is over.
    const MealTick tick = mealTick(MonsterFrame);
    if (tick.hideWalking)
        Monster[1]->hide();
    if (tick.hide)
        Monster[size_t(tick.hide)]->hide();
    MonsterFrame = tick.frame;
    // Pictures are hidden before this check, so the last tick clears the scene before afterMeal
    // runs.
    if (tick.over) {
        TimerGobble->stop();
        afterMeal();
        return;
    }
    if (tick.walkingBelowMen) {
        Twips::move(Monster[1], MonsterLeft, MonsterBelowMen);
        Monster[1]->show();
    }
    if (tick.show)
        Monster[size_t(tick.show)]->show();
    if (tick.roar)
        play(RoarSound);
    if (tick.eatMan)
        Man[0]->hide();
}
