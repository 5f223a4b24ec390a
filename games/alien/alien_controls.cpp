/*
 * Builds the frameless answer box of "Zwengi", whose mend passes each typed character through
 * typedKey.
 */
#include "games/alien/alien_controls.h"

#include "games/alien/alien_rules.h"

AcheBox::AcheBox(QWidget* parent)
    : MendedLine(QString(), parent)
{
    setFrame(false);
    setMend([this](QChar typed, int) {
        const int kept = Alien::typedKey(typed.unicode(), text().isEmpty());
        return kept == 0 ? QChar() : QChar(kept);
    });
}
