/*
 * Holds the game rules for walking the street, drawing the shopping list, judging a typed request
 * and choosing what is said and when. DrawList keeps a ListHistory across rounds and puts the
 * drawn items into a ShoppingList. Round::start must come before Round::judge: judge passes that
 * list to JudgeRequest, which is pure, and then applies the result to the round's points, bought
 * items and list. The edit, reply-end and cue helpers turn a reply kind into text edits, an
 * end-of-reply decision and timed recordings.
 */
#include "games/shops/shops_rules.h"

#include "shell/platform/random.h"
#include "shell/sound/shared_assets.h"

#include <QtGlobal>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Shops {

// The left shop is position + 1 and the right shop position + 6, so position 2 gives shop 3 on the
// left and shop 8 on the right.
int shopAt(int streetPosition, int side)
{
    return streetPosition + (side == Right ? 6 : 1);
}

int nextPosition(int streetPosition)
{
    // The ring wraps forward: 4 gives 0, anything below 4 gives the next position.
    return streetPosition >= StreetPositions - 1 ? 0 : streetPosition + 1;
}

int previousPosition(int streetPosition)
{
    // The ring wraps backward: 0 gives 4.
    return streetPosition <= 0 ? StreetPositions - 1 : streetPosition - 1;
}

void ListHistory::markUsed(int item)
{
    // Items are numbered from 1, so item n sits at index n - 1. Marking the item also marks its
    // whole group, so no second line of the same list can come from that group.
    m_itemUsed[size_t(item - 1)] = true;
    m_groupUsed[size_t(groupOf(item))] = true;
}

bool ListHistory::hasUnusedItem(int group) const
{
    // Group g holds items g * ItemsPerGroup + 1 up to (g + 1) * ItemsPerGroup.
    for (int k = 1; k <= ItemsPerGroup; ++k)
        if (!itemUsed(group * ItemsPerGroup + k))
            return true;
    return false;
}

int ListHistory::groupsLeft() const
{
    int count = 0;
    for (int g = 0; g < GroupCount; ++g)
        if (!m_groupUsed[size_t(g)] && hasUnusedItem(g))
            ++count;
    return count;
}

int ListHistory::groupsWithItemsLeft() const
{
    int count = 0;
    for (int g = 0; g < GroupCount; ++g)
        if (hasUnusedItem(g))
            ++count;
    return count;
}

void ListHistory::refill(int shopItems)
{
    // Group flags are cleared first, when fewer free groups than list lines remain. Item flags are
    // cleared only when even ignoring group flags too few groups have an item left. Without this,
    // DrawList's redraw loops could find no unused group or item.
    if (groupsLeft() < shopItems)
        m_groupUsed.fill(false);
    if (groupsWithItemsLeft() < shopItems)
        m_itemUsed.fill(false);
}

bool ShoppingList::contains(int item) const
{
    // Bought entries are 0, so a request is never matched against a line already crossed out.
    if (item <= 0)
        return false;
    for (int i = 0; i < size; ++i)
        if (items[size_t(i)] == item)
            return true;
    return false;
}

void ShoppingList::remove(int item)
{
    // Every matching entry is zeroed, not just the first.
    for (int i = 0; i < size; ++i)
        if (items[size_t(i)] == item)
            items[size_t(i)] = 0;
}

QString ShoppingList::line(int index) const
{
    const int it = itemOnLine(index);
    // Gives an empty string for a bought line or a line index outside 0..4.
    return it > 0 ? listText(it) : QString();
}

