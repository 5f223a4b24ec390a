/*
 * Unit tests for the alien game's rule functions, driven by Qt Test data tables. NormaliseWord and
 * correctMisspellings prepare typed text for JudgeAche, whose Judgement is checked field by field
 * and then tallied by Round. AchePool draws aches from a ScriptedRandom whose values come from
 * drawFor, so each row lands on a known ache; the pool keeps its used set across Round::start, so
 * the order of scripted values matters. The remaining tests cover key filtering, answer-row
 * layout, the counter interval and time bar, the fixed texts and the recording list merged with
 * the shared sounds.
 */
#include "games/alien/alien_rules.h"
#include "shell/platform/random.h"
#include "shell/sound/shared_assets.h"

#include <QSet>
#include <QTest>
#include <random>

using namespace Qt::StringLiterals;
using namespace Alien;

// Registers Verdict with Qt's meta-type system, which QTest::addColumn<Verdict> and QFETCH need
// for a Verdict column.
Q_DECLARE_METATYPE(Alien::Verdict)

namespace {
// The draw that gives ache a from Int(14 * r + 1).
double drawFor(int ache)
{
    // Aims at the middle of the ache's slot so truncation lands on it. For ache 3 this gives 2.5 /
    // 14 ≈ 0.179, and 14 × 0.179 + 1 ≈ 3.5 truncates to 3.
    return (ache - 1 + 0.5) / AcheCount;
}

// Marking 11 also marks 13: thirteen entries that include 11 fill all AcheCount slots in
// fullPoolStillDraws.
AchePool poolWith(const QList<int>& used)
{
    AchePool pool;
    for (int a : used)
        pool.markUsed(a);
    return pool;
}
} // namespace

// QTest runs each private slot as a test, and each _data slot supplies the rows for the slot of
// the same name.
class AlienRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalise_data();
    void normalise();
    void misspellings_data();
    void misspellings();
    void judge_data();
    void judge();
    void keys_data();
    void keys();
    void answerRows_data();
    void answerRows();
    void drawSkipsUsedAches();
    void handAndHandsGoTogether_data();
    void handAndHandsGoTogether();
    void poolAtTheStartOfARound_data();
    void poolAtTheStartOfARound();
    void manyRoundsNeverStallOrRepeat();
    void fullPoolStillDraws();
    void counterInterval_data();
    void counterInterval();
    void timeIsUpAtTheTick722();
    void roundCounts();
    void texts();
    void recordings();
};

void AlienRulesTest::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("capitals lowered") << u"SCHULTER"_s << u"schulter"_s;
    QTest::newRow("blanks dropped") << u" Seine  Schul ter "_s << u"seineschulter"_s;
    // Only plain capitals are lowered, so "Füße" loses its F capital but "ÄÖÜ" below is kept as
    // typed.
    QTest::newRow("umlauts stay") << u"Füße"_s << u"füße"_s;
    // A kept capital umlaut never matches a known word, which is why "HÄNDE" is not understood in
    // the judge rows.
    QTest::newRow("a capital umlaut stays") << u"ÄÖÜ"_s << u"ÄÖÜ"_s;
    QTest::newRow("punctuation stays") << u"Mund."_s << u"mund."_s;
    QTest::newRow("empty") << QString() << QString();
}

void AlienRulesTest::normalise()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NormaliseWord(text), expected);
}

void AlienRulesTest::misspellings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hande") << u"hande"_s << u"hände"_s;
    QTest::newRow("fuss") << u"fuss"_s << u"fuß"_s;
    // The replacements run one after another: "fusse" becomes "fuße" by the fuss rule, then "füße"
    // by the fuße rule.
    QTest::newRow("fusse through the chain") << u"fusse"_s << u"füße"_s;
    QTest::newRow("fuße") << u"fuße"_s << u"füße"_s;
    QTest::newRow("füsse") << u"füsse"_s << u"füße"_s;
    QTest::newRow("zahne") << u"zahne"_s << u"zähne"_s;
    QTest::newRow("shulter") << u"shulter"_s << u"schulter"_s;
    QTest::newRow("after the possessive") << u"seinehande"_s << u"seinehände"_s;
    // Only the first match is replaced, so the second "hande" survives.
    QTest::newRow("first occurrence only") << u"handehande"_s << u"händehande"_s;
    QTest::newRow("right spellings stay") << u"seinefüße"_s << u"seinefüße"_s;
}

