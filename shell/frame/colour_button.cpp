/*
 * Paints a push button as a rounded, gradient-filled face in its own colour, with an optional
 * picture scaled to fit and a word-wrapped caption on top. While pressed, the gradient turns
 * darker, the top highlight goes and the picture and caption shift one pixel down and right.
 * setFace and setPicture store the new look and ask for a repaint. A plain Return or Enter clicks
 * the button. setTip sets a widget's tooltip.
 */
#include "shell/frame/colour_button.h"

#include "shell/frame/twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

ColourButton::ColourButton(const QString& name, const QString& caption, QWidget* parent, QColor face, double points)
    : QPushButton(caption, parent)
    , m_face(face)
{
    setObjectName(name);
    setFont(comicFont(points));
    // Not auto-default, so the button does not become a dialog's default button when it takes the
    // focus.
    setAutoDefault(false);
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
}

void ColourButton::setFace(QColor face)
{
    m_face = face;
    update();
}

void ColourButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The corner radius is a third of the face's height, capped at 8: a face 21 pixels high inside
    // the one-pixel margin rounds by 7, and any face from 24 pixels up rounds by 8.
    const qreal radius = qMin(r.height() / 3.0, 8.0);
    const bool down = isDown();

    // Released, the gradient runs from clearly lighter (135) to slightly darker (105); pressed, it
    // runs from slightly darker (95) to darker (115). A disabled face lightens both ends by a
    // further 10 percent.
    QColor top = m_face.lighter(down ? 95 : 135);
    QColor bottom = m_face.darker(down ? 115 : 105);
    if (!isEnabled()) {
        top = top.lighter(110);
        bottom = bottom.lighter(110);
    }
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    QPainterPath outline;
    outline.addRoundedRect(r, radius, radius);
    p.fillPath(outline, fill);
    p.setPen(QPen(m_face.darker(180), 1.2));
    p.drawPath(outline);
    if (!down) {
        // A soft highlight along the top edge gives the face some depth.
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    }

    const QPointF shift = down ? QPointF(1, 1) : QPointF(0, 0);
    if (!m_picture.isNull()) {
        QRectF target = r.adjusted(3, 3, -3, -3).translated(shift);
        QSizeF size = m_picture.size() / m_picture.devicePixelRatio();
        // The picture's size in device-independent pixels is scaled to the inset target, keeping
        // its shape, and then centred.
        size.scale(target.size(), Qt::KeepAspectRatio);
        QRectF place(QPointF(0, 0), size);
        place.moveCenter(target.center());
        p.drawPixmap(place, m_picture, m_picture.rect());
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        QColor ink = palette().color(QPalette::ButtonText);
        if (!isEnabled())
            ink = m_face.darker(150);
        p.setPen(ink);
        p.drawText(r.translated(shift), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen dotted(QColor(0, 0, 0, 160), 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        // Antialiasing is off so that the one-pixel dotted focus line stays sharp.
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void ColourButton::keyPressEvent(QKeyEvent* event)
{
    // Only Return or Enter with no modifier clicks here; every other key, including a modified
    // Enter, goes to QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void setTip(QWidget* widget, const QString& english)
{
    widget->setToolTip(english);
}
