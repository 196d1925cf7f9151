/*
 * Builds the requests that a player at a table sends, with their fields at fixed offsets, so that
 * tests can speak of rooms, actions and seats.
 */
#pragma once

#include "server/wire/Wire.h"

namespace server {

/// As a request spells them.
enum WireAction { kFollow = 1, kRaise = 2, kLook = 4, kFold = 5, kAllIn = 6, kCompare = 13 };

inline Writer enterRequest(int room) {
    return Writer(MSG_ENTER_ROOM).u8(13, room);
}

inline Writer exitRequest(bool changeTable = false) {
    return Writer(MSG_EXIT_ROOM, 43).u8(13, changeTable);
}

inline Writer actionRequest(int action, int argument = 0) {
    return Writer(MSG_SELF_ACTION).u8(13, action).i32(14, argument);
}

}  // namespace server
