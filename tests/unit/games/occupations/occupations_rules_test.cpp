/*
 * Checks the Occupations word rules. These cover a table of 48 occupations (women 1 to 15, men 16
 * to 48), the German sentences built from each entry, the judging of typed and chosen answers, and
 * which keys the answer box accepts. They also cover how OccupationDraw picks questions.
 * OccupationDraw keeps one asked flag per occupation. A hard question draws one unasked
 * occupation; an easy question draws five options of one sex and marks only the asked one. When
 * the range a mode needs is empty, every flag is cleared before the draw. ScriptedRandom supplies
 * listed values in order, so each draw can be traced and its counters checked.
 */
#include "games/occupations/occupations_rules.h"
#include "shell/platform/random.h"

#include <QTest>

using namespace Occupations;
using namespace Qt::StringLiterals;

// Registers these types with Qt's meta-type system so QTest::addColumn and QFETCH can carry them
// as column values.
Q_DECLARE_METATYPE(Occupations::KeyAction)
Q_DECLARE_METATYPE(Occupations::Mode)
Q_DECLARE_METATYPE(Occupations::OccupationDraw::Range)

class OccupationsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void sexes();
    void sentences_data();
    void sentences();
    void wordList();
    void judgeTyped_data();
    void judgeTyped();
    void levelOneNeverReadsPastTheShortenedText_data();
    void levelOneNeverReadsPastTheShortenedText();
    void judgeChoice_data();
    void judgeChoice();
    void answerKeys_data();
    void answerKeys();
    void enterNeedsAnAnswer();
    void ranges_data();
    void ranges();
    void scriptedDraws_data();
    void scriptedDraws();
    void easyChoicesAreOfOneSexAndNeverAsked();
    void hardQuestionsAllComeBeforeAnyAgain();
    void flagsLastTheRunAcrossModes();
};

void OccupationsRulesTest::table_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("otherWord");
    // Rows hold the fields exactly as the table stores them. This includes separable verbs in
    // their joined form and an object ending in a blank. otherWord is empty for entries that have
    // none.
    QTest::newRow("first") << 1 << u"Sekretärin"_s << u"arbeitet"_s << u"in einem Büro"_s << u"Typistin"_s;
    QTest::newRow("Apothekerin's verb as written")
        << 9 << u"Apothekerin"_s << u"vorbereitet"_s << u"Arznei"_s << QString();
    QTest::newRow("Ärztin for the nurse")
        << 10 << u"Krankenschwester"_s << u"arbeitet"_s << u"in einem Krankenhaus"_s << u"Ärztin"_s;
    QTest::newRow("last woman") << 15 << u"Stewardess"_s << u"arbeitet"_s << u"in einem Flugzeug"_s << u"Pilotin"_s;
    QTest::newRow("first man") << 16 << u"Konditor"_s << u"bäckt"_s << u"Kuchen"_s << QString();
    QTest::newRow("Schauspieler's verb as written")
        << 25 << u"Schauspieler"_s << u"auftritt"_s << u"im Theater"_s << QString();
    QTest::newRow("a blank after the newspaper")
        << 32 << u"Reporter"_s << u"schreibt"_s << u"für eine Zeitung "_s << u"Journaliste"_s;
    QTest::newRow("Soldat") << 37 << u"Soldat"_s << u"ist"_s << u"in der Armee"_s << QString();
    QTest::newRow("Maurer") << 44 << u"Maurer"_s << u"baut"_s << u"Häuser"_s << u"Bauarbeiter"_s;
    QTest::newRow("Elekrizität as written")
        << 48 << u"Elektriker"_s << u"arbeitet"_s << u"mit Elekrizität"_s << QString();
}

void OccupationsRulesTest::table()
{
    QFETCH(int, number);
    const Occupation& o = occupation(number);
    QTEST(o.name, "name");
    QTEST(o.verb, "verb");
    QTEST(o.object, "object");
    QTEST(o.otherWord, "otherWord");
}

void OccupationsRulesTest::sexes()
{
    int others = 0;
    for (int n = 1; n <= OccupationCount; ++n) {
        // The women are exactly entries 1 to 15; every later entry is a man.
        QCOMPARE(isWoman(n), n <= 15);
        others += occupation(n).otherWord.isEmpty() ? 0 : 1;
    }
    // Nine entries carry another word that may be typed for them.
    QCOMPARE(others, 9);
}

