/*
 * Finds players at the current table by id or seat, and works out who acts next and how many are
 * still in the hand. Everything is read from `playerInfos`, and a lookup without a match gives
 * null, which callers must check.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "model/ControlCenter.h"

namespace jinhua {

PlayerInfo* ControlCenter::getPlayerInfoByID(int64_t id) const {
    for (PlayerInfo* player : playerInfos) {
        if (player->qjwyid == id) return player;
    }
    return nullptr;
}

PlayerInfo* ControlCenter::getPlayerInfoBySeat(int seat) const {
    for (PlayerInfo* player : playerInfos) {
        if (player->seatNum == seat) return player;
    }
    return nullptr;
}

PlayerInfo* ControlCenter::getOwnPlayerInfo() const {
    return getPlayerInfoByID(qjwyid);
}

int ControlCenter::nextOnePlayerSeat(int seat) const {
    if (playerInfos.size() <= 1) return seat;

    for (int step = 1; step < kSeatCount; ++step) {
        // Reducing `seat` first keeps the sum small. With 5 seats, seat 4 and step 1 give (4 + 1)
        // % 5 = 0, so the search wraps round.
        const int candidate = (seat % kSeatCount + step) % kSeatCount;
        const PlayerInfo* player = getPlayerInfoBySeat(candidate);
        if (player && player->isStillInHand()) return candidate;
    }
    engine::log::debug("当前座上没有下一人，有可能是最后两人，出牌的人和剩下的人比排，把下一家比死了！");
    return seat;
}

int ControlCenter::getNotLosePlayerNum() const {
    return static_cast<int>(
        std::ranges::count_if(playerInfos, [](const PlayerInfo* player) { return player->isStillInHand(); }));
}

int ControlCenter::getBaseDizhu() const {
    switch (roomType) {
        case ROOM_XINSHOU: return 100;
        case ROOM_ZHONGJI: return 1000;
        case ROOM_GAOJI: return 5000;
        case ROOM_FUHAO: return 20'000;
        // An unlisted room type has no ante, so check for 0 before dividing by it.
        default: return 0;
    }
}

}  // namespace jinhua
