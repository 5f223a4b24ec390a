/*
 * Builds and runs the family game's window. The constructor creates the album, the score table,
 * the phrase list, the album buttons, the question box with Jürgen's bubble and the one-shot
 * timers, all placed in twips on the background. StartGame chooses between a guessing round
 * (NewFamilyGame) and paging through the album (ShowAlbum). In a round, SubmitQuestion parses the
 * typed question and ScoreGuess writes a table row; the timers then chain the feedback and the
 * reopening of the box, or, after the last guess, RevealPersons and its recordings up to endRound.
 * The photo painters read m_photos, which showPhoto fills before it repaints.
 */
#include "games/family/family_window.h"

#include "games/family/family_controls.h"
#include "games/family/family_question.h"
#include "games/family/family_scene.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/mouse_label.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/picture_files.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QLabel>

using namespace Family;
using namespace Qt::StringLiterals;

namespace {
constexpr TwipsRect AlbumPlace { 3240, 240, FamilyScene::AlbumTw.width(), FamilyScene::AlbumTw.height() };
constexpr TwipsRect TablePlace { 3240, 4200, FamilyScene::TableTw.width(), FamilyScene::TableTw.height() };
constexpr TwipsRect HelpListPlace { 8760, 240, FamilyScene::HelpListTw.width(), FamilyScene::HelpListTw.height() };
constexpr TwipsRect Text1Place { 3240, 6600, 5655, 465 };
constexpr TwipsRect ComOKPlace { 9000, 6555, 1095, 555 };
constexpr TwipsRect BubblePlace { 60, 120, 3060, 1800 };
constexpr int SpeechLeft = 150;
constexpr int SpeechWidth = 2760;
// The button strip shares the table's top left corner but is only 795 twips high.
constexpr TwipsRect Picture1Place { 3240, 4200, 5340, 795 };

// The two frames on the album's double page; the photo lies 120 twips inside.
constexpr std::array<int, 2> FrameLeft { 180, 2820 };
constexpr int FrameTop = 180;
constexpr int PhotoInset = 120;
constexpr int TitleTop = 3240;
constexpr int CornerSize = 390;
constexpr int CornerOverhang = 90; // how far a corner reaches past the photo

constexpr int RowHeight = 360;
constexpr int FirstRowTop = 75;
constexpr int PhraseTop = 45;

// For side 1 this gives {2940, 300, 2100, 2700}: the frame's left of 2820 plus the 120-twip inset.
TwipsRect photoPlace(int side)
{
    return { FrameLeft[size_t(side)] + PhotoInset, FrameTop + PhotoInset, FamilyScene::PhotoTw.width(),
        FamilyScene::PhotoTw.height() };
}
} // namespace

FamilyWindow::FamilyWindow(Program& program)
    : GameWindow(program, frameDesign(6))
{
    buildAlbum();
    buildTable();
    buildHelpList();
    buildAlbumButtons();
    buildQuestion();
    buildTimers();
}

