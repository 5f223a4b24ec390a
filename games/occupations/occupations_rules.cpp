/*
 * Game rules as data and text: the table of 48 occupations, the sentences built from it, the draw
 * that asks each occupation once per cycle, the key filter of the hard game's answer box, and the
 * judging of both games. Occupations are numbered from 1, women's first up to WomenCount, and
 * isWoman picks the pronoun, article and wording of every sentence. OccupationDraw keeps a used
 * flag per number; ask reads and sets these flags and clears them all when too few are left.
 * judgeTyped strips the ending, swaps an accepted other word for its name, mends the answer at
 * level 1, and then compares exactly.
 */
#include "games/occupations/occupations_rules.h"

#include "shell/platform/random.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace Occupations {

// The texts are as the children see them, down to the spelling.
const std::array<Occupation, OccupationCount> Table { {
    { u"Sekretärin"_s, u"arbeitet"_s, u"in einem Büro"_s, u"Typistin"_s },
    { u"Verkäuferin"_s, u"arbeitet"_s, u"in einem Geschäft"_s, {} },
    { u"Friseuse"_s, u"schneidet"_s, u"Haare"_s, u"Friseurin"_s },
    { u"Köchin"_s, u"arbeitet"_s, u"in einer Küche"_s, {} },
    { u"Hausfrau"_s, u"arbeitet"_s, u"zu Hause"_s, {} },
    { u"Zahnärztin"_s, u"untersucht"_s, u"Zähne"_s, {} },
    { u"Lehrerin"_s, u"gibt"_s, u"Unterricht"_s, {} },
    { u"Kellnerin"_s, u"bedient"_s, u"in einem Cafe"_s, {} },
    { u"Apothekerin"_s, u"vorbereitet"_s, u"Arznei"_s, {} },
    { u"Krankenschwester"_s, u"arbeitet"_s, u"in einem Krankenhaus"_s, u"Ärztin"_s },
    { u"Putzfrau"_s, u"macht"_s, u"eine Wohnung sauber"_s, u"Reinemachefrau"_s },
    { u"Empfangsdame"_s, u"arbeitet"_s, u"an einer Hotelrezeption"_s, {} },
    { u"Bibliothekarin"_s, u"arbeitet"_s, u"mit Büchern"_s, {} },
    { u"Dolmetscherin"_s, u"spricht"_s, u"Fremdsprachen"_s, {} },
    { u"Stewardess"_s, u"arbeitet"_s, u"in einem Flugzeug"_s, u"Pilotin"_s },
    { u"Konditor"_s, u"bäckt"_s, u"Kuchen"_s, {} },
    { u"Ingenieur"_s, u"arbeitet"_s, u"mit Maschinen"_s, {} },
    { u"Architekt"_s, u"zeichnet"_s, u"Häuser"_s, {} },
    { u"Tischler"_s, u"arbeitet"_s, u"mit Holz"_s, u"Zimmermann"_s },
    { u"Feuerwehrmann"_s, u"löscht"_s, u"Brände"_s, {} },
    { u"Gepäckträger"_s, u"trägt"_s, u"Koffer"_s, {} },
    { u"Schaffner"_s, u"kontrolliert"_s, u"Fahrkarten"_s, {} },
    { u"Pfarrer"_s, u"arbeitet"_s, u"in einer Kirche"_s, {} },
    { u"Fotograf"_s, u"arbeitet"_s, u"mit einer Kamera"_s, {} },
    { u"Schauspieler"_s, u"auftritt"_s, u"im Theater"_s, {} },
    { u"Musiker"_s, u"spielt"_s, u"ein Instrument"_s, {} },
    { u"Tankwart"_s, u"verkauft"_s, u"Benzin"_s, {} },
    { u"Maler"_s, u"arbeitet"_s, u"mit Farbe und Pinsel"_s, {} },
    { u"Blumenhändler"_s, u"verkauft"_s, u"Blumen"_s, {} },
    { u"Fischer"_s, u"fängt"_s, u"Fische"_s, {} },
    { u"Bauer"_s, u"arbeitet"_s, u"auf dem Land"_s, {} },
    { u"Reporter"_s, u"schreibt"_s, u"für eine Zeitung "_s, u"Journaliste"_s },
    { u"Bergarbeiter"_s, u"arbeitet"_s, u"unter der Erde"_s, {} },
    { u"Matrose"_s, u"arbeitet"_s, u"auf einem Schiff"_s, {} },
    { u"Pilot"_s, u"fliegt"_s, u"ein Flugzeug"_s, {} },
    { u"Metzger"_s, u"verkauft"_s, u"Fleisch"_s, u"Fleischer"_s },
    { u"Soldat"_s, u"ist"_s, u"in der Armee"_s, {} },
    { u"Arbeitsloser"_s, u"arbeitet"_s, u"nicht"_s, {} },
    { u"Fahrer"_s, u"fährt"_s, u"einen Wagen"_s, {} },
    { u"Arzt"_s, u"besucht"_s, u"Kranke"_s, {} },
    { u"Gärtner"_s, u"arbeitet"_s, u"im Garten"_s, {} },
    { u"Bäcker"_s, u"bäckt"_s, u"Brot"_s, {} },
    { u"Mechaniker"_s, u"repariert"_s, u"Autos"_s, {} },
    { u"Maurer"_s, u"baut"_s, u"Häuser"_s, u"Bauarbeiter"_s },
    { u"Zollbeamter"_s, u"sucht"_s, u"Schmuggelwaren"_s, {} },
    { u"Polizist"_s, u"verhaftet"_s, u"Diebe"_s, {} },
    { u"Briefträger"_s, u"bringt"_s, u"Briefe und Postkarten"_s, {} },
    { u"Elektriker"_s, u"arbeitet"_s, u"mit Elekrizität"_s, {} },
} };

