/*
 * Supplies the content and judging for a memory game in which objects lie at fifteen places around
 * four pieces of furniture, and the learner types where each one lay. DrawLayout picks distinct
 * objects and then distinct places, allowing only the prepositions whose switches are on. For
 * judging, NormaliseAnswer brings the typed text and the search words into one compared form;
 * parseAnswer then finds a preposition and one or two furniture codes, and FindPlace turns them
 * into a place number. The remaining tables and helpers give the texts, recordings and twip
 * positions that the window shows.
 */
#include "games/window/window_rules.h"

#include "shell/platform/random.h"

namespace WindowRules {

using namespace Qt::StringLiterals;

const std::array<Object, ObjectCount> Objects { {
    { u"Der Bleistift"_s, u"The pencil"_s, false, u"g8000.wav"_s },
    { u"Die Kulis"_s, u"The pens"_s, true, u"g8001.wav"_s },
    { u"Die Bücher"_s, u"The books"_s, true, u"g8002.wav"_s },
    { u"Der Ball"_s, u"The ball"_s, false, u"g8003.wav"_s },
    { u"Die Katze"_s, u"The cat"_s, false, u"g8004.wav"_s },
    { u"Das Lineal"_s, u"The ruler"_s, false, u"g8005.wav"_s },
} };

// Joins the subject and the verb by number, so object 2 gives "Die Bücher sind" and object 3 gives
// "Der Ball ist".
QString questionText(int object)
{
    const Object& o = Objects[size_t(object)];
    return o.german + (o.plural ? u" sind"_s : u" ist"_s);
}

QString questionTip(int object)
{
    const Object& o = Objects[size_t(object)];
    return u" "_s + o.english + (o.plural ? u" are "_s : u" is "_s);
}

// Only the first character is lowered, which turns "Die" into "die". Each german name in Objects
// is non-empty, so index 0 exists.
QString objectLabel(int object)
{
    QString name = Objects[size_t(object)].german;
    name[0] = name[0].toLower();
    return u" "_s + name + u" "_s;
}

// Slot 0 is the empty word for NoPreposition. An out-of-range number is clamped, so a number below
// 0 gives the empty word and one above 7 gives "zwischen".
QString prepositionWord(int preposition)
{
    static const std::array<QString, PrepositionSwitches + 1> words {
        QString(),
        u"vor"_s,
        u"unter"_s,
        u"hinter"_s,
        u"in"_s,
        u"auf"_s,
        u"neben"_s,
        u"zwischen"_s,
    };
    return words[size_t(qBound(0, preposition, PrepositionSwitches))];
}

const std::array<int, PrepositionSwitches> PrepositionSearchOrder { Auf, Unter, Hinter, Vor, In, Neben, Zwischen };

const std::array<QString, FurnitureCount> DativePhrases { u"dem Schrank"_s, u"dem Stuhl"_s, u"der Kiste"_s,
    u"dem Tisch"_s };
const std::array<QString, FurnitureCount> BareNouns { u"Schrank"_s, u"Stuhl"_s, u"Kiste"_s, u"Tisch"_s };

const std::array<Place, PlaceCount> Places { {
    { Auf, Tisch, NoFurniture, u"auf dem Tisch"_s, 1350, 8280, u"g8101.wav"_s },
    { Auf, Stuhl, NoFurniture, u"auf dem Stuhl"_s, 1980, 3420, u"g8102.wav"_s },
    { Unter, Tisch, NoFurniture, u"unter dem Tisch"_s, 2860, 8400, u"g8103.wav"_s },
    { Unter, Stuhl, NoFurniture, u"unter dem Stuhl"_s, 2820, 3405, u"g8104.wav"_s },
    { In, Kiste, NoFurniture, u"in der Kiste"_s, 2760, 5460, u"g8105.wav"_s },
    { In, Schrank, NoFurniture, u"im Schrank"_s, 2790, 1365, u"g8106.wav"_s },
    { Vor, Kiste, NoFurniture, u"vor der Kiste"_s, 3480, 5520, u"g8107.wav"_s },
    { Vor, Schrank, NoFurniture, u"vor dem Schrank"_s, 3480, 1440, u"g8108.wav"_s },
    { Hinter, Kiste, NoFurniture, u"hinter der Kiste"_s, 2520, 6000, u"g8109.wav"_s },
    { Hinter, Schrank, NoFurniture, u"hinter dem Schrank"_s, 2520, 1800, u"g8110.wav"_s },
    { Neben, Schrank, NoFurniture, u"neben dem Schrank"_s, 2790, 180, u"g8111.wav"_s },
    { Neben, Tisch, NoFurniture, u"neben dem Tisch"_s, 2790, 9840, u"g8112.wav"_s },
    { Zwischen, Schrank, Stuhl, u"zwischen dem Schrank und dem Stuhl"_s, 2880, 2400, u"g8113.wav"_s },
    { Zwischen, Stuhl, Kiste, u"zwischen dem Stuhl und der Kiste"_s, 2880, 4410, u"g8114.wav"_s },
    { Zwischen, Kiste, Tisch, u"zwischen der Kiste und dem Tisch"_s, 2880, 6720, u"g8115.wav"_s },
} };

// Numbers outside 1..15 are clamped rather than rejected, so 0 reads as place 1 and 16 reads as
// place 15.
const Place& place(int number)
{
    return Places[size_t(qBound(1, number, PlaceCount) - 1)];
}

// Switch 0 stands for NoPreposition and is never a real preposition, so it stays off.
Switches allSwitchesOn()
{
    Switches on;
    on.fill(true);
    on[0] = false;
    return on;
}

namespace {
// A "between" place is refused once a five-object layout already holds two of them. betweenSoFar
// is the running count kept by DrawLayout.
bool placeAllowed(int p, const Switches& on, int count, int betweenSoFar)
{
    if (!on[size_t(place(p).preposition)])
        return false;
    if (isBetween(p) && (!on[Zwischen] || (count == 5 && betweenSoFar == 2)))
        return false;
    return true;
}

// How many different places a layout of this size can find.
int placesAvailable(const Switches& on, int count)
{
    int plain = 0;
    int between = 0;
    for (int p = 1; p <= PlaceCount; ++p) {
        if (placeAllowed(p, on, count, 0))
            ++(isBetween(p) ? between : plain);
    }
    // The three "between" places count at most two for five objects. For example, with Auf, Unter
    // and Zwischen on and five objects there are 4 plain places plus min(3, 2) = 2, which makes 6,
    // and 6 ≥ 5, so the switches are kept.
    return plain + qMin(between, count == 5 ? 2 : 3);
}

bool takenBefore(const std::array<int, MaxItems>& drawn, int count, int value)
{
    // Looks only at the first count slots, the ones already filled in this draw.
    return std::find(drawn.begin(), drawn.begin() + count, value) != drawn.begin() + count;
}
} // namespace

Layout DrawLayout(Random& random, int itemsToRemember, const Switches& switches)
{
    // The generator is reseeded first, so every call starts a new sequence.
    random.reseed();
    Layout layout;
    layout.count = qBound(1, itemsToRemember, MaxItems);
    const int n = layout.count;
    // The options dialog keeps three prepositions on, which always leaves
    // enough places; should a caller pass fewer, every place is allowed
    // rather than drawing for ever.
    const Switches on = placesAvailable(switches, n) >= n ? switches : allSwitchesOn();

    // Objects are drawn by rejection until one differs from every earlier slot. The back-picture
    // offset is added only in the second loop, so this comparison sees plain object numbers.
    for (int i = 0; i < n; ++i) {
        int k;
        do
            k = random.draw(ObjectCount);
        while (takenBefore(layout.itemOf, i, k));
        layout.itemOf[size_t(i)] = k;
    }
    int between = 0;
    for (int i = 0; i < n; ++i) {
        int p;
        do
            p = random.draw(PlaceCount, 1);
        while (takenBefore(layout.placeOf, i, p) || !placeAllowed(p, on, n, between));
        layout.placeOf[size_t(i)] = p;
        // Adding BackPicture moves the slot to the covered picture, so object 4 behind the box
        // becomes picture 10. objectOfPicture recovers 4 from 10 % 6.
        if (usesBackPicture(p))
            layout.itemOf[size_t(i)] += BackPicture;
        if (isBetween(p))
            ++between;
    }
    return layout;
}

namespace {
// Accented small letters of the Latin-1 page, read as their plain letter.
QChar folded(QChar c)
{
    // These are Latin-1 small letters, so "ü" (252) folds to "u" and "Bücher" compares as
    // "bucher". Capitals such as "Ü" and the letter "ß" (223) pass through unchanged.
    const ushort code = c.unicode();
    if (code >= 224 && code <= 229)
        return u'a';
    if (code == 231)
        return u'c';
    if (code >= 232 && code <= 235)
        return u'e';
    if (code >= 236 && code <= 240)
        return u'i';
    if (code >= 242 && code <= 246)
        return u'o';
    if (code >= 249 && code <= 254)
        return u'u';
    return c;
}

void replaceFirst(QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to);
}
} // namespace

