#pragma once

#include <string>

#include "server/core/World.h"
#include "server/shop/Amount.h"

namespace server {

/// Remembers what may be had only once, and delivers what a player is given outside of any request.
class Ledger {
public:
    explicit Ledger(World& world);

    bool hasClaimed(const Account& player, const std::string& what);
    /// False when the player has claimed it before.
    bool claim(const Account& player, const std::string& what);

    /// Sets coins and diamonds aside and tells the client to fetch them. They reach the account together with
    /// the reply that reports them, or else at the next login.
    void grant(Account& player, const Amount& amount);

private:
    Amount collect(Account& player);

    World& world_;
};

}  // namespace server
