/*
 * Shows a notice: one centred plain-text label and an OK button that calls finish. The first
 * Timer1 tick moves focus to OK. Every showing also writes the label text to the program's notes.
 */
#include "shell/dialogs/message_box.h"

#include "shell/frame/colour_button.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QLabel>

using namespace Qt::StringLiterals;

MessageBox::MessageBox(Program& program)
    : ModalWindow(program, u"MessageBox"_s, 3600, 1815, QColor(0xE0, 0xE0, 0xE0))
{
    setWindowTitle(u"Wortlinde"_s);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(comicFont(14.25));
    // Plain text, so any markup-like characters appear exactly as typed.
    Label1->setTextFormat(Qt::PlainText);
    Twips::place(Label1, 120, 120, 3375, 855);
    Command1 = new ColourButton(u"Command1"_s, u"OK"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    // Centred horizontally: (3600 - 1335) / 2 = 1132 twips from the left.
    Twips::place(Command1, (3600 - 1335) / 2, 1080, 1335, 555);
    connect(Command1, &QPushButton::clicked, this, &ModalWindow::finish);
    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, [this] {
        Timer1->stop();
        Command1->setFocus();
    });
}

void MessageBox::showEvent(QShowEvent* event)
{
    ModalWindow::showEvent(event);
    // Line breaks become a literal backslash-n, so each notice is logged on a single line.
    m_program.note(u"notice \"%1\""_s.arg(Label1->text().replace(QLatin1Char('\n'), u"\\n"_s)));
}