ShoppingList DrawList(Random& random, ListHistory& history, int shopItems)
{
    // The length is clamped, so 7 asks for 5 lines and 1 asks for 3.
    const int count = qBound(MinShopItems, shopItems, MaxShopItems);
    history.refill(count);
    ShoppingList list;
    list.size = count;
    for (int i = 0; i < count; ++i) {
        // The generator is reseeded once per line, before both the group draw and the item draw of
        // that line.
        random.reseed();
        int drawn = 0;
        do {
            int group = 0;
            // A group drawn for this list is marked used, so it cannot come twice.
            do
                group = random.draw(GroupCount);
            while (group < 0 || group >= GroupCount || history.groupUsed(group));
            // The drawn index is clamped into the group's range and shifted to the 1-based item
            // number. If the item was already used, both group and item are drawn again.
            drawn = group * ItemsPerGroup + 1 + qBound(0, random.draw(ItemsPerGroup), ItemsPerGroup - 1);
        } while (history.itemUsed(drawn));
        history.markUsed(drawn);
        list.items[size_t(i)] = drawn;
    }
    return list;
}

QString Normalise(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Only the plain space is dropped and only ASCII capitals are lowered, so "Guten Tag" becomes
    // "gutentag" while "Ä" stays as it is.
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u' ')
            continue;
        result += code >= u'A' && code <= u'Z' ? QChar(code + 32) : c;
    }
    return result;
}

namespace {
bool replaceFirst(QString& text, const QString& from, const QString& to)
{
    // Only the first occurrence is replaced, so a doubled misspelling keeps its second copy.
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        return false;
    text.replace(at, from.size(), to);
    return true;
}

struct Correction {
    QString found;
    QString orElse; // looked for when `found` is not there
    QString replacedBy;
};
// In this order. The Dosenöffner's umlaut is on the o after "dosen"; the
// apples keep the capital Ä of their noun.
const std::array<Correction, 10> Corrections { {
    { u"weiss"_s, {}, u"weiß"_s },
    { u"brotch"_s, {}, u"brötch"_s },
    { u"zahnbu"_s, {}, u"zahnbü"_s },
    { u"stuck"_s, {}, u"stück"_s },
    { u"schlag"_s, {}, u"schläg"_s },
    { u"apfel"_s, u"äpfel"_s, u"Äpfel"_s },
    { u"balle"_s, {}, u"bälle"_s },
    { u"doseno"_s, {}, u"dosenö"_s },
    { u"tute"_s, {}, u"tüte"_s },
    { u"zweihundert"_s, {}, u"200"_s },
} };
} // namespace

QString forgiveSpelling(const QString& normalised)
{
    QString r = normalised;
    for (const Correction& c : Corrections) {
        // The fallback is tried only when the main spelling is absent. The corrections apply in
        // table order, so "weissbrotchen" becomes "weißbrötchen".
        if (!replaceFirst(r, c.found, c.replacedBy) && !c.orElse.isEmpty())
            replaceFirst(r, c.orElse, c.replacedBy);
    }
    return r;
}

namespace {
bool politelyAsked(const QString& r)
{
    // Both the umlaut spellings and the plain-vowel spellings count as polite at every level.
    return r.contains(u"ichmöchte"_s) || r.contains(u"ichhättegern"_s) || r.contains(u"ichmochte"_s)
        || r.contains(u"ichhattegern"_s);
}

Judgement replyOf(int kind)
{
    Judgement j;
    j.replyKind = kind;
    j.reply = replySpeech(kind);
    return j;
}
} // namespace

Judgement describeShop(int shopNumber, bool walking)
{
    Judgement j;
    j.replyKind = Description;
    j.reply = descriptionSpeech(shopNumber, walking);
    j.describedShop = shopNumber;
    return j;
}

