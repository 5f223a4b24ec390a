#pragma once

#include <QWidget>

class Program;
class Timer;
class QLabel;

// The splash window shown for two and a half seconds at start.
class StartUp : public QWidget {
    Q_OBJECT
public:
    explicit StartUp(Program& program);

    QLabel* Label1; // product name
    QLabel* Label2; // version
    QLabel* Image1; // picture
    QLabel* Label3; // maker line
    Timer* Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTimer1();
    Program& m_program;
};