void AlienRulesTest::misspellings()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(correctMisspellings(text), expected);
}

// Columns: named is the number of the body word found, right says whether that word counts for the
// ache asked, and grammar says whether the possessive fits that word.
void AlienRulesTest::judge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ache");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<int>("level");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("named");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("grammar");

    const Verdict named = Verdict::Named;
    const Verdict unknown = Verdict::NotUnderstood;
    const Verdict noPossessive = Verdict::NoPossessive;
    // The easy game forgives the misspellings at either level.
    for (int level : { 1, 2 }) {
        const QString how = u" (easy, level %1)"_s.arg(level);
        auto row
            = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString::fromUtf8(name) + how)); };
        // Every easy row expects grammar false, because the easy game does not judge the
        // possessive.
        row("Schulter") << u"Schulter"_s << 8 << false << level << named << 8 << true << false;
        row("schulter") << u"schulter"_s << 8 << false << level << named << 8 << true << false;
        row("SCHULTER") << u"SCHULTER"_s << 8 << false << level << named << 8 << true << false;
        row("Shulter") << u"Shulter"_s << 8 << false << level << named << 8 << true << false;
        row("Fusse") << u"Fusse"_s << 12 << false << level << named << 12 << true << false;
        row("fuße") << u"fuße"_s << 12 << false << level << named << 12 << true << false;
        row("füsse") << u"füsse"_s << 12 << false << level << named << 12 << true << false;
        // "fuss" is corrected to Fuß, word 18, which is a different part from Füße (12).
        row("fuss is Fuß, never an ache") << u"fuss"_s << 12 << false << level << named << 18 << false << false;
        row("Hande") << u"Hande"_s << 13 << false << level << named << 13 << true << false;
        row("Hand for Hände") << u"Hand"_s << 13 << false << level << named << 11 << false << false;
        // Zähne (15), Bauch (16) and Kopf (17) count as right for Mund (1), Magen (2) and Gesicht
        // (5). Auge (19), Hand (11) and Fuß (18) do not count for Augen, Hände and Füße.
        row("Zahne for Mund") << u"Zahne"_s << 1 << false << level << named << 15 << true << false;
        row("Bauch for Magen") << u"Bauch"_s << 2 << false << level << named << 16 << true << false;
        row("Kopf for Gesicht") << u"Kopf"_s << 5 << false << level << named << 17 << true << false;
        row("Auge for Augen") << u"Auge"_s << 14 << false << level << named << 19 << false << false;
        row("another ache") << u"Ohr"_s << 1 << false << level << named << 6 << false << false;
        row("a blank inside") << u"Na se"_s << 9 << false << level << named << 9 << true << false;
        row("unknown word") << u"Elefant"_s << 1 << false << level << unknown << 0 << false << false;
        row("empty") << QString() << 1 << false << level << unknown << 0 << false << false;
        // The easy game does not strip a possessive, so "Sein Mund" matches no word.
        row("no possessive here") << u"Sein Mund"_s << 1 << false << level << unknown << 0 << false << false;
        row("a capital umlaut") << u"HÄNDE"_s << 13 << false << level << unknown << 0 << false << false;
    }
    // The hard game: the possessive first, judged against the word named.
    for (int level : { 1, 2 }) {
        const QString how = u" (hard, level %1)"_s.arg(level);
        auto row
            = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString::fromUtf8(name) + how)); };
        // Case is ignored, and the possessive may be typed joined to the word.
        row("Seine Schulter") << u"Seine Schulter"_s << 8 << true << level << named << 8 << true << true;
        row("Seineschulter") << u"Seineschulter"_s << 8 << true << level << named << 8 << true << true;
        row("SEINE NASE") << u"SEINE NASE"_s << 9 << true << level << named << 9 << true << true;
        // The word alone decides right; grammar fails because Schulter takes Seine.
        row("Sein Schulter") << u"Sein Schulter"_s << 8 << true << level << named << 8 << true << false;
        row("Seine Zähne for Mund") << u"Seine Zähne"_s << 1 << true << level << named << 15 << true << true;
        row("Sein Zähne for Mund") << u"Sein Zähne"_s << 1 << true << level << named << 15 << true << false;
        row("Sein Kopf for Gesicht") << u"Sein Kopf"_s << 5 << true << level << named << 17 << true << true;
        row("Seine Hand for Hände") << u"Seine Hand"_s << 13 << true << level << named << 11 << false << true;
        row("Sein Ohr for Nase") << u"Sein Ohr"_s << 9 << true << level << named << 6 << false << true;
        // Ohr is right for ache 6, but it takes Sein, so grammar fails.
        row("Seine Ohr for Ohr") << u"Seine Ohr"_s << 6 << true << level << named << 6 << true << false;
        row("Sein Auge") << u"Sein Auge"_s << 14 << true << level << named << 19 << false << true;
        // A missing possessive, a different possessive or empty text gives NoPossessive, not
        // NotUnderstood.
        row("no possessive") << u"Schulter"_s << 8 << true << level << noPossessive << 0 << false << false;
        row("another possessive") << u"Mein Mund"_s << 1 << true << level << noPossessive << 0 << false << false;
        row("empty") << QString() << 1 << true << level << noPossessive << 0 << false << false;
        // A possessive with nothing after it, or the form "Seinen", is not understood.
        row("seine alone") << u"seine"_s << 8 << true << level << unknown << 0 << false << false;
        row("sein alone") << u"Sein"_s << 1 << true << level << unknown << 0 << false << false;
        row("seinen") << u"Seinen Arm"_s << 3 << true << level << unknown << 0 << false << false;
        row("unknown word") << u"Sein Elefant"_s << 1 << true << level << unknown << 0 << false << false;
    }
    // Level 1 forgives in the hard game; level 2 asks for the exact form.
    QTest::newRow("Seine Shulter, level 1") << u"Seine Shulter"_s << 8 << true << 1 << named << 8 << true << true;
    // At level 2 the misspelling is not repaired, so the hard game finds no word.
    QTest::newRow("Seine Shulter, level 2") << u"Seine Shulter"_s << 8 << true << 2 << unknown << 0 << false << false;
    QTest::newRow("Seine Fusse, level 1") << u"Seine Fusse"_s << 12 << true << 1 << named << 12 << true << true;
    QTest::newRow("Seine Fusse, level 2") << u"Seine Fusse"_s << 12 << true << 2 << unknown << 0 << false << false;
    QTest::newRow("Seine Hande, level 1") << u"Seine Hande"_s << 13 << true << 1 << named << 13 << true << true;
    QTest::newRow("Seine Hande, level 2") << u"Seine Hande"_s << 13 << true << 2 << unknown << 0 << false << false;
    QTest::newRow("Seine Zahne, level 1") << u"Seine Zahne"_s << 1 << true << 1 << named << 15 << true << true;
    // "Fuss" becomes Fuß (18): wrong for ache 12, but Sein fits Fuß, so grammar passes.
    QTest::newRow("Sein Fuss, level 1") << u"Sein Fuss"_s << 12 << true << 1 << named << 18 << false << true;
    QTest::newRow("Sein Fuss, level 2") << u"Sein Fuss"_s << 12 << true << 2 << unknown << 0 << false << false;
}