void OccupationsRulesTest::sentences_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("caption"); // as option 3
    QTest::addColumn<QString>("lead");
    QTest::newRow("a woman") << 1 << u"Wie heißt eine Frau, die in einem Büro arbeitet?"_s
                             << u" Eine Sekretärin arbeitet in einem Büro."_s << u"3  Sie ist Sekretärin."_s
                             << u" Sie ist"_s;
    QTest::newRow("a man") << 38 << u"Wie heißt ein Mann, der nicht arbeitet?"_s
                           << u" Ein Arbeitsloser arbeitet nicht."_s << u"3  Er ist Arbeitsloser."_s << u" Er ist"_s;
    // The question puts the object before the verb, while the description starts with a blank and
    // puts the verb first. A separable verb is split: "vorbereitet" becomes "bereitet Arznei vor".
    QTest::newRow("Apothekerin's own sentence")
        << 9 << u"Wie heißt eine Frau, die Arznei vorbereitet?"_s << u" Eine Apothekerin bereitet Arznei vor."_s
        << u"3  Sie ist Apothekerin."_s << u" Sie ist"_s;
    QTest::newRow("Schauspieler's own sentence")
        << 25 << u"Wie heißt ein Mann, der im Theater auftritt?"_s << u" Ein Schauspieler tritt im Theater auf."_s
        << u"3  Er ist Schauspieler."_s << u" Er ist"_s;
    // The object's trailing blank is carried into both sentences, giving a double blank in the
    // question and " ." in the description.
    QTest::newRow("the newspaper's blank stays")
        << 32 << u"Wie heißt ein Mann, der für eine Zeitung  schreibt?"_s
        << u" Ein Reporter schreibt für eine Zeitung ."_s << u"3  Er ist Reporter."_s << u" Er ist"_s;
}

void OccupationsRulesTest::sentences()
{
    QFETCH(int, number);
    QTEST(question(number), "question");
    QTEST(description(number), "description");
    // The option caption is the option number followed by two blanks and the "Sie ist"/"Er ist"
    // sentence.
    QTEST(optionCaption(3, number), "caption");
    QTEST(answerLead(number), "lead");
}

void OccupationsRulesTest::wordList()
{
    const QString list = Occupations::wordList();
    // The list joins the descriptions with CRLF and also starts with one. Splitting it therefore
    // gives an empty first line and then one line per occupation in table order, 49 lines for 48
    // entries.
    QVERIFY(list.startsWith(u"\r\n Eine Sekretärin arbeitet in einem Büro.\r\n"_s));
    QVERIFY(list.endsWith(u"\r\n Ein Elektriker arbeitet mit Elekrizität."_s));
    const QStringList lines = list.split(u"\r\n"_s);
    QCOMPARE(lines.size(), 49);
    QCOMPARE(lines[0], QString());
    for (int n = 1; n <= OccupationCount; ++n)
        QCOMPARE(lines[n], description(n));
}

