/*
 * Tests the rules of the robbers game: the colour table, the ten garments with their questions and
 * sentence starts, the adjective endings, the random colour draw, the lowering of typed capitals,
 * the judging of each answer, and the step from one garment to the next. The draw tests feed a
 * ScriptedRandom with chosen values, using drawFor to pick the value that lands on a given colour,
 * and count its reseeds. The judge test lowers the typed text first, as the answer box does. It
 * then checks every field of the Judgement for the easy game and for levels 1 and 2 of the hard
 * one.
 */
#include "games/robbers/robbers_rules.h"
#include "shell/platform/random.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Robbers;

// Lets Advance be stored in a QTest data column, which nextGarment_data needs.
Q_DECLARE_METATYPE(Robbers::Advance)

namespace {
// The draw that gives colour c for Int(8 * r + 1).
double drawFor(int c)
{
    // Taking the middle of the colour's band keeps 8 * r + 1 away from a whole number. For
    // example, drawFor(6) is 5.5 / 8 = 0.6875, and 8 * 0.6875 + 1 = 6.5, which truncates to 6.
    return (c - 1 + 0.5) / ColourCount;
}
} // namespace

class RobbersRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colours_data();
    void colours();
    void garments_data();
    void garments();
    void endings_data();
    void endings();
    void repeatedColourIsDrawnAgain();
    void drawnRoundsKeepEachRobbersColoursApart();
    void lowerTyped_data();
    void lowerTyped();
    void judge_data();
    void judge();
    void nextGarment_data();
    void nextGarment();
};

void RobbersRulesTest::colours_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("rgb");
    QTest::addColumn<bool>("whiteSeams");
    // Code 0 is the blank garment, with no word and rgb 0x00FFFF. Only schwarz and braun expect
    // white seams.
    QTest::newRow("blank") << 0 << QString() << QString() << 0x00FFFF << false;
    QTest::newRow("schwarz") << 1 << u"schwarz"_s << QString() << 0x000000 << true;
    QTest::newRow("braun") << 2 << u"braun"_s << QString() << 0x804000 << true;
    QTest::newRow("grau") << 3 << u"grau"_s << QString() << 0xC0C0C0 << false;
    QTest::newRow("blau") << 4 << u"blau"_s << QString() << 0x0000FF << false;
    // plainSpelling is the spelling without umlaut or ß, given for grün and weiß. The other
    // colours have none.
    QTest::newRow("grün") << 5 << u"grün"_s << u"grun"_s << 0x00FF00 << false;
    QTest::newRow("rot") << 6 << u"rot"_s << QString() << 0xFF0000 << false;
    QTest::newRow("gelb") << 7 << u"gelb"_s << QString() << 0xFFFF00 << false;
    QTest::newRow("weiß") << 8 << u"weiß"_s << u"weiss"_s << 0xFFFFFF << false;
}

void RobbersRulesTest::colours()
{
    QFETCH(int, code);
    QFETCH(QString, word);
    QFETCH(QString, plain);
    QFETCH(int, rgb);
    QFETCH(bool, whiteSeams);
    const Colour& c = colour(code);
    QCOMPARE(c.word, word);
    QCOMPARE(c.plainSpelling, plain);
    // Packs the colour as 0xRRGGBB so it can be compared with one integer.
    QCOMPARE((c.rgb.red << 16) | (c.rgb.green << 8) | c.rgb.blue, rgb);
    QCOMPARE(hasWhiteSeams(code), whiteSeams);
}