void AlienRulesTest::judge()
{
    QFETCH(QString, text);
    QFETCH(int, ache);
    QFETCH(bool, hard);
    QFETCH(int, level);
    QFETCH(Verdict, verdict);
    QFETCH(int, named);
    QFETCH(bool, right);
    QFETCH(bool, grammar);
    // Besides the verdict fields, each verdict carries its own notice, reply and region, and the
    // switch below checks those.
    const Judgement j = JudgeAche(text, ache, hard, level);
    QCOMPARE(j.verdict, verdict);
    QCOMPARE(j.namedPart, named);
    QCOMPARE(j.right, right);
    QCOMPARE(j.grammarRight, grammar);
    switch (verdict) {
    case Verdict::NoPossessive:
        QCOMPARE(j.notice.german, u"Sein oder Seine!"_s);
        QCOMPARE(j.notice.recording, u"g0103.wav"_s);
        break;
    case Verdict::NotUnderstood:
        QCOMPARE(j.notice.german, u"Ich verstehe nicht!\nVersuche es noch einmal!"_s);
        QCOMPARE(j.notice.english, u" I don't understand! Try again. "_s);
        QCOMPARE(j.notice.recording, u"gg001.wav"_s);
        break;
    case Verdict::Named:
        QVERIFY(j.notice.isEmpty());
        // A wrong possessive is hooted at, and the doctor waits for the owl.
        QCOMPARE(j.hoot, hard && !grammar);
        // With a hoot the reply waits 800 ms instead of 20, leaving room for the owl.
        QCOMPARE(j.replyDelay, j.hoot ? 800 : 20);
        // The reply is the spoken "Ah ja!" line followed by the sentence for the word actually
        // named, not for the ache asked.
        QCOMPARE(j.reply.german, u"Ah ja! \n"_s + sentence(named));
        QCOMPARE(j.reply.recording, wordRecording(named));
        QCOMPARE(j.namedRegion, bodyWord(named).region);
        break;
    }
    // Only a named word paints a region or hoots.
    if (verdict != Verdict::Named) {
        QVERIFY(!j.hoot);
        QCOMPARE(j.namedRegion, NoRegion);
    }
}

