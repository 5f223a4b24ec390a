/*
 * Holds the text rules of "Meine Familie": mending each keystroke, the phrase table behind the
 * insertion buttons, and turning a typed question into two named people. NormaliseQuestion
 * lowercases ASCII letters, drops blanks, mends familiar spellings and replaces a group word by
 * two people. ParseQuestion finds two people by their table words, puts them in the order they
 * were written, checks "dein"/"deine" at accuracy level 2, and on refusal returns an outcome with
 * the notice to show.
 */
#include "games/family/family_question.h"

using namespace Qt::StringLiterals;

namespace Family {

namespace {
bool isCapitalAZ(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isSmallAZ(QChar c)
{
    return c >= u'a' && c <= u'z';
}
} // namespace

// A-Z is lowered first and raised again only at caret 0, so 'V' typed at 3 becomes 'v' and 'v'
// typed at 0 becomes 'V'; letters outside A-Z such as 'ä' pass unchanged.
TypedKey adjustTypedKey(QChar typed, int caretPosition)
{
    if (caretPosition == 0 && typed == u' ')
        return { QChar(), true };
    if (isCapitalAZ(typed))
        typed = QChar(typed.unicode() + 32);
    if (caretPosition == 0 && isSmallAZ(typed))
        typed = QChar(typed.unicode() - 32);
    return { typed, false };
}

// Looked up by label, not by position, so the rows for labels 10 and 9 may stand in either order.
const std::array<Phrase, PhraseCount> Phrases { {
    { SindDasLabel, u"Sind das "_s, u" Are they   "_s },
    { 1, u"dein Vater"_s, u" your father "_s },
    { 2, u"dein Großvater"_s, u" your grandfather "_s },
    { 3, u"dein Bruder"_s, u" your brother "_s },
    { 4, u"dein Onkel"_s, u" your uncle "_s },
    { 5, u"dein Cousin"_s, u" your (boy) cousin "_s },
    { 6, u"deine Mutter"_s, u" your mother "_s },
    { 7, u"deine Großmutter"_s, u" your grandmother "_s },
    { 8, u"deine Schwester"_s, u" your sister "_s },
    { 10, u"deine Tante"_s, u" your aunt "_s },
    { 9, u"deine Kusine"_s, u" your (girl) cousin "_s },
    { UndLabel, u" und "_s, u" and "_s },
} };

const Phrase& phrase(int label)
{
    for (const Phrase& p : Phrases) {
        if (p.label == label)
            return p;
    }
    // An unknown label falls back to the first row, "Sind das ".
    return Phrases.front();
}

Insertion phraseInsertion(int label, bool boxEmpty)
{
    // An empty box with "und" inserts nothing and sets the flag; a person phrase into an empty box
    // is passed through capitalised().
    if (!boxEmpty || label == SindDasLabel)
        return { phrase(label).text, false };
    if (label == UndLabel)
        return { QString(), true };
    return { capitalised(phrase(label).text), false };
}

QString withQuestionMark(const QString& text)
{
    // Adds a '?' only when none ends the text, so calling it twice adds one mark.
    return text.endsWith(u'?') ? text : text + u'?';
}

namespace {
void replaceEnd(QString& text, qsizetype length, const QString& by)
{
    text.chop(length);
    text += by;
}

// The familiar and foreign spellings, put right as soon as they are typed.
void mendEnding(QString& q)
{
    // Runs after every appended character, so "gross" becomes "groß" as soon as its last 's'
    // arrives; "mutti" and "vati" lose the 'i' and gain "er".
    if (q.endsWith(u"gross"_s))
        replaceEnd(q, 2, u"ß"_s);
    if (q.endsWith(u"mutti"_s) || q.endsWith(u"vati"_s))
        replaceEnd(q, 1, u"er"_s);
    else if (q.endsWith(u"oma"_s))
        replaceEnd(q, 3, u"großmutter"_s);
    else if (q.endsWith(u"opa"_s))
        replaceEnd(q, 3, u"großvater"_s);
    else if (q.endsWith(u"vetter"_s))
        replaceEnd(q, 6, u"cousin"_s);
    else if (q.endsWith(u"cousine"_s))
        replaceEnd(q, 7, u"kusine"_s);
}

struct GroupWord {
    QString withArticle;
    QString bare; // enough at level 1
    QString becomes;
};
} // namespace

QString NormaliseQuestion(const QString& text, int accuracyLevel)
{
    QString q;
    // The extra room covers the replacements, which lengthen the text.
    q.reserve(text.size() + 16);
    for (QChar c : text) {
        if (isCapitalAZ(c))
            c = QChar(c.unicode() + 32);
        // Blanks are dropped, so "dein Vater" and "deinvater" compare alike.
        if (c != u' ')
            q += c;
        mendEnding(q);
    }
    static const std::array<GroupWord, 3> groups { {
        { u"deinegroßeltern"_s, u"großeltern"_s, u"deingroßvaterdeinegroßmutter"_s },
        { u"deineeltern"_s, u"eltern"_s, u"deinvaterdeinemutter"_s },
        { u"deinegeschwister"_s, u"geschwister"_s, u"deinbruderdeineschwester"_s },
    } };
    // The grandparents group is tested first because at level 1 "deinegroßeltern" would also match
    // the bare "eltern" of the parents group.
    for (const GroupWord& group : groups) {
        // The whole question is replaced: "Sind das deine Eltern?" becomes "sinddasdeineeltern?",
        // which contains "deineeltern" and so returns "deinvaterdeinemutter".
        if (q.contains(group.withArticle) || (accuracyLevel == 1 && q.contains(group.bare)))
            return group.becomes;
    }
    return q;
}

ArticleCheck checkArticle(const QString& part, Gender gender)
{
    // "deine" is tested before "dein" because every "deine" also contains "dein".
    if (part.contains(u"deine"_s))
        return gender == Feminine ? ArticleCheck::Right : ArticleCheck::Wrong;
    if (part.contains(u"dein"_s))
        return gender == Masculine ? ArticleCheck::Right : ArticleCheck::Wrong;
    return ArticleCheck::Missing;
}

namespace {
// The first person of the family, in table order, whose word occurs.
int firstPersonIn(const QString& text)
{
    // Searches in table order, not text order, so the person found may be written later than
    // another.
    for (int index = 1; index <= PersonCount; ++index) {
        if (text.contains(person(index).word))
            return index;
    }
    return 0;
}

Named named(int index)
{
    return { person(index).word, index, person(index).gender };
}

ParsedQuestion refused(ParsedQuestion::Outcome outcome, const Speech& notice)
{
    ParsedQuestion parsed;
    parsed.outcome = outcome;
    parsed.notice = notice;
    // Only the TwoPeople outcome asks for the caret before the question mark.
    parsed.caretBeforeQuestionMark = outcome == ParsedQuestion::TwoPeople;
    return parsed;
}
} // namespace

ParsedQuestion ParseQuestion(const QString& q, int accuracyLevel)
{
    const int found = firstPersonIn(q);
    if (found == 0)
        return refused(ParsedQuestion::NotUnderstood, notUnderstoodSpeech());

    const QString& foundWord = person(found).word;
    const qsizetype foundAt = q.indexOf(foundWord);
    QString rest = q;
    // Only the first occurrence is removed, so a person named twice is found again in rest and
    // caught by the same-index test below.
    rest.remove(foundAt, foundWord.size());
    const int other = firstPersonIn(rest);
    if (other == 0)
        return refused(ParsedQuestion::TwoPeople, twoPeopleNotice());

    // The person named earlier comes first, whichever the search found first.
    const bool otherFollows = q.mid(foundAt + foundWord.size()).contains(person(other).word);
    ParsedQuestion parsed;
    parsed.first = named(otherFollows ? found : other);
    parsed.second = named(otherFollows ? other : found);

    if (accuracyLevel == 2) {
        // Splits just after the first-named person's word: in "deinvaterdeinemutter", if that word
        // is "vater", head is "deinvater" and tail "deinemutter".
        const qsizetype split = q.indexOf(parsed.first.word) + parsed.first.word.size();
        const ArticleCheck head = checkArticle(q.left(split), parsed.first.gender);
        const ArticleCheck tail = checkArticle(q.mid(split), parsed.second.gender);
        // A missing article on either side is reported before a wrong one.
        if (head == ArticleCheck::Missing || tail == ArticleCheck::Missing)
            return refused(ParsedQuestion::Article, articleNotice(true));
        if (head == ArticleCheck::Wrong || tail == ArticleCheck::Wrong)
            return refused(ParsedQuestion::Article, articleNotice(false));
    }
    // Checked after the articles, so at level 2 a bad article on a repeated person is reported as
    // an article fault.
    if (parsed.first.index == parsed.second.index)
        return refused(ParsedQuestion::TwoPeople, twoPeopleNotice());
    parsed.outcome = ParsedQuestion::Understood;
    return parsed;
}

} // namespace Family
