/*
 * Runs one round of a game about a room seen through a window. The constructor builds the room and
 * the curtain once. StartRound then draws a layout, shows its pictures and raises the curtain;
 * TimerDrop lowers the curtain after the viewing time, and AskQuestions opens one answer line per
 * hidden picture. CheckAnswers parses each line and compares the place found with the layout.
 * judgedAll greys the answers and then either praises or starts a chain of TimerReport,
 * SoundTimer2 and SoundTimer3 that writes and speaks one correction at a time. m_focusBox, set
 * whenever an answer line gains focus, is where panel clicks, choice words and special characters
 * go.
 */
#include "games/window/window_window.h"

#include "games/window/window_scene.h"
#include "games/window/window_widgets.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/roller_screen.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace WindowRules;

namespace {
// Curtain heights are in twips: fully down it is 4320 high and fully up 270. Each 20 ms step
// raises it by 90 or lowers it by 45. From down, 45 raising steps of 90 land exactly on 270,
// taking about 0.9 s. Lowering back to 4320 takes 90 steps of 45, about 1.8 s.
constexpr int CurtainDown = 4320;
constexpr int CurtainUp = 270;
constexpr int CurtainRise = 90;
constexpr int CurtainFall = 45;
constexpr int CurtainStepMs = 20;
// The right edge of the room's inside, in the window frame's twips.
constexpr int RoomRight = 10695;

// The background of the room's labels, and the text colour a question takes once its answer has
// been judged.
const QColor LabelPaper(255, 255, 225);
const QColor AnsweredGrey(192, 192, 192);

// A label of the room: a single border, its text centred, sized to its text.
QLabel* roomLabel(QWidget* parent, const QString& name, double points)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(designFont(u"Arial"_s, points));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, LabelPaper);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    // Every room label starts hidden; the hover delays or ShowExampleRoom show it.
    label->hide();
    return label;
}

// Copies preposition switches 1 to PrepositionSwitches from the settings as booleans. The loop
// starts at 1, so slot 0 keeps the value the braces gave it. The layout draw and the choice layout
// both read this.
Switches switchesOf(const Settings& settings)
{
    Switches on {};
    for (int j = 1; j <= PrepositionSwitches; ++j)
        on[size_t(j)] = settings.PrepositionOn[size_t(j)] != 0;
    return on;
}

// A question sits on its row, as wide as its text and as high as its answer box.
void placeQuestion(QLabel* question, int row)
{
    // Row r starts at 60 + 360·r twips, so row 2 sits at 780. The 330-twip height matches the
    // answer line that AskQuestions places beside it.
    Twips::place(question, 120, 60 + 360 * row, Controls::fittingSizeTw(question).width(), 330);
}
} // namespace

Window::Window(Program& program)
    : GameWindow(program, frameDesign(2))
{
    buildRoom();
    buildPanels();
    buildTimers();
    // Mouse tracking makes moves arrive without a button held, and eventFilter sees those over
    // Background so that leaving the window frame hides the room's labels.
    Background->setMouseTracking(true);
    Background->installEventFilter(this);
}

Window::~Window()
{
    // Deleting the controls moves the focus away from an answer line; by
    // then this window is no longer there to rewrite its text.
    for (AnswerLine* line : AnswerText)
        line->disconnect(this);
}