void AlienRulesTest::keys_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("typed");
    // Into an empty box a small ASCII letter is turned into its capital.
    QTest::newRow("small letter into the empty box") << int('s') << true << int('S');
    QTest::newRow("z into the empty box") << int('z') << true << int('Z');
    QTest::newRow("small letter after text") << int('s') << false << int('s');
    QTest::newRow("capital") << int('S') << false << int('S');
    QTest::newRow("blank") << 32 << false << 32;
    QTest::newRow("backspace") << 8 << false << 8;
    QTest::newRow("enter") << 13 << false << 13;
    // A typed value of 0 means the key is refused.
    QTest::newRow("digit") << int('1') << false << 0;
    QTest::newRow("full stop") << int('.') << false << 0;
    QTest::newRow("at sign") << 64 << false << 0;
    QTest::newRow("tab") << 9 << false << 0;
    QTest::newRow("bracket") << 91 << false << 0;
    QTest::newRow("back quote") << 96 << false << 0;
    // The brace (123) passes, while the bracket (91) and back quote (96) next to the letters are
    // refused.
    QTest::newRow("brace") << 123 << false << 123;
    // Latin-1 umlauts and ß pass unchanged; ä is not capitalised even into an empty box.
    QTest::newRow("ä into the empty box stays small") << 0xE4 << true << 0xE4;
    QTest::newRow("ß") << 0xDF << false << 0xDF;
    QTest::newRow("Ü") << 0xDC << false << 0xDC;
}

void AlienRulesTest::keys()
{
    QFETCH(int, code);
    QFETCH(bool, empty);
    QFETCH(int, typed);
    QCOMPARE(typedKey(code, empty), typed);
}

