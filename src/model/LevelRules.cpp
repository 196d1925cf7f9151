/*
 * Turns levels, recharge totals and minutes of the day into titles, bar lengths, rewards and
 * yes-or-no answers, using fixed tables and no other state.
 */
#include "model/LevelRules.h"

#include <algorithm>

namespace jinhua::rules {
namespace {

struct Title {
    int highestLevel;
    const char* name;
};

// Must stay in rising order, as `levelTitle` takes the first row that reaches the level: level 4
// passes 1 and 3 and stops at 6.
constexpr Title kTitles[] = {
    {1, "屌丝"},    {3, "职员"},    {6, "助理"},    {12, "主管"}, {16, "经理"},        {20, "副总"},
    {25, "总经理"}, {30, "董事长"}, {35, "大富翁"}, {42, "土豪"}, {kMaxLevel, "大亨"},
};

constexpr int64_t kCoinsPerLevel = 500;
constexpr int kVipRewards[kMaxVipLevel + 1] = {0,      5000,   10'000,  20'000, 30'000,
                                               40'000, 80'000, 120'000, 160'000};

constexpr int kWindowStarts[] = {9 * 60, 12 * 60, 15 * 60, 18 * 60, 21 * 60 + 30};
constexpr int kWindowMinutes = 30;

}  // namespace

std::string levelTitle(int level) {
    for (const Title& title : kTitles) {
        if (level <= title.highestLevel) return title.name;
    }
    return {};
}

// A total of 200 lies halfway between 100 and 300, the thresholds of levels 2 and 3, so the result
// is (2 + 0.5) / 8 = 0.3125. The thresholds must rise strictly, or `to - from` could be 0.
float vipProgress(int chargeTotal) {
    if (chargeTotal <= 0) return 0;
    for (size_t level = 0; level < kMaxVipLevel; ++level) {
        const int from = kVipThresholds[level];
        const int to = kVipThresholds[level + 1];
        if (chargeTotal >= to) continue;
        const float withinLevel = static_cast<float>(chargeTotal - from) / static_cast<float>(to - from);
        return (static_cast<float>(level) + withinLevel) / kMaxVipLevel;
    }
    return 1;
}

int64_t levelDailyReward(int level) {
    return std::max(level, 0) * kCoinsPerLevel;
}

int vipDailyReward(int vipLevel) {
    return kVipRewards[std::clamp(vipLevel, 0, kMaxVipLevel)];
}

// Both ends count: window 0 runs from minute 540 to 570 inclusive. A window number outside the
// table matches at minute 0 only.
bool isInRewardWindow(int window, int minuteOfDay) {
    if (window < 0 || window >= std::ssize(kWindowStarts)) return minuteOfDay == 0;
    return minuteOfDay >= kWindowStarts[window] && minuteOfDay <= kWindowStarts[window] + kWindowMinutes;
}

}  // namespace jinhua::rules
