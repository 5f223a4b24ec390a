/*
 * Qt Test checks of the Shops game rules. They cover street positions, text normalising and
 * spelling forgiveness, and how JudgeRequest scores and answers typed requests. Further tests
 * cover a whole Round, shopping-list drawing, text-box editing, reply timing and the sound cues
 * for replies and the end. ScriptedRandom is fed exact fractions from drawFor and groupAndItem, so
 * DrawList gives a known list. Other tests seed it and check invariants over thousands of lists.
 * ListHistory keeps used-group and used-item flags from one DrawList call to the next, so earlier
 * draws shape later ones. The last test checks that every cue's file is listed in assets() or
 * sharedAssets().
 */
#include "games/shops/shops_rules.h"
#include "shell/platform/random.h"
#include "shell/sound/shared_assets.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Shops;

// Registering QList<Cue> lets cue sequences be table columns.
Q_DECLARE_METATYPE(QList<Shops::Cue>)

namespace {
// The draw that gives k for Int(n * r).
double drawFor(int k, int n)
{
    // This returns the middle of the k-th of n equal slices of [0, 1), so n * r truncates to k
    // with no rounding risk at a slice edge. For example, k = 1 and n = 3 give 0.5, and 3 * 0.5 =
    // 1.5 truncates to 1.
    return (k + 0.5) / n;
}
// A group, then an item of it (0..2).
QList<double> groupAndItem(int group, int k)
{
    // This pushes two draws, the group first and then the item within it. In these tests item
    // numbers work out as group * 3 + k + 1: (2, 1) gives item 8, and (5, 1) gives item 17.
    return { drawFor(group, GroupCount), drawFor(k, ItemsPerGroup) };
}

ShoppingList listOf(const QList<int>& items)
{
    // Only the first size slots are written. A bought item is stored as 0, as the "bought already"
    // row shows.
    ShoppingList list;
    list.size = int(items.size());
    for (int i = 0; i < list.size; ++i)
        list.items[size_t(i)] = items[i];
    return list;
}

QList<int> itemsOf(const ShoppingList& list)
{
    // This is the inverse of listOf. It reads only the first size slots.
    QList<int> items;
    for (int i = 0; i < list.size; ++i)
        items.append(list.items[size_t(i)]);
    return items;
}

// These are shop numbers passed as shopHere. The rows sell item 1 at Baeckerei, item 17 at Obst
// and item 9 at Metzgerei.
constexpr int Baeckerei = 1;
constexpr int Schuhgeschaeft = 6;
constexpr int Konditorei = 10;
constexpr int Obst = 9;
constexpr int Metzgerei = 2;
} // namespace

class ShopsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void street_data();
    void street();
    void streetWraps();
    void normalise_data();
    void normalise();
    void forgiveSpelling_data();
    void forgiveSpelling();
    void judge_data();
    void judge();
    void everyItemIsFoundAndSold();
    void tolerantSpellings_data();
    void tolerantSpellings();
    void roundToTheEnd();
    void scriptedLists_data();
    void scriptedLists();
    void listsNeverRepeatAShop_data();
    void listsNeverRepeatAShop();
    void sixListsOfFiveHoldEveryItem();
    void building_data();
    void building();
    void keysAtTheStart();
    void endOfReply_data();
    void endOfReply();
    void thanksDelay_data();
    void thanksDelay();
    void cues_data();
    void cues();
    void endCues_data();
    void endCues();
    void everyPlayedFileIsListed();
};

void ShopsRulesTest::street_data()
{
    // Each of the five positions has one shop on the left and one on the right. Signs are compared
    // exactly as written, capitals included.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("0") << 0 << u"Bäckerei"_s << u"Schuhgeschäft"_s;
    QTest::newRow("1") << 1 << u"METZGEREI"_s << u"Sportgeschäft"_s;
    QTest::newRow("2") << 2 << u"Kleidergeschäft"_s << u"DROGERIE"_s;
    QTest::newRow("3") << 3 << u"SCHREIBWAREN"_s << u"Obst und Gemüse"_s;
    QTest::newRow("4") << 4 << u"Haushaltswaren"_s << u"KONDITOREI"_s;
}

void ShopsRulesTest::street()
{
    QFETCH(int, position);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(shop(shopAt(position, Left)).sign, left);
    QCOMPARE(shop(shopAt(position, Right)).sign, right);
}

void ShopsRulesTest::streetWraps()
{
    // Positions form a ring: 4 steps forward to 0, and 0 steps back to 4.
    QCOMPARE(nextPosition(0), 1);
    QCOMPARE(nextPosition(3), 4);
    QCOMPARE(nextPosition(4), 0);
    QCOMPARE(previousPosition(4), 3);
    QCOMPARE(previousPosition(0), 4);
    // Five steps either way come back to the same shops.
    int p = 2;
    for (int k = 0; k < StreetPositions; ++k)
        p = nextPosition(p);
    QCOMPARE(p, 2);
    for (int k = 0; k < StreetPositions; ++k)
        p = previousPosition(p);
    QCOMPARE(p, 2);
}