QString NormaliseAnswer(const QString& text, int accuracyLevel)
{
    QString result;
    result.reserve(text.size() + 8);
    for (QChar c : text) {
        // Only ASCII A–Z is lowered here.
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + 32);
        // "im" stands for "in dem"; an "im" that ends the text stays.
        if (result.endsWith(u"im"_s)) {
            result.chop(2);
            result += u"indem"_s;
        }
        if (accuracyLevel == 1)
            c = folded(c);
        if (c != u' ')
            result += c;
    }
    // Each replacement changes only the first occurrence. "diekiste" is tried twice, so two
    // occurrences can be mended. For example, "Auf der Tisch" becomes "aufdertisch" and then
    // "aufdemtisch".
    if (accuracyLevel == 1) {
        replaceFirst(result, u"dertisch"_s, u"demtisch"_s);
        replaceFirst(result, u"derstuhl"_s, u"demstuhl"_s);
        replaceFirst(result, u"diekiste"_s, u"derkiste"_s);
        replaceFirst(result, u"derschrank"_s, u"demschrank"_s);
        replaceFirst(result, u"diekiste"_s, u"derkiste"_s);
    }
    return result;
}

QString rewriteInDem(const QString& text)
{
    QString result = text;
    // Only the first "in dem" is rewritten, and only when it is spelt in lower case with a single
    // blank.
    replaceFirst(result, u"in dem"_s, u"im"_s);
    return result;
}