Judgement JudgeRequest(
    const QString& text, int level, int shopHere, const ShoppingList& list, int itemsBought, int shopItems)
{
    QString r = Normalise(text);
    if (level == 1)
        r = forgiveSpelling(r);

    // A question about what is sold here is checked before any item, so it wins even if an item is
    // named too, and it scores nothing.
    if (r.contains(u"verkauf"_s))
        return describeShop(shopHere, false);

    int found = 0;
    // The search stops at the lowest-numbered item whose normalised noun appears in the request.
    for (int n = 1; n <= ItemCount && found == 0; ++n)
        if (r.contains(Normalise(item(n).noun)))
            found = n;
    if (found == 0) {
        // These words are checked only when no item was named, in this order, so a greeting that
        // also says "danke" is answered as a greeting.
        if (r.contains(u"gutentag"_s))
            return replyOf(Greeting);
        if (r.contains(u"aufwiedersehen"_s))
            return replyOf(Goodbye);
        if (r.contains(u"danke"_s))
            return replyOf(YoureWelcome);
        return replyOf(NotUnderstood);
    }

    // This also catches an item already bought, because its entry is 0. It costs no points.
    if (!list.contains(found)) {
        Judgement j = replyOf(NotOnList);
        j.askedItem = found;
        return j;
    }
    // Asking in the wrong shop for an item on the list costs 2 points.
    if (item(found).shop != shopHere) {
        Judgement j = replyOf(NotSoldHere);
        j.askedItem = found;
        j.points = -2;
        return j;
    }

    Judgement j;
    j.replyKind = saleKind(found);
    j.reply = saleSpeech(found);
    j.askedItem = found;
    j.points = 1; // the right item in the right shop
    // The article, the polite phrase and "bitte" each add one, so a sale scores from 1 to 4.
    if (r.contains(Normalise(item(found).article)))
        ++j.points;
    if (politelyAsked(r))
        ++j.points;
    if (r.contains(u"bitte"_s))
        ++j.points;
    // Counts this sale: with 2 bought of 3, this sale is the last one.
    j.lastItem = itemsBought + 1 >= shopItems;
    return j;
}

void Round::start(Random& random, ListHistory& history, int shopItems)
{
    m_list = DrawList(random, history, shopItems);
    // The count is taken from the drawn list, so it is the clamped length rather than the
    // requested one.
    m_shopItems = m_list.size;
    m_points = 0;
    m_itemsBought = 0;
    m_askedItem = 0;
    m_replyKind = NoReply;
    m_describedShop = 0;
}

Judgement Round::judge(const QString& text, int level, int shopHere)
{
    const Judgement j = JudgeRequest(text, level, shopHere, m_list, m_itemsBought, m_shopItems);
    m_replyKind = j.replyKind;
    // The described shop and the asked item keep their last values when a reply does not carry new
    // ones.
    if (j.replyKind == Description)
        m_describedShop = j.describedShop;
    if (j.askedItem > 0)
        m_askedItem = j.askedItem;
    m_points += j.points;
    // Only a sale moves the count and crosses the item off. The crossing off is what makes a
    // repeated request end in NotOnList.
    if (isSale(j.replyKind)) {
        ++m_itemsBought;
        m_list.remove(j.askedItem);
    }
    return j;
}

Judgement Round::greet()
{
    // The greeting records the reply kind but leaves the points and the list untouched.
    m_replyKind = Greeting;
    return replyOf(Greeting);
}

QChar keyTyped(QChar key, int cursorPosition)
{
    // Only ASCII a to z are raised, so an "ä" typed first stays lower case.
    if (cursorPosition == 0 && key.unicode() >= u'a' && key.unicode() <= u'z')
        return QChar(key.unicode() - 32);
    return key;
}

Edit insertPhrase(const QString& text, int cursor, const QString& phrase)
{
    // The cursor is clamped to the text, so cursor 10 in "Ich" inserts at 3. The new cursor sits
    // right after the phrase.
    const int at = qBound(0, cursor, int(text.size()));
    return { text.left(at) + phrase + text.mid(at), at + int(phrase.size()) };
}

Edit insertListLine(const QString& text, int cursor, const QString& line)
{
    Edit edit = insertPhrase(text, cursor, line);
    // The whole text gets a capital first letter, not just the inserted line, because the line may
    // go in at the start.
    if (!edit.text.isEmpty() && edit.text.front().isLower())
        edit.text[0] = edit.text.front().toUpper();
    edit.cursor = int(edit.text.size());
    return edit;
}

