#pragma once

#include <chrono>

#include "server/core/World.h"

namespace server {

/// The date of one of `World::today`'s days.
inline std::chrono::year_month_day dateOf(int64_t day) {
    return std::chrono::sys_days(std::chrono::days(day));
}

inline int minuteOfDay(const World& world) {
    return static_cast<int>((world.seconds() + World::kUtcOffsetSeconds) % World::kSecondsPerDay / 60);
}

}  // namespace server
