#pragma once

#include "shell/dialogs/modal_window.h"

#include <functional>

class QLabel;
class QPushButton;

// The system's own message box: a title, an icon, a short text and "OK",
// sized to its text. Games use it where they answer with the system box
// rather than their own notice.
class SystemMessage : public ModalWindow {
    Q_OBJECT
public:
    enum class Icon { Information, Question, Exclamation, Critical };

    explicit SystemMessage(Program& program);

    // Shows the message modally over the opener; `then` runs once "OK" (or
    // Enter, the space bar or Escape) has closed it.
    void showMessage(
        QWidget* opener, const QString& title, const QString& text, Icon icon, std::function<void()> then = {});

    QLabel* IconLabel;
    QLabel* Message;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();
};