void AlienRulesTest::answerRows_data()
{
    QTest::addColumn<int>("ache");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<QString>("possessive");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("textLeft"); // with a possessive label 450 wide
    QTest::addColumn<int>("endingLeft");
    // In the easy rows the text starts 120 past the 450-wide label (570), and the ending follows
    // the 1155-wide text at 570 + 1155.
    QTest::newRow("Bein, easy") << 7 << false << u"Sein"_s << u" tut weh."_s << 8 << 570 << 570 + 1155;
    QTest::newRow("Schulter, easy") << 8 << false << u"Seine"_s << u" tut weh."_s << 8 << 570 << 570 + 1155;
    QTest::newRow("Hand, easy") << 11 << false << u"Seine"_s << u" tut weh."_s << 8 << 570 << 570 + 1155;
    QTest::newRow("Füße, easy") << 12 << false << u"Seine"_s << u" tun weh."_s << 8 << 570 << 570 + 1155;
    // In the hard rows the text starts at 60 whatever the label's width, so the ending sits at 60
    // + 1920 = 1980. These rows also allow 14 characters instead of 8.
    QTest::newRow("Augen, hard") << 14 << true << u"Seine"_s << u" tun weh."_s << 14 << 60 << 1980;
    QTest::newRow("Mund, hard") << 1 << true << u"Sein"_s << u" tut weh."_s << 14 << 60 << 1980;
}

void AlienRulesTest::answerRows()
{
    QFETCH(int, ache);
    QFETCH(bool, hard);
    QFETCH(QString, possessive);
    QFETCH(QString, ending);
    QFETCH(int, maxLength);
    QFETCH(int, textLeft);
    QFETCH(int, endingLeft);
    const AnswerRow row = answerRow(ache, hard);
    QCOMPARE(row.possessive, possessive);
    QCOMPARE(row.ending, ending);
    QCOMPARE(row.maxLength, maxLength);
    QCOMPARE(row.textWidth, hard ? 1920 : 1155);
    QCOMPARE(row.textLeft(450), textLeft);
    QCOMPARE(row.endingLeft(450), endingLeft);
    // The easy game offers the word list, and the hard game offers the German character buttons.
    QCOMPARE(row.showsWordList(), !hard);
    QCOMPARE(row.showsGermanChars(), hard);
}

void AlienRulesTest::drawSkipsUsedAches()
{
    // Scripted draws 3, 9 and 3 hit used aches and are redrawn until 14 comes up. After that the
    // pool holds 3, 9 and 14.
    AchePool pool = poolWith({ 3, 9 });
    ScriptedRandom random({ drawFor(3), drawFor(9), drawFor(3), drawFor(14) });
    QCOMPARE(pool.draw(random), 14);
    // unscripted staying 0 shows that the draws never ran past the four scripted values.
    QVERIFY(random.unscripted == 0);
    QCOMPARE(random.reseeds, 1);
    QVERIFY(pool.isUsed(14));
    QCOMPARE(pool.usedCount(), 3);
    // The edges of the range: r = 0 is the first ache, r just below 1 the last.
    AchePool fresh;
    ScriptedRandom edges({ 0.0, 0.999999 });
    QCOMPARE(fresh.draw(edges), 1);
    QCOMPARE(fresh.draw(edges), 14);
}

void AlienRulesTest::handAndHandsGoTogether_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("other");
    QTest::newRow("Hand, then Hände") << 11 << 13;
    QTest::newRow("Hände, then Hand") << 13 << 11;
}

void AlienRulesTest::handAndHandsGoTogether()
{
    QFETCH(int, first);
    QFETCH(int, other);
    AchePool pool;
    // The first draw marks its partner too, so the partner and a repeat of the first are both
    // redrawn before 6 is accepted.
    ScriptedRandom random({ drawFor(first), drawFor(other), drawFor(first), drawFor(6) });
    QCOMPARE(pool.draw(random), first);
    QVERIFY(pool.isUsed(other));
    QCOMPARE(pool.usedCount(), 2);
    QCOMPARE(pool.draw(random), 6);
    QVERIFY(random.unscripted == 0);
}

void AlienRulesTest::poolAtTheStartOfARound_data()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<bool>("cleared");
    // The rows fix when prepareRound clears: with 8 used (6 left) the pool is kept, and from 9
    // used (5 or fewer left) it is emptied. Entries that include 11 count one extra for 13.
    QTest::newRow("none used") << QList<int> {} << false;
    QTest::newRow("eight without the hand") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 } << false;
    QTest::newRow("nine with the hand") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 11 } << false;
    QTest::newRow("nine without the hand") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 } << true;
    QTest::newRow("ten with the hand") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 11 } << true;
    QTest::newRow("all fourteen") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14 } << true;
}

