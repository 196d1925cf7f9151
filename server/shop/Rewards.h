#pragma once

#include <map>

#include "server/shop/Ledger.h"

namespace server {

/// Coins for the asking: the daily login reward, redeem codes and the National Day gift.
class Rewards {
public:
    Rewards(World& world, Ledger& ledger);

private:
    /// A player's wrong codes in the minute that began at `since`.
    struct Guesses {
        int64_t since = 0;
        int count = 0;
    };

    void redeem(Account& player, const Reader& in);
    void giveNationalDayGift(Account& player, const Reader& in);

    World& world_;
    Ledger& ledger_;
    std::map<PlayerId, Guesses> guesses_;
};

}  // namespace server