void RobbersRulesTest::garments_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("easyStart");
    QTest::addColumn<QString>("hardStart");
    QTest::addColumn<QString>("clickerTip");
    // The English tip follows English number, so the trousers take "are" and the tights take "is",
    // whatever the German verb.
    const QString is = u" What colour is ....? "_s;
    const QString are = u" What colour are ....? "_s;
    QTest::newRow("11 Hemd") << 11 << u"Wie ist sein Hemd?"_s << is << u"Es ist"_s << u"Er trägt ein"_s
                             << u" sein Hemd "_s;
    QTest::newRow("12 Schlips") << 12 << u"Wie ist sein Schlips?"_s << is << u"Er ist"_s << u"Er trägt einen"_s
                                << u" sein Schlips "_s;
    QTest::newRow("13 Hose, are in English")
        << 13 << u"Wie ist seine Hose?"_s << are << u"Sie ist"_s << u"Er trägt eine"_s << u" seine Hose "_s;
    QTest::newRow("14 Handschuhe") << 14 << u"Wie sind seine Handschuhe?"_s << are << u"Sie sind"_s << u"Er trägt"_s
                                   << u" seine Handschuhe "_s;
    QTest::newRow("15 his Schuhe") << 15 << u"Wie sind seine Schuhe?"_s << are << u"Sie sind"_s << u"Er trägt"_s
                                   << u" seine Schuhe "_s;
    QTest::newRow("16 Kleid") << 16 << u"Wie ist ihr Kleid?"_s << is << u"Es ist"_s << u"Sie trägt ein"_s
                              << u" ihr Kleid "_s;
    QTest::newRow("17 Tasche") << 17 << u"Wie ist ihre Tasche?"_s << is << u"Sie ist"_s << u"Sie trägt eine"_s
                               << u" ihre Tasche "_s;
    QTest::newRow("18 Hut") << 18 << u"Wie ist ihr Hut?"_s << is << u"Er ist"_s << u"Sie trägt einen"_s
                            << u" ihr Hut "_s;
    QTest::newRow("19 Strumpfhose, is in English")
        << 19 << u"Wie ist ihre Strumpfhose?"_s << is << u"Sie ist"_s << u"Sie trägt eine"_s << u" ihre Strumpfhose "_s;
    QTest::newRow("20 her Schuhe") << 20 << u"Wie sind ihre Schuhe?"_s << are << u"Sie sind"_s << u"Sie trägt"_s
                                   << u" ihre Schuhe "_s;
}

void RobbersRulesTest::garments()
{
    QFETCH(int, number);
    QFETCH(QString, question);
    QFETCH(QString, tip);
    QFETCH(QString, easyStart);
    QFETCH(QString, hardStart);
    QFETCH(QString, clickerTip);
    // arg without padding is enough here because the garment numbers run from 11 to 20, giving
    // g5011 to g5020.
    const QString file = u"g50%1.wav"_s.arg(number);
    // The bank figure's garment and the police figure's are one garment.
    for (int n : { number - PoliceOffset, number }) {
        const Speech speech = questionSpeech(n);
        QCOMPARE(speech.german, question);
        QCOMPARE(speech.english, tip);
        QCOMPARE(speech.recording, file);
        QCOMPARE(descriptionStart(n, false), easyStart);
        QCOMPARE(descriptionStart(n, true), hardStart);
        QCOMPARE(garmentTip(n), clickerTip);
        // policeNumber maps both numbers to the police one, and isMans splits at LastMansGarment
        // for both.
        QCOMPARE(policeNumber(n), number);
        QCOMPARE(isMans(n), number <= LastMansGarment);
    }
    const Recording recording = questionRecording(number);
    QCOMPARE(recording.file, file);
    QCOMPARE(recording.words, question);
    // Every question recording is spoken in the voice named man, including those for the woman's
    // garments.
    QCOMPARE(recording.voice, u"man"_s);
}

void RobbersRulesTest::endings_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("ending");
    // These are the endings that follow einen, eine, ein or no article in the hard sentence
    // starts: en for masculine, e for feminine and plural, es for neuter.
    QTest::newRow("masculine Schlips") << 12 << u"en"_s;
    QTest::newRow("masculine Hut") << 18 << u"en"_s;
    QTest::newRow("feminine Hose") << 13 << u"e"_s;
    QTest::newRow("neuter Kleid") << 16 << u"es"_s;
    QTest::newRow("plural Handschuhe") << 14 << u"e"_s;
}

void RobbersRulesTest::endings()
{
    QFETCH(int, number);
    QFETCH(QString, ending);
    // expectedEnding works on the garment's type, which garment(number) looks up.
    QCOMPARE(expectedEnding(garment(number).type), ending);
}

void RobbersRulesTest::repeatedColourIsDrawnAgain()
{
    ScriptedRandom random;
    // The man: rot, rot again (drawn anew), blau, schwarz, rot a third time,
    // weiß, gelb. The woman: rot and blau are hers to wear too; her second
    // blau is drawn anew.
    random.push({ drawFor(6), drawFor(6), drawFor(4), drawFor(1), drawFor(6), drawFor(8), drawFor(7) });
    random.push({ drawFor(6), drawFor(4), drawFor(4), drawFor(2), drawFor(3), drawFor(5) });
    // One call uses both pushed lists, five colours from the man's and then five from the woman's,
    // and reseeds the generator once.
    const RobberColours colours = drawColours(random);
    QCOMPARE(colours, (RobberColours { 6, 4, 1, 8, 7, 6, 4, 2, 3, 5 }));
    QCOMPARE(random.reseeds, 1);
    // The edges of the range: r = 0 gives schwarz, r just below 1 gives weiß.
    random.push({ 0.0, 0.9999, drawFor(2), drawFor(3), drawFor(4) });
    // The woman draws the same two edge values the other way round, giving 8 and then 1.
    random.push({ 0.9999, 0.0, drawFor(2), drawFor(3), drawFor(4) });
    QCOMPARE(drawColours(random), (RobberColours { 1, 8, 2, 3, 4, 8, 1, 2, 3, 4 }));
}