const Occupation& occupation(int number)
{
    Q_ASSERT(number >= 1 && number <= OccupationCount);
    return Table[size_t(number - 1)];
}

bool isWoman(int number)
{
    // Only compares against WomenCount, so callers keep the number at 1 or more.
    return number <= WomenCount;
}

QString question(int number)
{
    const Occupation& o = occupation(number);
    // In the question the object comes before the verb, as in a German relative clause: "die in
    // einem Büro arbeitet".
    return u"Wie heißt "_s + (isWoman(number) ? u"eine Frau, die "_s : u"ein Mann, der "_s) + o.object + u" "_s + o.verb
        + u"?"_s;
}

QString description(int number)
{
    // The two separable verbs are split in a main clause.
    if (number == 9)
        return u" Eine Apothekerin bereitet Arznei vor."_s;
    if (number == 25)
        return u" Ein Schauspieler tritt im Theater auf."_s;
    const Occupation& o = occupation(number);
    // Otherwise verb, then object, in a main clause, with the leading space every description has.
    return (isWoman(number) ? u" Eine "_s : u" Ein "_s) + o.name + u" "_s + o.verb + u" "_s + o.object + u"."_s;
}

QString optionCaption(int option, int number)
{
    return QString::number(option) + (isWoman(number) ? u"  Sie ist "_s : u"  Er ist "_s) + occupation(number).name
        + u"."_s;
}

QString answerLead(int number)
{
    return isWoman(number) ? u" Sie ist"_s : u" Er ist"_s;
}

QString reply(int number, bool right, bool otherWord)
{
    const QString pronoun = isWoman(number) ? u"sie ist "_s : u"er ist "_s;
    if (!right)
        return u"Nein, "_s + pronoun + occupation(number).name + u"."_s;
    // A right answer through an other word replaces the pronoun: "Ja, oder Krankenschwester."
    // instead of "Ja, sie ist Krankenschwester.".
    return u"Ja, "_s + (otherWord ? u"oder "_s : pronoun) + occupation(number).name + u"."_s;
}