void Window::buildRoom()
{
    // The frame is the parent of the hot spots, pictures and labels, so it must exist before
    // buildFurnitureAndObjects and buildRoomLabels run. Moving over its bare parts hides the
    // furniture labels.
    WindowFrame = new PictureBox(u"WindowFrame"_s, Background, WindowScene::paintRoom);
    Twips::place(WindowFrame, WindowScene::WindowFrameTw.x(), WindowScene::WindowFrameTw.y(),
        WindowScene::WindowFrameTw.width(), WindowScene::WindowFrameTw.height());
    connect(WindowFrame, &PictureBox::mouseMoved, this, &Window::hideFurnitureLabels);
    buildFurnitureAndObjects();
    buildRoomLabels();

    // The roller blind: the cloth moves with its bottom bar, as on a real blind.
    Curtain = new RollerScreen(u"Curtain"_s, Background, CurtainDown, WindowScene::CurtainRollerTw,
        [](QPainter& p, QSizeF size) { WindowScene::paintCurtain(p, size); });
    // The curtain is placed at full height; after this only the two curtain timers change its
    // height, through setCurtainHeight.
    Twips::place(Curtain, 375, 255, 10560, CurtainDown);
    // No room label may show or wait to show over the curtain, so the pending 600 ms delays are
    // stopped as well.
    connect(Curtain, &RollerScreen::mouseMoved, this, [this] {
        hideFurnitureLabels();
        ArtLabel->hide();
        stopLabelDelays();
    });
    WindowSill = new PictureBox(u"WindowSIll(1)"_s, Background, WindowScene::paintSill);
    Twips::place(WindowSill, 120, 4560, 11055, 255);
    connect(WindowSill, &PictureBox::mouseMoved, this, &Window::hideFurnitureLabels);
}

void Window::buildFurnitureAndObjects()
{
    // Made from the lowest to the topmost, so that the furniture covers the
    // back pictures and the front pictures lie on the furniture.
    auto hotSpot = [this](const char* name, QRect placeTw, int label, PictureBox::Painter painter = {}) {
        auto* spot = new PictureBox(QString::fromLatin1(name), WindowFrame, std::move(painter));
        Twips::place(spot, placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height());
        // A label index of -1 makes a hot spot with no label of its own. Any other index makes
        // hovering the spot start the delayed furniture label with that index.
        if (label >= 0)
            connect(spot, &PictureBox::mouseMoved, this, [this, label] { onFurnitureHover(label); });
        return spot;
    };
    auto article = [this](int picture) {
        // Each picture is painted as its object; pictures numbered from BackPicture on are painted
        // as back pictures.
        auto* item = new PictureBox(u"Article(%1)"_s.arg(picture), WindowFrame, [picture](QPainter& p, QSizeF size) {
            WindowScene::paintObject(p, size, objectOfPicture(picture), picture >= BackPicture);
        });
        // Made hidden as a 720-twip square at the origin; showPicture moves it to its place and
        // shows it.
        Twips::place(item, 0, 0, 720, 720);
        item->hide();
        connect(item, &PictureBox::mouseMoved, this, [this, picture] { onObjectHover(picture); });
        Article[size_t(picture)] = item;
    };

    Carpet = hotSpot("Carpet", QRect(120, 3000, 10530, 1455), 7);
    article(6);
    Room = hotSpot("Room", QRect(120, 480, 10530, 2415), 6);
    // Skirting has no label of its own, so moving over it only clears the furniture labels.
    Skirting = hotSpot("Skirting", QRect(120, 2880, 10530, 135), -1);
    connect(Skirting, &PictureBox::mouseMoved, this, &Window::hideFurnitureLabels);
    for (int picture = 7; picture < 12; ++picture)
        article(picture);
    Cupboard = hotSpot("Cupboard", QRect(960, 2280, 1200, 1410), 1, WindowScene::paintCupboard);
    Chair = hotSpot("Chair", QRect(3240, 1920, 1020, 1650), 2, WindowScene::paintChair);
    Box = hotSpot("Box", QRect(5280, 2520, 1050, 1065), 3, WindowScene::paintBox);
    Table = hotSpot("Table", QRect(7440, 2040, 2490, 1560), 4, WindowScene::paintTable);
    Clock = hotSpot("Clock", QRect(1980, 1170, 495, 495), 5);
    PictureFrame = hotSpot("PictureFrame", QRect(4440, 960, 1485, 1065), 0);
    for (int picture = 0; picture < ObjectCount; ++picture)
        article(picture);
}

