#pragma once

#include <cstdint>

#include "engine/graphics/Geometry.h"
#include "model/GameTypes.h"

namespace jinhua {

/// What the table shows at one server seat, and where. The points are there even while the seat is empty.
struct SeatLayout {
    int seat = kNoSeat;  ///< `kNoSeat` while it is empty
    int level = -1;      ///< as last shown
    engine::Vec2 avatarPos;
    engine::Vec2 cardsPos;
    engine::Vec2 betBoxPos;
    int64_t playerId = 0;
    engine::Vec2 talkPos;        ///< of the chat bubbles
    engine::Vec2 giftButtonPos;  ///< inside the avatar

    /// An empty seat, as the player on `ownSeat` sees it.
    static SeatLayout at(int seat, int ownSeat);
};

/// The place on the screen: 0 is the own seat at the bottom, and the others follow clockwise.
constexpr int relativeSeat(int seat, int ownSeat) {
    return ((seat - ownSeat) % kSeatCount + kSeatCount) % kSeatCount;
}

}  // namespace jinhua
