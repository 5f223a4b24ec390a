// A request typed in a shop: judged against a list of three to five items,
// some bought already, in any shop and at either level; and the edits of the
// request box.
#include "fuzz_input.h"
#include "games/shops/shops_rules.h"
#include "games/shops/shops_texts.h"

using namespace Shops;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int level = input.pickIn(1, 2);
    // Requests are typed only inside a shop: leaving one closes the box.
    const int shopHere = input.pickIn(1, ShopCount);
    const int shopItems = input.pickIn(MinShopItems, MaxShopItems);
    ShoppingList list;
    for (int line = 0; line < shopItems; ++line)
        list.items[size_t(line)] = input.pickIn(0, ItemCount);
    const int itemsBought = input.pickIn(0, shopItems);
    const int cursorWish = input.pickIn(0, 40);
    const QString text = input.text();
    // The box's cursor stands inside its text.
    const int cursor = std::min(cursorWish, int(text.size()));
    forgiveSpelling(Normalise(text));
    JudgeRequest(text, level, shopHere, list, itemsBought, shopItems);
    insertPhrase(text, cursor, text);
    insertListLine(text, cursor, text);
    forEachKey(text, [](QChar key, int at) { keyTyped(key, at); });
    return 0;
}
