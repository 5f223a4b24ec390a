#include "games/robbers/robbers_controls.h"

#include "games/robbers/robbers_rules.h"

ColourAnswerBox::ColourAnswerBox(const QString& name, QWidget* parent)
    : MendedLine(name, parent)
{
    setFrame(false);
    // Borderless, so a pale ground shows where the answer goes.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(255, 250, 205));
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setMend([](QChar typed, int) { return Robbers::lowerTyped(QString(typed)).at(0); });
}