void FamilyWindow::buildAlbum()
{
    Album = new PictureBox(u"Album"_s, Background, [](QPainter& p, QSizeF size) { FamilyScene::paintAlbum(p, size); });
    Twips::place(Album, AlbumPlace);
    connect(Album, &PictureBox::clicked, this, &FamilyWindow::refocusAnswerBox);

    for (int side = 0; side < 2; ++side) {
        auto* frame = new PictureBox(
            u"Frame(%1)"_s.arg(side), Album, [](QPainter& p, QSizeF size) { FamilyScene::paintPhotoFrame(p, size); });
        // Frames and corners let clicks pass through to the album below them, whose click handler
        // puts the focus back in the answer box.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        Twips::place(
            frame, FrameLeft[size_t(side)], FrameTop, FamilyScene::FrameTw.width(), FamilyScene::FrameTw.height());
        Frame[size_t(side)] = frame;
    }
    for (int side = 0; side < 2; ++side) {
        auto* photo = new PictureBox(u"Photo(%1)"_s.arg(side), Album,
            [this, side](QPainter& p, QSizeF size) { FamilyScene::paintPhoto(p, size, m_photos[size_t(side)]); });
        Twips::place(photo, photoPlace(side));
        photo->hide();
        connect(photo, &PictureBox::clicked, this, &FamilyWindow::refocusAnswerBox);
        Photo[size_t(side)] = photo;

        // The green question mark covers the photo's place, where the photo itself stays hidden
        // until showPhoto.
        QLabel* mark = Controls::label(Album, u"Question(%1)"_s.arg(side), QuestionMark, photoPlace(side),
            designFont(u"Times New Roman"_s, 48, true), Qt::AlignCenter);
        QPalette ink = mark->palette();
        ink.setColor(QPalette::WindowText, QColor(0, 100, 0));
        mark->setPalette(ink);
        Question[size_t(side)] = mark;
    }
    for (int i = 0; i < 8; ++i) {
        const int side = i / 4;
        const int corner = i % 4;
        const TwipsRect photo = photoPlace(side);
        // Corners 0 and 2 sit at the left and 0 and 1 at the top. For side 0 the photo is {300,
        // 300, 2100, 2700}: corner 0 gets left and top 210, and corner 3 gets left 300+2100+90-390
        // = 2100 and top 2700. Each 390-twip piece therefore reaches 90 twips past the photo's
        // edges.
        const int left
            = corner % 2 == 0 ? photo.left - CornerOverhang : photo.left + photo.width + CornerOverhang - CornerSize;
        const int top
            = corner < 2 ? photo.top - CornerOverhang : photo.top + photo.height + CornerOverhang - CornerSize;
        auto* piece = new PictureBox(u"Line(%1)"_s.arg(i), Album,
            [corner](QPainter& p, QSizeF size) { FamilyScene::paintPhotoCorner(p, size, corner); });
        piece->setAttribute(Qt::WA_TransparentForMouseEvents);
        Twips::place(piece, left, top, CornerSize, CornerSize);
        Line[size_t(i)] = piece;
    }
    for (int side = 0; side < 2; ++side) {
        QLabel* title = Controls::label(Album, u"Title(%1)"_s.arg(side), QString(),
            { FrameLeft[size_t(side)], TitleTop, FamilyScene::FrameTw.width(), 480 }, comicFont(14.25),
            Qt::AlignCenter);
        QPalette white = title->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        title->setPalette(white);
        title->show();
        Title[size_t(side)] = title;
    }

    Cover = new PictureBox(
        u"Cover"_s, Background, [](QPainter& p, QSizeF size) { FamilyScene::paintCover(p, size, CoverTitle); });
    // What is written on the cover can be read back like a label's text.
    Cover->setProperty("text", CoverTitle);
    // The cover is the album's sibling on the same place and is created after it, so it lies on
    // top of the open album. StopGame shows it, and both the round and the album mode hide it.
    Twips::place(Cover, AlbumPlace);
}