void Window::buildRoomLabels()
{
    for (int i = 0; i < RoomLabelCount; ++i) {
        const RoomLabel& content = RoomLabels[size_t(i)];
        // Furniture captions use 11.25 points and are fitted to their text at the place the rules
        // give.
        QLabel* label = roomLabel(WindowFrame, u"Furniture(%1)"_s.arg(i), 11.25);
        label->setText(content.caption);
        setTip(label, content.english);
        Controls::placeFitted(label, content.place.x(), content.place.y());
        Furniture[size_t(i)] = label;
    }
    // The example sentences are shown only by ShowExampleRoom; each is stored in WordsLabel at its
    // index in ExampleSentences.
    for (int i = 0; i < int(ExampleSentences.size()); ++i) {
        const ExampleSentence& sentence = ExampleSentences[size_t(i)];
        QLabel* label = roomLabel(WindowFrame, u"WordsLabel(%1)"_s.arg(i), 9.75);
        label->setText(sentence.german);
        setTip(label, sentence.english);
        Controls::placeFitted(label, sentence.place.x(), sentence.place.y());
        WordsLabel[size_t(i)] = label;
    }
    // One label serves every object picture; onObjectHover moves it and rewrites its text each
    // time.
    ArtLabel = roomLabel(WindowFrame, u"ArtLabel"_s, 11.25);
}

void Window::buildPanels()
{
    Bubble1 = addBubble(
        u"Bubble1"_s, u"Speak1"_s, { 6600, 5400, 3900, 1290 }, { 420, 255, 3015, 735 }, WindowScene::paintBubble);
    Speak1 = Bubble1->textLabel();

    buildQuestions();
    buildChoices();

    AnswerBox = new CorrectionsBox(u"AnswerBox"_s, Background);
    // Sized for one wrong answer with no between-place; startCorrections resizes it every round.
    Twips::place(AnswerBox, 6480, 5040, 4695, correctionsHeight(1, 0));
    AnswerBox->hide();

    Command3 = new ColourButton(u"Command3"_s, u"OK"_s, Background);
    Twips::place(Command3, 2280, 7800, 1575, 555);
    // OK runs the same check as Enter on the last answer line.
    connect(Command3, &QPushButton::clicked, this, &Window::CheckAnswers);
    Command3->hide();
}

void Window::buildQuestions()
{
    auto* panel = new ClickPanel(u"QuestionBox"_s, Background);
    QuestionBox = panel;
    Twips::place(QuestionBox, 240, 5040, 5895, MaxItems * 360 + 255);
    // A click on the panel's empty area gives the focus back to the answer line last entered,
    // unless that line is hidden or disabled after judging.
    connect(panel, &ClickPanel::clicked, this, [this] {
        AnswerLine* box = AnswerText[size_t(m_focusBox)];
        if (box->isVisible() && box->isEnabled())
            box->setFocus();
    });
    for (int r = 0; r < MaxItems; ++r) {
        auto* question = new QLabel(QuestionBox);
        question->setObjectName(u"Question(%1)"_s.arg(r));
        question->setTextFormat(Qt::PlainText);
        question->setFont(comicFont(12));
        question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Question[size_t(r)] = question;

        auto* answer = new AnswerLine(u"AnswerText(%1)"_s.arg(r), QuestionBox);
        AnswerText[size_t(r)] = answer;
        connect(answer, &AnswerLine::enterPressed, this, [this, r] { onAnswerEnter(r); });
        connect(answer, &AnswerLine::left, this, [this, r] { onAnswerLeft(r); });
        // Entering a line records it in m_focusBox, the target for choice words, special
        // characters and panel clicks.
        connect(answer, &AnswerLine::entered, this, [this, r] { m_focusBox = r; });
        // The arrow keys move between rows but stop at the first row and at the last row in use.
        connect(answer, &AnswerLine::previousWanted, this, [this, r] {
            if (r > 0)
                focusAnswer(r - 1);
        });
        connect(answer, &AnswerLine::nextWanted, this, [this, r] {
            if (r < itemCount() - 1)
                focusAnswer(r + 1);
        });
        // Every edit re-checks whether all the lines in use are filled, which decides whether OK
        // is enabled.
        connect(answer, &QLineEdit::textChanged, this, &Window::updateOkButton);
    }
    QuestionBox->hide();
}

