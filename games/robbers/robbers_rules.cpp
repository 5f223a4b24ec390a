/*
 * Holds the game's tables and pure rules: colours and garments by number, the German phrases built
 * from a garment's noun type, the random draw of both robbers' colours, the judging of one typed
 * answer and the step from one garment to the next. Garment and police numbers all pass through
 * garmentIndex, so every lookup accepts either and clamps anything outside 1..20. judgeColour
 * builds on descriptionStart, expectedEnding and takeColour, and its Judgement carries the points;
 * nextGarment is arithmetic on the current number only.
 */
#include "games/robbers/robbers_rules.h"

#include "games/robbers/robbers_timing.h"
#include "shell/platform/random.h"

#include <QtGlobal>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Robbers {

// In code order, which is also the order in which an answer is searched for
// its colour word.
const std::array<Colour, ColourCount + 1> Colours { {
    { QString(), QString(), { 0, 255, 255 } },
    { u"schwarz"_s, QString(), { 0, 0, 0 } },
    { u"braun"_s, QString(), { 128, 64, 0 } },
    { u"grau"_s, QString(), { 192, 192, 192 } },
    { u"blau"_s, QString(), { 0, 0, 255 } },
    { u"grün"_s, u"grun"_s, { 0, 255, 0 } },
    { u"rot"_s, QString(), { 255, 0, 0 } },
    { u"gelb"_s, QString(), { 255, 255, 0 } },
    { u"weiß"_s, u"weiss"_s, { 255, 255, 255 } },
} };

const Colour& colour(int code)
{
    // Codes outside 0..8 are clamped, so 9 gives weiß and -1 the blank entry instead of reading
    // past the table.
    return Colours[size_t(qBound(0, code, ColourCount))];
}

bool hasWhiteSeams(int code)
{
    return code == 1 || code == 2;
}

const std::array<Garment, GarmentCount> Garments { {
    { u"Hemd"_s, NounType::Neuter, false },
    { u"Schlips"_s, NounType::Masculine, false },
    { u"Hose"_s, NounType::Feminine, true },
    { u"Handschuhe"_s, NounType::Plural, true },
    { u"Schuhe"_s, NounType::Plural, true },
    { u"Kleid"_s, NounType::Neuter, false },
    { u"Tasche"_s, NounType::Feminine, false },
    { u"Hut"_s, NounType::Masculine, false },
    { u"Strumpfhose"_s, NounType::Feminine, false },
    { u"Schuhe"_s, NounType::Plural, true },
} };

namespace {
// Garment 1..10 of a garment or police number.
int garmentIndex(int number)
{
    // Clamps to 1..20, then folds police numbers onto 1..10: 14 gives (14 - 1) % 10 + 1 = 4, the
    // Handschuhe; 0 is clamped to 1, the Hemd.
    return (qBound(1, number, LastPoliceGarment) - 1) % GarmentCount + 1;
}
} // namespace

const Garment& garment(int number)
{
    return Garments[size_t(garmentIndex(number) - 1)];
}

int policeNumber(int number)
{
    return garmentIndex(number) + PoliceOffset;
}

bool isMans(int number)
{
    // Indices 1..5 are the man's, so 16 (index 6, the Kleid) is the woman's.
    return garmentIndex(number) <= GarmentsEach;
}

QString possessivePhrase(int number)
{
    const Garment& g = garment(number);
    // Feminine and plural nouns add "e" to the possessive: "ihre Hose", "seine Schuhe", but "sein
    // Schlips".
    const bool withE = g.type == NounType::Feminine || g.type == NounType::Plural;
    const QString possessive = isMans(number) ? u"sein"_s : u"ihr"_s;
    return possessive + (withE ? u"e "_s : u" "_s) + g.noun;
}

QString garmentTip(int number)
{
    return u" "_s + possessivePhrase(number) + u" "_s;
}

namespace {
QString questionText(int number)
{
    // The verb follows the German noun's type: plural gives "Wie sind seine Schuhe?".
    const QString verb = garment(number).type == NounType::Plural ? u"sind "_s : u"ist "_s;
    return u"Wie "_s + verb + possessivePhrase(number) + u"?"_s;
}
} // namespace

Speech questionSpeech(int number)
{
    // The tooltip does not name the garment; "are" follows the English noun.
    const QString english = u" What colour "_s + (garment(number).englishPlural ? u"are "_s : u"is "_s) + u"....? "_s;
    const Recording recording = questionRecording(number);
    return { recording.words, english, recording.file };
}

Recording questionRecording(int number)
{
    // The file name always uses the police number, so garment 2 and police number 12 both give
    // "g5012.wav".
    return { u"g50%1.wav"_s.arg(policeNumber(number)), u"man"_s, questionText(number) };
}

QString expectedEnding(NounType type)
{
    switch (type) {
    case NounType::Masculine:
        return u"en"_s;
    case NounType::Neuter:
        return u"es"_s;
    case NounType::Feminine:
    case NounType::Plural:
        break;
    }
    return u"e"_s;
}