void OccupationsRulesTest::judgeTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("otherWord");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");
    // Level 1 forgives a missing "in" (Lehrer), missing umlaut dots (Zahnarztin, Gartner,
    // Brieftrager) and Krankenshwester, while level 2 accepts only the exact name. "oe" for "ö" is
    // refused at both levels.
    QTest::newRow("exact at level 2") << u"Lehrerin"_s << 7 << 2 << true << false << u"Ja, sie ist Lehrerin."_s
                                      << u"Lehrerin."_s;
    QTest::newRow("Lehrer forgiven at level 1")
        << u"Lehrer"_s << 7 << 1 << true << false << u"Ja, sie ist Lehrerin."_s << u"Lehrer."_s;
    QTest::newRow("Lehrer wrong at level 2")
        << u"Lehrer"_s << 7 << 2 << false << false << u"Nein, sie ist Lehrerin."_s << u"Lehrer."_s;
    QTest::newRow("Zahnarztin at level 1")
        << u"Zahnarztin"_s << 6 << 1 << true << false << u"Ja, sie ist Zahnärztin."_s << u"Zahnarztin."_s;
    QTest::newRow("Zahnarztin at level 2")
        << u"Zahnarztin"_s << 6 << 2 << false << false << u"Nein, sie ist Zahnärztin."_s << u"Zahnarztin."_s;
    QTest::newRow("Gartner at level 1") << u"Gartner"_s << 41 << 1 << true << false << u"Ja, er ist Gärtner."_s
                                        << u"Gartner."_s;
    QTest::newRow("Briefträger without dots")
        << u"Brieftrager"_s << 47 << 1 << true << false << u"Ja, er ist Briefträger."_s << u"Brieftrager."_s;
    QTest::newRow("Krankenshwester: first and last four agree")
        << u"Krankenshwester"_s << 10 << 1 << true << false << u"Ja, sie ist Krankenschwester."_s
        << u"Krankenshwester."_s;
    QTest::newRow("Krankenshwester at level 2") << u"Krankenshwester"_s << 10 << 2 << false << false
                                                << u"Nein, sie ist Krankenschwester."_s << u"Krankenshwester."_s;
    QTest::newRow("Koechin at level 1") << u"Koechin"_s << 4 << 1 << false << false << u"Nein, sie ist Köchin."_s
                                        << u"Koechin."_s;
    QTest::newRow("Koechin at level 2") << u"Koechin"_s << 4 << 2 << false << false << u"Nein, sie ist Köchin."_s
                                        << u"Koechin."_s;
    // Typing an entry's other word sets otherWord. The answer counts as right only when that word
    // belongs to the asked occupation, and the reply then names the main word.
    QTest::newRow("Ärztin for the nurse at level 1")
        << u"Ärztin"_s << 10 << 1 << true << true << u"Ja, oder Krankenschwester."_s << u"Ärztin."_s;
    QTest::newRow("Ärztin for the nurse at level 2")
        << u"Ärztin"_s << 10 << 2 << true << true << u"Ja, oder Krankenschwester."_s << u"Ärztin."_s;
    // Ärztin belongs to entry 10, so for entries 40 and 7 it is wrong even though otherWord is
    // set. The reply gives the asked name.
    QTest::newRow("Ärztin for the doctor")
        << u"Ärztin"_s << 40 << 1 << false << true << u"Nein, er ist Arzt."_s << u"Ärztin."_s;
    QTest::newRow("Ärztin for the teacher")
        << u"Ärztin"_s << 7 << 2 << false << true << u"Nein, sie ist Lehrerin."_s << u"Ärztin."_s;
    QTest::newRow("Journaliste") << u"Journaliste"_s << 32 << 2 << true << true << u"Ja, oder Reporter."_s
                                 << u"Journaliste."_s;
    // Pilotin is the stewardess's other word, not the pilot's, so it is wrong for entry 35.
    QTest::newRow("Pilotin is no pilot") << u"Pilotin"_s << 35 << 1 << false << true << u"Nein, er ist Pilot."_s
                                         << u"Pilotin."_s;
    // Trailing blanks and full stops are stripped before comparing, and shown always ends in one
    // full stop. A full stop inside the word stays and makes the answer wrong.
    QTest::newRow("a final full stop") << u"Lehrerin."_s << 7 << 2 << true << false << u"Ja, sie ist Lehrerin."_s
                                       << u"Lehrerin."_s;
    QTest::newRow("a blank and full stops at the end")
        << u"Maler .."_s << 28 << 2 << true << false << u"Ja, er ist Maler."_s << u"Maler."_s;
    QTest::newRow("a full stop inside stays")
        << u"Ma.ler"_s << 28 << 2 << false << false << u"Nein, er ist Maler."_s << u"Ma.ler."_s;
    // The sex must match: a woman's correct name is wrong when a man's occupation was asked.
    QTest::newRow("the right word of the other sex")
        << u"Lehrerin"_s << 16 << 1 << false << false << u"Nein, er ist Konditor."_s << u"Lehrerin."_s;
}

void OccupationsRulesTest::judgeTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, asked);
    QFETCH(int, level);
    QFETCH(bool, right);
    QFETCH(bool, otherWord);
    const Judgement j = Occupations::judgeTyped(typed, asked, level);
    QCOMPARE(j.right, right);
    QCOMPARE(j.otherWord, otherWord);
    // reply is built from the asked number and the two flags alone, not from the typed text.
    QTEST(reply(asked, j.right, j.otherWord), "reply");
    QTEST(j.shown, "shown");
}

