#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/GameTypes.h"

// Levels, VIP levels and the rewards that hang on them or on the time of day.

namespace jinhua::rules {

/// Empty above the highest level.
std::string levelTitle(int level);

/// The recharged total that each VIP level takes, from level 0 on.
constexpr std::array<int, kMaxVipLevel + 1> kVipThresholds = {0, 10, 100, 300, 500, 1000, 2000, 5000, 10'000};
/// The filled part of the VIP bar, 0 to 1. Every level has an equal stretch of it.
float vipProgress(int chargeTotal);

/// The coins that can be claimed once a day.
int64_t levelDailyReward(int level);
int vipDailyReward(int vipLevel);

/// Whether the window of a timed reward holds that minute of the day.
bool isInRewardWindow(int window, int minuteOfDay);

}  // namespace jinhua::rules
