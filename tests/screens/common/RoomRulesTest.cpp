/*
 * Tries checkRoom with coin amounts at and around the limits of the rooms.
 */
#include "screens/common/RoomRules.h"

#include <gtest/gtest.h>

#include "model/GameTypes.h"

namespace jinhua {
namespace {

TEST(RoomRules, EachLimitIsInclusive) {
    using enum RoomVerdict;
    // Where a limit is tested from both sides, the amounts differ by one: 500'000 enters
    // ROOM_XINSHOU, 500'001 does not. At 10'000'000'000, which needs more than 32 bits, ROOM_GAOJI
    // and ROOM_FUHAO refuse while ROOM_ZHONGJI and ROOM_ANY accept.
    const struct {
        RoomType room;
        int64_t coins;
        RoomVerdict verdict;
    } cases[] = {
        {ROOM_XINSHOU, 0, Enter},
        {ROOM_XINSHOU, 500'000, Enter},
        {ROOM_XINSHOU, 500'001, TooManyCoins},
        {ROOM_ZHONGJI, 199'999, TooFewCoins},
        {ROOM_ZHONGJI, 200'000, Enter},
        {ROOM_ZHONGJI, 10'000'000'000, Enter},
        {ROOM_GAOJI, 499'999, TooFewCoins},
        {ROOM_GAOJI, 500'000, Enter},
        {ROOM_GAOJI, 9'999'999'999, Enter},
        {ROOM_GAOJI, 10'000'000'000, TooManyCoins},
        {ROOM_FUHAO, 999'999, TooFewCoins},
        {ROOM_FUHAO, 1'000'000, Enter},
        {ROOM_FUHAO, 10'000'000'000, TooManyCoins},
        {ROOM_ANY, 10'000'000'000, Enter},
    };
    for (const auto& [room, coins, verdict] : cases)
        EXPECT_EQ(checkRoom(room, coins), verdict) << room << " " << coins;
}

}  // namespace
}  // namespace jinhua