void RobbersRulesTest::drawnRoundsKeepEachRobbersColoursApart()
{
    ScriptedRandom random;
    QSet<int> seen;
    int shared = 0;
    // Over three hundred rounds, this checks that each robber's five colours are distinct codes
    // from 1 to 8 and that all eight colours turn up somewhere.
    for (int round = 0; round < 300; ++round) {
        const RobberColours colours = drawColours(random);
        // his holds the first GarmentsEach codes, the man's, and hers holds the rest.
        const QSet<int> his(colours.begin(), colours.begin() + GarmentsEach);
        const QSet<int> hers(colours.begin() + GarmentsEach, colours.end());
        // A set of size five means the robber wears no colour twice.
        QCOMPARE(his.size(), GarmentsEach);
        QCOMPARE(hers.size(), GarmentsEach);
        for (int c : colours) {
            QVERIFY(c >= 1 && c <= ColourCount);
            seen.insert(c);
        }
        // Five of eight each: at least two colours always show on both.
        QVERIFY(his.intersects(hers));
        shared += int(QSet<int>(his).intersect(hers).size());
    }
    QCOMPARE(seen.size(), ColourCount);
    // Each round shares at least two colours, so a total above 600 means at least one round shared
    // more than the minimum.
    QVERIFY(shared > 2 * 300);
}

void RobbersRulesTest::lowerTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Only ASCII capitals are lowered: Ü stays a capital, ß is left alone, and a trailing dot or
    // blank is kept.
    QTest::newRow("capital first") << u"Rot."_s << u"rot."_s;
    QTest::newRow("all capitals") << u"SCHWARZEN"_s << u"schwarzen"_s;
    QTest::newRow("umlaut capitals stay") << u"GRÜN WEIß Ä"_s << u"grÜn weiß Ä"_s;
    QTest::newRow("nothing to do") << u"grüne "_s << u"grüne "_s;
}

void RobbersRulesTest::lowerTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(Robbers::lowerTyped(typed), expected);
}

