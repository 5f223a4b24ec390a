/*
 * Builds the player dialog: two player frames, each holding a name box and seven colour buttons
 * with strips. It also holds an accuracy frame and a frame of four check boxes that share one
 * place, plus OK and Cancel. A colour chosen by one player is disabled and hatched for the other.
 * The first Timer1 tick loads the colours, the names, the level for game 10, and the topic or sum
 * captions and ticks for games 8 and 9. OK needs both names and at least one tick, and writes
 * everything back. An event filter capitalises a letter typed at the start of a word.
 */
#include "shell/dialogs/options2_dialog.h"

#include "shell/dialogs/option_controls.h"
#include "shell/dialogs/options_rules.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/player_colour.h"
#include "shell/platform/timer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Colour k's row is at 990 + 375k twips, so colour 6 sits at 3240, inside the 3555-twip frame.
constexpr int ColourRowTop = 990;
constexpr int ColourRowStep = 375;

AccuracyFrameDesign accuracyDesign()
{
    AccuracyFrameDesign d;
    d.name = u"Frame3"_s;
    d.title = u"Accuracy level (Schwieriges Spiel)"_s;
    d.place = QRect(120, 3720, 4215, 1545);
    d.caption1 = u"Level 1    e.g."_s;
    d.caption2 = u"Level 2   e.g."_s;
    d.example2Name = u"Label4"_s;
    d.optionLeft = 180;
    d.exampleLeft = 1905;
    d.rowTop1 = 450;
    d.rowTop2 = 930;
    return d;
}

// The captions of the four boxes and the frame's title, for the topics of
// "Drei in einer Reihe" and the sums of "Deutschlandreise".
struct BoxCaptions {
    const char* title;
    std::array<const char*, 4> boxes;
};
// Topics gives the captions used at construction and for game 8; Sums replaces them for game 9.
constexpr BoxCaptions Topics { "Questions relating to:", { " Months", " Seasons", " Geography", " Weather" } };
constexpr BoxCaptions Sums { "Arithmetic to be used:",
    { " Addition", " Subtraction", " Multiplication", " Division" } };
} // namespace

