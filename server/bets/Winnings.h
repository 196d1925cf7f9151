#pragma once

#include <map>

#include "server/core/World.h"

namespace server {

/// A bet's refusals, beside `kCannotAfford`.
constexpr int kBettingClosed = 15;
constexpr int kBadBet = 17;

/// The wins of one round of a betting game. Each is paid at the draw, but a client adds it only when told, so
/// this sees to it that every client is told exactly once.
class Winnings {
public:
    /// The last byte of a result.
    enum Verdict { kWon = 0, kLost = 1, kNotDrawn = 2 };

    struct Claim {
        Verdict verdict = kNotDrawn;
        /// 0 when the client has these coins already.
        int64_t coins = 0;
    };

    explicit Winnings(World& world);

    /// Settles a player's bets of `staked` coins.
    void pay(Account& player, int64_t staked, int64_t payout);
    Claim claim(const Account& player);
    /// Ends the round, and tells the winners who never asked.
    void close();

private:
    World& world_;
    /// Every winner, with the coins that the client does not know of yet.
    std::map<PlayerId, int64_t> untold_;
};

/// A computer player who is free and can spare `price`, to keep a betting game lively; null when none can.
Account* pickComputerBettor(World& world, int64_t price);

}  // namespace server