void FamilyWindow::buildTable()
{
    Table = new PictureBox(u"Table"_s, Background, [](QPainter& p, QSizeF size) { FamilyScene::paintTable(p, size); });
    Twips::place(Table, TablePlace);
    Table->hide();
    connect(Table, &PictureBox::clicked, this, &FamilyWindow::refocusAnswerBox);
    // Row r lies at 75 + (r-1)*360 twips: row 1 at 75 and row 6 at 1875, ending at 2235 inside the
    // table's height of 2295.
    for (int row = 1; row <= MaxGuesses; ++row) {
        const int top = FirstRowTop + (row - 1) * RowHeight;
        QLabel* number = Controls::label(Table, u"Number(%1)"_s.arg(row), QString::number(row),
            { 30, top, 360, RowHeight }, comicFont(12), Qt::AlignCenter);
        QLabel* guess = Controls::label(Table, u"Guess(%1)"_s.arg(row), QString(), { 420, top, 4575, RowHeight },
            comicFont(12), Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* score = Controls::label(Table, u"Score(%1)"_s.arg(row), QString(), { 4995, top, 315, RowHeight },
            comicFont(12, true), Qt::AlignCenter);
        for (QLabel* label : { number, guess, score }) {
            QPalette ink = label->palette();
            ink.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(ink);
            label->show();
        }
        Number[size_t(row)] = number;
        Guess[size_t(row)] = guess;
        Score[size_t(row)] = score;
    }
}

void FamilyWindow::buildHelpList()
{
    HelpList = new PictureBox(
        u"HelpList"_s, Background, [](QPainter& p, QSizeF size) { FamilyScene::paintHelpList(p, size); });
    Twips::place(HelpList, HelpListPlace);
    HelpList->hide();
    connect(HelpList, &PictureBox::clicked, this, &FamilyWindow::refocusAnswerBox);
    // Rows step down from PhraseTop by RowHeight, but each label is stored in Person by its
    // phrase's label number, not by its row.
    for (size_t row = 0; row < Phrases.size(); ++row) {
        const Phrase& phrase = Phrases[row];
        auto* label = new MouseLabel(u"Person(%1)"_s.arg(phrase.label), HelpList, phrase.text);
        label->setFont(comicFont(12));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setCursor(Qt::PointingHandCursor);
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, QColor(40, 40, 120));
        label->setPalette(ink);
        setTip(label, phrase.tooltip);
        Twips::place(label, 90, PhraseTop + int(row) * RowHeight, 2355, RowHeight);
        connect(label, &MouseLabel::clicked, this, &FamilyWindow::refocusAnswerBox);
        // A single click only refocuses the box; a double click also inserts the phrase.
        connect(label, &MouseLabel::doubleClicked, this, [this, l = phrase.label] { onPhraseDoubleClicked(l); });
        Person[size_t(phrase.label)] = label;
    }
}

void FamilyWindow::buildAlbumButtons()
{
    Picture1 = new PictureBox(
        u"Picture1"_s, Background, [](QPainter& p, QSizeF size) { FamilyScene::paintAlbumButtons(p, size); });
    Twips::place(Picture1, Picture1Place);
    Picture1->hide();
    ComBack = Controls::button(Picture1, u"ComBack"_s, BackCaption, u" Previous page "_s, { 60, 120, 1815, 555 });
    ComShut = Controls::button(Picture1, u"ComShut"_s, ShutCaption, u" Close the album "_s, { 1942, 120, 1455, 555 });
    ComNext = Controls::button(Picture1, u"ComNext"_s, NextCaption, u" Next page "_s, { 3465, 120, 1815, 555 });
    for (ColourButton* button : { ComBack, ComShut, ComNext })
        button->show();
    // Each press moves AlbumPage by two; turnPage clamps the result to the album's pages.
    connect(ComBack, &QPushButton::clicked, this, [this] { turnPage(-2); });
    connect(ComNext, &QPushButton::clicked, this, [this] { turnPage(2); });
    connect(ComShut, &QPushButton::clicked, this, &FamilyWindow::StopGame);
}

void FamilyWindow::buildQuestion()
{
    Text1 = new QuestionBox(u"Text1"_s, Background);
    Text1->setFont(comicFont(12));
    Twips::place(Text1, Text1Place);
    Text1->hide();
    connect(Text1, &QuestionBox::enterPressed, this, &FamilyWindow::onEnter);
    connect(Text1, &QuestionBox::refused, this, [this] { m_program.beep(); });
    connect(Text1, &QLineEdit::textChanged, this, &FamilyWindow::onTextChanged);

    ComOK = Controls::button(Background, u"ComOK"_s, OkCaption, OkTip, ComOKPlace);
    connect(ComOK, &QPushButton::clicked, this, &FamilyWindow::SubmitQuestion);

    Bubble1 = addBubble(u"Bubble1"_s, u"Speech1"_s, BubblePlace, { SpeechLeft, 300, SpeechWidth, 735 },
        [](QPainter& p, QSizeF size) { FamilyScene::paintBubble(p, size); });
    Speech1 = Bubble1->textLabel();
    Speech1->setFont(comicFont(12));
}

