/*
 * Small Qt widgets for the window game's question panel. There is a framed box that paints
 * correction lines added to it, a frameless line edit that lowercases typed capitals and turns
 * Return, Up and Down into signals, a label that can draw itself as a coloured tile and report its
 * fitting size in twips, and a panel that emits clicked on any press. Each paints itself with
 * QPainter, and sizes pass between pixels and twips through Twips so they follow the layout's
 * scale.
 */
#include "games/window/window_widgets.h"

#include "games/window/window_scene.h"
#include "shell/frame/twips.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

CorrectionsBox::CorrectionsBox(const QString& name, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFont(comicFont(12));
}

void CorrectionsBox::clear()
{
    // The lines are drawn only in paintEvent, so both clear and write schedule a repaint.
    m_lines.clear();
    update();
}

void CorrectionsBox::write(const QStringList& lines)
{
    // Lines accumulate across calls to write until clear empties them.
    m_lines += lines;
    update();
}

void CorrectionsBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(200, 120, 60), 1.5));
    p.setBrush(QColor(255, 250, 235));
    p.drawRoundedRect(r, 8, 8);
    p.setFont(font());
    p.setPen(QColor(20, 20, 90));
    const QFontMetricsF metrics(font());
    // Each line has the height of a row of the question panel, less a
    // little, so that a two-line correction fits the room it was given.
    const qreal step = qMin(metrics.lineSpacing(), qreal(Twips::toPixels(this, 300)));
    // The first baseline is the top margin plus the ascent, so the first line's top sits at the
    // margin.
    qreal y = Twips::toPixels(this, m_topMarginTw) + metrics.ascent();
    for (const QString& line : m_lines) {
        p.drawText(QPointF(Twips::toPixels(this, 60), y), line);
        y += step;
    }
}

AnswerLine::AnswerLine(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    setFont(comicFont(12));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}

void AnswerLine::keyPressEvent(QKeyEvent* event)
{
    // Shift does not count as a modifier here, so capitals typed with Shift or Caps Lock are still
    // plain.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        Q_EMIT enterPressed();
        return;
    case Qt::Key_Up:
        event->accept();
        Q_EMIT previousWanted();
        return;
    case Qt::Key_Down:
        event->accept();
        Q_EMIT nextWanted();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // A single capital A–Z is inserted in lower case, so answers come out lower case. Any other
    // key goes to QLineEdit unchanged.
    if (plain && typed.size() == 1 && typed[0] >= QLatin1Char('A') && typed[0] <= QLatin1Char('Z')) {
        event->accept();
        insert(typed.toLower());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerLine::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT entered();
}

void AnswerLine::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Q_EMIT left();
}

void AnswerLine::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // A dotted line to write on, as in an exercise book.
    QPainter p(this);
    p.setPen(QPen(QColor(120, 150, 200), 1, Qt::DotLine));
    p.drawLine(QPointF(2, height() - 1.5), QPointF(width() - 2, height() - 1.5));
}

ClickLabel::ClickLabel(const QString& name, QWidget* parent)
    : MouseLabel(name, parent)
{
    setFont(comicFont(12));
}

QSize ClickLabel::fittingSizeTw() const
{
    const QFontMetrics metrics(font());
    if (m_tile.isValid()) {
        // A tile is its trimmed text's width plus 16 pixels of padding and a fixed 330 twips high.
        // A plain label is its text plus 2 pixels wide and the font's height tall.
        const int width = metrics.horizontalAdvance(text().trimmed()) + 16;
        return QSize(Twips::toTwips(this, width), 330);
    }
    return QSize(Twips::toTwips(this, metrics.horizontalAdvance(text()) + 2), Twips::toTwips(this, metrics.height()));
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // The event is accepted both before and after the base handler, so it stays accepted even if
    // that handler ignores it.
    event->accept();
    MouseLabel::mousePressEvent(event);
    event->accept();
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    // An invalid tile colour means a plain label, which is left for QLabel to paint.
    if (!m_tile.isValid()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, m_tile.lighter(112));
    fill.setColorAt(1, m_tile);
    p.setPen(QPen(m_tile.darker(150), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, text().trimmed());
}

ClickPanel::ClickPanel(const QString& name, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
}

void ClickPanel::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button emits clicked, and the press is accepted so it does not reach the parent.
    event->accept();
    Q_EMIT clicked();
}

void ClickPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(70, 140, 110), 1.5));
    p.setBrush(QColor(255, 255, 245));
    p.drawRoundedRect(r, 8, 8);
}
