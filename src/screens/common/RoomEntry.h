#pragma once

#include <array>

namespace jinhua {

/// The card table's sheets. They are loaded when a room is asked for and stay until the table is left.
inline constexpr std::array kTableSheets = {"JHScene",  "Animation",     "LiangPai",
                                            "GameTalk", "GameAnimation", "PkAndClock"};

/// Both follow the model's `tableFramesLoaded`, and do nothing the second time.
void loadTableSheets();
void unloadTableSheets();

/// Loads the sheets and asks for a seat in a room of that `RoomType`, with the wait spinner.
void requestRoom(int roomType);
/// Says in the log why the server refused it.
void logRoomRefusal(int error);

}  // namespace jinhua
