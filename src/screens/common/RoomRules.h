#pragma once

#include <cstdint>
#include <string>

// Who may enter which room. The client checks before it asks; the server has the last word.

namespace jinhua {

enum class RoomVerdict { Enter, TooFewCoins, TooManyCoins };

/// What a player needs to enter a room of that `RoomType`, or to change tables in it; 0 for an open one.
int64_t roomMinimumCoins(int roomType);
RoomVerdict checkRoom(int roomType, int64_t coins);

/// The prompts' texts. For `ROOM_ANY`, as after the server's refusal, the first names no amount.
std::string tooFewCoinsText(int roomType);
std::string tooManyCoinsText(int roomType);

}  // namespace jinhua
