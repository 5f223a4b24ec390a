/*
 * Exercises the shared game-window frame through Qt Test. It covers the German letter buttons that
 * type into the answer box, the program's notice box, how picking a mode in the game selecter
 * keeps or clears the best score, the again panel's yes and no buttons, and the read-only word
 * list. Each test gets a fresh TestPlatform and a running Program from init, and cleanup deletes
 * the Program before the platform it was built on. Dialogs that need time to pass are driven by
 * advancing the platform's virtual clock instead of waiting.
 */
#include "games/catalog.h"
#include "shell/dialogs/game_selecter.h"
#include "shell/dialogs/message_box.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/game_window.h"
#include "shell/frame/scene_panel.h"
#include "shell/menu/program.h"
#include "shell/notes/vocab_window.h"
#include "shell/platform/platform.h"
#include "shell/platform/timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A game window with nothing but an answer box, for the frame's own rules.
class AnswerWindow : public GameWindow {
public:
    // Builds the frame from frameDesign(1) and adds one line edit on its Background, so the window
    // owns and deletes the box along with itself.
    explicit AnswerWindow(Program& program)
        : GameWindow(program, frameDesign(1))
        , box(new QLineEdit(Background))
    {
        box->setObjectName(u"Text1"_s);
    }
    // Public so tests can set text, selection, visibility and focus directly.
    QLineEdit* box;
    // starts and stops count the overridden calls, so a test can prove ComYes restarted the game
    // and ComNo stopped it exactly once.
    int starts = 0;
    int stops = 0;

protected:
    // Hands the frame this box as the target for its letter buttons and other answer-box
    // behaviour.
    QWidget* answerBox() const override { return box; }
    void StartGame(int mode) override
    {
        // The base start runs first, so starts only counts restarts whose base work has already
        // been done.
        GameWindow::StartGame(mode);
        ++starts;
    }

public:
    void StopGame() override
    {
        // Counted before the base stop runs, so the count holds even if the base stop hides or
        // resets the window.
        ++stops;
        GameWindow::StopGame();
    }
};

// Left click at the widget's centre, the default point QTest::mouseClick uses.
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}
} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows its namesake is run
// with.
class FrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void specialCharacters_data();
    void specialCharacters();
    void specialCharacterTags();
    void noticeClosesWithEnter();
    void noticeShowsTwoLines();
    void bestScoreResetsOnlyBetweenEasyAndHard_data();
    void bestScoreResetsOnlyBetweenEasyAndHard();
    void yesRestartsInTheSameMode();
    void wordListCannotBeEdited();

private:
    TestPlatform* m_platform = nullptr;
    Program* m_program = nullptr;
};

void FrameTest::init()
{
    m_platform = new TestPlatform;
    // The program is given the application folder and the full game catalogue, and run() is called
    // before any window is built on it.
    m_program = new Program(*m_platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    m_program->run();
}

void FrameTest::cleanup()
{
    delete m_program;
    delete m_platform;
}

void FrameTest::specialCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected");
    // Caret at 1 in "Mdchen": inserting the letter there gives "Mädchen".
    QTest::newRow("at the caret") << u"Mdchen"_s << 1 << 0 << true << true << u"Mädchen"_s;
    // Selecting 2 characters from 1 covers "ae" in "Maedchen", which the single letter replaces,
    // again giving "Mädchen".
    QTest::newRow("replaces the selection") << u"Maedchen"_s << 1 << 2 << true << true << u"Mädchen"_s;
    // The last two rows expect the text unchanged, because a hidden or disabled box must not take
    // the letter.
    QTest::newRow("hidden box takes nothing") << u"Mdchen"_s << 1 << 0 << false << true << u"Mdchen"_s;
    QTest::newRow("disabled box takes nothing") << u"Mdchen"_s << 1 << 0 << true << false << u"Mdchen"_s;
}

