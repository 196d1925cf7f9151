/*
 * Looks up prices and server ids in two fixed tables, one of goods and one of exchange prizes.
 * Goods are searched by shop id, while chests and prizes are read by position, so the order of
 * those entries carries meaning.
 */
#include "model/ShopRules.h"

#include <iterator>

#include "model/Balance.h"
#include "model/GameTypes.h"

namespace jinhua::rules {
namespace {

constexpr int kChestCount = 6;
constexpr int kFallbackChest = 4;
// Fits shop ids 1 to 8, as 1 + 9999 = 10000. The props have server ids of their own, so theirs
// must come from the table.
constexpr int kServerIDOffset = 9999;

// The first six rows must stay chests 1 to 6 in that order, because chestPrice reads them by
// position. Each row sets one price, and the other stays 0.
constexpr Goods kGoods[] = {
    {.shopId = 1, .serverId = 10000, .diamondPrice = 8, .coins = 86'000},
    {.shopId = 2, .serverId = 10001, .diamondPrice = 18, .coins = 195'000},
    {.shopId = 3, .serverId = 10002, .diamondPrice = 68, .coins = 750'000},
    {.shopId = 4, .serverId = 10003, .diamondPrice = 128, .coins = 1'440'000},
    {.shopId = 5, .serverId = 10004, .diamondPrice = 328, .coins = 3'780'000},
    {.shopId = 6, .serverId = 10005, .diamondPrice = 648, .coins = 7'680'000},
    {.shopId = 7, .serverId = 10006, .diamondPrice = 6, .coins = 64'000},
    {.shopId = 8, .serverId = 10007, .diamondPrice = 2, .coins = 20'000},
    {.shopId = 100, .serverId = 70002, .coinPrice = 2000, .item = ITEM_JIA_BEI_KA, .itemCount = 1},
    {.shopId = 101, .serverId = 70004, .diamondPrice = 1, .item = ITEM_JIN_BI_KA, .itemCount = 1},
    {.shopId = 102, .serverId = 70003, .diamondPrice = 1, .item = ITEM_HUAN_PAI_KA, .itemCount = 1},
    {.shopId = 103, .serverId = 70001, .diamondPrice = 1, .item = ITEM_TI_REN_KA, .itemCount = 1},
    {.shopId = 104, .serverId = 80002, .diamondPrice = 5, .item = ITEM_JIN_BI_KA, .itemCount = 6},
    {.shopId = 105, .serverId = 80001, .diamondPrice = 5, .item = ITEM_HUAN_PAI_KA, .itemCount = 6},
    {.shopId = 106, .serverId = 80000, .diamondPrice = 5, .item = ITEM_TI_REN_KA, .itemCount = 6},
    {.shopId = 107, .serverId = 70000, .diamondPrice = 20, .item = ITEM_GAI_MING_KA, .itemCount = 1},
};

/// From prize 1 on.
constexpr int kExchangePrices[] = {1200, 1200,   6000,   6000,   400'000, 430'000, 576'000, 928'800,
                                   2400, 13'000, 10'800, 13'800, 12'000,  1200,    3600,    3600};

}  // namespace

const Goods* findGoods(int shopId) {
    for (const Goods& goods : kGoods) {
        if (goods.shopId == shopId) return &goods;
    }
    return nullptr;
}

int goodsServerID(int shopId) {
    const Goods* goods = findGoods(shopId);
    // An id outside the table still gets a number: 9 becomes 10008.
    return goods ? goods->serverId : saturatingAdd(shopId, kServerIDOffset);
}

int chestPrice(int chest) {
    // Chest 0 or 7 turns into 4 and so costs the 128 diamonds of kGoods[3].
    const int known = chest >= 1 && chest <= kChestCount ? chest : kFallbackChest;
    return kGoods[known - 1].diamondPrice;
}

int exchangePrice(int prize) {
    // Prizes count from 1, so prize 16 reads the last entry, 3600.
    return prize >= 1 && prize <= std::ssize(kExchangePrices) ? kExchangePrices[prize - 1] : 0;
}

}  // namespace jinhua::rules
