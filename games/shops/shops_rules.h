#pragma once

#include "games/shops/shops_texts.h"
#include "shell/sound/asset_lists.h"

#include <QList>
#include <QString>
#include <array>

class Random;

// "Einkaufen": the street of shops, the shopping list, the judging of a
// request and its points, and what is said when. No widgets: the window
// asks these and shows what comes back.
namespace Shops {

// The street: five positions in a ring; at position p the left shop is
// p + 1 and the right shop p + 6.
constexpr int StreetPositions = 5;
enum Side { Left = 1, Right = 2 }; // ShopSide
int shopAt(int streetPosition, int side);
int nextPosition(int streetPosition); // 4 is followed by 0
int previousPosition(int streetPosition); // 0 comes after 4 going left

// ShopItems, the length of the list.
constexpr int MinShopItems = 3;
constexpr int MaxShopItems = 5;

// Which groups and items have been on a list; kept for the whole run, so a
// shop comes back only after every other has had its turn.
class ListHistory {
public:
    bool groupUsed(int group) const { return m_groupUsed[size_t(group)]; }
    bool itemUsed(int item) const { return m_itemUsed[size_t(item - 1)]; }
    void markUsed(int item);
    // Clears the flags that leave too few choices for a list of this length.
    void refill(int shopItems);
    // Groups that are not used and still hold an unused item.
    int groupsLeft() const;
    // Groups that still hold an unused item, used or not.
    int groupsWithItemsLeft() const;

private:
    bool hasUnusedItem(int group) const;
    std::array<bool, GroupCount> m_groupUsed {};
    std::array<bool, ItemCount> m_itemUsed {};
};

// ShoppingList(1..5): the items to buy; an entry becomes 0 when bought.
struct ShoppingList {
    std::array<int, MaxShopItems> items {};
    int size = 0;

    bool contains(int item) const;
    void remove(int item);
    // What list line i (0..4) shows: "eine Tube Zahnpasta", or nothing.
    QString line(int index) const;
    int itemOnLine(int index) const { return index >= 0 && index < MaxShopItems ? items[size_t(index)] : 0; }
};

// Draws a list of `shopItems` items, no two from one shop. For each line the
// generator is reseeded, a group drawn until an unused one comes, then an
// item of it; a used item means drawing group and item afresh.
ShoppingList DrawList(Random& random, ListHistory& history, int shopItems);

// Lowers A to Z and drops the blanks; umlauts, ß, digits and punctuation stay.
QString Normalise(const QString& text);
// The misspellings the tolerant level forgives, each at its first place only.
QString forgiveSpelling(const QString& normalised);

// What a request brought, before the window shows it.
struct Judgement {
    int replyKind = NoReply;
    Speech reply; // the bubble's text and tooltip, and the first recording
    int askedItem = 0; // the item found in the request, 0 for none
    int describedShop = 0; // the shop described, for its goods picture
    int points = 0; // added to RoundPoints (may be below 0)
    bool lastItem = false; // the list is done: walking stops, the arrows are disabled
};

// Judges a request typed in shop `shopHere` against the list, at
// AccuracyLevel `level`. Pure: the round applies the outcome.
Judgement JudgeRequest(
    const QString& text, int level, int shopHere, const ShoppingList& list, int itemsBought, int shopItems);

// One round of the easy or the hard game: the list, the points, the sales.
class Round {
public:
    void start(Random& random, ListHistory& history, int shopItems);
    // Judges the request and keeps what it changes: points, the list, the
    // items bought, the last reply.
    Judgement judge(const QString& text, int level, int shopHere);
    // What EnterShop does in a game: the greeting.
    Judgement greet();

