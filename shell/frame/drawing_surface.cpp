#include "shell/frame/drawing_surface.h"

#include <QPainter>

DrawingSurface::DrawingSurface(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
}

void DrawingSurface::clear()
{
    m_lines.clear();
    update();
}

void DrawingSurface::print(const QString& text)
{
    m_lines.append(text.split(QLatin1Char('\n')));
    update();
}

int DrawingSurface::lineHeight() const
{
    // The pages were laid out for lines about 1.4 times the type size apart,
    // roomier than the face we draw with would set them.
    return qMax(fontMetrics().lineSpacing(), qRound(font().pixelSize() * 1.4));
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int step = lineHeight();
    const int ascent = fontMetrics().ascent() + (step - fontMetrics().height()) / 2;
    for (int i = 0; i < m_lines.size(); ++i)
        p.drawText(0, i * step + ascent, m_lines[i]);
}