void Window::buildChoices()
{
    ChoicesBox = new ClickPanel(u"ChoicesBox"_s, Background);
    Twips::place(ChoicesBox, 6480, 5040, 4575, 1635);
    connect(ChoicesBox, &ClickPanel::clicked, this, [this] {
        AnswerLine* box = AnswerText[size_t(m_focusBox)];
        if (box->isVisible() && box->isEnabled())
            box->setFocus();
    });
    // Tile colours go by group: choices 0 to 6 are prepositions, UndChoice has its own colour, and
    // the rest are furniture words.
    const QColor prepositionTile(150, 205, 255);
    const QColor furnitureTile(255, 200, 130);
    const QColor undTile(190, 235, 160);
    for (int i = 0; i < ChoiceCount; ++i) {
        const Choice& choice = Choices[size_t(i)];
        auto* label = new ClickLabel(u"PrepLabel(%1)"_s.arg(i), ChoicesBox);
        label->setText(choice.caption);
        setTip(label, choice.english);
        label->setTile(i < 7 ? prepositionTile : i == UndChoice ? undTile : furnitureTile);
        label->setCursor(Qt::PointingHandCursor);
        // The words to insert are copied into the lambda, so a double click always inserts this
        // choice into the line that last had the focus.
        const QString inserted = choice.inserted;
        connect(label, &ClickLabel::doubleClicked, this, [this, inserted] { insertIntoFocusBox(inserted); });
        PrepLabel[size_t(i)] = label;
    }
    ChoicesBox->hide();
}

void Window::buildTimers()
{
    // The curtain moves in repeated steps until it is up or down.
    TimerCurtainUp = addTimer(u"TimerCurtainUp"_s, CurtainStepMs, Tick::Repeating, [this] { raiseCurtainStep(); });
    // TimerDrop first waits ViewTime, the time the room is on view. Its first tick switches it to
    // 20 ms steps, so every place that stops it must set ViewTime back.
    TimerDrop = addTimer(u"TimerDrop"_s, m_program.settings().ViewTime, Tick::Repeating, [this] { dropCurtainStep(); });
    // Hover labels appear 600 ms after the mouse settles on a spot; a move elsewhere stops these
    // delays.
    TimerPlaceLabel = addTimer(u"TimerPlaceLabel"_s, 600, Tick::Once, [this] { showPlaceLabel(); });
    TimerObjectLabel = addTimer(u"TimerObjectLabel"_s, 600, Tick::Once, [this] { ArtLabel->show(); });
    // The corrections run as a chain. TimerReport writes one correction after 2 s, SoundTimer2
    // speaks the object 20 ms later, and SoundTimer3 speaks the place 1.2 s after that.
    // SoundTimer3 then either starts the next report or ends the round.
    TimerReport = addTimer(u"TimerReport"_s, 2000, Tick::Once, [this] { ReportCorrection(); });
    SoundTimer1 = addTimer(u"SoundTimer1"_s, 20, Tick::Once, [this] {
        play(Bravo);
        endRound(3000);
    });
    SoundTimer2 = addTimer(u"SoundTimer2"_s, 20, Tick::Once, [this] {
        play(m_itemSound);
        SoundTimer3->start();
    });
    SoundTimer3 = addTimer(u"SoundTimer3"_s, 1200, Tick::Once, [this] {
        play(m_placeSound);
        // m_reportedCount counts the reports started. With 4 items and 1 right, the third pass
        // finds 3 reported and ends the round after 4 s.
        if (m_reportedCount < itemCount() - m_rightCount)
            TimerReport->start();
        else
            endRound(4000);
    });
}

void Window::paintScene(QPainter& p, QSize size)
{
    WindowScene::paintOutside(p, size);
}

// ---- the frame's hooks ----

void Window::onStartTick()
{
    // The curtain starts down, and TimerDrop gets its viewing time back in case an earlier drop
    // left it at 20 ms.
    setCurtainHeight(CurtainDown);
    TimerDrop->setInterval(m_program.settings().ViewTime);
    Command3->hide();
}