namespace {
// Cuts the first of the candidates found out of the answer; its furniture
// code, or 0 when none is there.
int takeFurniture(QString& answer, const QList<QString>& candidates, int accuracyLevel)
{
    // Candidates are tried in list order, not by where they stand in the answer, and the first one
    // found is cut out. The search word passes through the same normalising as the answer, so "dem
    // Schrank" matches "demschrank".
    for (int i = 0; i < candidates.size(); ++i) {
        const QString word = NormaliseAnswer(candidates[i], accuracyLevel);
        const qsizetype at = answer.indexOf(word);
        if (at >= 0) {
            answer.remove(at, word.size());
            // The modulo folds the appended bare nouns (indexes 4..7) onto the same codes as the
            // dative phrases. For example, "Tisch" at index 7 gives 7 % 4 + 1 = 4, which is Tisch.
            return i % FurnitureCount + 1;
        }
    }
    return NoFurniture;
}
} // namespace

ParsedAnswer parseAnswer(const QString& text, int accuracyLevel, bool hardGame)
{
    ParsedAnswer parsed;
    QString a = NormaliseAnswer(text, accuracyLevel);
    // The first preposition in the search order that occurs anywhere in the text wins.
    for (int preposition : PrepositionSearchOrder) {
        const QString word = NormaliseAnswer(prepositionWord(preposition), accuracyLevel);
        if (a.contains(word)) {
            parsed.preposition = preposition;
            a.remove(0, word.size());
            break;
        }
    }
    if (parsed.preposition == NoPreposition)
        return parsed;

    // In the hard game at level 1, bare nouns are accepted as well, so "auf den Tisch" is still
    // found through "tisch".
    QList<QString> first(DativePhrases.begin(), DativePhrases.end());
    if (hardGame && accuracyLevel == 1)
        first.append(QList<QString>(BareNouns.begin(), BareNouns.end()));
    parsed.furniture1 = takeFurniture(a, first, accuracyLevel);
    if (parsed.furniture1 == NoFurniture)
        return parsed;

    // The first piece of furniture has already been cut out, so this search finds the other one.
    // Take "zwischen der Kiste und dem Stuhl": list order finds Stuhl first and then Kiste, which
    // gives place 14, the same result as the reverse wording.
    if (parsed.preposition == Zwischen) {
        parsed.furniture2 = takeFurniture(a, QList<QString>(DativePhrases.begin(), DativePhrases.end()), accuracyLevel);
        if (parsed.furniture2 == NoFurniture)
            return parsed;
    }
    parsed.understood = true;
    return parsed;
}