void AlienRulesTest::poolAtTheStartOfARound()
{
    QFETCH(QList<int>, used);
    QFETCH(bool, cleared);
    AchePool pool = poolWith(used);
    const int before = pool.usedCount();
    pool.prepareRound();
    QCOMPARE(pool.usedCount(), cleared ? 0 : before);
    // Whatever is left is enough for five different aches.
    ScriptedRandom random({}, 11);
    QSet<int> drawn;
    for (int i = 0; i < QuestionCount; ++i)
        drawn.insert(pool.draw(random));
    QCOMPARE(drawn.size(), QuestionCount);
}

void AlienRulesTest::manyRoundsNeverStallOrRepeat()
{
    ScriptedRandom random({}, 2025);
    AchePool pool;
    Round round;
    QSet<int> sinceCleared;
    int clears = 0;
    for (int r = 0; r < 5000; ++r) {
        pool.prepareRound();
        // usedCount 0 right after prepareRound marks a cleared pool. The first round counts too,
        // because the pool starts empty.
        if (pool.usedCount() == 0) {
            sinceCleared.clear();
            ++clears;
        }
        round.start();
        QSet<int> aches;
        for (int q = 1; q <= QuestionCount; ++q) {
            const int ache = round.nextAche(pool, random);
            QCOMPARE(round.acheNumber(), q);
            QVERIFY(ache >= 1 && ache <= AcheCount);
            // sinceCleared spans rounds, so no ache may come back until the pool has been cleared.
            QVERIFY2(!sinceCleared.contains(ache), "an ache came again before the pool was used up");
            sinceCleared.insert(ache);
            aches.insert(ache);
        }
        QCOMPARE(aches.size(), QuestionCount);
        QVERIFY2(!(aches.contains(11) && aches.contains(13)), "Hand and Hände in one round");
    }
    // Two rounds, rarely three, use up a pool.
    QVERIFY(clears > 5000 / 3);
}

void AlienRulesTest::fullPoolStillDraws()
{
    // The thirteen entries plus 13 implied by 11 fill all AcheCount slots, so the pool is full
    // before the draw.
    AchePool pool = poolWith({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14 });
    QCOMPARE(pool.usedCount(), AcheCount);
    ScriptedRandom random({ drawFor(4) });
    // Drawing from a full pool empties it first, so only the newly drawn 4 remains used.
    QCOMPARE(pool.draw(random), 4);
    QCOMPARE(pool.usedCount(), 1);
}

void AlienRulesTest::counterInterval_data()
{
    QTest::addColumn<int>("viewTime");
    QTest::addColumn<int>("interval");
    // The rows fit 30 + (viewTime − 6000) / 600 rounded down: 10000 gives 30 + 6.67, that is 36,
    // and 6050 gives 30.
    QTest::newRow("shortest") << 6000 << 30;
    QTest::newRow("default") << 15000 << 45;
    QTest::newRow("longest") << 24000 << 60;
    QTest::newRow("between, rounded down") << 10000 << 36;
    QTest::newRow("a fraction of a hundred") << 6050 << 30;
}

void AlienRulesTest::counterInterval()
{
    QFETCH(int, viewTime);
    QFETCH(int, interval);
    QCOMPARE(Alien::counterInterval(viewTime), interval);
}

// The bar stays running for 721 ticks and reports time up on the 722nd. At 30 ms per tick that is
// the 21660 ms used in the window test.
void AlienRulesTest::timeIsUpAtTheTick722()
{
    TimeBar bar;
    bar.start();
    for (int tick = 1; tick <= 721; ++tick)
        QVERIFY2(!bar.tick(), qPrintable(QString::number(tick)));
    QCOMPARE(bar.width(), BarWidth);
    QVERIFY(bar.tick());
    QVERIFY(bar.isUp());
    // The time-up tick still grows the bar by one BarStep past BarWidth.
    QCOMPARE(bar.width(), BarWidth + BarStep);
    // start resets both the width and the time-up state, so a bar can be reused.
    bar.start();
    QCOMPARE(bar.width(), 0);
    QVERIFY(!bar.isUp());
}

