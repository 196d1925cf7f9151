#include "server/shop/Prices.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

/// The entry for `number`, in a table whose entries are numbered from `first`.
template <typename T, size_t N>
std::optional<T> entry(const T (&table)[N], int number, int first) {
    if (number < first || number >= first + static_cast<int>(N)) return std::nullopt;
    return table[number - first];
}

}  // namespace

std::optional<Goods> findGoods(int id) {
    static constexpr Goods kGoods[] = {
        {10000, {.diamonds = 8}, {.coins = 86'000}},
        {10001, {.diamonds = 18}, {.coins = 195'000}},
        {10002, {.diamonds = 68}, {.coins = 750'000}},
        {10003, {.diamonds = 128}, {.coins = 1'440'000}},
        {10004, {.diamonds = 328}, {.coins = 3'780'000}},
        {10005, {.diamonds = 648}, {.coins = 7'680'000}},
        {10006, {.diamonds = 6}, {.coins = 64'000}},
        {10007, {.diamonds = 2}, {.coins = 20'000}},
        {70000, {.diamonds = 20}, {.items = {kRenameCard, 1}}},
        {70001, {.diamonds = 1}, {.items = {kKickCard, 1}}},
        {70002, {.coins = 2000}, {.items = {kDoubleCard, 1}}},
        {70003, {.diamonds = 1}, {.items = {kSwapCard, 1}}},
        {70004, {.diamonds = 1}, {.items = {kNoCompareCard, 1}}},
        {80000, {.diamonds = 5}, {.items = {kKickCard, 6}}},
        {80001, {.diamonds = 5}, {.items = {kSwapCard, 6}}},
        {80002, {.diamonds = 5}, {.items = {kNoCompareCard, 6}}},
    };
    const auto* found = std::ranges::find(kGoods, id, &Goods::id);
    if (found == std::end(kGoods)) return std::nullopt;
    return *found;
}

std::optional<LikePack> findLikePack(int mode) {
    static constexpr LikePack kPacks[] = {
        {1, {}},
        {5, {.coins = 2000}},
        {15, {.coins = 5000}},
        {50, {.coins = 15'000}},
        {250, {.diamonds = 5}},
        {500, {.diamonds = 10}},
        {1000, {.diamonds = 20}},
    };
    return entry(kPacks, mode, 0);
}

std::optional<int> exchangePrice(int prize) {
    static constexpr int kVouchers[] = {1200, 1200,   6000,   6000,   400'000, 430'000, 576'000, 928'800,
                                        2400, 13'000, 10'800, 13'800, 12'000,  1200,    3600,    3600};
    return entry(kVouchers, prize, 1);
}

int loginReward(int day) {
    static constexpr int kCoins[] = {500, 1000, 3000, 1500, 2000, 3000, 5000};
    return entry(kCoins, day, 0).value_or(0);
}

int levelWelfare(int level) {
    return std::max(level, 0) * 500;
}

int vipWelfare(int vipLevel) {
    static constexpr int kCoins[] = {5000, 10'000, 20'000, 30'000, 40'000, 80'000, 120'000, 160'000};
    return entry(kCoins, std::min(vipLevel, kMaxVipLevel), 1).value_or(0);
}

std::vector<ItemStack> packContent(int item) {
    if (item < kFirstVipPack || item >= kFirstVipPack + kMaxVipLevel) return {};
    const int level = item - kFirstVipPack + 1;
    return {{kRenameCard, 1},
            {kKickCard, 2 * level},
            {kDoubleCard, level},
            {kSwapCard, level},
            {kNoCompareCard, level}};
}

std::optional<int> paymentPrice(std::string_view service, int item) {
    static constexpr int kShopPacks[] = {10, 20, 30, 50, 100, 300, 500, 1000};
    static constexpr int kQuickBuyPacks[] = {6, 18, 2};
    if (service == "aibei") return entry(kShopPacks, item, 1);
    if (service == "weipai") return entry(kQuickBuyPacks, item, 1);
    return std::nullopt;
}

int paymentBonus(int diamonds, bool first, int vipLevel) {
    const int rebatePercent = vipLevel > 0 ? 5 + 5 * vipLevel : 0;
    return (first ? diamonds : 0) + diamonds * rebatePercent / 100;
}

int vipLevelFor(int chargeTotal) {
    static constexpr std::array<int, kMaxVipLevel> kThresholds = {10,   100,  300,  500,
                                                                  1000, 2000, 5000, 10'000};
    return static_cast<int>(std::ranges::upper_bound(kThresholds, chargeTotal) - kThresholds.begin());
}

int friendLimit(int vipLevel) {
    // At most 80: the whole list travels in one message, which has room for 84.
    return vipLevel > 0 ? 40 + 5 * std::min(vipLevel, kMaxVipLevel) : 30;
}

}  // namespace server