int FindPlace(int preposition, int furniture1, int furniture2)
{
    // furniture2 is compared only for "between" places. A pairing with no entry, such as Auf with
    // Kiste, returns 0.
    for (int n = 1; n <= PlaceCount; ++n) {
        const Place& p = place(n);
        if (p.preposition == preposition && p.furniture1 == furniture1
            && (preposition != Zwischen || p.furniture2 == furniture2))
            return n;
    }
    return 0;
}

QStringList correctionLines(const QString& questionText, int placeNumber)
{
    const QString opening = u" "_s + questionText + u" "_s;
    const QString phrase = place(placeNumber).phrase + u"."_s;
    // A "between" phrase is long, so it moves to a second, indented line.
    if (isBetween(placeNumber))
        return { opening, u"       "_s + phrase };
    return { opening + phrase };
}

int correctionsHeight(int wrongCount, int wrongBetweenCount)
{
    // Each wrong answer takes 360 twips, each "between" answer adds 300 for its second line, and
    // 255 is added once. For example, 3 wrong answers with 1 "between" give 1080 + 300 + 255 =
    // 1635.
    return wrongCount * 360 + wrongBetweenCount * 300 + 255;
}

// Indexes 0..6 follow switch numbers 1..7, indexes 7..10 follow furniture codes 1..4, and index 11
// is "und".
const std::array<Choice, ChoiceCount> Choices { {
    { u"vor "_s, u" in front of "_s, u"vor "_s },
    { u"unter "_s, u" under "_s, u"unter "_s },
    { u"hinter "_s, u" behind "_s, u"hinter "_s },
    { u"in "_s, u" in "_s, u"in "_s },
    { u"auf "_s, u" on "_s, u"auf "_s },
    { u"neben "_s, u" beside "_s, u"neben "_s },
    { u"zwischen "_s, u" between "_s, u"zwischen "_s },
    { u"der Schrank"_s, u" the cupboard "_s, u"dem Schrank"_s },
    { u"der Stuhl"_s, u" the chair "_s, u"dem Stuhl"_s },
    { u"die Kiste"_s, u" the box "_s, u"der Kiste"_s },
    { u"der Tisch"_s, u" the table "_s, u"dem Tisch"_s },
    { u" und "_s, u" and "_s, u" und "_s },
} };

