#pragma once

#include <QLineEdit>

// The answer box of "Zwengi": only letters, blanks and the characters beyond
// "z" go in, a first small letter becomes a capital, and Enter with an
// answer in the box is handed to the game.
class AcheBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AcheBox(QWidget* parent);

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
