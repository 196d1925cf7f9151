#include "server/bets/Winnings.h"

#include <utility>

namespace server {
namespace {

/// A computer player bets only with this many times the price in hand.
constexpr int64_t kPrudence = 50;

}  // namespace

Winnings::Winnings(World& world) : world_(world) {
    // The login record holds every coin.
    world.events().loggingIn.subscribe([this](const Account& player) { claim(player); });
}

void Winnings::pay(Account& player, int64_t staked, int64_t payout) {
    player.settle(staked, payout);
    if (payout > 0) untold_[player.id] = payout;
}

Winnings::Claim Winnings::claim(const Account& player) {
    const auto found = untold_.find(player.id);
    if (found == untold_.end()) return {kLost};
    return {kWon, std::exchange(found->second, 0)};
}

void Winnings::close() {
    for (const auto& [id, coins] : untold_) world_.reportCredit(*world_.accounts().find(id), coins);
    untold_.clear();
}

Account* pickComputerBettor(World& world, int64_t price) {
    std::vector<Account*> players = world.idleComputerPlayers();
    std::erase_if(players, [price](const Account* player) { return player->coins < kPrudence * price; });
    return players.empty() ? nullptr : world.random().pick(players);
}

}  // namespace server
