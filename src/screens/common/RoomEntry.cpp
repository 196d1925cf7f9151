/*
 * Loads and drops the card table's sprite sheets as one set, asks for a room, and logs refusals.
 */
#include "screens/common/RoomEntry.h"

#include "engine/core/Log.h"
#include "model/ControlCenter.h"
#include "model/GlobalClient.h"
#include "toolkit/Sheet.h"

namespace jinhua {

void loadTableSheets() {
    // The exchange sets the flag and returns its old value in one step, so a repeated call leaves
    // here without loading anything twice.
    if (std::exchange(controlCenter().tableFramesLoaded, true)) return;
    for (const char* sheet : kTableSheets)
        CCUtil::addSpriteFramesWithFile(engine::format("%s.plist", sheet), sheet);
}

void unloadTableSheets() {
    if (!std::exchange(controlCenter().tableFramesLoaded, false)) return;
    for (const char* sheet : kTableSheets)
        CCUtil::removeSpriteFramesFromFile(engine::format("%s.plist", sheet));
}

void requestRoom(int roomType) {
    // Loaded before the request goes out, so the frames are there whenever the reply opens the
    // table.
    loadTableSheets();
    controlCenter().send({MSG_ENTER_ROOM, {{"roomType", roomType}}}, true);
}

void logRoomRefusal(int error) {
    engine::log::debug(error == RESULT_ROOM_NOT_ALLOWED
                           ? "不允许进入该房间，比如你的金币不足以进入该房间，或金币太多不能进，等等"
                       : error == RESULT_ROOM_FULL ? "该房间全满了（所有桌子都满了）"
                                                   : "返回不知名错误");
}

}  // namespace jinhua
