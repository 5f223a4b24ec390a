/*
 * Makes up the texts a monkey types into the program's boxes. Most are right or nearly right
 * answers, gathered once from the games' own word tables; the rest are special characters, runs of
 * control characters, 500-character texts or the empty text. All picks draw from the caller's
 * generator, so a seed gives the same texts.
 */
#include "tools/scenario/monkey_texts.h"

#include "games/alien/alien_words.h"
#include "games/family/family_rules.h"
#include "games/window/window_rules.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
int pick(std::mt19937_64& chance, int count)
{
    // Uniform in 0..count-1; `count` must be at least 1.
    return int(std::uniform_int_distribution<int>(0, count - 1)(chance));
}

// Answers the games expect, and near misses of them.
const QStringList& answers()
{
    // Built once on first use and shared by every later call.
    static const QStringList list = [] {
        QStringList all { u"links"_s, u"rechts"_s, u"geradeaus"_s, u"Gehen Sie links"_s, u"Gehen Sie geradeaus"_s,
            u"Straße"_s, u"Strasse"_s, u"Weißbrot"_s, u"ein Paar Schuhe"_s, u"ja"_s, u"nein"_s, u"Januar"_s,
            u"Sommer"_s, u"Berlin"_s, u"Es regnet"_s, u"zwölf"_s, u"12"_s, u"7"_s, u"Mathe"_s, u"Montag"_s, u"Bäcker"_s,
            u"Er ist Bäcker"_s, u"Sie"_s, u"der"_s, u"die"_s, u"das"_s };
        for (const auto& word : Alien::Words)
            all << word.word << word.possessive + u' ' + word.word + word.verb << word.word.toLower();
        for (const auto& person : Family::People)
            all << person.word << u"Das ist meine "_s + person.word << u"dein "_s + person.word;
        for (const QString& phrase : WindowRules::DativePhrases)
            all << u"auf "_s + phrase << u"unter "_s + phrase << u"zwischen "_s + phrase;
        for (const QString& noun : WindowRules::BareNouns)
            all << noun << noun.toUpper();
        return all;
    }();
    return list;
}

QString controlCharacters(std::mt19937_64& chance)
{
    QString text;
    // One to four characters drawn from the fixed table.
    const int count = 1 + pick(chance, 4);
    for (int i = 0; i < count; ++i) {
        static constexpr char16_t Codes[] = { 0x01, 0x07, 0x08, 0x09, 0x0a, 0x0d, 0x1b, 0x7f, 0x00a0, 0x200b };
        text += QChar(Codes[pick(chance, int(std::size(Codes)))]);
    }
    return text;
}

QString longText(std::mt19937_64& chance)
{
    static const QString pieces = u"abcäöüßÄÖÜ xyz-'.,!?ABC"_s;
    QString text;
    // Far over what most boxes hold, so the boxes' limits get tested.
    for (int i = 0; i < 500; ++i)
        text += pieces[pick(chance, int(pieces.size()))];
    return text;
}
} // namespace

QString monkeyText(std::mt19937_64& chance)
{
    static const QStringList special { u"ä"_s, u"ö"_s, u"ü"_s, u"ß"_s, u"Ä"_s, u"Ö"_s, u"Ü"_s, u"äöüß"_s, u"😀"_s,
        u"👨‍👩‍👧"_s, u"🇩🇪"_s, u"e\u0301"_s, u"    "_s, u"\"\\#"_s, u"a"_s, u"Z"_s, u"1"_s };
    // Out of 100: 55 answers, 25 special texts, 8 control characters, 6 long texts, 6 the empty
    // text.
    const int kind = pick(chance, 100);
    if (kind < 55)
        return answers()[pick(chance, int(answers().size()))];
    if (kind < 80)
        return special[pick(chance, int(special.size()))];
    if (kind < 88)
        return controlCharacters(chance);
    if (kind < 94)
        return longText(chance);
    return QString();
}
