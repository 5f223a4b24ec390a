#pragma once

#include "shell/dialogs/modal_window.h"

class ColourButton;
class QLabel;
class QPlainTextEdit;
class QWidget;

// The word list: a heading over a read-only list that still scrolls and
// selects, and "Schließen".
class Vocab : public ModalWindow {
    Q_OBJECT
public:
    explicit Vocab(Program& program);

    QPlainTextEdit* Text1;
    QWidget* Picture1;
    QLabel* Label1;
    ColourButton* Command1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
