/*
 * Loads a screen from room.ccbi and wires its two menu items, one back to the lobby and one on to
 * the card table.
 */
#include "screens/lobby/RoomLayer.h"

#include "engine/scene/Build.h"
#include "table/JHLayer.h"
#include "toolkit/SceneManage.h"
#include "toolkit/Sheet.h"

namespace jinhua {

using namespace engine;

namespace {

// In room.ccbi.
enum Tag { TAG_TABLE_MENU = 1, TAG_BACK_MENU = 100, TAG_ITEM = 1 };

}  // namespace

RoomLayer::RoomLayer() {
    const Node* const layout = add(CCUtil::getLayerFromCCB("room.ccbi"));
    // An item that the layout does not hold is skipped, so the screen still opens without that
    // button. The menu and item tags must match those in the layout file.
    if (auto* const back = layout->childAs<MenuItem>(TAG_BACK_MENU, TAG_ITEM)) {
        addLabel(back, "返回大厅", regular(28), back->centre());
        back->setCallback(backLobbyScene);
    }
    if (auto* const table = layout->childAs<MenuItem>(TAG_TABLE_MENU, TAG_ITEM))
        table->setCallback(enterJHScene);
}

void RoomLayer::enterRoomScene() {
    SceneManage::SWitchToScene(SCENE_ROOM, ANIM_SLIDE_IN_R, 0.5f);
}

void RoomLayer::backLobbyScene() {
    SceneManage::SWitchToScene(SCENE_LOBBY, ANIM_SLIDE_IN_L, 0.5f);
}

void RoomLayer::enterJHScene() {
    JHLayer::enterJHScene();
}

}  // namespace jinhua