void AlienRulesTest::roundCounts()
{
    AchePool pool;
    // Five scripted draws give aches 8, 1, 13, 6 and 2 in order. Drawing 13 also marks 11 as used.
    ScriptedRandom random({ drawFor(8), drawFor(1), drawFor(13), drawFor(6), drawFor(2) });
    Round round;
    round.start();
    QCOMPARE(round.acheNumber(), 0);
    QCOMPARE(round.ache(), 0);

    // Right with its possessive; right by "Zähne" with a wrong one; the
    // notices count nothing; wrong; right; wrong.
    QCOMPARE(round.nextAche(pool, random), 8);
    round.count(JudgeAche(u"Seine Schulter"_s, 8, true, 2));
    QCOMPARE(round.nextAche(pool, random), 1);
    // Notices (NoPossessive, NotUnderstood) are not counted, so the question stays open for "Sein
    // Zähne".
    round.count(JudgeAche(u"Schulter"_s, 1, true, 2));
    round.count(JudgeAche(u"Sein Elefant"_s, 1, true, 2));
    QCOMPARE(round.answeredCount(), 1);
    round.count(JudgeAche(u"Sein Zähne"_s, 1, true, 2));
    QCOMPARE(round.nextAche(pool, random), 13);
    // Hand (11) is named for Hände (13): wrong, though Seine fits, and namedPart follows the
    // latest counted judgement.
    round.count(JudgeAche(u"Seine Hand"_s, 13, true, 2));
    QCOMPARE(round.namedPart(), 11);
    QCOMPARE(round.nextAche(pool, random), 6);
    round.count(JudgeAche(u"Sein Ohr"_s, 6, true, 2));
    QVERIFY(!round.isLastQuestion());
    QCOMPARE(round.nextAche(pool, random), 2);
    QVERIFY(round.isLastQuestion());
    // Bauch counts for Magen (2) but takes Sein, so this answer is right with a wrong possessive.
    round.count(JudgeAche(u"Seine Bauch"_s, 2, true, 2));

    QVERIFY(round.allAnswered());
    QCOMPARE(round.answeredCount(), 5);
    // The five answers were right on questions 1, 2, 4 and 5, and the possessive fitted on
    // questions 1, 3 and 4.
    QCOMPARE(round.rightCount(), 4);
    QCOMPARE(round.grammarScore(), 3);
    QCOMPARE(round.namedPart(), 16);
    const QList<bool> right { round.isRight(1), round.isRight(2), round.isRight(3), round.isRight(4),
        round.isRight(5) };
    QCOMPARE(right, (QList<bool> { true, true, false, true, true }));
    QCOMPARE(round.acheOf(3), 13);

    // A new round starts from nothing; the pool remembers.
    round.start();
    QCOMPARE(round.acheNumber(), 0);
    QCOMPARE(round.answeredCount(), 0);
    QCOMPARE(round.rightCount(), 0);
    QCOMPARE(round.grammarScore(), 0);
    QVERIFY(!round.isRight(1));
    // The six used aches are 8, 1, 13, 11, 6 and 2.
    QCOMPARE(pool.usedCount(), 6);
}