Options2::Options2(Program& program)
    : ModalWindow(program, u"Options2"_s, 6585, 5385, QColor(0xE0, 0xE0, 0xE0))
{
    setWindowTitle(u"Wortlinde - Optionen"_s);

    Frame1 = designFrame(u"Frame1"_s, u"Player 1"_s, this);
    Twips::place(Frame1, 120, 60, 3105, 3555);
    Frame2 = designFrame(u"Frame2"_s, u"Player 2"_s, this);
    Twips::place(Frame2, 3360, 60, 3105, 3555);
    const std::array<QGroupBox*, 2> players { Frame1, Frame2 };
    for (int player = 0; player < 2; ++player) {
        QGroupBox* frame = players[size_t(player)];
        QLabel* label = designLabel(u"NameLabel(%1)"_s.arg(player), u"Name:"_s, frame);
        Twips::place(label, 150, 405, 720, 375);
        auto* box = new QLineEdit(frame);
        box->setObjectName(u"TextBox(%1)"_s.arg(player));
        box->setFont(comicFont(12));
        // The maximum length caps typed text and text set from the settings alike.
        box->setMaxLength(LongestPlayerName);
        Twips::place(box, 840, 375, 2130, 435);
        // Lets eventFilter see each key before the box handles it, for the capitalisation.
        box->installEventFilter(this);
        NameLabel[size_t(player)] = label;
        TextBox[size_t(player)] = box;

        // These references pick the arrays and names for the current player, so one loop fills
        // both frames.
        auto& options = player == 0 ? Option1 : Option2;
        auto& strips = player == 0 ? Label2 : Label3;
        const QString optionName = player == 0 ? u"Option1(%1)"_s : u"Option2(%1)"_s;
        const QString stripName = player == 0 ? u"Label2(%1)"_s : u"Label3(%1)"_s;
        for (int colour = 0; colour < 7; ++colour) {
            const int top = ColourRowTop + colour * ColourRowStep;
            // The button has no caption; the strip beside it shows the colour.
            auto* option = new OptionButton(optionName.arg(colour), QString(), frame);
            Twips::place(option, 240, top, 330, 255);
            auto* strip = new ColourStrip(stripName.arg(colour), PlayerColour(colour), frame);
            Twips::place(strip, 600, top, 2055, 255);
            // Only the "on" edge acts. chooseColour then takes this colour away from the other
            // player.
            connect(option, &QRadioButton::toggled, this, [this, player, colour](bool on) {
                if (!on)
                    return;
                if (player == 0)
                    chooseColour1(colour);
                else
                    chooseColour2(colour);
            });
            // A strip stands for its button, as long as that button may be chosen.
            connect(strip, &ColourStrip::clicked, option, [option] {
                if (option->isEnabled())
                    option->click();
            });
            options[size_t(colour)] = option;
            strips[size_t(colour)] = strip;
        }
    }
    // The name is updated on every edit, including the setText calls in onTimer1, so OK always
    // follows both names.
    connect(TextBox[0], &QLineEdit::textChanged, this, [this](const QString& text) {
        PendingName1 = text;
        enableOK();
    });
    connect(TextBox[1], &QLineEdit::textChanged, this, [this](const QString& text) {
        PendingName2 = text;
        enableOK();
    });
    // Return in the first name moves on to the second.
    connect(TextBox[0], &QLineEdit::returnPressed, this, [this] { TextBox[1]->setFocus(); });
    // Return in the second name confirms when both names are present, and otherwise goes back to
    // the first.
    connect(TextBox[1], &QLineEdit::returnPressed, this, [this] {
        if (Command1->isEnabled())
            onOK();
        else
            TextBox[0]->setFocus();
    });

    // The accuracy frame and the boxes share one place; the game shows one of them.
    m_accuracy.emplace(this, accuracyDesign());
    Frame3 = m_accuracy->frame;
    Level = m_accuracy->Level;
    Label1 = m_accuracy->example1;
    Label4 = m_accuracy->example2;
    for (int level = 1; level <= 2; ++level)
        connect(Level[size_t(level)], &QRadioButton::toggled, this, [this, level](bool on) {
            if (on)
                PendingLevel = level;
        });

    // Frame4 starts with the topic captions; onTimer1 sets the captions for the current game.
    Frame4 = designFrame(u"Frame4"_s, QString::fromLatin1(Topics.title), this);
    Twips::place(Frame4, 120, 3720, 4215, 1545);
    std::array<QCheckBox*, 4> boxes {};
    for (int i = 0; i < 4; ++i) {
        auto* box = new CheckButton(u"Check%1"_s.arg(i + 1), QString::fromLatin1(Topics.boxes[size_t(i)]), Frame4);
        // Two columns by i % 2 and two rows by i < 2; for example, box 3 sits at (2160, 930).
        Twips::place(box, i % 2 == 0 ? 240 : 2160, i < 2 ? 450 : 930, 1875, 375);
        boxes[size_t(i)] = box;
    }
    Check1 = boxes[0];
    Check2 = boxes[1];
    Check3 = boxes[2];
    Check4 = boxes[3];
    // Only the check boxes show at first; setUp then sets each frame's visibility from its own
    // flag.
    Frame3->hide();

    Command1 = new ColourButton(u"Command1"_s, u"OK"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    Twips::place(Command1, 4560, 3930, 1815, 555);
    Command2 = new ColourButton(u"Command2"_s, u"Cancel"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    setTip(Command2, u" Cancel "_s);
    Twips::place(Command2, 4560, 4650, 1815, 555);
    connect(Command1, &QPushButton::clicked, this, &Options2::onOK);
    connect(Command2, &QPushButton::clicked, this, &ModalWindow::finish);

    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, &Options2::onTimer1);
}

void Options2::setUp(const OptionsSetup& setup)
{
    if (setup.examples)
        m_accuracy->setExamples(*setup.examples);
    Frame4->setVisible(setup.topicsShown);
    Frame3->setVisible(setup.accuracyShown);
}

void Options2::onTimer1()
{
    Timer1->stop();
    const Settings& settings = m_program.settings();
    PendingColour1 = settings.Player1Colour;
    PendingColour2 = settings.Player2Colour;
    // qBound keeps the index within 0..6, so a stored -1 checks button 0. chooseColour is called
    // as well because setChecked on a button that is already checked emits no toggled.
    Option1[size_t(qBound(0, PendingColour1, 6))]->setChecked(true);
    chooseColour1(PendingColour1);
    Option2[size_t(qBound(0, PendingColour2, 6))]->setChecked(true);
    chooseColour2(PendingColour2);

    // Only game 10 uses the accuracy level.
    if (settings.GameNumber == 10) {
        m_accuracy->select(settings.AccuracyLevel);
        PendingLevel = settings.AccuracyLevel;
    }
    if (settings.GameNumber == 8 || settings.GameNumber == 9) {
        const BoxCaptions& captions = settings.GameNumber == 8 ? Topics : Sums;
        Frame4->setTitle(QString::fromLatin1(captions.title));
        const std::array<QCheckBox*, 4> boxes { Check1, Check2, Check3, Check4 };
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(QString::fromLatin1(captions.boxes[i]));
        // boxesFromMask turns the stored mask into the four ticks, from the question mask for game
        // 8 and the arithmetic mask for game 9.
        setTicked(boxesFromMask(settings.GameNumber == 8 ? settings.QuestionMask : settings.ArithmeticMask));
    }

    TextBox[0]->setText(settings.Player1Name);
    TextBox[1]->setText(settings.Player2Name);
    // Places the cursor at the end of player 1's name, ready to go on typing.
    TextBox[0]->setCursorPosition(int(TextBox[0]->text().size()));
    TextBox[0]->setFocus();
    // OK is enabled only when both loaded names are non-empty.
    enableOK();
}

void Options2::chooseColour1(int colour)
{
    // For example, colour 3 for player 1 disables player 2's button 3, hatches their strip 3 and
    // re-enables the rest, so at most one of player 2's colours is off.
    for (int k = 0; k < 7; ++k) {
        Option2[size_t(k)]->setEnabled(k != colour);
        Label3[size_t(k)]->setAvailable(k != colour);
    }
    PendingColour1 = colour;
}

void Options2::chooseColour2(int colour)
{
    for (int k = 0; k < 7; ++k) {
        Option1[size_t(k)]->setEnabled(k != colour);
        Label2[size_t(k)]->setAvailable(k != colour);
    }
    PendingColour2 = colour;
}

void Options2::enableOK()
{
    // Only an empty name blocks OK; a name of spaces counts as given.
    Command1->setEnabled(!PendingName1.isEmpty() && !PendingName2.isEmpty());
}

std::array<bool, 4> Options2::ticked() const
{
    return { Check1->isChecked(), Check2->isChecked(), Check3->isChecked(), Check4->isChecked() };
}

void Options2::setTicked(const std::array<bool, 4>& ticked)
{
    Check1->setChecked(ticked[0]);
    Check2->setChecked(ticked[1]);
    Check3->setChecked(ticked[2]);
    Check4->setChecked(ticked[3]);
}

void Options2::onOK()
{
    readSettingsIfStillDue(Timer1, [this] { onTimer1(); });
    // Checked after the settings are loaded, so OK pressed before the tick with an empty stored
    // name writes nothing.
    if (!Command1->isEnabled())
        return;
    Settings& settings = m_program.settings();
    if (settings.GameNumber == 10)
        settings.AccuracyLevel = qint16(PendingLevel);
    if (settings.GameNumber == 8 || settings.GameNumber == 9) {
        // maskFromBoxes turns the ticks into a mask; 0 means no box is ticked.
        const int mask = maskFromBoxes(ticked());
        // The dialog stays open and nothing is written, names and colours included, until at least
        // one box is ticked.
        if (mask == 0) {
            m_program.beep();
            m_program.showNotice(this,
                settings.GameNumber == 9 ? u"Cannot switch off all arithmetic!"_s
                                         : u"Cannot switch off all questions!"_s,
                QString());
            return;
        }
        if (settings.GameNumber == 9)
            settings.ArithmeticMask = qint16(mask);
        else
            settings.QuestionMask = qint16(mask);
    }
    // Names and colours are written back for every game that uses this dialog.
    settings.Player1Name = PendingName1;
    settings.Player2Name = PendingName2;
    settings.Player1Colour = qint16(PendingColour1);
    settings.Player2Colour = qint16(PendingColour2);
    finish();
}

bool Options2::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only key presses in the two name boxes are examined.
    if (box && event->type() == QEvent::KeyPress && (box == TextBox[0] || box == TextBox[1])) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Shortcuts with Ctrl, Alt or Meta pass through. Shift is not excluded, but it yields a
        // capital, which fails the a..z test.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Only the ASCII letters a..z are affected; for example, "ä" passes through unchanged.
        if (plain && typed.size() == 1 && typed[0] >= QLatin1Char('a') && typed[0] <= QLatin1Char('z')) {
            // Where the letter lands once the selection, if any, is gone.
            QString text = box->text();
            int position = box->cursorPosition();
            if (box->hasSelectedText()) {
                position = box->selectionStart();
                // For example, "anna" with "nn" selected gives position 1 and text "aa", which is
                // what the letter would meet after the selection is replaced.
                text.remove(position, box->selectedText().size());
            }
            if (startsWord(text, position)) {
                // insert replaces any selection with the capital, and returning true keeps the box
                // from also inserting the lowercase letter.
                box->insert(typed.toUpper());
                return true;
            }
        }
    }
    // Every other event goes to the default handling.
    return ModalWindow::eventFilter(watched, event);
}