void FrameTest::specialCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);

    AnswerWindow window(*m_program);
    window.show();
    // The letter buttons are shown explicitly so the click reaches them.
    window.GermanChars->show();
    window.box->setText(text);
    window.box->setVisible(shown);
    window.box->setEnabled(enabled);
    window.box->setFocus();
    // A zero length means a bare caret, placed with setCursorPosition rather than as an empty
    // selection.
    if (selectLength > 0)
        window.box->setSelection(selectFrom, selectLength);
    else
        window.box->setCursorPosition(selectFrom);
    click(window.Char[0]); // ä
    QCOMPARE(window.box->text(), expected);
    // Focus and caret are only checked when the box could take input. In both rows that do, the
    // caret ends at 2, since the letter replaces either nothing or the two selected characters.
    if (shown && enabled) {
        QCOMPARE(window.focusWidget(), window.box);
        QCOMPARE(window.box->cursorPosition(), selectFrom + 1);
    }
}

void FrameTest::specialCharacterTags()
{
    AnswerWindow window(*m_program);
    // Each button's tag property and caption are compared in order against these lists.
    const QStringList tags { u"0228"_s, u"0246"_s, u"0252"_s, u"0223"_s, u"0196"_s, u"0214"_s, u"0220"_s };
    const QString captions = u"äöüßÄÖÜ"_s;
    for (int k = 0; k < 7; ++k) {
        ColourButton* button = window.Char[size_t(k)];
        // Button names are numbered from 11, so Char[0] to Char[6] are Char(11) to Char(17).
        QCOMPARE(button->objectName(), u"Char(%1)"_s.arg(11 + k));
        QCOMPARE(button->property("tag").toString(), tags[k]);
        QCOMPARE(button->text(), captions.mid(k, 1));
        // Multiplying by 15 puts the pixel x on the same scale as 480 per button, so the buttons
        // sit at 0, 32, 64 … pixels for k = 0, 1, 2 ….
        QCOMPARE(button->x() * 15, 480 * k);
    }
}

void FrameTest::noticeClosesWithEnter()
{
    AnswerWindow window(*m_program);
    window.show();
    int continued = 0;
    // German text on the label, English as its tooltip, and a continuation that must run once when
    // the notice closes.
    m_program->showNotice(&window, u"Ich verstehe nicht!"_s, u" I don't understand. "_s, [&] { ++continued; });
    MessageBox& box = m_program->messageBox();
    QVERIFY(box.isVisible());
    m_platform->virtualClock().advance(20);
    QCOMPARE(box.focusWidget(), box.Command1);
    // Return on the focused Command1 closes the box and runs the continuation exactly once.
    QTest::keyClick(box.Command1, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(continued, 1);
    // The text stays until the next notice replaces it.
    QCOMPARE(box.Label1->text(), u"Ich verstehe nicht!"_s);
    QCOMPARE(box.Label1->toolTip(), u" I don't understand. "_s);
}

void FrameTest::noticeShowsTwoLines()
{
    AnswerWindow window(*m_program);
    window.show();
    // An empty English text and no continuation; the newline splits the German into two lines.
    m_program->showNotice(&window, u"Ich verstehe nicht!\nVersuche es noch einmal!"_s, QString());
    MessageBox& box = m_program->messageBox();
    QVERIFY(box.Label1->alignment() & Qt::AlignHCenter);
    const QFontMetrics metrics(box.Label1->font());
    // A label tall enough for both lines must measure at least two line heights of its own font.
    QVERIFY(box.Label1->sizeHint().height() >= 2 * metrics.height());
    m_platform->virtualClock().advance(20);
    // Space activates the focused button just as Return does, so it closes the box too.
    QTest::keyClick(box.Command1, Qt::Key_Space);
    QVERIFY(!box.isVisible());
}

void FrameTest::bestScoreResetsOnlyBetweenEasyAndHard_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("bestScore");
    // Only a switch between modes 1 and 2 clears the best score to -1. Picking the same mode,
    // moving to mode 3, or starting from 0 leaves the stored 120.
    QTest::newRow("easy to hard") << 1 << 2 << -1;
    QTest::newRow("hard to easy") << 2 << 1 << -1;
    QTest::newRow("easy again") << 1 << 1 << 120;
    QTest::newRow("hard to third") << 2 << 3 << 120;
    QTest::newRow("after a cancel") << 0 << 2 << 120;
}