void ShopsRulesTest::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only A to Z are lowered: Ä keeps its capital, STRAßE gives straße, and the neighbours @ [ `
    // { are untouched. Blanks are removed while commas, full stops and digits stay. Blank-only and
    // empty text both give an empty QString.
    QTest::newRow("capitals lowered, blanks dropped")
        << u"Ich möchte ein Weißbrot, bitte."_s << u"ichmöchteeinweißbrot,bitte."_s;
    QTest::newRow("capital umlaut stays") << u"Äpfel"_s << u"Äpfel"_s;
    QTest::newRow("ß stays") << u"STRAßE"_s << u"straße"_s;
    QTest::newRow("digits stay") << u"200 Gramm"_s << u"200gramm"_s;
    QTest::newRow("only blanks") << u"   "_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("the letters around A to Z stay") << u"@[`{"_s << u"@[`{"_s;
}

void ShopsRulesTest::normalise()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Normalise(text), expected);
}

void ShopsRulesTest::forgiveSpelling_data()
{
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("expected");
    // The input is already normalised. Each misspelling is replaced at its first place only, so
    // weissweiss gives weißweiss. Both apfel and äpfel become Äpfel with a capital, matching the Ä
    // that Normalise leaves alone. Once apfel has been replaced, a later äpfel stays small.
    // zweihundert becomes the digits 200.
    QTest::newRow("weiss") << u"einweissbrot"_s << u"einweißbrot"_s;
    QTest::newRow("brotch") << u"zehnbrotchen"_s << u"zehnbrötchen"_s;
    QTest::newRow("zahnbu") << u"einezahnburste"_s << u"einezahnbürste"_s;
    QTest::newRow("stuck") << u"einstuckseife"_s << u"einstückseife"_s;
    QTest::newRow("schlag") << u"einentennisschlager"_s << u"einentennisschläger"_s;
    QTest::newRow("apfel") << u"einkiloapfel"_s << u"einkiloÄpfel"_s;
    QTest::newRow("or else äpfel") << u"einkiloäpfel"_s << u"einkiloÄpfel"_s;
    QTest::newRow("apfel first, äpfel then stays") << u"apfeläpfel"_s << u"Äpfeläpfel"_s;
    QTest::newRow("balle") << u"sechstischtennisballe"_s << u"sechstischtennisbälle"_s;
    QTest::newRow("Dosenöffner without dots") << u"einendosenoffner"_s << u"einendosenöffner"_s;
    QTest::newRow("tute") << u"einetutebonbons"_s << u"einetütebonbons"_s;
    QTest::newRow("zweihundert") << u"zweihundertgrammaufschnitt"_s << u"200grammaufschnitt"_s;
    QTest::newRow("first place only") << u"weissweiss"_s << u"weißweiss"_s;
    QTest::newRow("every word once") << u"weisszahnbutute"_s << u"weißzahnbütüte"_s;
    QTest::newRow("right spellings untouched")
        << u"einweißbrotzehnbrötchendosenöffner"_s << u"einweißbrotzehnbrötchendosenöffner"_s;
}

void ShopsRulesTest::forgiveSpelling()
{
    QFETCH(QString, normalised);
    QFETCH(QString, expected);
    // Other words in the text never block a replacement, so several different misspellings in one
    // string are all forgiven.
    QCOMPARE(Shops::forgiveSpelling(normalised), expected);
}

void ShopsRulesTest::judge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("shopHere");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("bubble");

    // Each row runs at both levels. The rows fit one point each for the noun, its article or
    // quantity, the möchte or hätte gern phrase, and bitte. So Weißbrot alone scores 1, hätte gern
    // Weißbrot scores 2, and the full polite request scores 4. Asking in a shop that doesn't sell
    // the item costs 2. Misspellings such as hatte, Weissbrot and Apfel are forgiven only at level
    // 1; at level 2 the request is not understood.
    const QList<int> breadAndMore { 1, 4, 7 };
    const QList<int> apples { 17, 1, 4 };
    const QList<int> cold { 9, 1, 4 };
    for (int level : { 1, 2 }) {
        const QString at = u", level %1"_s.arg(level);
        QTest::newRow(qPrintable(u"perfect Weißbrot"_s + at))
            << u"Ich möchte ein Weißbrot, bitte."_s << level << Baeckerei << breadAndMore << saleKind(1) << 4 << 1
            << u"Ein Weißbrot. \nBitte schön!"_s;
        QTest::newRow(qPrintable(u"wrong shop"_s + at))
            << u"Ich möchte ein Weißbrot, bitte."_s << level << Schuhgeschaeft << breadAndMore << int(NotSoldHere) << -2
            << 1 << u"Es tut mir leid.\nDas verkaufen wir nicht."_s;
        QTest::newRow(qPrintable(u"hätte gern, no article, no bitte"_s + at))
            << u"Ich hätte gern Weißbrot"_s << level << Baeckerei << breadAndMore << saleKind(1) << 2 << 1
            << u"Ein Weißbrot. \nBitte schön!"_s;
        QTest::newRow(qPrintable(u"bare noun"_s + at)) << u"Weißbrot"_s << level << Baeckerei << breadAndMore
                                                       << saleKind(1) << 1 << 1 << u"Ein Weißbrot. \nBitte schön!"_s;
        QTest::newRow(qPrintable(u"möchte without dots"_s + at))
            << u"ich mochte weißbrot"_s << level << Baeckerei << breadAndMore << saleKind(1) << 2 << 1
            << u"Ein Weißbrot. \nBitte schön!"_s;
        QTest::newRow(qPrintable(u"hatte gern without dots, bitte"_s + at))
            << u"Ich hatte gern ein Weissbrot bitte"_s << level << Baeckerei << breadAndMore
            << (level == 1 ? saleKind(1) : int(NotUnderstood)) << (level == 1 ? 4 : 0) << (level == 1 ? 1 : 0)
            << (level == 1 ? u"Ein Weißbrot. \nBitte schön!"_s : u"Wie bitte?"_s);
        QTest::newRow(qPrintable(u"Äpfel with its capital"_s + at))
            << u"ein Kilo Äpfel bitte"_s << level << Obst << apples << saleKind(17) << 3 << 17
            << u"Ein Kilo Äpfel. \nBitte schön!"_s;
        QTest::newRow(qPrintable(u"Apfel"_s + at))
            << u"ein Kilo Apfel bitte"_s << level << Obst << apples << (level == 1 ? saleKind(17) : int(NotUnderstood))
            << (level == 1 ? 3 : 0) << (level == 1 ? 17 : 0)
            << (level == 1 ? u"Ein Kilo Äpfel. \nBitte schön!"_s : u"Wie bitte?"_s);
        QTest::newRow(qPrintable(u"äpfel small"_s + at))
            << u"ein Kilo äpfel bitte"_s << level << Obst << apples << (level == 1 ? saleKind(17) : int(NotUnderstood))
            << (level == 1 ? 3 : 0) << (level == 1 ? 17 : 0)
            << (level == 1 ? u"Ein Kilo Äpfel. \nBitte schön!"_s : u"Wie bitte?"_s);
        // Only level 1 turns zweihundert into 200, so at level 2 the quantity phrase is missed and
        // only the noun scores. 200 written as digits scores 2 at both levels.
        QTest::newRow(qPrintable(u"zweihundert Gramm"_s + at))
            << u"zweihundert Gramm Aufschnitt"_s << level << Metzgerei << cold << saleKind(9) << (level == 1 ? 2 : 1)
            << 9 << u"200 Gramm Aufschnitt. \nBitte schön!"_s;
        QTest::newRow(qPrintable(u"200 Gramm"_s + at))
            << u"200 Gramm Aufschnitt"_s << level << Metzgerei << cold << saleKind(9) << 2 << 9
            << u"200 Gramm Aufschnitt. \nBitte schön!"_s;
        // Greeting, goodbye and thanks score nothing. When several appear, the greeting wins
        // whatever the order, and an item wins over thanks.
        QTest::newRow(qPrintable(u"Guten Tag"_s + at)) << u"Guten Tag"_s << level << Baeckerei << breadAndMore
                                                       << int(Greeting) << 0 << 0 << u"Guten Tag!\nWas darf es sein?"_s;
        QTest::newRow(qPrintable(u"Auf Wiedersehen"_s + at))
            << u"Auf Wiedersehen!"_s << level << Baeckerei << breadAndMore << int(Goodbye) << 0 << 0
            << u"Auf Wiedersehen!"_s;
        QTest::newRow(qPrintable(u"Danke schön"_s + at))
            << u"Danke schön"_s << level << Baeckerei << breadAndMore << int(YoureWelcome) << 0 << 0
            << u"Bitte schön.\nAuf Wiedersehen!"_s;
        QTest::newRow(qPrintable(u"greeting before goodbye"_s + at))
            << u"Auf Wiedersehen, guten Tag, danke"_s << level << Baeckerei << breadAndMore << int(Greeting) << 0 << 0
            << u"Guten Tag!\nWas darf es sein?"_s;
        QTest::newRow(qPrintable(u"an item before thanks"_s + at))
            << u"Danke, ein Weißbrot"_s << level << Baeckerei << breadAndMore << saleKind(1) << 2 << 1
            << u"Ein Weißbrot. \nBitte schön!"_s;
        QTest::newRow(qPrintable(u"nothing known"_s + at))
            << u"Hallo"_s << level << Baeckerei << breadAndMore << int(NotUnderstood) << 0 << 0 << u"Wie bitte?"_s;
        QTest::newRow(qPrintable(u"empty"_s + at))
            << QString() << level << Baeckerei << breadAndMore << int(NotUnderstood) << 0 << 0 << u"Wie bitte?"_s;
        // A verkauf question is answered with a description of the shop it is asked in. It wins
        // even when the text also names an item.
        QTest::newRow(qPrintable(u"Was verkauft man hier?"_s + at))
            << u"Was verkauft man hier?"_s << level << Konditorei << breadAndMore << int(Description) << 0 << 0
            << u"Hier verkauft man Bonbons, Pralinen, Erdbeertorten, u.s.w."_s;
        QTest::newRow(qPrintable(u"verkauf before an item"_s + at))
            << u"Verkaufen Sie Weißbrot?"_s << level << Baeckerei << breadAndMore << int(Description) << 0 << 0
            << u"Hier verkauft man Brot und Brötchen."_s;
        // The list check comes before the shop check. Brötchen is refused as not on the list even
        // in a shop that doesn't sell it, and askedItem still names it. A list slot of 0 means the
        // item was already bought.
        QTest::newRow(qPrintable(u"not on the list"_s + at))
            << u"Ich möchte zehn Brötchen bitte"_s << level << Baeckerei << breadAndMore << int(NotOnList) << 0 << 2
            << u"Das ist nicht auf der Liste!"_s;
        QTest::newRow(qPrintable(u"bought already"_s + at))
            << u"Ich möchte ein Weißbrot bitte"_s << level << Baeckerei << QList<int> { 0, 4, 7 } << int(NotOnList) << 0
            << 1 << u"Das ist nicht auf der Liste!"_s;
        QTest::newRow(qPrintable(u"not on the list and not sold here"_s + at))
            << u"zehn Brötchen"_s << level << Konditorei << breadAndMore << int(NotOnList) << 0 << 2
            << u"Das ist nicht auf der Liste!"_s;
        // Weißbrot is sold although Zahnpasta comes first in the text, so text order doesn't
        // decide. Only the noun scores here.
        QTest::newRow(qPrintable(u"the first item found counts"_s + at))
            << u"Zahnpasta und Weißbrot"_s << level << Baeckerei << breadAndMore << saleKind(1) << 1 << 1
            << u"Ein Weißbrot. \nBitte schön!"_s;
    }
    // Item 5 at shop 8 is forgiven at level 1. At level 2 the same text is not understood.
    QTest::newRow("Zahnburste forgiven") << u"eine Zahnburste"_s << 1 << 8 << QList<int> { 5, 1, 7 } << saleKind(5) << 2
                                         << 5 << u"Eine Zahnbürste. \nBitte schön!"_s;
    QTest::newRow("Zahnburste exact") << u"eine Zahnburste"_s << 2 << 8 << QList<int> { 5, 1, 7 } << int(NotUnderstood)
                                      << 0 << 0 << u"Wie bitte?"_s;
    // At level 2 an article is counted wherever it stands, and ein also counts for einen. An
    // article alone doesn't earn the quantity point of an item written as eine Tube Zahnpasta.
    QTest::newRow("the article is found anywhere") << u"Weißbrot ein"_s << 2 << Baeckerei << breadAndMore << saleKind(1)
                                                   << 2 << 1 << u"Ein Weißbrot. \nBitte schön!"_s;
    QTest::newRow("ein counts for einen") << u"einen Rock"_s << 2 << 3 << QList<int> { 25, 1, 4 } << saleKind(25) << 2
                                          << 25 << u"Einen Rock. \nBitte schön!"_s;
    QTest::newRow("a quantity wants its whole phrase")
        << u"eine Zahnpasta"_s << 2 << 8 << QList<int> { 4, 1, 7 } << saleKind(4) << 1 << 4
        << u"Eine Tube Zahnpasta. \nBitte schön!"_s;
}

void ShopsRulesTest::judge()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(int, shopHere);
    QFETCH(QList<int>, list);
    QFETCH(int, kind);
    QFETCH(int, points);
    QFETCH(int, asked);
    QFETCH(QString, bubble);
    const Judgement j = JudgeRequest(text, level, shopHere, listOf(list), 0, 5);
    QCOMPARE(j.replyKind, kind);
    QCOMPARE(j.points, points);
    QCOMPARE(j.askedItem, asked);
    QCOMPARE(j.reply.german, bubble);
    // describedShop is the current shop only for a Description reply, and 0 for every other kind.
    QCOMPARE(j.describedShop, kind == Description ? shopHere : 0);
    QVERIFY(!j.lastItem);
}

void ShopsRulesTest::everyItemIsFoundAndSold()
{
    // No noun hides inside an earlier one: every item can be bought, at
    // both levels, as the list writes it.
    for (int n = 1; n <= ItemCount; ++n) {
        // For each item, a one-item list and a full polite request in its own shop must sell it
        // for 4 points with its sale recording. Naming it in another shop must be refused.
        const ShoppingList list = listOf({ n });
        const int seller = item(n).shop;
        for (int level : { 1, 2 }) {
            const Judgement sale
                = JudgeRequest(u"Ich möchte "_s + listText(n) + u" bitte"_s, level, seller, list, 0, 3);
            QCOMPARE(sale.replyKind, saleKind(n));
            QCOMPARE(sale.points, 4);
            QCOMPARE(sale.reply.recording, saleRecording(n).file);
            // Shops are numbered from 1 to ShopCount. This picks the next one and wraps the last
            // back to 1, so it is never the seller.
            const int elsewhere = seller % ShopCount + 1;
            QCOMPARE(JudgeRequest(listText(n), level, elsewhere, list, 0, 3).replyKind, int(NotSoldHere));
        }
    }
}

void ShopsRulesTest::tolerantSpellings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("level1Points");
    // In every row the level 1 sale scores 2, one point each for the article or quantity and the
    // forgiven noun.
    QTest::newRow("Weissbrot") << u"ein Weissbrot"_s << 1 << 2;
    QTest::newRow("Brotchen") << u"zehn Brotchen"_s << 2 << 2;
    QTest::newRow("Zahnburste") << u"eine Zahnburste"_s << 5 << 2;
    QTest::newRow("Stuck Seife") << u"ein Stuck Seife"_s << 6 << 2;
    QTest::newRow("Tennisschlager") << u"einen Tennisschlager"_s << 20 << 2;
    QTest::newRow("Apfel") << u"ein Kilo Apfel"_s << 17 << 2;
    QTest::newRow("Tischtennisballe") << u"sechs Tischtennisballe"_s << 21 << 2;
    QTest::newRow("Dosenoffner") << u"einen Dosenoffner"_s << 22 << 2;
    QTest::newRow("Tute Bonbons: the article's dots") << u"eine Tute Bonbons"_s << 29 << 2;
}

void ShopsRulesTest::tolerantSpellings()
{
    QFETCH(QString, text);
    QFETCH(int, item);
    QFETCH(int, level1Points);
    const ShoppingList list = listOf({ item });
    const int seller = Shops::item(item).shop;
    // Level 1 always sells. Level 2 sells only when the noun itself was spelled right, and then
    // scores one point less because the article no longer counts.
    const Judgement tolerant = JudgeRequest(text, 1, seller, list, 0, 3);
    QCOMPARE(tolerant.replyKind, saleKind(item));
    QCOMPARE(tolerant.points, level1Points);
    const Judgement exact = JudgeRequest(text, 2, seller, list, 0, 3);
    // The noun is found at level 2 only where the misspelling was in the article.
    if (exact.replyKind == saleKind(item))
        QCOMPARE(exact.points, level1Points - 1);
    else
        QCOMPARE(exact.replyKind, int(NotUnderstood));
}

void ShopsRulesTest::roundToTheEnd()
{
    // Three items bought with bare nouns and two requests in the wrong shop.
    ScriptedRandom random;
    random.push(groupAndItem(0, 0)); // ein Weißbrot
    random.push(groupAndItem(1, 0)); // eine Tube Zahnpasta
    random.push(groupAndItem(2, 1)); // drei Koteletts
    ListHistory history;
    Round round;
    round.start(random, history, 3);
    QCOMPARE(itemsOf(round.list()), (QList<int> { 1, 4, 8 }));
    QCOMPARE(round.list().line(1), u"eine Tube Zahnpasta"_s);
    QCOMPARE(round.list().line(3), QString());
    QCOMPARE(round.scoreText(), u"Punkte: 0"_s);

    QCOMPARE(round.greet().reply.german, u"Guten Tag!\nWas darf es sein?"_s);
    QCOMPARE(round.replyKind(), int(Greeting));

    // Tracing the points: a bare noun adds 1, making 1. Asking again for a bought item is
    // NotOnList and adds nothing. Two requests in the wrong shop cost 2 each, giving -1 and then
    // -3. A description costs nothing. Zahnpasta at shop 8 and Koteletts at Metzgerei add 1 each,
    // ending at -1.
    Judgement j = round.judge(u"Weißbrot"_s, 2, Baeckerei);
    QCOMPARE(j.replyKind, saleKind(1));
    QVERIFY(!j.lastItem);
    // A bought item's line becomes empty, and itemsBought counts the sales.
    QCOMPARE(round.list().line(0), QString());
    QCOMPARE(round.itemsBought(), 1);

    j = round.judge(u"Weißbrot"_s, 2, Baeckerei);
    QCOMPARE(j.replyKind, int(NotOnList));
    QCOMPARE(round.askedItem(), 1);

    j = round.judge(u"Koteletts"_s, 2, Baeckerei);
    QCOMPARE(j.replyKind, int(NotSoldHere));
    QCOMPARE(round.scoreText(), u"Punkte: -1"_s);
    j = round.judge(u"Zahnpasta"_s, 2, Schuhgeschaeft);
    QCOMPARE(round.points(), -3);
    QCOMPARE(round.askedItem(), 4);

    j = round.judge(u"Was verkauft man hier?"_s, 2, 8);
    QCOMPARE(round.replyKind(), int(Description));
    QCOMPARE(round.describedShop(), 8);
    QCOMPARE(round.points(), -3);

    round.judge(u"Zahnpasta"_s, 2, 8);
    QVERIFY(!round.isComplete());
    // The sale that empties the list sets lastItem and completes the round. Every list line is
    // then empty.
    j = round.judge(u"Koteletts"_s, 2, Metzgerei);
    QVERIFY(j.lastItem);
    QVERIFY(round.isComplete());
    QCOMPARE(round.points(), -1);
    QCOMPARE(round.replyKind(), saleKind(8));
    QCOMPARE(endSpeech(round.points(), round.shopItems()).german, u"Gut !\nDu hast -1 Punkte erreicht."_s);
    for (int i = 0; i < MaxShopItems; ++i)
        QCOMPARE(round.list().line(i), QString());

    // A new round starts from nought with a new list.
    round.start(random, history, 3);
    // start resets the points, the items bought and the reply kind, and draws a fresh list of the
    // requested size.
    QCOMPARE(round.points(), 0);
    QCOMPARE(round.itemsBought(), 0);
    QCOMPARE(round.replyKind(), int(NoReply));
    QCOMPARE(round.list().size, 3);
}

void ShopsRulesTest::scriptedLists_data()
{
    QTest::addColumn<int>("shopItems");
    QTest::addColumn<QList<int>>("usedBefore");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QList<int>>("unusedGroupsAfter");

    // In "fresh", group draws 2, 5 and 0 with items 0, 1 and 2 give items 7, 17 and 3. In "a group
    // of this list", group 2 drawn again is rejected and costs only one draw before the next group
    // draw. In "an earlier list", item 13 has already used group 4, so that draw is rejected.
    QTest::newRow("fresh") << 3 << QList<int> {} << (groupAndItem(2, 0) + groupAndItem(5, 1) + groupAndItem(0, 2))
                           << QList<int> { 7, 17, 3 } << QList<int> { 1, 3, 4, 6, 7, 8, 9 };
    QTest::newRow("a group of this list is drawn again")
        << 3 << QList<int> {}
        << (groupAndItem(2, 0) + QList<double> { drawFor(2, GroupCount) } + groupAndItem(3, 0) + groupAndItem(9, 2))
        << QList<int> { 7, 10, 30 } << QList<int> { 0, 1, 4, 5, 6, 7, 8 };
    QTest::newRow("a group of an earlier list is drawn again")
        << 3 << QList<int> { 13 }
        << (QList<double> { drawFor(4, GroupCount) } + groupAndItem(0, 0) + groupAndItem(1, 0) + groupAndItem(2, 0))
        << QList<int> { 1, 4, 7 } << QList<int> { 3, 5, 6, 7, 8, 9 };
    // Eight groups used leave two: the group flags are cleared, the items
    // stay used, so a used item draws group and item afresh.
    QTest::newRow("group flags cleared, a used item drawn again")
        << 3 << QList<int> { 1, 4, 7, 10, 13, 16, 19, 22 }
        << (groupAndItem(0, 0) + groupAndItem(0, 1) + QList<double> { drawFor(0, GroupCount) } + groupAndItem(8, 0)
               + groupAndItem(9, 2))
        << QList<int> { 2, 25, 30 } << QList<int> { 1, 2, 3, 4, 5, 6, 7 };
    // Only two groups still hold unused items: everything is cleared.
    QTest::newRow("item flags cleared too")
        << 3 << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 28 }
        << (groupAndItem(0, 0) + groupAndItem(6, 1) + groupAndItem(9, 2)) << QList<int> { 1, 20, 30 }
        << QList<int> { 1, 2, 3, 4, 5, 7, 8 };
    // Five of ten groups used and a list of five: enough left, nothing cleared.
    QTest::newRow("exactly enough groups left")
        << 5 << QList<int> { 1, 4, 7, 10, 13 }
        << (QList<double> { drawFor(0, GroupCount) } + groupAndItem(5, 0) + groupAndItem(6, 0) + groupAndItem(7, 0)
               + groupAndItem(8, 0) + groupAndItem(9, 0))
        << QList<int> { 16, 19, 22, 25, 28 } << QList<int> {};
}

void ShopsRulesTest::scriptedLists()
{
    QFETCH(int, shopItems);
    QFETCH(QList<int>, usedBefore);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, expected);
    QFETCH(QList<int>, unusedGroupsAfter);
    ListHistory history;
    for (int n : usedBefore)
        history.markUsed(n);
    ScriptedRandom random;
    random.push(draws);
    const ShoppingList list = DrawList(random, history, shopItems);
    QCOMPARE(itemsOf(list), expected);
    // Each line is the list text of its item, and every drawn item is left marked used.
    for (int i = 0; i < list.size; ++i)
        QCOMPARE(list.line(i), listText(expected[i]));
    for (int n : expected)
        QVERIFY(history.itemUsed(n));
    QList<int> unused;
    for (int g = 0; g < GroupCount; ++g)
        if (!history.groupUsed(g))
            unused.append(g);
    QCOMPARE(unused, unusedGroupsAfter);
}

void ShopsRulesTest::listsNeverRepeatAShop_data()
{
    QTest::addColumn<int>("shopItems");
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
}

void ShopsRulesTest::listsNeverRepeatAShop()
{
    QFETCH(int, shopItems);
    // The seeded random has no scripted values. Each DrawList call must raise its reseeds count by
    // exactly the list size.
    ScriptedRandom random({}, quint32(shopItems) * 7919u);
    ListHistory history;
    for (int round = 0; round < 3000; ++round) {
        // An item comes back only once the item flags are cleared.
        const bool willClearItems = history.groupsWithItemsLeft() < shopItems;
        std::array<bool, ItemCount + 1> usedBefore {};
        for (int n = 1; n <= ItemCount; ++n)
            usedBefore[size_t(n)] = history.itemUsed(n);

        const int reseedsBefore = random.reseeds;
        const ShoppingList list = DrawList(random, history, shopItems);
        QCOMPARE(random.reseeds - reseedsBefore, shopItems);
        QCOMPARE(list.size, shopItems);
        QSet<int> shops;
        for (int i = 0; i < shopItems; ++i) {
            const int n = list.items[size_t(i)];
            QVERIFY(n >= 1 && n <= ItemCount);
            shops.insert(item(n).shop);
            if (!willClearItems)
                QVERIFY2(!usedBefore[size_t(n)], qPrintable(u"round %1 item %2"_s.arg(round).arg(n)));
        }
        // No two items of one list may come from the same shop, and lines past the list size stay
        // empty.
        QCOMPARE(shops.size(), shopItems);
        for (int i = shopItems; i < MaxShopItems; ++i)
            QCOMPARE(list.line(i), QString());
    }
}

void ShopsRulesTest::sixListsOfFiveHoldEveryItem()
{
    // Two lists of five visit every shop; six visit every item once.
    ScriptedRandom random({}, 4242u);
    ListHistory history;
    // Thirty items over lists of five means six lists per block. groupsLeft reaching 0 after every
    // second list shows that two lists of five use all ten groups.
    for (int block = 0; block < 50; ++block) {
        QSet<int> items;
        for (int k = 0; k < 6; ++k) {
            QSet<int> shops;
            const ShoppingList list = DrawList(random, history, 5);
            for (int i = 0; i < 5; ++i) {
                items.insert(list.items[size_t(i)]);
                shops.insert(item(list.items[size_t(i)]).shop);
            }
            QCOMPARE(shops.size(), 5);
            if (k % 2 == 1)
                QCOMPARE(history.groupsLeft(), 0);
        }
        QCOMPARE(items.size(), ItemCount);
    }
}

void ShopsRulesTest::building_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("listLine");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");
    // insertPhrase leaves the cursor just after what it inserted: 10 + 9 gives 19. insertListLine
    // moves the cursor to the end of the whole text, so 0 gives 25. A list line gets a capital
    // when it starts the text, and it also capitalises a typed small first letter. A phrase never
    // changes case. A cursor past the end is taken as the end: 3 + 6 gives 9.
    QTest::newRow("phrase into an empty box") << QString() << 0 << u"Ich möchte "_s << false << u"Ich möchte "_s << 11;
    QTest::newRow("line after the phrase")
        << u"Ich möchte "_s << 11 << u"ein Weißbrot"_s << true << u"Ich möchte ein Weißbrot"_s << 23;
    QTest::newRow("bitte at the end") << u"Ich möchte ein Weißbrot"_s << 23 << u" bitte"_s << false
                                      << u"Ich möchte ein Weißbrot bitte"_s << 29;
    QTest::newRow("a line first gets its capital")
        << QString() << 0 << u"ein Weißbrot"_s << true << u"Ein Weißbrot"_s << 12;
    QTest::newRow("a line before the text, cursor to the end")
        << u" bitte"_s << 0 << u"eine Tube Zahnpasta"_s << true << u"Eine Tube Zahnpasta bitte"_s << 25;
    QTest::newRow("a phrase in the middle keeps the cursor after it")
        << u"Ich möchte bitte"_s << 10 << u" Weißbrot"_s << false << u"Ich möchte Weißbrot bitte"_s << 19;
    QTest::newRow("a phrase leaves a small start alone") << QString() << 0 << u" bitte"_s << false << u" bitte"_s << 6;
    QTest::newRow("a line makes a typed small start a capital")
        << u"ich möchte "_s << 11 << u"200 Gramm Aufschnitt"_s << true << u"Ich möchte 200 Gramm Aufschnitt"_s << 31;
    QTest::newRow("a cursor past the end is the end") << u"Ich"_s << 99 << u" bitte"_s << false << u"Ich bitte"_s << 9;
}

void ShopsRulesTest::building()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, inserted);
    QFETCH(bool, listLine);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    const Edit edit = listLine ? insertListLine(text, cursor, inserted) : insertPhrase(text, cursor, inserted);
    QCOMPARE(edit.text, expected);
    QCOMPARE(edit.cursor, expectedCursor);
}

void ShopsRulesTest::keysAtTheStart()
{
    // Only the first position is capitalised, and only for a to z. ä, digits and letters that are
    // already capitals pass unchanged.
    QCOMPARE(keyTyped(u'i', 0), QChar(u'I'));
    QCOMPARE(keyTyped(u'z', 0), QChar(u'Z'));
    QCOMPARE(keyTyped(u'i', 1), QChar(u'i'));
    QCOMPARE(keyTyped(u'ä', 0), QChar(u'ä'));
    QCOMPARE(keyTyped(u'2', 0), QChar(u'2'));
    QCOMPARE(keyTyped(u'I', 0), QChar(u'I'));
}

void ShopsRulesTest::endOfReply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bought");
    QTest::addColumn<int>("shopItems");
    QTest::addColumn<bool>("clearBubbles");
    QTest::addColumn<bool>("clearRequest");
    QTest::addColumn<bool>("endRound");
    // NotUnderstood keeps the typed request and Description keeps the bubbles. The last sale, when
    // bought equals shopItems, ends the round and keeps the request.
    QTest::newRow("goodbye") << int(Goodbye) << 0 << 3 << true << true << false;
    QTest::newRow("Wie bitte keeps the request") << int(NotUnderstood) << 1 << 3 << true << false << false;
    QTest::newRow("not sold here") << int(NotSoldHere) << 1 << 3 << true << true << false;
    QTest::newRow("a description stays") << int(Description) << 0 << 3 << false << true << false;
    QTest::newRow("a sale") << saleKind(5) << 1 << 3 << true << true << false;
    QTest::newRow("the last sale ends the round") << saleKind(5) << 3 << 3 << true << false << true;
}

void ShopsRulesTest::endOfReply()
{
    QFETCH(int, kind);
    QFETCH(int, bought);
    QFETCH(int, shopItems);
    QFETCH(bool, clearBubbles);
    QFETCH(bool, clearRequest);
    QFETCH(bool, endRound);
    const ReplyEnd end = Shops::endOfReply(kind, bought, shopItems);
    QCOMPARE(end.clearBubbles, clearBubbles);
    QCOMPARE(end.clearRequest, clearRequest);
    QCOMPARE(end.endRound, endRound);
}

void ShopsRulesTest::thanksDelay_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("delay");
    // The rows fit bytes / 30 rounded to nearest: 32044 gives 1068, 3014 gives 100.47 and so 100,
    // and 3016 gives 100.53 and so 101. A small file waits at least 1 ms, and a size of 0 or less
    // gives 2000.
    QTest::newRow("a second of speech") << qint64(32044) << 1068;
    QTest::newRow("rounded down") << qint64(3014) << 100;
    QTest::newRow("rounded up") << qint64(3016) << 101;
    QTest::newRow("a tiny file still waits") << qint64(5) << 1;
    QTest::newRow("a missing file") << qint64(0) << 2000;
    QTest::newRow("an unreadable file") << qint64(-1) << 2000;
}

void ShopsRulesTest::thanksDelay()
{
    QFETCH(qint64, bytes);
    QFETCH(int, delay);
    QCOMPARE(Shops::thanksDelay(bytes), delay);
}

void ShopsRulesTest::cues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shop");
    QTest::addColumn<QList<Cue>>("expected");
    QTest::addColumn<bool>("ends");
    // For a sale, the thanks cue waits thanksDelay(32044), 1068 ms. The file names follow the
    // numbers: sale item 17 plays g6117, and a description of shop 10 plays g6001 and then g6210.
    // Only the greeting leaves the reply open.
    QTest::newRow("greeting") << int(Greeting) << 0 << QList<Cue> { { 20, u"g6002.wav"_s } } << false;
    QTest::newRow("Wie bitte") << int(NotUnderstood) << 0 << QList<Cue> { { 20, u"g6004.wav"_s } } << true;
    QTest::newRow("not sold here") << int(NotSoldHere) << 0 << QList<Cue> { { 20, u"g6009.wav"_s } } << true;
    QTest::newRow("description") << int(Description) << 10
                                 << QList<Cue> { { 0, u"g6001.wav"_s }, { 1200, u"g6210.wav"_s } } << true;
    QTest::newRow("sale") << saleKind(17) << 0 << QList<Cue> { { 600, u"g6117.wav"_s }, { 1068, u"g6008.wav"_s } }
                          << true;
}

void ShopsRulesTest::cues()
{
    QFETCH(int, kind);
    QFETCH(int, shop);
    QFETCH(QList<Cue>, expected);
    QFETCH(bool, ends);
    QCOMPARE(replyCues(kind, shop, 32044), expected);
    QCOMPARE(replyEnds(kind), ends);
}

void ShopsRulesTest::endCues_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("shopItems");
    QTest::addColumn<QList<Cue>>("expected");
    // Only 20 points with five items gives gg009, and every other row gives gg010. The score cue
    // is g40 followed by the points, so 7 gives g4007. A negative score plays g6011 before its
    // size, and below -40 no number is spoken.
    QTest::newRow("best") << 20 << 5
                          << QList<Cue> { { 20, u"gg009.wav"_s }, { 1200, u"gg006.wav"_s }, { 750, u"g4020.wav"_s },
                                 { 750, u"gg012.wav"_s } };
    QTest::newRow("good") << 7 << 3
                          << QList<Cue> { { 20, u"gg010.wav"_s }, { 1200, u"gg006.wav"_s }, { 750, u"g4007.wav"_s },
                                 { 750, u"gg012.wav"_s } };
    QTest::newRow("nought") << 0 << 3
                            << QList<Cue> { { 20, u"gg010.wav"_s }, { 1200, u"gg006.wav"_s }, { 750, u"g4000.wav"_s },
                                   { 750, u"gg012.wav"_s } };
    QTest::newRow("minus one") << -1 << 3
                               << QList<Cue> { { 20, u"gg010.wav"_s }, { 1200, u"gg006.wav"_s },
                                      { 750, u"g6011.wav"_s }, { 450, u"g4001.wav"_s }, { 750, u"gg012.wav"_s } };
    QTest::newRow("past minus forty the bubble alone shows it")
        << -42 << 3 << QList<Cue> { { 20, u"gg010.wav"_s }, { 1200, u"gg006.wav"_s }, { 750, u"gg012.wav"_s } };
}

void ShopsRulesTest::endCues()
{
    QFETCH(int, points);
    QFETCH(int, shopItems);
    QFETCH(QList<Cue>, expected);
    QCOMPARE(Shops::endCues(points, shopItems), expected);
}

void ShopsRulesTest::everyPlayedFileIsListed()
{
    // The shopkeeper speaks in the shops, the narrator the rest.
    const AssetList list = assets();
    // Every recording of this game is spoken by the shopkeeper or the narrator.
    for (const Recording& r : list.recordings)
        QVERIFY2(r.voice == u"shopkeeper"_s || r.voice == u"narrator"_s, qPrintable(r.file));

    // Everything the game plays is listed, here or among the shared ones.
    AssetList everything = sharedAssets();
    everything.append(list);
    QSet<QString> known;
    for (const Recording& r : everything.recordings)
        known.insert(r.file);
    for (const SoundEffect& e : everything.effects)
        known.insert(e.file);
    QList<Cue> played = runOverCues() + Shops::endCues(20, 5) + Shops::endCues(-3, 5) + Shops::endCues(4, 5);
    // This assumes reply kinds are consecutive from Greeting up to the sales. Every kind is tried
    // once, Description at shop 4, and then Description at every shop.
    for (int kind = Greeting; kind < FirstSale + ItemCount; ++kind)
        played += replyCues(kind, kind == Description ? 4 : 0);
    for (int n = 1; n <= ShopCount; ++n)
        played += replyCues(Description, n);
    for (const Cue& cue : played)
        QVERIFY2(known.contains(cue.recording), qPrintable(cue.recording));
    // The car and scream sounds are played outside the cues and are checked separately.
    QVERIFY(known.contains(CarSound));
    QVERIFY(known.contains(Scream));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ShopsRulesTest)
#include "shops_rules_test.moc"