void Window::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    // Mode 3 is the example room with its sentences; every other mode plays a quiz round.
    if (mode == 3)
        ShowExampleRoom();
    else
        StartRound();
}

void Window::RestartRound()
{
    StopGame();
    StartGame(m_program.settings().GameMode);
}

void Window::StopGame()
{
    stopGameTimers();
    // A stop during a drop would otherwise leave TimerDrop at the 20 ms step interval.
    TimerDrop->setInterval(m_program.settings().ViewTime);
    setCurtainHeight(CurtainDown);
    hideRoomLabels();
    Command3->hide();
    QuestionBox->hide();
    AnswerBox->hide();
    ChoicesBox->hide();
    Bubble1->hide();
    GameWindow::StopGame();
}

void Window::hideBubbles()
{
    Bubble1->hide();
}

void Window::afterOptions()
{
    TimerDrop->setInterval(m_program.settings().ViewTime);
}

QWidget* Window::answerBox() const
{
    // Returns the line last entered, even when it is hidden or disabled.
    return AnswerText[size_t(m_focusBox)];
}

void Window::insertSpecialCharacter(const QString& character)
{
    // The characters go into the line that last had the focus, whatever its state.
    AnswerLine* box = AnswerText[size_t(m_focusBox)];
    box->insert(character);
    box->setFocus();
}

// ---- the round ----

void Window::StartRound()
{
    // Clears every per-row result of the last round before the new layout decides itemCount.
    // m_questionText is refilled only when answers are judged.
    const Settings& settings = m_program.settings();
    hideAllPictures();
    m_answerRight.fill(false);
    m_reported.fill(false);
    m_questionText.fill(QString());
    m_rightCount = m_betweenCount = m_reportedCount = 0;

    // The layout picks ItemsToRemember pictures and a place for each, limited to the prepositions
    // switched on.
    m_layout = DrawLayout(m_program.random(), settings.ItemsToRemember, switchesOf(settings));
    PlaceItems();

    showRunningButtons();
    // The curtain rises while TimerDrop waits ViewTime before lowering it, so the room is on view
    // for about that long.
    TimerCurtainUp->start();
    play(Look);
    // A click on the bubble says it again.
    Bubble1->say(Look);
    TimerDrop->start(settings.ViewTime);
}

void Window::PlaceItems()
{
    for (int i = 0; i < itemCount(); ++i) {
        // Question row i belongs to layout item i: itemOf gives its picture, and placeOf gives its
        // place, whose top and left position the picture.
        const Place& where = place(m_layout.placeOf[size_t(i)]);
        showPicture(m_layout.itemOf[size_t(i)], where.top, where.left, m_layout.placeOf[size_t(i)]);
    }
}

void Window::ShowExampleRoom()
{
    hideAllPictures();
    for (const ExamplePicture& example : ExamplePictures)
        showPicture(example.picture, example.top, example.left, example.place);
    for (QLabel* sentence : WordsLabel)
        sentence->show();
    TimerCurtainUp->start();
    showRunningButtons();
    Command2->setFocus();
}

void Window::showPicture(int picture, int top, int left, int placeNumber)
{
    PictureBox* item = Article[size_t(picture)];
    Twips::move(item, left, top);
    // A picture in the box shows only a limited visible height, lifted; any other place passes -1
    // and the picture shows whole.
    if (placeNumber == InTheBox)
        item->setVisibleHeightTw(WindowScene::InBoxVisibleTw, WindowScene::InBoxLiftTw);
    else
        item->setVisibleHeightTw(-1);
    item->show();
}

void Window::hideAllPictures()
{
    for (PictureBox* item : Article)
        item->hide();
}

