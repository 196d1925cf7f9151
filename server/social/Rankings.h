#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "server/core/World.h"
#include "server/shop/Payments.h"
#include "server/shop/RuleBook.h"

namespace server {

struct RankRow {
    const Account* player;
    int64_t value;
};

/// Answers the three rankings of the socket, and works out the two of the web API.
class Rankings {
public:
    Rankings(World& world, const RuleBook& rules, Payments& payments);

    /// By the yuan paid "today", "yesterday" or this "month".
    std::vector<RankRow> byPayments(std::string_view period);
    /// By the coins won at the tables today.
    std::vector<RankRow> byWinnings();

private:
    void send(const Account& player, const Reader& in);
    std::vector<RankRow> top(const std::function<int64_t(const Account&)>& valueOf);

    World& world_;
    const RuleBook& rules_;
    Payments& payments_;
};

}  // namespace server