QString wordList()
{
    QStringList lines;
    for (int n = 1; n <= OccupationCount; ++n)
        lines.append(description(n));
    // The list opens with CR LF, so its first line is empty.
    return u"\r\n"_s + lines.join(u"\r\n"_s);
}

// ---- Drawing the question ----

void OccupationDraw::clear()
{
    m_used.fill(false);
}

int OccupationDraw::unaskedWomen() const
{
    int count = 0;
    // m_used is indexed by occupation number, so slot 0 is never counted.
    for (int n = 1; n <= WomenCount; ++n)
        count += m_used[size_t(n)] ? 0 : 1;
    return count;
}

int OccupationDraw::unaskedMen() const
{
    int count = 0;
    for (int n = WomenCount + 1; n <= OccupationCount; ++n)
        count += m_used[size_t(n)] ? 0 : 1;
    return count;
}

OccupationDraw::Range OccupationDraw::range(Mode mode) const
{
    // The easy game needs five of one sex for its choices; the hard game one.
    const int need = mode == Mode::Easy ? ChoiceCount : 1;
    const int women = unaskedWomen();
    const int men = unaskedMen();
    // Example in the easy game: 7 women and 3 men left gives Women, since only women can still
    // fill five choices; 3 and 3 gives None.
    if (men < need && women >= need)
        return Range::Women;
    if (women < need && men >= need)
        return Range::Men;
    if (women >= need && men >= need)
        return Range::All;
    return Range::None;
}

int OccupationDraw::drawIn(Random& random, Range range) const
{
    switch (range) {
    case Range::Women:
        // Women are drawn with a count of WomenCount from 1, men with the remaining 33 from 16;
        // All and None fall through to the whole table.
        return random.draw(WomenCount, 1);
    case Range::Men:
        return random.draw(OccupationCount - WomenCount, WomenCount + 1);
    case Range::All:
    case Range::None:
        break;
    }
    return random.draw(OccupationCount, 1);
}

OccupationDraw::Asked OccupationDraw::ask(Random& random, Mode mode)
{
    random.reseed();
    Range from = range(mode);
    // When too few remain, every flag is cleared and a new cycle starts; with all 48 free, the
    // range is All.
    if (from == Range::None) {
        clear();
        from = range(mode);
    }
    Asked asked;
    int n = 0;
    do {
        n = drawIn(random, from);
    } while (n < 1 || n > OccupationCount || isUsed(n));

    if (mode == Mode::Easy) {
        const Range own = isWoman(n) ? Range::Women : Range::Men;
        asked.choices[0] = n;
        for (int k = 1; k < ChoiceCount; ++k) {
            int choice = 0;
            bool again = true;
            // Each further choice must be of the same sex, not yet asked, and not already among
            // the earlier choices; the loop redraws until all three hold.
            while (again) {
                choice = drawIn(random, own);
                again = isUsed(choice);
                for (int before = 0; before < k; ++before)
                    again = again || asked.choices[size_t(before)] == choice;
            }
            asked.choices[size_t(k)] = choice;
        }
        // The asked occupation is then picked at random among the five, so the first draw is just
        // one of the choices; only the one picked is marked below, and the other four stay
        // available.
        n = asked.choices[size_t(random.draw(ChoiceCount))];
    }
    asked.occupation = n;
    markUsed(n);
    return asked;
}

// ---- The hard game's answer box ----

namespace {
bool isSmallLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || c == u'ä' || c == u'ö' || c == u'ü';
}
} // namespace

