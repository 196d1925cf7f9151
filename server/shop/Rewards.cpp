#include "server/shop/Rewards.h"

#include <cctype>

#include "server/shop/Calendar.h"
#include "server/shop/Prices.h"

namespace server {
namespace {

constexpr int kUnknownOrUsedCode = 2;
constexpr int kTooManyGuesses = 12;
constexpr int kOutOfSeason = 2;
constexpr int kGiftTaken = 52;
constexpr int kLoginRewardTaken = 56;

/// The code that the notices and the carousel advertise. It pays coins, the one prize that the client
/// credits.
constexpr std::string_view kRedeemCode = "JINHUA888";
constexpr int kRedeemCoins = 8888;
constexpr int kPrizeCoins = 0;
constexpr int kGuessesPerMinute = 5;

constexpr int kNationalDayCoins = 10'000;

int giveLoginReward(Account& player, const Reader&) {
    if (player.daily.loginRewardTaken) return kLoginRewardTaken;
    player.daily.loginRewardTaken = true;
    player.coins += loginReward(player.daily.loginRewardDay);
    return kOk;
}

std::string normalised(std::string code) {
    std::erase(code, ' ');
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

}  // namespace

Rewards::Rewards(World& world, Ledger& ledger) : world_(world), ledger_(ledger) {
    world.handleWithStatus(MSG_EVERYDAY_REWARD, kHeadSize, giveLoginReward);
    world.handle(MSG_JIANG_QUAN, 119, std::bind_front(&Rewards::redeem, this));
    world.handle(MSG_GUO_QING_REWARD, kHeadSize, std::bind_front(&Rewards::giveNationalDayGift, this));
}

void Rewards::redeem(Account& player, const Reader& in) {
    Guesses& guesses = guesses_[player.id];
    if (world_.seconds() - guesses.since >= 60) guesses = {.since = world_.seconds()};
    if (guesses.count >= kGuessesPerMinute) return world_.sendStatus(player, MSG_JIANG_QUAN, kTooManyGuesses);

    const std::string code = normalised(in.text(13, 101));
    if (code != kRedeemCode || !ledger_.claim(player, "code " + code)) {
        ++guesses.count;
        return world_.sendStatus(player, MSG_JIANG_QUAN, kUnknownOrUsedCode);
    }
    player.coins += kRedeemCoins;
    world_.send(player,
                Writer(MSG_JIANG_QUAN).text(13, 101, code).u8(114, kPrizeCoins).i32(115, kRedeemCoins));
}

void Rewards::giveNationalDayGift(Account& player, const Reader&) {
    const std::chrono::year_month_day date = dateOf(world_.today());
    if (date.month() != std::chrono::October || date.day() > std::chrono::day(7)) {
        return world_.sendStatus(player, MSG_GUO_QING_REWARD, kOutOfSeason);
    }
    if (!ledger_.claim(player, "national day " + std::to_string(static_cast<int>(date.year())))) {
        return world_.sendStatus(player, MSG_GUO_QING_REWARD, kGiftTaken);
    }
    player.coins += kNationalDayCoins;
    world_.send(player, Writer(MSG_GUO_QING_REWARD).i32(13, kNationalDayCoins));
}

}  // namespace server