void OccupationsRulesTest::levelOneNeverReadsPastTheShortenedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("forgiven");
    // levelOneForm mends "ss" to "ß" and adds a missing final "in" from the name. Otherwise the
    // result stops where the mended text ends, so "ass" against "aßx" gives "aß", not "aßx".
    QTest::newRow("ss for ß") << u"Strasse"_s << u"Straße"_s << u"Straße"_s;
    QTest::newRow("ss and an umlaut") << u"Fussballer"_s << u"Fußballer"_s << u"Fußballer"_s;
    QTest::newRow("the text ends at the ß") << u"ass"_s << u"aßx"_s << u"aß"_s;
    QTest::newRow("only ss") << u"ss"_s << u"ß"_s << u"ß"_s;
    QTest::newRow("in added, ss mended") << u"Grossmeister"_s << u"Großmeisterin"_s << u"Großmeisterin"_s;
}

void OccupationsRulesTest::levelOneNeverReadsPastTheShortenedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QTEST(levelOneForm(typed, name), "forgiven");
}

void OccupationsRulesTest::judgeChoice_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("right");
    QTest::newRow("the asked one") << 3 << true;
    QTest::newRow("another") << 1 << false;
    QTest::newRow("none") << 0 << false;
    QTest::newRow("past the five") << 6 << false;
}

void OccupationsRulesTest::judgeChoice()
{
    QFETCH(int, chosen);
    // The asked occupation 40 is the third of the five options, and options count from 1. Only 3
    // is right; 0 and 6 lie outside the five.
    QTEST(Occupations::judgeChoice({ 20, 31, 40, 16, 44 }, chosen, 40), "right");
}

void OccupationsRulesTest::answerKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<KeyAction>("action");
    QTest::addColumn<QChar>("character");
    // at is where the character goes. At position 0 a letter is raised to a capital; anywhere else
    // it is lowered. ß has no capital and stays as it is.
    QTest::newRow("a capital is lowered") << u"Le"_s << 2 << QChar(u'H') << KeyAction::Take << QChar(u'h');
    QTest::newRow("the first letter is raised") << QString() << 0 << QChar(u'l') << KeyAction::Take << QChar(u'L');
    QTest::newRow("a capital first stays one") << QString() << 0 << QChar(u'L') << KeyAction::Take << QChar(u'L');
    QTest::newRow("ä first is raised") << QString() << 0 << QChar(u'ä') << KeyAction::Take << QChar(u'Ä');
    QTest::newRow("ß first stays") << QString() << 0 << QChar(u'ß') << KeyAction::Take << QChar(u'ß');
    QTest::newRow("raised at the start of a box with text")
        << u"ehrer"_s << 0 << QChar(u'l') << KeyAction::Take << QChar(u'L');
    QTest::newRow("ü inside") << u"Gep"_s << 3 << QChar(u'ü') << KeyAction::Take << QChar(u'ü');
    // Digits and punctuation other than a blank or full stop are refused.
    QTest::newRow("a digit") << u"Le"_s << 2 << QChar(u'5') << KeyAction::Refuse << QChar(u'5');
    QTest::newRow("a hyphen") << u"Le"_s << 2 << QChar(u'-') << KeyAction::Refuse << QChar(u'-');
    QTest::newRow("an apostrophe") << u"Le"_s << 2 << QChar(u'\'') << KeyAction::Refuse << QChar(u'\'');
    QTest::newRow("a brace") << u"Le"_s << 2 << QChar(u'{') << KeyAction::Refuse << QChar(u'{');
    // A blank in an empty box is refused. A blank or full stop at position 0 is dropped instead,
    // while after text both are taken.
    QTest::newRow("a blank in an empty box") << QString() << 0 << QChar(u' ') << KeyAction::Refuse << QChar(u' ');
    QTest::newRow("a blank at the start") << u"Maler"_s << 0 << QChar(u' ') << KeyAction::Drop << QChar(u' ');
    QTest::newRow("a full stop first") << QString() << 0 << QChar(u'.') << KeyAction::Drop << QChar(u'.');
    QTest::newRow("a full stop at the end") << u"Maler"_s << 5 << QChar(u'.') << KeyAction::Take << QChar(u'.');
    QTest::newRow("a blank inside") << u"Maler"_s << 5 << QChar(u' ') << KeyAction::Take << QChar(u' ');
}

void OccupationsRulesTest::answerKeys()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QChar, typed);
    const Key key = filterAnswerKey(text, at, typed);
    QTEST(key.action, "action");
    // The character is only compared when the key is taken.
    if (key.action == KeyAction::Take)
        QTEST(key.character, "character");
}

