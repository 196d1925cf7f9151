/*
 * Computes stakes, chip counts, chip positions and effect layouts from plain numbers and keeps no
 * state. Most of it starts from roomStakes, which picks one row of a constant table.
 */
#include "table/TableRules.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "model/GameTypes.h"

namespace jinhua::rules {

namespace {

// The row number is the room type, so the order must match it.
constexpr RoomStakes kRooms[] = {
    {"xinshou", {}, 0, std::nullopt, 0, {}},
    {"xinshou", {100, 300, 500, 800, 1000}, 100, 3000, 2000, {10'000, 20'000, 20'000, 30'000}},
    {"chuji", {}, 500, std::nullopt, 0, {50'000, 100'000, 100'000, 200'000}},
    {"zhongji", {1000, 2000, 3000, 5000, 8000}, 1000, 50'000, 20'000, {100'000, 200'000, 200'000, 300'000}},
    {"gaoji",
     {5000, 10'000, 15'000, 20'000, 30'000},
     5000,
     150'000,
     100'000,
     {500'000, 1'000'000, 1'000'000, 2'000'000}},
    {"fuhao",
     {20'000, 40'000, 60'000, 80'000, 100'000},
     20'000,
     500'000,
     400'000,
     {2'000'000, 4'000'000, 5'000'000, 6'000'000}},
};

}  // namespace

const RoomStakes& roomStakes(int roomType) {
    return kRooms[roomType >= 0 && roomType < std::ssize(kRooms) ? roomType : ROOM_ANY];
}

std::optional<int> yaManThreshold(int roomType, int players) {
    if (players < 2 || players > kSeatCount) return std::nullopt;
    // The array starts at two players: three players in room 1 read entry 1, which is 20'000.
    return roomStakes(roomType).fullPots[players - 2];
}

int64_t chipCount(int amount, int bet) {
    if (bet <= 0 || amount < 0) return 0;
    const int64_t times = amount / bet;
    const bool usualStake = amount % bet == 0 && (times == 1 || times == 2 || times == 4);
    // At a bet of 100, an amount of 400 gives 4 chips, 300 gives 3 + 1 = 4, and 250 gives 2 + 1 =
    // 3.
    return usualStake ? times : times + 1;
}

std::string chipPicture(int roomType, int stake) {
    const RoomStakes& room = roomStakes(roomType);
    const auto* const found = std::ranges::find(room.stakes, stake);
    // A stake of 0 would match the zeros of a room without chips, so it is turned away.
    if (stake <= 0 || found == room.stakes.end()) return {};
    return engine::format("xiaochouma_%s%d.png", room.chipSet,
                          static_cast<int>(found - room.stakes.begin()) + 1);
}

engine::Vec2 chipLandingPoint(int number, int jitter) {
    // One of eight spots, then 0 to 2 steps away from it. Number 10 with jitter 2 has step 1 and
    // far 6, and lands at 430 + 96 = 526, 356.
    const int step = number % 3;
    const int far = step * (jitter + 4);
    const int near = step * (jitter - 1);
    switch (number % 8) {
        case 0: return {340 + 16 * far, 320 + 6 * near};
        case 1: return {620 - 16 * far, 320 + 6 * near};
        case 2: return {430 + 16 * far, 350 + 6 * step};
        case 3: return {530 - 16 * far, 280 + 6 * far};
        case 4: return {430 + 16 * far, 280 + 6 * step};
        case 5: return {530 - 16 * far, 350 - 6 * far};
        case 6: return {480 + 16 * near, 370 + 6 * step};
        default: return {480 + 16 * near, 260 + 6 * step};
    }
}

ChipHeap potChips(int roomType, int64_t pot) {
    const RoomStakes& room = roomStakes(roomType);
    // In room 1 a pot of 1500 becomes 15 chips of 100, and 2500 becomes 2 of 1000; the division
    // drops the rest.
    const int unit = pot > room.largePot ? room.stakes.back() : room.ante();
    // Rooms without chips have a unit of 0 and get an empty heap.
    return unit > 0 ? ChipHeap{unit, pot / unit} : ChipHeap{};
}

YaManLine yaManLine(int threshold) {
    constexpr int kWan = 10'000;
    // 2'000'000 gives 2 with the hundred sign, 500'000 gives 50 without it.
    if (threshold >= 100 * kWan) return {threshold / (100 * kWan), 360, 470, 580};
    if (threshold >= 11 * kWan) return {threshold / kWan, 360, std::nullopt, 580};
    return {threshold / kWan, 420, std::nullopt, 530};
}

int compareLeftSeat(int first, int second, int ownSeat) {
    if (first != ownSeat && second != ownSeat) return std::min(first, second);
    const int other = first == ownSeat ? second : first;
    // The second test closes the circle: for own seat 4 and other seat 0 the difference is -4, so
    // seat 0 goes left.
    return other > ownSeat || other - ownSeat == 1 - kSeatCount ? other : ownSeat;
}

}  // namespace jinhua::rules
