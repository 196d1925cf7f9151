#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/graphics/Geometry.h"

// The card table's numbers: the rooms' stakes, the chips, and where things go. None of it needs a node.

namespace jinhua::rules {

constexpr int kFirstLookRound = 2;
constexpr int kFirstCompareRound = 3;
constexpr int kFirstAllInRound = 6;
constexpr int kLastRound = 20;
constexpr int kReliefsPerDay = 3;
constexpr int kRaiseChipCount = 4;

struct RoomStakes {
    const char* chipSet;  ///< the part of the chips' picture names that tells the rooms apart
    /// The single stakes: the ante, then the raises. All 0 in a room that has no chips.
    std::array<int, 1 + kRaiseChipCount> stakes;
    int shownAnte;
    /// The coins that it takes to get ready.
    std::optional<int64_t> readyCoins;
    /// Above this, a pot that is laid out anew is made of the largest chips.
    int64_t largePot;
    /// The pot that counts as full (ya man), for two to five players.
    std::array<int, 4> fullPots;

    int ante() const { return stakes[0]; }
    int raise(int chip) const { return stakes[1 + chip]; }
};

/// An unknown `RoomType` is a room without stakes.
const RoomStakes& roomStakes(int roomType);

/// Nothing for a number of players that makes no hand.
std::optional<int> yaManThreshold(int roomType, int players);

// ---- Chips

/// How many chips stand for `amount` while the single stake is `bet`.
int64_t chipCount(int amount, int bet);
/// Empty for a stake that the room has no chip for.
std::string chipPicture(int roomType, int stake);
/// Where the hand's chip of that number comes to lie; `jitter` is 0, 1 or 2.
engine::Vec2 chipLandingPoint(int number, int jitter);

struct ChipHeap {
    int unit = 0;
    int64_t count = 0;
};
/// The chips that stand for a pot which the player has not seen grow.
ChipHeap potChips(int roomType, int64_t pot);

// ---- Effects

/// The full pot's amount in words: a number, perhaps "百", then "万".
struct YaManLine {
    int number;
    float numberX;
    std::optional<float> hundredX;
    float unitX;

    bool operator==(const YaManLine&) const = default;
};
YaManLine yaManLine(int threshold);

/// Which of the two seats that compare is shown on the left.
int compareLeftSeat(int first, int second, int ownSeat);

}  // namespace jinhua::rules