std::array<ChoicePlace, ChoiceCount> choicesLayout(const Switches& on)
{
    std::array<ChoicePlace, ChoiceCount> layout {};
    int shown = 0;
    for (int j = 1; j <= PrepositionSwitches; ++j) {
        if (!on[size_t(j)])
            continue;
        ++shown;
        // Only switched-on prepositions take a row. The first four fill the left column at y 60,
        // 420, 780 and 1140, and the fifth to seventh start again at the top of a column at x
        // 1680.
        const QPoint at = shown < 5 ? QPoint(120, 360 * shown - 300) : QPoint(1680, 360 * shown - 1740);
        layout[size_t(j - 1)] = { true, at };
    }
    // The four furniture words are always shown, in their own column.
    for (int f = 0; f < FurnitureCount; ++f)
        layout[size_t(7 + f)] = { true, QPoint(3000, 60 + 360 * f) };
    if (on[Zwischen]) {
        // As a worked case, with all seven prepositions on, "zwischen" is the seventh, at (1680,
        // 780), and "und" goes one row below it at (1620, 1140).
        QPoint at;
        if (shown < 4)
            at = QPoint(60, 1140);
        else if (shown == 4)
            at = QPoint(1620, 600);
        else
            at = QPoint(1620, 360 * shown - 1380);
        layout[UndChoice] = { true, at };
    }
    return layout;
}

const std::array<RoomLabel, RoomLabelCount> RoomLabels { {
    { u" das Bild "_s, u" the picture "_s, QPoint(3315, 960) },
    { u" der  Schrank "_s, u" the cupboard "_s, QPoint(615, 1920) },
    { u" der Stuhl "_s, u" the chair "_s, QPoint(2385, 1920) },
    { u" die Kiste"_s, u" the box "_s, QPoint(5340, 2160) },
    { u" der Tisch "_s, u" the table "_s, QPoint(8835, 1560) },
    { u" die Uhr "_s, u" the clock "_s, QPoint(1080, 1200) },
    { u" die Wand "_s, u" the wall "_s, QPoint(6450, 1440) },
    { u" der Teppich "_s, u" the carpet "_s, QPoint(2760, 3840) },
} };

// The last field is a place number 1..15. The first four entries repeat the top and left that
// Places gives for that place.
const std::array<ExamplePicture, 6> ExamplePictures { {
    { 1, 2760, 5460, 5 },
    { 2, 2790, 9840, 12 },
    { 3, 2820, 3405, 4 },
    { 4, 1350, 8280, 1 },
    { 5, 3240, 1440, 8 },
    { 6, 2520, 480, 10 },
} };

const std::array<ExampleSentence, 7> ExampleSentences { {
    { u" Der Bleistift ist hinter dem Schrank. "_s, u" The pencil is behind the cupboard. "_s, QPoint(0, 2760) },
    { u" Das Lineal ist vor dem Schrank. "_s, u" The ruler is in front of the cupboard. "_s, QPoint(210, 4080) },
    { u" Der Ball ist unter dem Stuhl. "_s, u" The ball is under the chair. "_s, QPoint(2160, 3600) },
    { u" Die Kulis sind in der Kiste. "_s, u" The pens are in the box. "_s, QPoint(4800, 3600) },
    { u" Die Katze ist auf dem Tisch. "_s, u" The cat is on the table. "_s, QPoint(7260, 1080) },
    { u" Die Bücher sind neben dem Tisch. "_s, u" The books are beside the table. "_s, QPoint(7710, 3600) },
    { u" Die Kiste ist zwischen dem Stuhl und dem Tisch. "_s, u" The box is between the chair and the table. "_s,
        QPoint(3600, 2160) },
} };

const Speech Look { u"Schaue das Zimmer gut an!"_s, u" Have a good look at the room. "_s, u"g8202.wav"_s };
const Speech Bravo { u"Bravo!\nAlle sind richtig!"_s, u" Well done! All correct! "_s, u"g8201.wav"_s };

AssetList assets()
{
    // The corrections are heard as one sentence in two halves, so one voice
    // speaks both; the child who looks into the room with the learner speaks
    // the bubbles.
    AssetList list;
    // Each object recording speaks its question text, and each place recording speaks its phrase.
    for (int k = 0; k < ObjectCount; ++k)
        list.recordings.append({ Objects[size_t(k)].recording, u"woman"_s, questionText(k) });
    for (const Place& p : Places)
        list.recordings.append({ p.recording, u"woman"_s, p.phrase });
    list.recordings += { spokenBy(Bravo, u"child"_s), spokenBy(Look, u"child"_s) };
    return list;
}

} // namespace WindowRules