    const ShoppingList& list() const { return m_list; }
    int shopItems() const { return m_shopItems; }
    int points() const { return m_points; }
    int itemsBought() const { return m_itemsBought; }
    int askedItem() const { return m_askedItem; }
    int replyKind() const { return m_replyKind; }
    int describedShop() const { return m_describedShop; }
    bool isComplete() const { return m_shopItems > 0 && m_itemsBought >= m_shopItems; }
    QString scoreText() const { return pointsText(m_points); }

private:
    ShoppingList m_list;
    int m_shopItems = 0;
    int m_points = 0;
    int m_itemsBought = 0;
    int m_askedItem = 0;
    int m_replyKind = NoReply;
    int m_describedShop = 0;
};

// What EnterShop says on a walk: the shop's description.
Judgement describeShop(int shop, bool walking);

// Building a request. A lower-case a..z typed at the very start becomes a
// capital.
QChar keyTyped(QChar key, int cursorPosition);
struct Edit {
    QString text;
    int cursor = 0;
};
// A double-click on "Ich möchte " or " bitte": the phrase goes in at the cursor.
Edit insertPhrase(const QString& text, int cursor, const QString& phrase);
// A double-click on a list line: its text goes in at the cursor, the whole
// text begins with a capital and the cursor goes to the end.
Edit insertListLine(const QString& text, int cursor, const QString& line);

// Timer4, the end of a reply: what happens to the bubbles and the box.
struct ReplyEnd {
    bool clearBubbles = true; // not while a description shows
    bool clearRequest = true; // not after "Wie bitte?": the request stays for correcting
    bool endRound = false; // the last item is bought: EndRound follows
};
ReplyEnd endOfReply(int replyKind, int itemsBought, int shopItems);

// A recording and the pause before it, counted from the cue before (or from
// the start of the sequence).
struct Cue {
    int delayMs = 0;
    QString recording;
    bool operator==(const Cue&) const = default;
};

// Timers, in milliseconds.
constexpr int ReplySoundDelay = 20; // SoundTimer1: a reply's recording after the reply
constexpr int DescriptionDelay = 1200; // SoundTimer2: the shop's recording after "Hier verkauft man"
constexpr int SaleDelay = 600; // Timer3: the item's recording after a sale
constexpr int ThanksDelayAtDesign = 2000; // SoundTimer6 before a file size is known
constexpr int ReplyEndDelay = 3000; // Timer4: after the last recording of a reply
constexpr int EndFirstDelay = 20; // SoundTimer3: "Prima!" or "Gut !"
constexpr int EndScoreDelay = 1200; // SoundTimer2: "Du hast,"
constexpr int EndNumberDelay = 750; // SoundTimer4: the number
constexpr int EndClosingDelay = 750; // SoundTimer5: "Punkte erreicht." and "Noch einmal?"
constexpr int MinusDelay = 450; // between "minus" and the number
constexpr int RunOverDelay = 20; // "Du bist tot !"
constexpr int UpDownStepInterval = 300; // TimerMoveMan1
constexpr int SideStepInterval = 120; // TimerMoveMan2
constexpr int SideStandInterval = 230; // TimerMoveMan3
constexpr int DoorOpenInterval = 100; // TimerDoorOpen
constexpr int DoorShutInterval = 100; // TimerDoorShut
constexpr int CoverUpInterval = 200; // TimerCoverUp
constexpr int CarInterval = 20; // TimerCar
constexpr int ItemPictureDelay = 600; // PictureTimer1

// The pause between a sale's item recording and "Bitte schön!": the item
// file's size in bytes / 30. A file that is missing or empty takes the pause
// set at design, so the sale still ends.
int thanksDelay(qint64 itemFileBytes);

// The recordings of a reply in the order they play. A sale's second pause
// comes from the item file's size.
QList<Cue> replyCues(int replyKind, int describedShop, qint64 itemFileBytes = 0);
// Whether Timer4 follows the reply's last recording (all but the greeting).
bool replyEnds(int replyKind);
// The recordings of the end of a round; the last one comes with "Noch einmal?".
QList<Cue> endCues(int points, int shopItems);
// "Du bist tot !"; the "Noch einmal?" panel comes with it.
QList<Cue> runOverCues();

// Every recording and sound the game plays of its own.
AssetList assets();

} // namespace Shops
