/*
 * Shows a message box in the application's own palette and font. It has an icon from the current
 * style, the text, and a centred OK button, laid out in twips around the size of the text.
 * showMessage fills it, lays it out and opens it over the opener. OK or Escape closes it, and each
 * showing is noted through the program.
 */
#include "shell/dialogs/system_message.h"

#include "shell/frame/twips.h"
#include "shell/menu/program.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {
constexpr int MarginTw = 240;
constexpr int IconTw = 480;
constexpr int GapTw = 240;
constexpr int ButtonWidthTw = 1125;
constexpr int ButtonHeightTw = 375;
constexpr int MinWidthTw = 2700;

// Information, and any value not named in the switch, falls through to the information icon.
QStyle::StandardPixmap standardPixmapOf(SystemMessage::Icon icon)
{
    switch (icon) {
    case SystemMessage::Icon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case SystemMessage::Icon::Exclamation:
        return QStyle::SP_MessageBoxWarning;
    case SystemMessage::Icon::Critical:
        return QStyle::SP_MessageBoxCritical;
    case SystemMessage::Icon::Information:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}
} // namespace

SystemMessage::SystemMessage(Program& program)
    : ModalWindow(program, u"SystemMessage"_s, MinWidthTw, 1800, QApplication::palette().color(QPalette::Window))
{
    // The system's box speaks in the system's font, not in the program's,
    // and is as large as the system makes its boxes.
    setFont(QApplication::font());
    keepUnzoomed();
    IconLabel = new QLabel(this);
    IconLabel->setObjectName(u"IconLabel"_s);
    Message = new QLabel(this);
    Message->setObjectName(u"Message"_s);
    Message->setTextFormat(Qt::PlainText);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OKButton = new QPushButton(u"OK"_s, this);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setAutoDefault(true);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &ModalWindow::finish);
}

void SystemMessage::showMessage(
    QWidget* opener, const QString& title, const QString& text, Icon icon, std::function<void()> then)
{
    setWindowTitle(title);
    Message->setText(text);
    setProperty("icon", int(icon));
    const int side = Twips::toPixels(IconTw);
    IconLabel->setPixmap(style()->standardIcon(standardPixmapOf(icon)).pixmap(side, side));
    // The layout must follow the new text, because the window's size depends on it. Opening comes
    // after it, so the window appears at its final size.
    layOut();
    openOver(opener, std::move(then));
    OKButton->setFocus();
}

void SystemMessage::layOut()
{
    const QFontMetrics metrics(Message->font());
    const QSize textPx = metrics.size(0, Message->text());
    // Two pixels of slack are added to the measured text before it is turned into twips.
    const int textWidthTw = (textPx.width() + 2) * Twips::PerPixel;
    const int textHeightTw = qMax(IconTw, (textPx.height() + 2) * Twips::PerPixel);
    // For example, a text 1000 twips wide and shorter than the icon gives a width of max(2700, 240
    // + 480 + 240 + 1000 + 240 = 2200) = 2700. Its height is 240 + 480 + 240 + 375 + 240 = 1575,
    // and OK sits at (2700 − 1125) / 2 = 787 across.
    const int widthTw = qMax(MinWidthTw, MarginTw + IconTw + GapTw + textWidthTw + MarginTw);
    const int heightTw = MarginTw + textHeightTw + GapTw + ButtonHeightTw + MarginTw;
    setFixedSize(Twips::toPixels(widthTw), Twips::toPixels(heightTw));
    // The icon is centred on the text's height; with text no taller than the icon, it sits at the
    // top margin.
    Twips::place(IconLabel, MarginTw, MarginTw + (textHeightTw - IconTw) / 2, IconTw, IconTw);
    Twips::place(Message, MarginTw + IconTw + GapTw, MarginTw, textWidthTw, textHeightTw);
    Twips::place(
        OKButton, (widthTw - ButtonWidthTw) / 2, MarginTw + textHeightTw + GapTw, ButtonWidthTw, ButtonHeightTw);
}

void SystemMessage::showEvent(QShowEvent* event)
{
    ModalWindow::showEvent(event);
    // Newlines are written as \n, so each message stays on one line of the note.
    m_program.note(u"message \"%1\" \"%2\""_s.arg(windowTitle(), Message->text().replace(QLatin1Char('\n'), u"\\n"_s)));
}

void SystemMessage::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the box just as OK does; other keys get the window's usual handling.
    if (event->key() == Qt::Key_Escape) {
        finish();
        return;
    }
    ModalWindow::keyPressEvent(event);
}
