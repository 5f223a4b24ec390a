#pragma once

#include <QLineEdit>
#include <functional>

// A one-line answer box whose typed characters are mended before they reach
// it (a capital lowered, a name's first letter raised), by a rule the game
// gives. Enter is handed to the game instead of being taken; keys that make
// no character (Backspace, the arrows) work as usual.
class MendedLine : public QLineEdit {
    Q_OBJECT
public:
    // The character the box takes for `typed` at `position`, the place it
    // would go (the start of the selection, else the caret); a null
    // character refuses the key.
    using Mend = std::function<QChar(QChar typed, int position)>;

    MendedLine(const QString& name, QWidget* parent);
    void setMend(Mend mend) { m_mend = std::move(mend); }
    int insertionPoint() const;

Q_SIGNALS:
    void enterPressed();
    // A key the box would not take: the game may sound the beep.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Mend m_mend;
};