void FamilyWindow::buildTimers()
{
    // Wraps a member tick into a one-shot timer, so each timer below needs only its name, interval
    // and handler.
    const auto once = [this](const QString& name, int ms, void (FamilyWindow::*tick)()) {
        return addTimer(name, ms, Tick::Once, [this, tick] { (this->*tick)(); });
    };
    SoundTimer1 = once(u"SoundTimer1"_s, Interval::SoundTimer1, &FamilyWindow::onSoundTimer1);
    SoundTimer2 = once(u"SoundTimer2"_s, Interval::SoundTimer2, &FamilyWindow::onSoundTimer2);
    SoundTimer3 = once(u"SoundTimer3"_s, Interval::SoundTimer3, &FamilyWindow::onSoundTimer3);
    SoundTimer4 = once(u"SoundTimer4"_s, Interval::SoundTimer4, &FamilyWindow::onSoundTimer4);
    // These three get their interval each time they are started.
    SoundTimer2a = once(u"SoundTimer2a"_s, Interval::SoundTimer2a, &FamilyWindow::onSoundTimer2a);
    SoundTimer2b = once(u"SoundTimer2b"_s, Interval::SoundTimer2b, &FamilyWindow::onSoundTimer2b);
    SoundTimer4a = once(u"SoundTimer4a"_s, Interval::SoundTimer4a(FirstAlbumPage), &FamilyWindow::onSoundTimer4a);
    TimerText = once(u"TimerText"_s, Interval::TimerText, &FamilyWindow::onTimerText);
    // TimerEnd delays the reveal after the last guess and then calls RevealPersons.
    TimerEnd = once(u"TimerEnd"_s, Interval::TimerEnd, &FamilyWindow::RevealPersons);
}

void FamilyWindow::paintScene(QPainter& p, QSize size)
{
    FamilyScene::paintBackground(p, size);
}

QWidget* FamilyWindow::answerBox() const
{
    return Text1;
}

// ---- Start and stop ----

void FamilyWindow::StartGame(int mode)
{
    m_mode = mode;
    // Mode 3 only shows the album. Any other mode starts a round, and mode 2 is the hard game.
    if (mode == 3)
        ShowAlbum();
    else
        NewFamilyGame();
}

void FamilyWindow::StopGame()
{
    // The base stop runs first. Then every game control is hidden or emptied, and the cover closes
    // the album again.
    GameWindow::StopGame();
    for (QLabel* mark : Question)
        mark->hide();
    Table->hide();
    HelpList->hide();
    Bubble1->hide();
    Bubble1->clear();
    Picture1->hide();
    clearPhotos();
    ComOK->hide();
    Text1->clear();
    Text1->hide();
    Cover->show();
}

void FamilyWindow::NewFamilyGame()
{
    GameWindow::StartGame(m_mode);
    // A click on the closing bubble may have timed the closing sound and the
    // panel again; neither belongs to the new game.
    SoundTimer3->stop();
    AgainTimer->stop();
    clearPhotos();
    // The two hidden people are drawn into m_game from the program's random source. The rows are
    // then emptied, so each round starts with a blank table.
    drawHiddenPersons(m_game, m_program.random());
    for (int row = 1; row <= MaxGuesses; ++row) {
        Guess[size_t(row)]->clear();
        Score[size_t(row)]->clear();
    }
    for (QLabel* mark : Question)
        mark->show();
    Cover->hide();
    Table->show();
    // The hard game hides the phrase list and shows the German characters instead.
    HelpList->setVisible(!hardGame());
    GermanChars->setVisible(hardGame());
    // OK stays disabled until the box holds text; onTextChanged and openQuestionBox keep it that
    // way.
    ComOK->setEnabled(false);
    ComOK->show();
    // The box is emptied before Jürgen asks: emptying it hides his bubble.
    Text1->clear();
    play(OpeningRecording);
    say(openingBubble(), {});
    Text1->show();
    openQuestionBox(true);
}

void FamilyWindow::ShowAlbum()
{
    // Album mode hides five of the frame's buttons and the question marks, then opens at
    // FirstAlbumPage with Back disabled.
    for (QWidget* button : std::initializer_list<QWidget*> { Command1, Command2, Command5, Command7, Command8 })
        button->hide();
    for (QLabel* mark : Question)
        mark->hide();
    AlbumPage = FirstAlbumPage;
    showPage();
    ComBack->setEnabled(false);
    ComNext->setEnabled(true);
    Cover->hide();
    Picture1->show();
    ComNext->setFocus();
}

// ---- The question ----

