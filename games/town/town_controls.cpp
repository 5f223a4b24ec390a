#include "games/town/town_controls.h"

#include "games/town/town_commands.h"
#include "games/town/town_scene.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Paints once at the screen's pixel ratio; again only when that changes.
template <typename Paint> const QPixmap& cached(QPixmap& cache, const QWidget* widget, Paint paint)
{
    const qreal ratio = widget->devicePixelRatioF();
    if (cache.isNull() || cache.devicePixelRatio() != ratio
        || cache.deviceIndependentSize() != QSizeF(widget->size())) {
        cache = QPixmap(widget->size() * ratio);
        cache.setDevicePixelRatio(ratio);
        cache.fill(Qt::transparent);
        QPainter p(&cache);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, QRectF(QPointF(0, 0), QSizeF(widget->size())));
    }
    return cache;
}
} // namespace

WalkerPicture::WalkerPicture(int picture, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setObjectName(QStringLiteral("Man(%1)").arg(picture));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WalkerPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, cached(m_cache, this, [this](QPainter& painter, const QRectF& box) {
        TownScene::paintWalker(painter, m_picture, box);
    }));
}

SpeechBubble::SpeechBubble(const QString& name, bool tailLeft, QWidget* parent)
    : QWidget(parent)
    , m_tailLeft(tailLeft)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void SpeechBubble::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, cached(m_cache, this, [this](QPainter& painter, const QRectF& box) {
        TownScene::paintBubble(painter, box, m_tailLeft);
    }));
}

void SpeechBubble::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

CommandBox::CommandBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void CommandBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys that make a character (and Enter and Backspace) pass the rules;
    // moving the caret or deleting forwards does not.
    if (typed.size() != 1 || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Town::KeyEdit edit = Town::beforeKey(text(), cursorPosition(), typed[0], m_takingName);
    if (edit.text != text()) {
        setText(edit.text);
        setCursorPosition(edit.cursor);
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    if (edit.key != typed[0]) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers() | Qt::ShiftModifier, QString(edit.key),
            event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&upper);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