Key filterAnswerKey(const QString& text, int at, QChar typed)
{
    QChar c = typed;
    // Capitals are lowered first, so the letter checks and the start-of-box rule see one case;
    // only a first character becomes a capital again.
    if (c >= u'A' && c <= u'Z')
        c = c.toLower();
    const bool stopOrBlank = c == u'.' || c == u' ';
    // A blank typed into an empty box is refused with a beep.
    if (c == u' ' && text.isEmpty())
        return { KeyAction::Refuse, c };
    // No occupation has a digit, a hyphen or any other sign in it.
    if (!stopOrBlank && !c.isLetter())
        return { KeyAction::Refuse, c };
    // At the start, a full stop or blank is dropped silently and a small letter, umlauts included,
    // becomes a capital: "l" into an empty box gives "L", while a later "E" becomes "e".
    if (at == 0) {
        if (stopOrBlank)
            return { KeyAction::Drop, c };
        if (isSmallLetter(c))
            c = c.toUpper();
    }
    return { KeyAction::Take, c };
}

bool enterSends(const QString& text)
{
    return !text.isEmpty();
}

// ---- Judging ----

namespace {
// The answer without the blanks and full stops a child may leave at its end.
QString withoutEnding(const QString& typed)
{
    QString t = typed;
    // "Lehrerin. ." becomes "Lehrerin"; judgeTyped then adds one full stop back for display.
    while (!t.isEmpty() && (t.endsWith(u'.') || t.endsWith(u' ')))
        t.chop(1);
    return t;
}

} // namespace

// Level 1 mends what an English keyboard makes hard: the "in" of a
// woman's occupation, dots left off the umlauts, "ss" for "ß", and a slip
// in the middle of a long word.
QString levelOneForm(const QString& typed, const QString& name)
{
    QString t = typed;
    const int typedLength = int(t.size());
    // Walks the positions that both words have, up to the typed length as it was at the start;
    // meanwhile t can grow by "in" and shrink where "ss" becomes "ß".
    for (int k = 0; k < typedLength && k < name.size(); ++k) {
        // Adds "in" once, on the first pass, when the name ends in it and the answer does not:
        // "Lehrer" becomes "Lehrerin".
        if (name.endsWith(u"in"_s) && !t.endsWith(u"in"_s))
            t += u"in"_s;
        // "ss" made into "ß" shortens the text: what is past its end is gone.
        if (k >= t.size())
            continue;
        const QChar mark = name[k];
        // Compared position by position with the name: "Kochin" against "Köchin" gets its "ö" at
        // position 1.
        if ((t[k] == u'a' && mark == u'ä') || (t[k] == u'o' && mark == u'ö') || (t[k] == u'u' && mark == u'ü'))
            t[k] = mark;
        if (t.mid(k, 2) == u"ss"_s && mark == u'ß')
            t.replace(k, 2, mark);
    }
    // A slip in the middle is forgiven: "Bibliotekarin" shares "Bibl" and "arin" with
    // "Bibliothekarin" and so becomes the name.
    if (t.left(4) == name.left(4) && t.right(4) == name.right(4))
        return name;
    return t;
}

Judgement judgeTyped(const QString& typed, int asked, int accuracyLevel)
{
    Judgement judgement;
    const QString answer = withoutEnding(typed);
    judgement.shown = answer + u"."_s;
    QString t = answer;
    for (int n = 1; n <= OccupationCount; ++n) {
        const Occupation& o = occupation(n);
        // Other words are looked up across the whole table, so one that belongs to a different
        // occupation is replaced by that occupation's name and judged wrong, with otherWord still
        // set.
        if (!o.otherWord.isEmpty() && t == o.otherWord) {
            t = o.name;
            judgement.otherWord = true;
            break;
        }
    }
    const QString& name = occupation(asked).name;
    // At level 2 the answer must equal the name exactly, case and umlauts included.
    if (accuracyLevel == 1)
        t = levelOneForm(t, name);
    judgement.right = t == name;
    return judgement;
}

bool judgeChoice(const std::array<int, ChoiceCount>& choices, int chosen, int asked)
{
    // A chosen option outside 1 to 5 is judged wrong.
    if (chosen < 1 || chosen > ChoiceCount)
        return false;
    return choices[size_t(chosen - 1)] == asked;
}

} // namespace Occupations