void Window::AskQuestions()
{
    Bubble1->hide();
    hideFurnitureLabels();
    ArtLabel->hide();
    stopLabelDelays();
    const int n = itemCount();
    // Rows beyond itemCount are hidden. Each row in use gets its object's question and an emptied,
    // black, enabled answer line.
    for (int r = 0; r < MaxItems; ++r) {
        QLabel* question = Question[size_t(r)];
        AnswerLine* answer = AnswerText[size_t(r)];
        if (r >= n) {
            question->hide();
            answer->hide();
            continue;
        }
        const int object = objectOfPicture(m_layout.itemOf[size_t(r)]);
        question->setText(questionText(object));
        setTip(question, questionTip(object));
        Controls::setTextColour(question, Qt::black);
        placeQuestion(question, r);
        question->show();
        // The answer line fills the rest of the row. With a question 2000 twips wide it starts at
        // 2210 and is 3745 wide, so it ends at 5955 whatever the question's width.
        const int labelWidth = Twips::placeOf(question).width();
        answer->clear();
        Controls::setTextColour(answer, Qt::black);
        Twips::place(answer, 210 + labelWidth, 60 + 360 * r, 5745 - labelWidth, 330);
        answer->setEnabled(true);
        answer->show();
    }
    // The box shrinks to the rows in use: 3 rows give 3·360 + 255 = 1335 twips.
    Twips::resize(QuestionBox, 5895, n * 360 + 255);
    QuestionBox->show();
    // Mode 1 offers clickable choice words; the other modes offer the special-character buttons
    // instead.
    if (m_program.settings().GameMode == 1) {
        layOutChoices();
        ChoicesBox->show();
    } else {
        GermanChars->show();
    }
    // OK starts disabled, since every line in use was just cleared.
    updateOkButton();
    Command3->show();
    m_focusBox = 0;
    focusAnswer(0);
}

void Window::layOutChoices()
{
    const auto places = choicesLayout(switchesOf(m_program.settings()));
    for (int i = 0; i < ChoiceCount; ++i) {
        ClickLabel* label = PrepLabel[size_t(i)];
        if (!places[size_t(i)].shown) {
            label->hide();
            continue;
        }
        const QSize size = label->fittingSizeTw();
        Twips::place(label, places[size_t(i)].place.x(), places[size_t(i)].place.y(), size.width(), size.height());
        label->show();
    }
}

void Window::CheckAnswers()
{
    // Without visible questions there is nothing to check, as after they have been judged.
    if (QuestionBox->isHidden())
        return;
    Command3->hide();
    QuestionBox->setFocus(); // leaving the box writes "in dem" as "im"
    m_answerRight.fill(false);
    const Settings& settings = m_program.settings();
    const bool hardGame = settings.GameMode == 2;
    for (int r = 0; r < itemCount(); ++r) {
        AnswerLine* box = AnswerText[size_t(r)];
        // The first line that cannot be understood stops the check and no row is judged. That line
        // turns red, and after the not-understood message OK returns and the line is selected for
        // retyping.
        const ParsedAnswer answer = parseAnswer(box->text(), settings.AccuracyLevel, hardGame);
        if (!answer.understood) {
            Controls::setTextColour(box, QColor(255, 0, 0));
            notUnderstood([this, box] {
                Command3->show();
                Controls::setTextColour(box, Qt::black);
                box->setFocus();
                box->selectAll();
            });
            return;
        }
        const int placeFound = FindPlace(answer.preposition, answer.furniture1, answer.furniture2);
        // An answer is right when the preposition and furniture it names lead to the place number
        // the layout gave this picture.
        m_answerRight[size_t(r)] = placeFound == m_layout.placeOf[size_t(r)];
    }
    judgedAll();
}

