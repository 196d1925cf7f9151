#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "server/shop/Amount.h"

/// What things cost and what they give. The client applies most of these amounts to its own balances as soon
/// as a request succeeds, so a change here needs the same change there.
namespace server {

constexpr int kMaxVipLevel = 8;

struct Goods {
    int id;
    Amount price;
    Amount content;
};

/// A chest, a quick-buy pack or a prop of the shop.
std::optional<Goods> findGoods(int id);

struct LikePack {
    int likes;
    Amount price;
};

std::optional<LikePack> findLikePack(int mode);

/// The vouchers that a prize of the exchange page costs.
std::optional<int> exchangePrice(int prize);

/// The coins of a day (0 to 6) of the login week.
int loginReward(int day);

/// The coins that the two welfare tasks pay each day.
int levelWelfare(int level);
int vipWelfare(int vipLevel);

/// What a VIP gift pack holds; nothing for any other item.
std::vector<ItemStack> packContent(int item);

/// The price in yuan of an item of a payment service ("aibei" or "weipai"). A yuan buys one diamond.
std::optional<int> paymentPrice(std::string_view service, int item);

/// The diamonds given on top of a payment: as many again the first time, and a VIP's rebate.
int paymentBonus(int diamonds, bool first, int vipLevel);

/// The VIP level that a total of payments, in yuan, has earned.
int vipLevelFor(int chargeTotal);

int friendLimit(int vipLevel);

}  // namespace server