void FamilyWindow::onTextChanged()
{
    // Any edit hides Jürgen's bubble, so an old answer never stays next to a new question.
    ComOK->setEnabled(!Text1->text().isEmpty());
    Bubble1->hide();
}

void FamilyWindow::onEnter()
{
    if (Text1->text().isEmpty()) {
        m_program.beep();
        return;
    }
    SubmitQuestion();
}

void FamilyWindow::onPhraseDoubleClicked(int label)
{
    // Double clicks are ignored while the box is hidden or disabled, as it is from SubmitQuestion
    // until openQuestionBox.
    if (!Text1->isVisible() || !Text1->isEnabled())
        return;
    // phraseInsertion is told whether the box is empty, so it can choose a beep instead of text.
    const Insertion insertion = phraseInsertion(label, Text1->text().isEmpty());
    if (insertion.beep)
        m_program.beep();
    else
        Text1->insert(insertion.text);
    Text1->setFocus();
}

void FamilyWindow::openQuestionBox(bool empty, int caret)
{
    if (empty)
        Text1->clear();
    Text1->setEnabled(true);
    // A question left for correcting can be sent again with "OK" at once.
    ComOK->setEnabled(!Text1->text().isEmpty());
    // A caret of -1 puts the cursor after the last character, and 0 puts it at the start.
    Text1->setCursorPosition(caret >= 0 ? caret : int(Text1->text().size()));
    Text1->setFocus();
}

void FamilyWindow::SubmitQuestion()
{
    const QString question = withQuestionMark(Text1->text());
    // The text is set only when the question mark was actually added, so no needless textChanged
    // fires.
    if (question != Text1->text())
        Text1->setText(question);
    // The focus leaves the box before it is disabled, so that it does not
    // wander to a button that Enter would press.
    setFocus();
    Text1->setEnabled(false);
    ComOK->setEnabled(false);

    // The same accuracy level drives both the normalising and the parsing of the question.
    const int level = m_program.settings().AccuracyLevel;
    const ParsedQuestion parsed = ParseQuestion(NormaliseQuestion(question, level), level);
    switch (parsed.outcome) {
    case ParsedQuestion::Understood:
        ScoreGuess(parsed);
        return;
    case ParsedQuestion::NotUnderstood:
        // The question stays in the box for correcting.
        notUnderstood([this] { openQuestionBox(false); });
        return;
    case ParsedQuestion::TwoPeople:
    case ParsedQuestion::Article:
        break;
    }
    // Both kinds of notice reopen the box unemptied. If the parser asks for it, the caret goes
    // before the final question mark: for "Sind das dein Vater?" (20 characters) it lands at 19.
    // Otherwise -1 puts it at the end.
    const int caret = parsed.caretBeforeQuestionMark ? int(question.size()) - 1 : -1;
    play(parsed.notice);
    m_program.showNotice(
        this, parsed.notice.german, parsed.notice.english, [this, caret] { openQuestionBox(false, caret); });
}

void FamilyWindow::ScoreGuess(const ParsedQuestion& question)
{
    // Family::ScoreGuess records the guess in m_game and returns the row it fills (1..6), its
    // text, its score and whether the round is over.
    const Family::Guess guess = Family::ScoreGuess(m_game, question.first.index, question.second.index);
    Guess[size_t(guess.row)]->setText(guess.text);
    Score[size_t(guess.row)]->setText(QString::number(guess.score));
    // After the last guess there is no feedback bubble; TimerEnd leads on to the reveal.
    if (guess.over) {
        TimerEnd->start();
        return;
    }
    const Bubble feedback = feedbackBubble(guess.score);
    m_feedbackRecording = feedback.speech.recording;
    // A click says it again, and the box empties after the usual pause.
    say(feedback, [this] { SoundTimer1->start(); });
    // SoundTimer1 plays the stored feedback recording and then starts TimerText, which empties and
    // reopens the box.
    SoundTimer1->start();
}

void FamilyWindow::RevealPersons()
{
    for (QLabel* mark : Question)
        mark->hide();
    ComOK->hide();
    GermanChars->hide();
    HelpList->hide();
    Text1->hide();
    // The reveal holds the two hidden people, their two recordings and the closing bubble that the
    // SoundTimer2 chain uses in turn.
    m_reveal = Family::RevealPersons(m_game);
    showPhoto(0, m_reveal.left);
    showPhoto(1, m_reveal.right);
    SoundTimer2->start();
}

