#pragma once

#include "games/family/family_rules.h"

#include <QString>
#include <array>

// The learner's question, from the keys typed or the phrases double-clicked
// to the two people it names: the normal form, the parser and the judging of
// "dein" and "deine".
namespace Family {

// What a typed character becomes before it reaches the question box: only
// the first letter is a capital, and the question cannot start with a blank.
struct TypedKey {
    QChar character; // null: swallowed
    bool beep = false;
};
TypedKey adjustTypedKey(QChar typed, int caretPosition);

// The phrase labels of the easy game's list, Person(0..11).
struct Phrase {
    int label; // k of Person(k)
    QString text; // "dein Vater"
    QString tooltip; // " your father "
};
constexpr int PhraseCount = 12;
constexpr int SindDasLabel = 11;
constexpr int UndLabel = 0;
// From top to bottom as the list shows them.
extern const std::array<Phrase, PhraseCount> Phrases;
const Phrase& phrase(int label);

// What a double click on Person(k) puts into the box at the caret; refused
// (empty, with the beep) is " und " at the start of an empty question.
struct Insertion {
    QString text;
    bool beep = false;
};
Insertion phraseInsertion(int label, bool boxEmpty);

// A question always ends in "?".
QString withQuestionMark(const QString& text);

// Lower case A to Z, no blanks, the familiar words and "ss" spelt as the
// family table has them; group words ("deine Eltern") stand for two people,
// at level 1 without their article too.
QString NormaliseQuestion(const QString& text, int accuracyLevel);

enum class ArticleCheck { Right, Wrong, Missing };
// The article in a part of the question for a person of that gender.
ArticleCheck checkArticle(const QString& part, Gender gender);

struct Named {
    QString word;
    int index = 0;
    Gender gender = Masculine;
};

struct ParsedQuestion {
    enum Outcome { Understood, NotUnderstood, TwoPeople, Article };
    Outcome outcome = NotUnderstood;
    Named first; // the person named first in the question
    Named second;
    Speech notice; // what the notice box says unless understood
    // After "Zwei Personen" the caret waits just before the final "?".
    bool caretBeforeQuestionMark = false;
};
ParsedQuestion ParseQuestion(const QString& normalisedQuestion, int accuracyLevel);

} // namespace Family
