#pragma once

#include <array>

// What the shop sells for diamonds, coins and vouchers.

namespace jinhua::rules {

/// Shop ids 1-6 are the chests, 7 and 8 the quick-buy packs, and 100-107 the props.
struct Goods {
    int shopId = 0;
    int serverId = 0;
    int diamondPrice = 0;
    int coinPrice = 0;
    int coins = 0;  ///< what it gives: coins, or `itemCount` of an item
    int item = 0;
    int itemCount = 0;
};

/// Null for an unknown shop id.
const Goods* findGoods(int shopId);
int goodsServerID(int shopId);
/// In diamonds. A number that is no chest has the price of chest 4.
int chestPrice(int chest);

/// In vouchers; 0 for an unknown prize.
int exchangePrice(int prize);

/// What each day of a week of logins gives.
inline constexpr std::array kLoginRewardCoins = {500, 1000, 3000, 1500, 2000, 3000, 5000};

}  // namespace jinhua::rules