void OccupationsRulesTest::enterNeedsAnAnswer()
{
    // Enter sends only when the box holds some text.
    QVERIFY(!enterSends(QString()));
    QVERIFY(enterSends(u"L"_s));
}

namespace {
// Marks all but `women` women's and `men` men's occupations as asked.
OccupationDraw leaving(int women, int men)
{
    // The unasked ones are always the highest numbers of each sex. For example, leaving(4, 33)
    // marks women 1 to 11 and no men, leaving women 12 to 15 and all 33 men unasked.
    OccupationDraw draw;
    for (int n = 1; n <= WomenCount - women; ++n)
        draw.markUsed(n);
    for (int n = WomenCount + 1; n <= OccupationCount - men; ++n)
        draw.markUsed(n);
    return draw;
}
} // namespace

void OccupationsRulesTest::ranges_data()
{
    using Range = OccupationDraw::Range;
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("women");
    QTest::addColumn<int>("men");
    QTest::addColumn<Range>("range");
    // Easy mode counts a sex only when at least five of it are unasked. Five women and four men
    // give Women, and four of each give None. Hard mode needs just one.
    QTest::newRow("easy, all left") << Mode::Easy << 15 << 33 << Range::All;
    QTest::newRow("easy, five of each") << Mode::Easy << 5 << 5 << Range::All;
    QTest::newRow("easy, four men left") << Mode::Easy << 5 << 4 << Range::Women;
    QTest::newRow("easy, four women left") << Mode::Easy << 4 << 33 << Range::Men;
    QTest::newRow("easy, four of each") << Mode::Easy << 4 << 4 << Range::None;
    QTest::newRow("hard, one of each") << Mode::Hard << 1 << 1 << Range::All;
    QTest::newRow("hard, no men left") << Mode::Hard << 1 << 0 << Range::Women;
    QTest::newRow("hard, no women left") << Mode::Hard << 0 << 12 << Range::Men;
    QTest::newRow("hard, none left") << Mode::Hard << 0 << 0 << Range::None;
}

void OccupationsRulesTest::ranges()
{
    QFETCH(Mode, mode);
    QFETCH(int, women);
    QFETCH(int, men);
    const OccupationDraw draw = leaving(women, men);
    // Confirms that the helper left the intended counts before the range is judged.
    QCOMPARE(draw.unaskedWomen(), women);
    QCOMPARE(draw.unaskedMen(), men);
    QTEST(draw.range(mode), "range");
}

void OccupationsRulesTest::scriptedDraws_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("women");
    QTest::addColumn<int>("men");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QList<int>>("choices");
    // Hard draws are consistent with counting across the range: 0.0 lands on 1 and 0.999 on 48.
    // With women 1 to 14 asked, 0.0 hits an asked one, so another value is taken, and 0.3 (0.3 ×
    // 48 = 14.4) lands on 15.
    QTest::newRow("hard, the first of all") << Mode::Hard << 15 << 33 << QList<double> { 0.0 } << 1 << QList<int> {};
    QTest::newRow("hard, the last of all") << Mode::Hard << 15 << 33 << QList<double> { 0.999 } << 48 << QList<int> {};
    QTest::newRow("hard, an asked one is drawn again")
        << Mode::Hard << 1 << 33 << QList<double> { 0.0, 0.3 } << 15 << QList<int> {};
    // With only men unasked, the draw counts within the men, so 0.0 lands on 16, the first man.
    QTest::newRow("hard, only men left") << Mode::Hard << 0 << 33 << QList<double> { 0.0 } << 16 << QList<int> {};
    // With nothing unasked, the flags are cleared and 0.5 lands halfway through all 48, on 25.
    QTest::newRow("hard, none left: all come again")
        << Mode::Hard << 0 << 0 << QList<double> { 0.5 } << 25 << QList<int> {};
    // 1, then women: 1 again (taken), 2, 4, 5, 7; the third option is asked.
    QTest::newRow("easy, five women") << Mode::Easy << 15 << 33 << QList<double> { 0.0, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5 }
                                      << 4 << QList<int> { 1, 2, 4, 5, 7 };
    // Only four women left: the men's range, and its choices among the men.
    QTest::newRow("easy, the men when the women run short")
        << Mode::Easy << 4 << 33 << QList<double> { 0.0, 0.03, 0.06, 0.09, 0.12, 0.15, 0.99 } << 20
        << QList<int> { 16, 17, 18, 19, 20 };
}