void Window::judgedAll()
{
    const int n = itemCount();
    for (int r = 0; r < n; ++r) {
        QLabel* question = Question[size_t(r)];
        AnswerLine* box = AnswerText[size_t(r)];
        // The bare question is kept before the answer is appended, so that the corrections can
        // quote it.
        m_questionText[size_t(r)] = question->text();
        QString answer = box->text();
        if (!answer.endsWith(QLatin1Char('.')))
            answer += QLatin1Char('.');
        // The question and its answer, ended with a full stop, become one grey line. The answer
        // line is hidden and disabled, so choices and panel clicks no longer reach it.
        question->setText(m_questionText[size_t(r)] + QLatin1Char(' ') + answer);
        placeQuestion(question, r);
        Controls::setTextColour(question, AnsweredGrey);
        box->hide();
        box->setEnabled(false);
    }
    ChoicesBox->hide();
    GermanChars->hide();
    // The curtain rises again so the room can be compared with the answers.
    TimerCurtainUp->start();
    // Only the first itemCount results count.
    m_rightCount = int(std::count(m_answerRight.begin(), m_answerRight.begin() + n, true));
    if (m_rightCount == n) {
        // When every answer is right, Bravo is said and SoundTimer1 plays it and ends the round
        // after 3 s. The bubble is also given a callback that starts SoundTimer1 again.
        Bubble1->say(Bravo, [this] { SoundTimer1->start(); });
        SoundTimer1->start();
    } else {
        startCorrections();
    }
}

void Window::startCorrections()
{
    const int n = itemCount();
    m_betweenCount = 0;
    // Wrong answers whose place is a between-place are counted separately, because
    // correctionsHeight sizes the box from both counts.
    for (int i = 0; i < n; ++i)
        if (!m_answerRight[size_t(i)] && isBetween(m_layout.placeOf[size_t(i)]))
            ++m_betweenCount;
    Twips::resize(AnswerBox, 4695, correctionsHeight(n - m_rightCount, m_betweenCount));
    AnswerBox->clear();
    // Each round's corrections start being written 90 twips from the top.
    AnswerBox->setTopMarginTw(90);
    AnswerBox->show();
    m_reportedCount = 0;
    m_reported.fill(false);
    TimerReport->start();
}

void Window::ReportCorrection()
{
    // The count goes up before the search, so SoundTimer3 can compare reports started with wrong
    // answers.
    ++m_reportedCount;
    for (int i = 0; i < itemCount(); ++i) {
        // Takes the first wrong row not yet reported, marks it, writes its lines and queues its
        // two recordings; one row is handled per call.
        if (m_answerRight[size_t(i)] || m_reported[size_t(i)])
            continue;
        m_reported[size_t(i)] = true;
        const int placeNumber = m_layout.placeOf[size_t(i)];
        AnswerBox->write(correctionLines(m_questionText[size_t(i)], placeNumber));
        m_itemSound = Objects[size_t(objectOfPicture(m_layout.itemOf[size_t(i)]))].recording;
        m_placeSound = place(placeNumber).recording;
        SoundTimer2->start();
        return;
    }
}

void Window::showAgain()
{
    hideFurnitureLabels();
    ArtLabel->hide();
    stopLabelDelays();
    GameWindow::showAgain();
}

// ---- the curtain ----

void Window::setCurtainHeight(int twips)
{
    Curtain->setHeightTw(twips);
}

void Window::raiseCurtainStep()
{
    // The raise stops at 270 or below; from 4320 it reaches exactly 270 after 45 steps.
    const int height = Curtain->heightTw() - CurtainRise;
    setCurtainHeight(height);
    if (height <= CurtainUp)
        TimerCurtainUp->stop();
}

void Window::dropCurtainStep()
{
    // The first tick came after ViewTime; from here on the drop steps every 20 ms.
    if (TimerDrop->interval() != CurtainStepMs)
        TimerDrop->setInterval(CurtainStepMs);
    // The room's labels are cleared only at the very start of a drop, while the curtain is still
    // fully up.
    if (Curtain->heightTw() == CurtainUp)
        hideRoomLabels();
    const int height = Curtain->heightTw() + CurtainFall;
    setCurtainHeight(height);
    // At full height the drop ends, TimerDrop gets its viewing time back for the next round, and
    // the questions open.
    if (height >= CurtainDown) {
        TimerDrop->stop();
        TimerDrop->setInterval(m_program.settings().ViewTime);
        AskQuestions();
    }
}

// ---- the answer boxes ----

void Window::onAnswerEnter(int row)
{
    AnswerLine* box = AnswerText[size_t(row)];
    // Enter on an empty line does nothing. Otherwise the line is rewritten and the focus moves on,
    // and Enter on the last row in use checks all the answers.
    if (box->text().isEmpty())
        return;
    onAnswerLeft(row);
    if (row < itemCount() - 1)
        focusAnswer(row + 1);
    else
        CheckAnswers();
}

