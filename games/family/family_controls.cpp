/*
 * Hooks Family::adjustTypedKey into the box, passing MendedLine a null QChar for a refused key and
 * the mended character otherwise.
 */
#include "games/family/family_controls.h"

#include "games/family/family_question.h"

QuestionBox::QuestionBox(const QString& name, QWidget* parent)
    : MendedLine(name, parent)
{
    setMend([](QChar typed, int position) {
        const Family::TypedKey key = Family::adjustTypedKey(typed, position);
        return key.beep ? QChar() : key.character;
    });
}
