#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace server {

/// The client holds the same numbers, and takes the ante from the seats' coins by itself.
struct RoomRules {
    int type;
    int ante;
    std::array<int, 4> raises;
    int64_t leastToEnter;
    int64_t mostToEnter;
    int64_t leastToPlay;
    /// A player who leaves the choice to the server gets the highest room that these coins reach.
    int64_t suggestedFrom;
    /// Experience for each stake paid.
    int exp;

    bool admits(int64_t coins) const { return coins >= leastToEnter && coins <= mostToEnter; }
};

constexpr int kAnyRoom = 0;
constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

constexpr RoomRules kRooms[] = {
    {1, 100, {300, 500, 800, 1000}, 0, 500'000, 3000, 0, 1},
    {3, 1000, {2000, 3000, 5000, 8000}, 200'000, kNoLimit, 50'000, 200'000, 2},
    {4, 5000, {10'000, 15'000, 20'000, 30'000}, 500'000, 9'999'999'999, 150'000, 1'000'000, 3},
    {5, 20'000, {40'000, 60'000, 80'000, 100'000}, 1'000'000, 9'999'999'999, 500'000, 5'000'000, 4},
};

}  // namespace server