QString descriptionStart(int number, bool hardGame)
{
    const NounType type = garment(number).type;
    if (!hardGame) {
        switch (type) {
        case NounType::Masculine:
            return u"Er ist"_s;
        case NounType::Feminine:
            return u"Sie ist"_s;
        case NounType::Neuter:
            return u"Es ist"_s;
        case NounType::Plural:
            break;
        }
        return u"Sie sind"_s;
    }
    // In the hard game the wearer is the subject and the article follows the noun's type; plural
    // takes none, giving "Sie trägt" + answer + "Schuhe".
    const QString wearer = isMans(number) ? u"Er trägt"_s : u"Sie trägt"_s;
    switch (type) {
    case NounType::Masculine:
        return wearer + u" einen"_s;
    case NounType::Feminine:
        return wearer + u" eine"_s;
    case NounType::Neuter:
        return wearer + u" ein"_s;
    case NounType::Plural:
        break;
    }
    return wearer;
}

RobberColours drawColours(Random& random)
{
    random.reseed();
    RobberColours colours {};
    for (int i = 0; i < GarmentCount; ++i) {
        // Only the same robber's earlier garments count: the woman may wear
        // a colour the man wears.
        const auto first = colours.begin() + (i < GarmentsEach ? 0 : GarmentsEach);
        const auto here = colours.begin() + i;
        int c;
        // Redraws until this robber has not yet used the colour, so each robber's five colours
        // differ.
        do
            c = random.draw(ColourCount, 1);
        while (std::find(first, here, c) != here);
        *here = c;
    }
    return colours;
}

QString lowerTyped(const QString& text)
{
    QString lowered = text;
    for (QChar& c : lowered) {
        // Only ASCII A-Z are lowered; Ä, Ö, Ü and every other character pass unchanged.
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lowered;
}

bool grammarCounts(bool hardGame, int accuracyLevel)
{
    return hardGame && accuracyLevel == 1;
}

namespace {
// The colour word the answer begins with, its plain spelling put right.
int takeColour(QString& answer)
{
    // Codes are tried in order and the first spelling that starts the answer wins, the proper word
    // before the plain one; "grunen" becomes "grünen" with the rest kept.
    for (int code = 1; code <= ColourCount; ++code) {
        const Colour& c = Colours[size_t(code)];
        for (const QString& spelling : { c.word, c.plainSpelling }) {
            if (!spelling.isEmpty() && answer.startsWith(spelling)) {
                answer.replace(0, spelling.size(), c.word);
                return code;
            }
        }
    }
    return NoColour;
}
} // namespace

Judgement judgeColour(const QString& boxText, int number, bool hardGame, int accuracyLevel, int robberColour)
{
    Judgement j;
    QString answer = boxText;
    // Only one final full stop is dropped.
    if (answer.endsWith(u'.'))
        answer.chop(1);
    const QString start = descriptionStart(number, hardGame);
    const QString noun = garment(number).noun;
    // Built from the answer as typed, before "grun" or "weiss" is put right: "Er ist rot." in the
    // easy game, "Er trägt einen roten Schlips." in the hard one.
    j.description = start + u" "_s + answer + (hardGame ? u" "_s + noun : QString()) + u"."_s;

    j.colour = takeColour(answer);
    j.answer = answer;
    // An answer without a known colour word stays unaccepted with no points, so the same garment
    // is tried again.
    if (j.colour == NoColour)
        return j;

    // Rot on the masculine Schlips expects "roten"; the answer must equal it exactly, so anything
    // after the ending makes it inexact.
    const QString expectedForm = colour(j.colour).word + expectedEnding(garment(number).type);
    const bool exact = answer == expectedForm;
    // At the tolerant level and in the easy game any ending paints; the
    // exact level refuses a wrong ending as it would an unknown word.
    j.accepted = !hardGame || accuracyLevel == 1 || exact;
    if (!j.accepted)
        return j;
    // The colour point needs only the right colour, whatever the ending, once the answer is
    // accepted.
    j.colourPoint = j.colour == robberColour;
    if (grammarCounts(hardGame, accuracyLevel)) {
        j.grammarPoint = exact;
        if (!exact)
            j.correction = u"Man sagt:\n"_s + start + u" "_s + expectedForm + u" "_s + noun + u"."_s;
    }
    return j;
}

const QString GameTitle = u"Haltet den Dieb!"_s;

NextGarment nextGarment(int garmentNumber)
{
    // At 20 or beyond the round is over; the number still goes up by one.
    if (garmentNumber >= LastPoliceGarment)
        return { garmentNumber + 1, Advance::Finished, 0 };
    // 15 is the man's last police number, so 16 follows with the woman's introduction before her
    // first question.
    if (garmentNumber == LastMansGarment)
        return { garmentNumber + 1, Advance::WomanIntro, FirstQuestionDelayMs };
    if (garmentNumber < FirstPoliceGarment) {
        // The police station's "OK" started this step FillDelayMs ago; the
        // man's first question comes FirstQuestionDelayMs after the "OK".
        return { FirstPoliceGarment, Advance::Question, FirstQuestionDelayMs - FillDelayMs };
    }
    return { garmentNumber + 1, Advance::Question, NextQuestionDelayMs };
}

} // namespace Robbers
