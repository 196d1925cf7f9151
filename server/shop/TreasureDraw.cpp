/*
 * Runs a draw in two requests that share `dealt_`. `deal` shows one prize of each tier and decides
 * at once which of them is won, and `pick` takes the payment and hands that prize over. While a
 * prize waits, no new deal is possible. The daily limit is counted on the deal, the price is taken
 * on the pick.
 */
#include "server/shop/TreasureDraw.h"

#include "server/shop/Amount.h"
#include "server/social/Board.h"

namespace server {
namespace {

constexpr int kNothingDealt = 2;
constexpr int kAlreadyDealt = 34;
constexpr int kLevelTooLow = 55;
constexpr int kTooManyDraws = 62;

constexpr int kLowestLevel = 5;
constexpr int kDrawsPerDay = 10;
constexpr Amount kDrawPrice = {.coins = 5000};
/// A bit of `Account::Daily::flags`.
constexpr uint32_t kFreeDrawUsed = 1U << 27;

}  // namespace

// `dealt_` keeps pointers to these, so they have to live in a table that outlasts the request.
struct TreasureDraw::Prize {
    /// As it is sent; the client reads the kind and the number out of it.
    const char* entry;
    Amount amount;
    std::optional<BoardEvent> news;
};

TreasureDraw::TreasureDraw(World& world) : world_(world) {
    world.handle(MSG_CHOU_BAO_PAI_MIAN, kHeadSize, std::bind_front(&TreasureDraw::deal, this));
    world.handle(MSG_CHOU_BAO_JIE_GUO, kHeadSize, std::bind_front(&TreasureDraw::pick, this));
    // The day's count of draws is left as it is, so a deal abandoned by logging out still counts.
    world.events().loggedOut.subscribe([this](const Account& player) { dealt_.erase(player.id); });
}

void TreasureDraw::deal(Account& player, const Reader& in) {
    /// Each deal shows one prize of every tier.
    struct Tier {
        int percent;
        std::vector<Prize> prizes;
    };
    // The percentages add up to 100, which lets a roll from 0 to 99 land in exactly one tier. The
    // table is static because `dealt_` points into it after `deal` has returned.
    static const Tier kTiers[] = {
        {2,
         {{"100000金币", {.coins = 100'000}, BoardEvent::Drew100kCoins},
          {"50000金币", {.coins = 50'000}, BoardEvent::Drew50kCoins},
          {"10钻石", {.diamonds = 10}, BoardEvent::Drew10Diamonds},
          {"20钻石", {.diamonds = 20}, BoardEvent::Drew20Diamonds}}},
        {13, {{"8000金币", {.coins = 8000}}, {"10000金币", {.coins = 10'000}}, {"1钻石", {.diamonds = 1}}}},
        {20, {{"20兑换券", {.vouchers = 20}}, {"50兑换券", {.vouchers = 50}}}},
        {20,
         {{"踢人卡+1", {.items = {kKickCard, 1}}},
          {"加倍卡+2", {.items = {kDoubleCard, 2}}},
          {"换牌卡+1", {.items = {kSwapCard, 1}}},
          {"禁比卡+1", {.items = {kNoCompareCard, 1}}}}},
        {45, {{"1000金币", {.coins = 1000}}, {"2000金币", {.coins = 2000}}, {"3000金币", {.coins = 3000}}}},
    };

    if (player.level < kLowestLevel) return world_.sendStatus(player, in.code(), kLevelTooLow);
    if (dealt_.contains(player.id)) return world_.sendStatus(player, in.code(), kAlreadyDealt);
    if (player.daily.treasureDraws >= kDrawsPerDay)
        return world_.sendStatus(player, in.code(), kTooManyDraws);
    // Counted after the refusals, so that a refused deal does not use up a draw.
    ++player.daily.treasureDraws;

    std::string entries;
    int roll = world_.random().below(100);
    for (const Tier& tier : kTiers) {
        const Prize& prize = world_.random().pick(tier.prizes);
        entries += (entries.empty() ? "" : "|") + std::string(prize.entry);
        // Each tier takes its share off the roll. A roll of 20 becomes 18, then 5, which is below
        // the third tier's 20 and wins there. It then turns negative, so no later tier can win as
        // well.
        if (roll >= 0 && roll < tier.percent) dealt_[player.id] = &prize;
        roll -= tier.percent;
    }
    world_.send(player, Writer(in.code()).text(13, 800, entries));
}

void TreasureDraw::pick(Account& player, const Reader& in) {
    const auto dealt = dealt_.find(player.id);
    if (dealt == dealt_.end()) return world_.sendStatus(player, in.code(), kNothingDealt);
    // The day's first pick claims the bit and is free; only later ones reach `charge`. A player
    // who cannot pay keeps the deal and may pick again.
    const bool free = claimBit(player.daily.flags, kFreeDrawUsed);
    if (!free && !charge(player, kDrawPrice)) return world_.sendStatus(player, in.code(), kCannotAfford);

    // Refers to the prize in the static table, not to the map entry, so it stays valid after the
    // erase.
    const Prize& prize = *dealt->second;
    dealt_.erase(dealt);
    credit(player, prize.amount);
    world_.send(player, Writer(in.code()).text(13, 100, prize.entry));
    if (prize.news) announce(world_, *prize.news, player.displayName());
}

}  // namespace server
