/*
 * Shows the word list: a scrolling, wrapping text box that can be selected but not typed into,
 * with a white heading strip over its top, and a centred close button. The box's key presses go
 * through eventFilter, which passes the keys that move or copy and swallows all the rest.
 */
#include "shell/notes/vocab_window.h"

#include "shell/frame/colour_button.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

Vocab::Vocab(Program& program)
    : ModalWindow(program, u"Vocab"_s, 6675, 4785, QColor(0xE0, 0xE0, 0xE0))
{
    setWindowTitle(u"Wortlinde"_s);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(u"Text1"_s);
    Text1->setFont(comicFont(12));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap at the box's width, so only the vertical scroll bar is needed, and it is always
    // shown.
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Twips::place(Text1, 120, 120, 6495, 3975);
    Text1->installEventFilter(this);

    // The heading strip lies over the list's first line, which stays empty.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(u"Picture1"_s);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    Twips::place(Picture1, 135, 135, 6240, 405);
    Label1 = new QLabel(Picture1);
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(comicFont(12));
    Twips::place(Label1, 60, 30, 6120, 345);

    Command1 = new ColourButton(u"Command1"_s, u"Schließen"_s, this);
    setTip(Command1, u" Close "_s);
    // Centred across the 6675-twip window: (6675 - 1575) / 2 = 2550.
    Twips::place(Command1, (6675 - 1575) / 2, 4140, 1575, 495);
    connect(Command1, &QPushButton::clicked, this, &ModalWindow::finish);
}

bool Vocab::eventFilter(QObject* watched, QEvent* event)
{
    // Typing changes nothing: the press and the character it would make are
    // both swallowed. Moving through the list with the keys still works.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Copy and Select All pass whatever text they carry. Other keys pass only when they make
        // no text, as the arrow and page keys do. Backspace and Delete are swallowed as well. For
        // example, "a" is blocked and the Down arrow moves.
        const bool moves = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)
            || (key->text().isEmpty() && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete);
        return !moves;
    }
    return ModalWindow::eventFilter(watched, event);
}