void RobbersRulesTest::judge_data()
{
    QTest::addColumn<bool>("hard");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("robber");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("colourPoint");
    QTest::addColumn<bool>("grammarPoint");
    QTest::addColumn<QString>("correction");
    // easy and hard name the bool passed as the game. none is the empty correction expected when
    // the ending was right or the game gives no correction.
    const bool easy = false;
    const bool hard = true;
    const QString none;

    // The easy game takes any ending; the level does not matter there.
    QTest::newRow("easy: Rot. is rot") << easy << 2 << 12 << u"Rot."_s << 6 << true << 6 << u"rot"_s << u"Er ist rot."_s
                                       << true << false << none;
    QTest::newRow("easy: rotes is rot") << easy << 2 << 12 << u"rotes"_s << 6 << true << 6 << u"rotes"_s
                                        << u"Er ist rotes."_s << true << false << none;
    QTest::newRow("easy: roten at level 1")
        << easy << 1 << 12 << u"roten"_s << 6 << true << 6 << u"roten"_s << u"Er ist roten."_s << true << false << none;
    // The easy game sets colourPoint only when the colour matches the robber's. A wrong colour is
    // still accepted and painted.
    QTest::newRow("easy: a wrong colour paints")
        << easy << 2 << 17 << u"gelb"_s << 3 << true << 7 << u"gelb"_s << u"Sie ist gelb."_s << false << false << none;
    QTest::newRow("easy: panel word grün")
        << easy << 2 << 14 << u"grün"_s << 5 << true << 5 << u"grün"_s << u"Sie sind grün."_s << true << false << none;
    // An unknown word is refused with colour 0, although the answer and description still show
    // what was typed.
    QTest::newRow("easy: lila is no colour")
        << easy << 2 << 11 << u"lila"_s << 6 << false << 0 << u"lila"_s << u"Es ist lila."_s << false << false << none;
    QTest::newRow("easy: a dot alone") << easy << 2 << 11 << u"."_s << 6 << false << 0 << QString() << u"Es ist ."_s
                                       << false << false << none;
    // One trailing dot is dropped before the word is looked up, so "rot.." paints rot but keeps
    // "rot." as its answer. A dot alone leaves an empty answer.
    QTest::newRow("easy: only one dot goes")
        << easy << 2 << 11 << u"rot.."_s << 6 << true << 6 << u"rot."_s << u"Es ist rot.."_s << true << false << none;
    // A leading blank is not removed, so " rot" is unknown.
    QTest::newRow("easy: a blank before the word")
        << easy << 2 << 11 << u" rot"_s << 6 << false << 0 << u" rot"_s << u"Es ist  rot."_s << false << false << none;
    // The capital umlaut survives lowerTyped, so GRÜN becomes grÜn and matches no colour.
    QTest::newRow("easy: capital umlaut unknown")
        << easy << 2 << 13 << u"GRÜN"_s << 5 << false << 0 << u"grÜn"_s << u"Sie ist grÜn."_s << false << false << none;

    // Level 1: every colour word paints; a wrong ending costs the grammar mark.
    QTest::newRow("1: rotes for the tie")
        << hard << 1 << 12 << u"rotes"_s << 6 << true << 6 << u"rotes"_s << u"Er trägt einen rotes Schlips."_s << true
        << false << u"Man sagt:\nEr trägt einen roten Schlips."_s;
    QTest::newRow("1: roten for the tie") << hard << 1 << 12 << u"roten"_s << 6 << true << 6 << u"roten"_s
                                          << u"Er trägt einen roten Schlips."_s << true << true << none;
    QTest::newRow("1: right ending, wrong colour") << hard << 1 << 12 << u"blauen"_s << 6 << true << 4 << u"blauen"_s
                                                   << u"Er trägt einen blauen Schlips."_s << false << true << none;
    // At level 1 a trailing blank is kept in the answer and description and the colour still
    // paints, but it counts as a wrong ending.
    QTest::newRow("1: roten with a trailing blank")
        << hard << 1 << 12 << u"roten "_s << 6 << true << 6 << u"roten "_s << u"Er trägt einen roten  Schlips."_s
        << true << false << u"Man sagt:\nEr trägt einen roten Schlips."_s;
    // Plain spellings are accepted and shown with ß or ü again in the answer, while the
    // description keeps what was typed.
    QTest::newRow("1: weisses for the shirt") << hard << 1 << 11 << u"weisses"_s << 8 << true << 8 << u"weißes"_s
                                              << u"Er trägt ein weisses Hemd."_s << true << true << none;
    QTest::newRow("1: grune for the trousers") << hard << 1 << 13 << u"grune"_s << 5 << true << 5 << u"grüne"_s
                                               << u"Er trägt eine grune Hose."_s << true << true << none;
    QTest::newRow("1: bare word for her shoes")
        << hard << 1 << 20 << u"schwarz"_s << 1 << true << 1 << u"schwarz"_s << u"Sie trägt schwarz Schuhe."_s << true
        << false << u"Man sagt:\nSie trägt schwarze Schuhe."_s;
    // "Gelbe." is lowered and loses its dot. Yellow for a brown dress then loses both points.
    QTest::newRow("1: gelbe for the dress")
        << hard << 1 << 16 << u"Gelbe."_s << 2 << true << 7 << u"gelbe"_s << u"Sie trägt ein gelbe Kleid."_s << false
        << false << u"Man sagt:\nSie trägt ein gelbes Kleid."_s;
    QTest::newRow("1: weiss with a wrong ending")
        << hard << 1 << 18 << u"weisse"_s << 8 << true << 8 << u"weiße"_s << u"Sie trägt einen weisse Hut."_s << true
        << false << u"Man sagt:\nSie trägt einen weißen Hut."_s;
    QTest::newRow("1: lila") << hard << 1 << 12 << u"lila"_s << 6 << false << 0 << u"lila"_s
                             << u"Er trägt einen lila Schlips."_s << false << false << none;

    // Level 2: only the exact form paints; it gives no grammar mark.
    QTest::newRow("2: roten for the tie") << hard << 2 << 12 << u"roten"_s << 6 << true << 6 << u"roten"_s
                                          << u"Er trägt einen roten Schlips."_s << true << false << none;
    // A form refused at level 2 still reports the colour it names, unlike an unknown word, which
    // gives 0.
    QTest::newRow("2: rotes for the tie refused") << hard << 2 << 12 << u"rotes"_s << 6 << false << 6 << u"rotes"_s
                                                  << u"Er trägt einen rotes Schlips."_s << false << false << none;
    QTest::newRow("2: roten with a trailing blank refused")
        << hard << 2 << 12 << u"roten "_s << 6 << false << 6 << u"roten "_s << u"Er trägt einen roten  Schlips."_s
        << false << false << none;
    // weisses counts as the exact form, so plain spellings pass level 2 as well.
    QTest::newRow("2: weisses for the shirt") << hard << 2 << 11 << u"weisses"_s << 8 << true << 8 << u"weißes"_s
                                              << u"Er trägt ein weisses Hemd."_s << true << false << none;
    QTest::newRow("2: grune for the trousers") << hard << 2 << 13 << u"grune"_s << 3 << true << 5 << u"grüne"_s
                                               << u"Er trägt eine grune Hose."_s << false << false << none;
    QTest::newRow("2: grun alone refused, box spelt right")
        << hard << 2 << 19 << u"grun"_s << 5 << false << 5 << u"grün"_s << u"Sie trägt eine grun Strumpfhose."_s
        << false << false << none;
    // At level 2 braune, the exact form for his shoes, is accepted once the dot is dropped. The
    // robber wears gelb, though, so no point is given.
    QTest::newRow("2: wrong colour, right form") << hard << 2 << 15 << u"braune."_s << 7 << true << 2 << u"braune"_s
                                                 << u"Er trägt braune Schuhe."_s << false << false << none;
    // A dot alone leaves an empty answer, so the description has two blanks where the word would
    // be.
    QTest::newRow("2: a dot alone") << hard << 2 << 17 << u"."_s << 7 << false << 0 << QString()
                                    << u"Sie trägt eine  Tasche."_s << false << false << none;
}

