/*
 * A plain-text label that takes no focus and turns left clicks, left double clicks and mouse moves
 * into signals, but only while a slot is connected to that signal. Otherwise the event goes to
 * QLabel's own handler.
 */
#include "shell/frame/mouse_label.h"

#include <QMetaMethod>
#include <QMouseEvent>

MouseLabel::MouseLabel(const QString& name, QWidget* parent, const QString& text)
    : QLabel(text, parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void MouseLabel::mousePressEvent(QMouseEvent* event)
{
    // A right click, or a press nobody listens to, is handled as a plain label would handle it.
    if (event->button() != Qt::LeftButton || !isSignalConnected(QMetaMethod::fromSignal(&MouseLabel::clicked))) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT clicked();
}

void MouseLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isSignalConnected(QMetaMethod::fromSignal(&MouseLabel::doubleClicked))) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}

void MouseLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&MouseLabel::mouseMoved))) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    event->accept();
    Q_EMIT mouseMoved();
}

void MouseLabel::connectNotify(const QMetaMethod& signal)
{
    // Moves are reported only to a listener, and only then looked for.
    if (signal == QMetaMethod::fromSignal(&MouseLabel::mouseMoved))
        setMouseTracking(true);
    QLabel::connectNotify(signal);
}
