/*
 * Lists the friends in a table and offers a chat or a gift for each. The table asks
 * controlCenter() for the number of rows, and fillRow fetches the friend at an index and builds
 * the row with its buttons. The gift shop opens on top of this panel, while the chat is added to
 * the parent and replaces the panel. Both the chat and the close button end in close(), which also
 * resets the open flag kept by hosts.
 */
#include "social/QueryFriend.h"

#include "screens/common/Hosts.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/lobby/LobbyTags.h"
#include "social/ChatLayer.h"
#include "social/GiftShop.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BOARD = 2, TAG_CLOSE = 3, TAG_FRIENDS_TAB = 4, TAG_TABLE = 6, TAG_GIFT_SHOP = 7 };
enum CellTag { TAG_FRAME = 1 };

constexpr int kTouchPriority = 0;

}  // namespace

QueryFriend::QueryFriend() : Panel(kTouchPriority) {
    const Sprite* const board =
        addSprite(this, "ingame_haoyou_mianban.png", {}, TAG_BOARD, anchor::kBottomLeft);
    // The board's corner lies on the panel's origin, so moving the panel back from the screen's
    // centre by the board's own centre puts the board in the middle. The other children can then
    // be placed from the board's corner.
    setPosition(BaseUtil::screenCentre() - board->centre());
    addButton(this, "guanbianniu.png", {board->width() - 20, board->height() - 20}, TAG_CLOSE, press::down(),
              [this] { close(); });

    TableView::Source rows = {
        .cellSize = {710, 95},
        .count = [] { return controlCenter().getFriendNum(); },
        .fill = [this](TableViewCell& cell, int index) { fillRow(cell, index); },
    };
    TableView* const table = addAt(this, TableView::create({710, 370}, std::move(rows)), {10, 12}, TAG_TABLE);

    // Lights the tab and reloads the list. The function it returns is empty, so it supplies
    // nothing that would put the first picture back.
    const auto lightAndReload = [table](Sprite& tab) {
        tab.setPicture("ingame_haoyou_anniu_wodehaoyou_down.png");
        table->reloadData();
        return std::function<void()>();
    };
    addButton(this, "ingame_haoyou_anniu_wodehaoyou.png", {120, 494}, TAG_FRIENDS_TAB, lightAndReload, {});
}

void QueryFriend::fillRow(TableViewCell& cell, int index) {
    // The gift button captures this reference, so it stays with the same friend even if the index
    // comes to mean another one.
    const Ref<RoleInfo> role = controlCenter().getFriends()[index];
    Sprite* const frame =
        addSprite(&cell, "ingame_haoyou_xiaomianban.png", {}, TAG_FRAME, anchor::kBottomLeft);
    const float middle = frame->height() / 2;

    if (role->getQjwyid() > 0) addAt(frame, makeListPhoto(role->getQjwyid()), {44, middle});
    // A long name stops short of the chat button.
    addLabel(frame, role->getName(), regular(20), {140, middle - 10}, kNoTag, anchor::kBottomLeft)
        ->setMaxWidth(180);
    // The list of friends brings only names. The sex comes with a profile, as the level does.
    if (role->getLevel() > 0)
        addSprite(frame, role->getSex() == SEX_MALE ? "ziliao_nan.png" : "ziliao_nv.png", {110, middle});

    const auto addAction = [&](const std::string& picture, float x, MenuItem::Callback action) {
        addMenuButton(frame, picture, downPicture(picture), {x, middle}, std::move(action), index);
    };
    addAction("ingame_haoyou_anniu_liaotian.png", 400, [this] { TalkMenuEvent(); });
    addAction("ingame_haoyou_anniu_liwu.png", 560, [this, role] { GiftMenuEvent(*role); });
}

void QueryFriend::TalkMenuEvent() {
    // The parent has to be used before close() takes this panel out of it.
    parent()->add(ChatLayer::create(), lobby::TAG_CHAT_LAYER);
    close();
}

void QueryFriend::GiftMenuEvent(const RoleInfo& receiver) {
    addAt(this, GiftShop::create(receiver.getQjwyid()), {360, 260}, TAG_GIFT_SHOP)->receiverName =
        receiver.getName();
}

void QueryFriend::close() {
    hosts::setProfilePanelOpen(false);
    // Outside the lobby the pointer is null and there is no dimmer to remove.
    if (LobbyLayer* const lobby = hosts::runningLobby())
        lobby->removeChild(lobby::TAG_LOBBY_QUERY_FRIEND_DIM);
    // Kept last, because the removal may release the last reference to this panel.
    removeFromParent();
}

}  // namespace jinhua
