#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "server/core/World.h"

namespace server {

/// Diamonds for money, and the VIP levels that come with them. No money moves: a checkout is taken at its
/// word.
class Payments {
public:
    explicit Payments(World& world);

    /// Credits the player whose id the order number holds. False for an unknown item or player, and for an
    /// order that has been paid before.
    bool pay(std::string_view service, int item, const std::string& order);

    /// The yuan that each player paid from one of `World::today`'s days to another, both included.
    std::map<PlayerId, int64_t> totals(int64_t firstDay, int64_t lastDay);

private:
    struct Receipt {
        bool first;
        int diamonds;
        int bonus;
        int vipLevel;
    };

    void sendReceipt(const Account& player, const Reader& in);

    World& world_;
    /// What a connected client has yet to fetch. One that logs in later finds it in its balances.
    std::map<PlayerId, std::deque<Receipt>> receipts_;
};

}  // namespace server
