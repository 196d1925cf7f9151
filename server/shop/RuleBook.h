#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/shop/Amount.h"

namespace server {

/// One entry of a task file.
struct Task {
    int kind = 0;
    int target = 0;
    /// The room type in which hands count; 0 for any.
    int room = 0;
    /// A time window or seconds online, by the kind; for the kinds that watch a flag, `doneFlag` is its mask.
    int argument = 0;
    uint32_t doneFlag = 0;
    uint32_t claimedFlag = 0;
    Amount reward;
};

/// The data files that the server shares with the client, so that the two cannot disagree.
struct RuleBook {
    std::vector<Task> dailyTasks;
    std::vector<Task> systemTasks;
    std::array<int, kGiftKinds> giftPrices{};

    /// What all the gifts that a player has received are worth.
    int64_t giftValue(const Account& player) const;

    /// Nothing when a file is missing or broken.
    static std::optional<RuleBook> load(const std::string& assetsDir);
};

}  // namespace server