void RobbersRulesTest::judge()
{
    QFETCH(bool, hard);
    QFETCH(int, level);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(int, robber);
    QFETCH(bool, accepted);
    QFETCH(int, colour);
    QFETCH(QString, answer);
    QFETCH(QString, description);
    QFETCH(bool, colourPoint);
    QFETCH(bool, grammarPoint);
    QFETCH(QString, correction);
    // As the box holds it: capitals lowered while typing.
    const Judgement j = judgeColour(Robbers::lowerTyped(typed), number, hard, level, robber);
    QCOMPARE(j.accepted, accepted);
    QCOMPARE(j.colour, colour);
    QCOMPARE(j.answer, answer);
    QCOMPARE(j.description, description);
    QCOMPARE(j.colourPoint, colourPoint);
    QCOMPARE(j.grammarPoint, grammarPoint);
    QCOMPARE(j.correction, correction);
    QCOMPARE(GameTitle, u"Haltet den Dieb!"_s);
}

void RobbersRulesTest::nextGarment_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Advance>("advance");
    QTest::addColumn<int>("delay");
    // The man's first question 2500 ms after the police station's "OK",
    // which started this step 1000 ms before.
    QTest::newRow("police station OK") << 10 << 11 << Advance::Question << 1500;
    // Within one robber, each next question follows after 20 ms. The change to the woman goes
    // through WomanIntro after 2500 ms, and after garment 20 the round is Finished with no delay.
    QTest::newRow("the man's next") << 11 << 12 << Advance::Question << 20;
    QTest::newRow("the man's last") << 14 << 15 << Advance::Question << 20;
    QTest::newRow("the woman's turn") << 15 << 16 << Advance::WomanIntro << 2500;
    QTest::newRow("the woman's next") << 16 << 17 << Advance::Question << 20;
    QTest::newRow("the woman's last") << 19 << 20 << Advance::Question << 20;
    QTest::newRow("all described") << 20 << 21 << Advance::Finished << 0;
}

void RobbersRulesTest::nextGarment()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Advance, advance);
    QFETCH(int, delay);
    // nextGarment returns the following garment number together with what to do there and how long
    // to wait.
    const NextGarment step = Robbers::nextGarment(from);
    QCOMPARE(step.garmentNumber, to);
    QCOMPARE(step.advance, advance);
    QCOMPARE(step.delayMs, delay);
}

QTEST_GUILESS_MAIN(RobbersRulesTest)
#include "robbers_rules_test.moc"