// ---- Jürgen's bubble ----

void FamilyWindow::say(const Bubble& bubble, std::function<void()> replay)
{
    // The speech label takes each bubble's own top and height before the text is set. raise keeps
    // the bubble above the other controls.
    Twips::place(Speech1, SpeechLeft, bubble.top, SpeechWidth, bubble.height);
    Bubble1->say(bubble.speech, std::move(replay));
    Bubble1->raise();
}

// ---- The album ----

void FamilyWindow::showPhoto(int side, int person)
{
    // The loaded pixmap goes into the slot that this side's painter reads, so the repaint shows it
    // at once.
    m_photos[size_t(side)] = m_program.pictures().load(pictureFile(person));
    PictureBox* photo = Photo[size_t(side)];
    photo->repaintPicture();
    const Caption shown = caption(person);
    for (QWidget* control : std::initializer_list<QWidget*> { photo, Title[size_t(side)] })
        setTip(control, shown.tooltip);
    Title[size_t(side)]->setText(shown.text);
    photo->show();
}

void FamilyWindow::clearPhotos()
{
    // Tooltips are cleared along with the photos and titles, so an emptied album leaves no old
    // names behind.
    for (int side = 0; side < 2; ++side) {
        Photo[size_t(side)]->hide();
        setTip(Photo[size_t(side)], QString());
        Title[size_t(side)]->clear();
        setTip(Title[size_t(side)], QString());
    }
}

void FamilyWindow::showPage()
{
    const Family::AlbumPage page = albumPage(AlbumPage);
    showPhoto(0, page.left);
    showPhoto(1, page.right);
    // Only this page is named: a second name still timed for the page
    // before is not said any more.
    SoundTimer4a->stop();
    SoundTimer4->start();
}

void FamilyWindow::turnPage(int by)
{
    // The page is clamped: from FirstAlbumPage, turnPage(-2) stays on FirstAlbumPage and shows it
    // again.
    AlbumPage = qBound(FirstAlbumPage, AlbumPage + by, LastAlbumPage);
    showPage();
    const Family::AlbumPage page = albumPage(AlbumPage);
    ComBack->setEnabled(page.backEnabled);
    ComNext->setEnabled(page.nextEnabled);
    // The keys keep paging the way they went, or back at the last page.
    if (!ComNext->isEnabled())
        ComBack->setFocus();
    else if (!ComBack->isEnabled())
        ComNext->setFocus();
}

// ---- Timers ----

void FamilyWindow::onSoundTimer1()
{
    // m_feedbackRecording was stored by ScoreGuess for this delayed replay.
    play(m_feedbackRecording);
    TimerText->start();
}

void FamilyWindow::onTimerText()
{
    openQuestionBox(true, 0);
}

// SoundTimer2, 2a and 2b each play one part of the reveal and start the next, ending with the
// closing bubble and SoundTimer3.
void FamilyWindow::onSoundTimer2()
{
    play(m_reveal.firstRecording);
    SoundTimer2a->start(Interval::SoundTimer2a);
}

void FamilyWindow::onSoundTimer2a()
{
    play(m_reveal.secondRecording);
    SoundTimer2b->start(Interval::SoundTimer2b);
}

void FamilyWindow::onSoundTimer2b()
{
    // A click on the closing words says them again and times the panel anew.
    say(m_reveal.closing, [this] { SoundTimer3->start(); });
    SoundTimer3->start();
}

void FamilyWindow::onSoundTimer3()
{
    play(m_reveal.closing.speech.recording);
    // The round ends only after the closing words have been played.
    endRound();
}

void FamilyWindow::onSoundTimer4()
{
    const Family::AlbumPage page = albumPage(AlbumPage);
    play(page.firstRecording);
    // The second recording waits for the page's own delay; showPage stops it if the page is turned
    // first.
    SoundTimer4a->start(page.secondDelay);
}

void FamilyWindow::onSoundTimer4a()
{
    play(albumPage(AlbumPage).secondRecording);
}
