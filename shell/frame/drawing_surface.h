#pragma once

#include <QStringList>
#include <QWidget>

// A picture box that keeps what is written on it: lines of text from its top
// left corner downwards, each line feed starting a new line. What it holds
// can be read back as text, lines joined by line feeds.
class DrawingSurface : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    DrawingSurface(const QString& name, QWidget* parent);

    void clear();
    // Writes the text below what is already there.
    void print(const QString& text);
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    // The distance from one line to the next, in pixels.
    int lineHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
};
