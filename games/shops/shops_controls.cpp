/*
 * Builds two small controls for the shopping game: a request line whose typing passes through a
 * mend function, and a walking button drawn entirely by code. RequestBox installs one mend
 * callback, which first emits keyTyped and then returns whatever Shops::keyTyped makes of the
 * typed character at the box's current cursor position. ArrowButton keeps only its arrow number
 * and repaints from it, its enabled state and its pressed state on every paint event.
 */
#include "games/shops/shops_controls.h"

#include "games/shops/shops_rules.h"
#include "games/shops/shops_street.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

RequestBox::RequestBox(QWidget* parent)
    : MendedLine(QString(), parent)
{
    // The mend runs for each typed character. The signal is emitted before the rules work out the
    // change, so listeners hear every writing key. The second argument is ignored, and the cursor
    // is read from the box itself.
    setMend([this](QChar typed, int) {
        Q_EMIT keyTyped();
        return Shops::keyTyped(typed, cursorPosition());
    });
}

ArrowButton::ArrowButton(int arrow, QWidget* parent)
    : QAbstractButton(parent)
    , m_arrow(arrow)
{
    setObjectName(u"Arrow(%1)"_s.arg(arrow));
    // The keyboard stays with the street, where the arrow keys walk.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1.5 keeps the whole 1.5-wide outline inside the widget, since half of a stroke
    // lies outside the path.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool on = isEnabled();
    const bool down = isDown();
    QColor face = on ? QColor(0x00, 0xC0, 0xC0) : QColor(0xB8, 0xC8, 0xC8);
    if (down)
        face = face.darker(115);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, face.lighter(down ? 105 : 125));
    shade.setColorAt(1, face.darker(110));
    p.setPen(QPen(on ? QColor(0x00, 0x70, 0x70) : QColor(0x90, 0xA0, 0xA0), 1.5));
    p.setBrush(shade);
    const double radius = box.height() * 0.22;
    p.drawRoundedRect(box, radius, radius);

    // While pressed, the symbol shifts half a pixel down and to the right so the button looks
    // pushed in.
    const QPointF c = box.center() + (down ? QPointF(0.5, 0.5) : QPointF());
    const double s = qMin(box.width(), box.height()) * 0.32;
    const QColor ink = on ? Qt::white : QColor(0xE8, 0xEE, 0xEE);
    p.setPen(QPen(on ? QColor(0x00, 0x50, 0x50) : QColor(0xA0, 0xB0, 0xB0), 1.2));
    p.setBrush(ink);
    if (m_arrow == Shops::StopArrow) {
        const double h = s * 0.75;
        p.drawRoundedRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h), h * 0.25, h * 0.25);
        return;
    }
    // An arrow pointing right, turned to its way.
    QPainterPath arrow;
    arrow.moveTo(s, 0);
    arrow.lineTo(0, -s * 0.9);
    arrow.lineTo(0, -s * 0.4);
    arrow.lineTo(-s, -s * 0.4);
    arrow.lineTo(-s, s * 0.4);
    arrow.lineTo(0, s * 0.4);
    arrow.lineTo(0, s * 0.9);
    arrow.closeSubpath();
    // This table is indexed by arrow number: 1 up turns by -90 degrees, 2 right by 0, 3 down by 90
    // and 4 left by 180. qBound clamps a number outside 0 to 4 to the nearer end, so 7 draws as
    // left.
    static constexpr double Turns[] = { 0, -90, 0, 90, 180 };
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(Turns[qBound(0, m_arrow, 4)]);
    p.drawPath(turn.map(arrow));
}