ReplyEnd endOfReply(int replyKind, int itemsBought, int shopItems)
{
    ReplyEnd end;
    end.clearBubbles = replyKind != Description;
    // The check that shopItems is above 0 keeps a round that has not started from ending at once
    // with 0 of 0 bought.
    end.endRound = shopItems > 0 && itemsBought >= shopItems;
    // The request also stays when the round ends.
    end.clearRequest = replyKind != NotUnderstood && !end.endRound;
    return end;
}

int thanksDelay(qint64 itemFileBytes)
{
    if (itemFileBytes <= 0)
        return ThanksDelayAtDesign;
    // The pause is the byte count divided by 30 and rounded, but at least 1 ms: 45000 bytes give
    // 1500 ms and 10 bytes give 1 ms.
    return qMax(1, int(std::lround(double(itemFileBytes) / 30.0)));
}

QList<Cue> replyCues(int replyKind, int describedShop, qint64 itemFileBytes)
{
    if (replyKind == Description)
        return { { 0, DescriptionOpening.file }, { DescriptionDelay, descriptionRecording(describedShop).file } };
    if (isSale(replyKind)) {
        const int n = soldItem(replyKind);
        return { { SaleDelay, saleRecording(n).file }, { thanksDelay(itemFileBytes), ThereYouAre.file } };
    }
    // Kinds outside this range, such as NoReply, get no cues.
    if (replyKind >= Greeting && replyKind <= NotSoldHere)
        return { { ReplySoundDelay, replySpeech(replyKind).recording } };
    return {};
}

bool replyEnds(int replyKind)
{
    // Every kind other than Greeting and NoReply ends the reply.
    return replyKind != Greeting && replyKind != NoReply;
}

QList<Cue> endCues(int points, int shopItems)
{
    QList<Cue> cues { { EndFirstDelay, endSpeech(points, shopItems).recording },
        { EndScoreDelay, YouScoredRecording } };
    // The numbers go from nought to forty; below nought "minus" comes first.
    // A score past forty has no recording: the bubble alone shows it.
    const int size = qAbs(points);
    if (size <= 40) {
        int pause = EndNumberDelay;
        // For -3 the cues run: the first remark, "Du hast,", "minus" after EndNumberDelay, "drei"
        // after MinusDelay, then the closing.
        if (points < 0) {
            cues.append({ EndNumberDelay, Minus.file });
            pause = MinusDelay;
        }
        cues.append({ pause, spokenNumber(size) });
    }
    cues.append({ EndClosingDelay, PointsScoredRecording });
    return cues;
}

QList<Cue> runOverCues()
{
    return { { RunOverDelay, YoureDead.file } };
}

AssetList assets()
{
    AssetList list;
    // This is the same kind range replyCues plays, so every reply recording it may ask for is
    // listed here.
    for (int kind = Greeting; kind <= NotSoldHere; ++kind)
        list.recordings.append(replyRecording(kind));
    list.recordings.append(DescriptionOpening);
    for (int n = 1; n <= ShopCount; ++n)
        list.recordings.append(descriptionRecording(n));
    for (int n = 1; n <= ItemCount; ++n)
        list.recordings.append(saleRecording(n));
    list.recordings.append(ThereYouAre);
    list.recordings.append(YoureDead);
    list.recordings.append(Minus);
    // A car that comes near and goes, and a short cry.
    list.effects.append(
        { CarSound, u"sox synth 2.2 brownnoise gain -8 lowpass 700 tremolo 22 35 fade q 0.6 2.2 0.9"_s });
    list.effects.append(
        { Scream, u"sox synth 0.8 sawtooth 650-1250 gain -8 tremolo 12 60 highpass 300 fade q 0.02 0.8 0.3"_s });
    return list;
}

} // namespace Shops