void OccupationsRulesTest::scriptedDraws()
{
    QFETCH(Mode, mode);
    QFETCH(int, women);
    QFETCH(int, men);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, choices);
    OccupationDraw draw = leaving(women, men);
    ScriptedRandom random(draws);
    // In the men row, 0.0 first lands on 16. Then 0.03 to 0.15, counted across 33 men, give 16 to
    // 20 as the options, and 0.99 picks the fifth option, 20.
    const OccupationDraw::Asked asked = draw.ask(random, mode);
    QTEST(asked.occupation, "asked");
    // One ask reseeds once and consumes exactly the scripted values, with none taken beyond them.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.unscripted, 0);
    QCOMPARE(random.draws, int(draws.size()));
    // The asked occupation is always marked, even after the flags were cleared.
    QVERIFY(draw.isUsed(asked.occupation));
    if (mode == Mode::Easy)
        QCOMPARE(QList<int>(asked.choices.begin(), asked.choices.end()), choices);
}

void OccupationsRulesTest::easyChoicesAreOfOneSexAndNeverAsked()
{
    OccupationDraw draw;
    ScriptedRandom random;
    // With 48 occupations, 300 easy questions run through several clearings of the flags.
    for (int question = 0; question < 300; ++question) {
        // The copy keeps the flags as they were before the question, for comparing with the draw
        // that follows.
        const OccupationDraw before = draw;
        const OccupationDraw::Asked asked = draw.ask(random, Mode::Easy);
        // When the flags ran out, all of them were cleared first.
        const bool cleared = before.range(Mode::Easy) == OccupationDraw::Range::None;
        const bool women = isWoman(asked.choices[0]);
        int found = 0;
        for (size_t k = 0; k < asked.choices.size(); ++k) {
            const int choice = asked.choices[k];
            QCOMPARE(isWoman(choice), women);
            // An option may be one already asked only when this question started from cleared
            // flags.
            QVERIFY(cleared || !before.isUsed(choice));
            for (size_t other = 0; other < k; ++other)
                QVERIFY(asked.choices[other] != choice);
            found += choice == asked.occupation ? 1 : 0;
        }
        QCOMPARE(found, 1);
        // Only the asked one is marked; the other four may come again.
        for (int choice : asked.choices)
            QCOMPARE(draw.isUsed(choice), choice == asked.occupation || (!cleared && before.isUsed(choice)));
    }
}

void OccupationsRulesTest::hardQuestionsAllComeBeforeAnyAgain()
{
    OccupationDraw draw;
    ScriptedRandom random;
    QList<int> asked;
    for (int question = 0; question < OccupationCount; ++question) {
        const int n = draw.ask(random, Mode::Hard).occupation;
        // Within 48 hard questions no occupation may come twice.
        QVERIFY(!asked.contains(n));
        asked.append(n);
    }
    QCOMPARE(draw.unaskedWomen() + draw.unaskedMen(), 0);
    // The 49th question clears the flags first.
    const int again = draw.ask(random, Mode::Hard).occupation;
    // After the clearing only the new question is marked, leaving 47 unasked.
    QCOMPARE(draw.unaskedWomen() + draw.unaskedMen(), OccupationCount - 1);
    QVERIFY(draw.isUsed(again));
}

void OccupationsRulesTest::flagsLastTheRunAcrossModes()
{
    // Forty hard questions leave eight; the easy game then needs five of
    // one sex, so it takes from whichever sex has them, or starts afresh.
    OccupationDraw draw;
    ScriptedRandom random;
    for (int question = 0; question < 40; ++question)
        draw.ask(random, Mode::Hard);
    const int women = draw.unaskedWomen();
    const int men = draw.unaskedMen();
    // With 8 left at most one sex can still have five. If neither has five, the easy question
    // clears everything first and leaves 47 unasked; otherwise it must take the sex that has five.
    QCOMPARE(women + men, 8);
    const int n = draw.ask(random, Mode::Easy).occupation;
    if (women < 5 && men < 5)
        QCOMPARE(draw.unaskedWomen() + draw.unaskedMen(), OccupationCount - 1);
    else
        QCOMPARE(isWoman(n), women >= 5 && men < 5);
}

QTEST_GUILESS_MAIN(OccupationsRulesTest)
#include "occupations_rules_test.moc"
