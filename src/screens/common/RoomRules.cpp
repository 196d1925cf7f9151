/*
 * Holds each room's coin limits in one switch, from which both the entry check and the prompt
 * texts are derived.
 */
#include "screens/common/RoomRules.h"

#include <limits>

#include "engine/core/Log.h"
#include "model/GameTypes.h"

namespace jinhua {

namespace {

// The defaults admit any balance from 0 up, so a room need name only the bound it has.
struct CoinLimits {
    int64_t least = 0;
    int64_t most = std::numeric_limits<int64_t>::max();
};

CoinLimits limitsOf(int roomType) {
    switch (roomType) {
        case ROOM_XINSHOU: return {.most = 500'000};
        case ROOM_ZHONGJI: return {.least = 200'000};
        case ROOM_GAOJI: return {500'000, 9'999'999'999};
        case ROOM_FUHAO: return {1'000'000, 9'999'999'999};
        default: return {};
    }
}

}  // namespace

int64_t roomMinimumCoins(int roomType) {
    return limitsOf(roomType).least;
}

RoomVerdict checkRoom(int roomType, int64_t coins) {
    const CoinLimits limits = limitsOf(roomType);
    // Both bounds are inclusive: `ROOM_XINSHOU` takes 500,000 coins and refuses 500,001.
    if (coins < limits.least) return RoomVerdict::TooFewCoins;
    return coins > limits.most ? RoomVerdict::TooManyCoins : RoomVerdict::Enter;
}

std::string tooFewCoinsText(int roomType) {
    // One 万 is 10,000, so a minimum of 200,000 reads as 20. A room without a minimum gives 0 and
    // gets the text without an amount.
    const auto wan = static_cast<int>(roomMinimumCoins(roomType) / 10'000);
    if (wan == 0) return "您的金币不满足进入此房间条件！";
    return engine::format("您的金币不足，没本钱怎么赢呢？去商店领取%d万金币吧！", wan);
}

std::string tooManyCoinsText(int roomType) {
    return roomType == ROOM_XINSHOU ? "您已经逃离新手村了，把村长留给别人吧！"
                                    : "您已经具备赌神潜质了，去跟大师们一决高下吧！";
}

}  // namespace jinhua
