#pragma once

#include "shell/dialogs/modal_window.h"

class ColourButton;
class QLabel;
class Timer;

// The notice box: one short German message, its English as the tooltip, "OK".
class MessageBox : public ModalWindow {
    Q_OBJECT
public:
    explicit MessageBox(Program& program);

    QLabel* Label1;
    ColourButton* Command1;
    Timer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
};
