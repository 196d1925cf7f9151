/*
 * Finds the screen points of a server seat by counting it from the player's own seat and reading a
 * fixed table.
 */
#include "table/SeatLayout.h"

namespace jinhua {

namespace {

struct Place {
    engine::Vec2 avatar, cards, betBox, talk, giftButton;
};

// Indexed by relativeSeat: for own seat 3, server seat 0 gives (-3 + 5) % 5 = 2, the third row.
constexpr Place kPlaces[kSeatCount] = {
    {{358, 160}, {526, 160}, {530, 90}, {358, 160}, {}},
    {{90, 246}, {220, 232}, {220, 176}, {230, 246}, {100, 56}},
    {{90, 430}, {220, 416}, {220, 360}, {230, 430}, {100, 40}},
    {{874, 430}, {740, 416}, {740, 360}, {774, 430}, {0, 40}},
    {{874, 246}, {740, 232}, {740, 176}, {774, 246}, {0, 56}},
};

}  // namespace

SeatLayout SeatLayout::at(int seat, int ownSeat) {
    const Place& place = kPlaces[relativeSeat(seat, ownSeat)];
    return {.avatarPos = place.avatar,
            .cardsPos = place.cards,
            .betBoxPos = place.betBox,
            .talkPos = place.talk,
            .giftButtonPos = place.giftButton};
}

}  // namespace jinhua