void Window::onAnswerLeft(int row)
{
    AnswerLine* box = AnswerText[size_t(row)];
    // setText is called only when the rewrite changed something, since setText fires textChanged
    // and moves the cursor to the end.
    const QString rewritten = rewriteInDem(box->text());
    if (rewritten != box->text())
        box->setText(rewritten);
}

void Window::focusAnswer(int row)
{
    AnswerText[size_t(row)]->setFocus();
}

void Window::updateOkButton()
{
    // With no items OK stays disabled; otherwise each row in use must hold some text.
    bool complete = itemCount() > 0;
    for (int r = 0; r < itemCount(); ++r)
        complete = complete && !AnswerText[size_t(r)]->text().isEmpty();
    Command3->setEnabled(complete);
}

void Window::insertIntoFocusBox(const QString& text)
{
    AnswerLine* box = AnswerText[size_t(m_focusBox)];
    // Disabled, judged lines take no inserted words, unlike insertSpecialCharacter, which inserts
    // regardless.
    if (!box->isEnabled())
        return;
    box->insert(text);
    box->setFocus();
}

// ---- the mouse-over labels ----

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Background && event->type() == QEvent::MouseMove) {
        // Outside the window the room's labels go.
        hideFurnitureLabels();
        ArtLabel->hide();
        stopLabelDelays();
    }
    // The event is always passed on to the frame's own filter.
    return GameWindow::eventFilter(watched, event);
}

bool Window::labelsSuppressed() const
{
    // Hover labels stay off while the questions are on screen, and in mode 3, which shows its
    // example sentences instead.
    return !QuestionBox->isHidden() || m_program.settings().GameMode == 3;
}

void Window::onFurnitureHover(int label)
{
    // The furniture index is stored now and read when the 600 ms delay ends. If that label is
    // already showing, moving on the spot restarts nothing.
    m_furnitureUnderMouse = label;
    ArtLabel->hide();
    TimerObjectLabel->stop();
    if (!Furniture[size_t(label)]->isHidden())
        return;
    hideFurnitureLabels();
    TimerPlaceLabel->start();
}

void Window::showPlaceLabel()
{
    if (labelsSuppressed())
        return;
    hideFurnitureLabels();
    // Clearing the last object labelled lets that object's label return when the mouse comes back
    // to it.
    m_lastItemLabelled = -1;
    Furniture[size_t(m_furnitureUnderMouse)]->show();
}

void Window::onObjectHover(int picture)
{
    TimerPlaceLabel->stop();
    // Repeated moves over the same picture neither restart the delay nor re-place the label.
    if (labelsSuppressed() || picture == m_lastItemLabelled)
        return;
    hideFurnitureLabels();
    const int object = objectOfPicture(picture);
    ArtLabel->setText(objectLabel(object));
    // The tip is the object's English name in small letters, with a blank on each side.
    setTip(ArtLabel, u" "_s + Objects[size_t(object)].english.toLower() + u" "_s);
    const QRect at = Twips::placeOf(Article[size_t(picture)]);
    const QSize size = Controls::fittingSizeTw(ArtLabel);
    // A label near the right edge stays inside the room.
    const int left = qMin(at.left() - 180, RoomRight - size.width());
    Twips::place(ArtLabel, left, at.top() - 240, size.width(), size.height());
    m_lastItemLabelled = picture;
    TimerObjectLabel->start();
}

void Window::hideFurnitureLabels()
{
    for (QLabel* label : Furniture)
        label->hide();
}

void Window::hideRoomLabels()
{
    // Unlike hideFurnitureLabels, this also hides the example sentences and the object label; it
    // is used when a drop starts and on stop.
    hideFurnitureLabels();
    for (QLabel* label : WordsLabel)
        label->hide();
    ArtLabel->hide();
}

void Window::stopLabelDelays()
{
    TimerPlaceLabel->stop();
    TimerObjectLabel->stop();
}