void AlienRulesTest::texts()
{
    QCOMPARE(Caption, u"Wortlinde - Zwengi"_s);
    QCOMPARE(SeeTheWordsOption, u" Die Wörter ansehen"_s);
    QCOMPARE(LevelOneExample, u" seine Hande"_s);
    QCOMPARE(LevelTwoExample, u" seine Hände"_s);
    QCOMPARE(TimeScale, u"20             30             45"_s);
    QCOMPARE(greetingSpeech().german, u"Guten Tag! Ich heiße Zwengi. Ich komme aus Schminz."_s);
    QCOMPARE(greetingSpeech().english, u" Hello! My name's Zwengi. I'm from the planet Schminz. "_s);
    QCOMPARE(greetingSpeech().recording, u"g0101.wav"_s);
    QCOMPARE(acheSpeech().german, u"Es tut weh!"_s);
    QCOMPARE(acheSpeech().english, u" It hurts! "_s);
    QCOMPARE(acheSpeech().recording, u"g0108.wav"_s);
    QCOMPARE(farewellSpeech().german, u"Danke schön! Jetzt fahre ich nach Schminz zurück."_s);
    QCOMPARE(farewellSpeech().english, u" Thank you!  Now I can go back to Schminz. "_s);
    QCOMPARE(farewellSpeech().recording, u"g0104.wav"_s);
    QCOMPARE(possessiveNotice().english, u" Sein or Seine! "_s);
    // A click on Zwengi replays the greeting and the ache, not the farewell.
    QVERIFY(replaysOnClick(greetingSpeech()));
    QVERIFY(replaysOnClick(acheSpeech()));
    QVERIFY(!replaysOnClick(farewellSpeech()));
    // The reply for ache 12 uses the plural "tun" and a recording named after the word number.
    const Speech reply = doctorReply(12);
    QCOMPARE(reply.german, u"Ah ja! \nSeine Füße tun weh."_s);
    QVERIFY(reply.english.isEmpty());
    QCOMPARE(reply.recording, u"g0012.wav"_s);
    QCOMPARE(AhJaRecording, u"g0102.wav"_s);
}

void AlienRulesTest::recordings()
{
    const AssetList list = assets();
    QSet<QString> files;
    const QSet<QString> voices { u"doctor"_s, u"alien"_s, u"narrator"_s };
    for (const Recording& r : list.recordings) {
        QVERIFY2(voices.contains(r.voice), qPrintable(r.file));
        QVERIFY2(!r.words.isEmpty(), qPrintable(r.file));
        files.insert(r.file);
    }
    // A set smaller than the list would reveal a file listed twice.
    QCOMPARE(files.size(), list.recordings.size());
    QSet<QString> expected;
    for (int n = 1; n <= 19; ++n)
        expected.insert(u"g00%1.wav"_s.arg(n, 2, 10, QLatin1Char('0')));
    for (int n : { 101, 102, 103, 104, 107, 108, 201, 202, 203, 204, 205, 300, 301, 302, 303, 304, 305 })
        expected.insert(u"g0%1.wav"_s.arg(n));
    QCOMPARE(files, expected);

    auto wordsOf = [&](const QString& file) {
        for (const Recording& r : list.recordings)
            if (r.file == file)
                return r.voice + u": "_s + r.words;
        return QString();
    };
    QCOMPARE(wordsOf(u"g0008.wav"_s), u"doctor: Seine Schulter tut weh."_s);
    QCOMPARE(wordsOf(u"g0102.wav"_s), u"doctor: Ah ja!"_s);
    QCOMPARE(wordsOf(u"g0103.wav"_s), u"doctor: Sein oder Seine!"_s);
    QCOMPARE(wordsOf(u"g0101.wav"_s), u"alien: Guten Tag! Ich heiße Zwengi. Ich komme aus Schminz."_s);
    QCOMPARE(wordsOf(u"g0108.wav"_s), u"alien: Es tut weh!"_s);

    QSet<QString> effects;
    for (const SoundEffect& e : list.effects)
        effects.insert(e.file);
    QCOMPARE(effects, (QSet<QString> { u"Pongo.wav"_s, u"uhu.wav"_s }));

    // Nothing clashes with the shared sounds.
    AssetList all = sharedAssets();
    all.append(list);
    // The shared and game listings are merged into one list before the check, so a clash between
    // the two lists would be reported.
    QCOMPARE(conflictingListings(all), QStringList());
}

QTEST_GUILESS_MAIN(AlienRulesTest)
#include "alien_rules_test.moc"
