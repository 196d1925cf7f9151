#pragma once

#include <map>

#include "server/core/World.h"
#include "server/shop/RuleBook.h"

namespace server {

/// Pays for the daily and the once-only tasks, after checking their progress against the server's own counts.
class Tasks {
public:
    Tasks(World& world, const RuleBook& rules);

private:
    int claimDaily(Account& player, size_t index);
    int claimSystem(Account& player, size_t index) const;
    int dailyProgress(const Account& player, const Task& task);

    World& world_;
    const RuleBook& rules_;
    std::map<PlayerId, int64_t> loginTimes_;
};

}  // namespace server