void FrameTest::bestScoreResetsOnlyBetweenEasyAndHard()
{
    QFETCH(int, before);
    QFETCH(int, chosen);
    QFETCH(int, bestScore);
    Settings& settings = m_program->settings();
    // The settings are written before the selecter opens, so it starts from this mode and score.
    settings.GameNumber = 7;
    settings.GameMode = qint16(before);
    settings.BestScore = 120;
    AnswerWindow window(*m_program);
    window.show();
    GameSelecter& selecter = m_program->gameSelecter();
    selecter.Timer1->start();
    selecter.openOver(&window);
    m_platform->virtualClock().advance(20);
    // Option1 is indexed by mode number, so the chosen column picks its own button.
    click(selecter.Option1[size_t(chosen)]);
    click(selecter.OKButton);
    // Both the score and the new mode are saved once OK is clicked.
    QCOMPARE(int(settings.BestScore), bestScore);
    QCOMPARE(int(settings.GameMode), chosen);
}

void FrameTest::yesRestartsInTheSameMode()
{
    m_program->settings().GameMode = 2;
    AnswerWindow window(*m_program);
    window.show();
    // Puts the window in its end-of-round state: again panel shown, Command2 hidden.
    window.Again->show();
    window.Command2->hide();
    // Yes hides the panel, shows Command2 and restarts once through StartGame with the stored
    // mode.
    click(window.ComYes);
    QVERIFY(!window.Again->isVisible());
    QVERIFY(window.Command2->isVisible());
    QCOMPARE(window.starts, 1);
    window.Again->show();
    // No hides the panel, stops the game once and leaves Command1 shown with Command2 hidden.
    click(window.ComNo);
    QVERIFY(!window.Again->isVisible());
    QCOMPARE(window.stops, 1);
    QVERIFY(window.Command1->isVisible());
    QVERIFY(!window.Command2->isVisible());
}

void FrameTest::wordListCannotBeEdited()
{
    AnswerWindow window(*m_program);
    window.show();
    Vocab& vocab = m_program->vocab();
    vocab.Label1->setText(u"Berufe und Beschreibungen der Arbeit:"_s);
    // The list starts with an empty CRLF line, followed by 40 numbered lines. That is enough for
    // the Ctrl+End check below to find the view scrolled.
    QString list = u"\r\n"_s;
    for (int i = 1; i <= 40; ++i)
        list += u"Zeile %1\r\n"_s.arg(i);
    vocab.Text1->setPlainText(list);
    vocab.openOver(&window);
    const QString before = vocab.Text1->toPlainText();
    vocab.Text1->setFocus();
    // Typing, Backspace, Delete and Return are all tried, and none may change the text.
    QTest::keyClicks(vocab.Text1, u"xyz"_s);
    QTest::keyClick(vocab.Text1, Qt::Key_Backspace);
    QTest::keyClick(vocab.Text1, Qt::Key_Delete);
    QTest::keyClick(vocab.Text1, Qt::Key_Return);
    QCOMPARE(vocab.Text1->toPlainText(), before);
    // It still scrolls, and the heading stays over the first line.
    QTest::keyClick(vocab.Text1, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(vocab.Text1->verticalScrollBar()->value() > 0);
    // Picture1 must still sit at y 9 after the view has scrolled to the end.
    QCOMPARE(vocab.Picture1->y(), 9);
    click(vocab.Command1);
    QVERIFY(!vocab.isVisible());
}

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
