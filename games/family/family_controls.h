#pragma once

#include <QLineEdit>

// The question box of "Meine Familie". Each typed character is mended before
// it reaches the box (only the first letter a capital, no blank at the
// start); Enter is handed to the game instead of being taken.
class QuestionBox : public QLineEdit {
    Q_OBJECT
public:
    QuestionBox(const QString& name, QWidget* parent);

    // Where a typed character would go: the start of the selection, else the caret.
    int insertionPoint() const;

Q_SIGNALS:
    void enterPressed();
    // A key the box would not take: the game sounds the beep.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
