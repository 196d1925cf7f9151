/*
 * Shows a player's profile and carries out the actions on it: likes, gifts, a friend request, a
 * chat and, where asked for, a kick. The constructor subscribes to the replies, loads the layout
 * and fills it from the RoleInfo found by id. The panel keeps the id and not the RoleInfo, so each
 * refresh looks the player up again through role(). Likes go out through controlCenter(), and the
 * observed replies redraw the counts or the photo.
 */
#include "social/playerInformationPanel.h"

#include "screens/common/Hosts.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "shop/GameShop.h"
#include "social/BuyZan.h"
#include "social/ChatLayer.h"
#include "social/GiftShop.h"
#include "social/ProfileRules.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_KICK_BUTTON = 35,
    TAG_LIKES = 36,
    TAG_LIKE_PACKS = 39,
    TAG_GIFT_SHOP = 41,
    TAG_TOAST = 42,
};

constexpr int kTouchPriority = -1;
constexpr int kFreeLike = 0;
constexpr ToastStyle kToast{TAG_TOAST, {480, 320}, 22, 1.0f};

// The newest panel, not owned here; null once that panel is destroyed.
playerInformationPanel* lastCreated = nullptr;

}  // namespace

playerInformationPanel::playerInformationPanel(int64_t roleId, bool withInfo, bool showKick)
    : ProfilePanel(kTouchPriority), roleId_(roleId), withInfo_(withInfo) {
    lastCreated = this;
    observe(MSG_SELF_ZAN, &playerInformationPanel::respSelfZan);
    observe(MSG_SELF_GIFT, [this](const Value&) { showLikesAndGifts(); });
    observe(NOTIFY_PHOTO, [this](const Value&) { respPhoto(); });

    addLayout("playerInformationPanel.ccbi");
    // Added before initRes, which writes the like count into this label by its tag.
    addLabel(this, "", regular(24), {665, 483}, TAG_LIKES)->setMaxWidth(130);
    if (const RoleInfo* const player = role()) initRes(*player);
    if (showKick) {
        addButton(this, "ingame_haoyou_anniu_qingtalikai.png", {384, 575}, TAG_KICK_BUTTON,
                  press::opacity(180), [this] { kick(); });
    }
}

playerInformationPanel::~playerInformationPanel() {
    // A newer panel may have taken the place already, and its pointer has to stay. Without the
    // reset, instance() would return a destroyed panel.
    if (lastCreated == this) lastCreated = nullptr;
}

playerInformationPanel* playerInformationPanel::instance() {
    return lastCreated;
}

const RoleInfo* playerInformationPanel::role() const {
    // A panel made without info gets null even if the model knows the player, so every caller has
    // to handle null.
    return withInfo_ ? controlCenter().getRoleInfoByID(roleId_) : nullptr;
}

void playerInformationPanel::initRes(const RoleInfo& player) {
    Identity who{roleId_, player.getName(), player.getSex(), player.getLevel(), std::nullopt};
    // The married form of the name needs both a positive id and a name for the spouse.
    if (player.getLblcharqjwyid() > 0 && !player.getSblCharName().empty())
        who.spouseName = player.getSblCharName();
    showIdentity(who);
    showBalances(player.getJinBi(), player.getYanBao());
    showLikesAndGifts();
    initFriendButton(player.getFriendType());

    // Shows the photo path that the model has now; a NOTIFY_PHOTO that arrives after the request
    // below runs respPhoto again.
    respPhoto();
    controlCenter().reqPassPhoto(roleId_, true);
}

void playerInformationPanel::initFriendButton(FriendType friendType) {
    MenuItem* const item = button(TAG_FRIEND_OR_ACCOUNT_BUTTON);
    if (!item) return;
    // Cleared first, so that a request still pending in either direction leaves the button without
    // an action. Only strangers and friends get a callback again.
    item->setCallback(nullptr);
    switch (friendType) {
        case FRIEND_NONE: return item->setCallback([this] { addBuddy(); });
        case FRIEND_YES:
            item->setPictures("gerentarenziliao_anniu4_2.png", "gerentarenziliao_anniu4_2_down.png");
            return item->setCallback([this] { BuddyTalk(); });
        case FRIEND_ASKED_BY_OTHER: return reminderWordShowForOneSecond("该好友已向你发送好友请求");
        default: return reminderWordShowForOneSecond("好友请求已发送，请等回音");
    }
}

void playerInformationPanel::showLikesAndGifts() {
    const RoleInfo* const player = role();
    if (!player) return;
    setText(childAs<Label>(TAG_LIKES), std::to_string(player->getZan()));
    showGifts(player->giftCounts, rules::shortGiftValue(player->getTotalGiftPrice()));
}

void playerInformationPanel::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void playerInformationPanel::setPlayerHeadImage(const std::string& file) {
    showPictureFile(widget<Sprite>(TAG_PHOTO), file);
}

// The buttons

void playerInformationPanel::TouchEventZan() {
    // The free like goes first; once it is used, the like packs open for the same player.
    if (!controlCenter().getZanUsed(kFreeLike)) return reqSelfZan(roleId_, kFreeLike);
    add(BuyZan::create(), TAG_LIKE_PACKS)->targetId = roleId_;
}

void playerInformationPanel::giveGift() {
    openGiftShop(roleId_, TAG_GIFT_SHOP);
}

void playerInformationPanel::addBuddy() {
    // A request may have gone out since the panel opened, and a second gift would be paid for in vain.
    const RoleInfo* const player = role();
    // If the player is not found there is no friend state to compare, and the shop opens.
    if (player && player->getFriendType() != FRIEND_NONE) return initFriendButton(player->getFriendType());
    // A friend request goes by way of a gift: the flag tells the shop to add the friend
    // afterwards.
    openGiftShop(roleId_, TAG_GIFT_SHOP)->addFriendAfterGift = true;
}

void playerInformationPanel::BuddyTalk() {
    // The chat goes to the parent, as this panel is about to leave it; parent() has to be read
    // before the removal.
    parent()->add(ChatLayer::create(), TAG_CHAT_LAYER);
    hosts::setProfilePanelOpen(false);
    removeFromParent();
}

void playerInformationPanel::moreInfo() {
    hosts::toast("抱歉，该功能暂未开放");
}

void playerInformationPanel::kick() {
    JHLayer* const table = JHLayer::running();
    // Without a running table the panel stays open. With one it closes in each case, whether the
    // kick is sent, refused or finds no such player.
    if (!table) return;
    if (const PlayerInfo* const target = controlCenter().getPlayerInfoByID(roleId_)) {
        table->kickedId = roleId_;
        if (const char* const refusal =
                rules::kickRefusal(table->myTiRenKaCount(), controlCenter().vipLevel, *target)) {
            // Shown on the table, because this panel closes right after.
            table->reminderWordShowForOneSecond(refusal);
        } else {
            table->reqSelfTiRen(roleId_, target->seatNum);
        }
    }
    ClosePanel();
}

void playerInformationPanel::ClosePanel() {
    // The removal may destroy this panel, so the calls after it must not touch its members.
    removeFromParent();
    hosts::setProfilePanelOpen(false);
    hosts::refreshLobbyHeader();
}

// Requests and replies

void playerInformationPanel::reqSelfZan(int64_t roleId, int mode) {
    // The id is sent as text, the mode as a number.
    controlCenter().send({MSG_SELF_ZAN, {{"lcharqjwyid", std::to_string(roleId)}, {"iMode", mode}}}, true);
}

void playerInformationPanel::reqSelfApplyFriend(int64_t roleId) {
    controlCenter().send({MSG_SELF_APPLY_FRIEND, {{"lzdqjwyid", std::to_string(roleId)}}}, true);
}

void playerInformationPanel::respSelfZan(const Value& reply) {
    // The presence of this key alone marks a like that could not be paid for; its value is not
    // read. The shop then opens and the like packs go away. Any other reply just refreshes the
    // counts.
    if (!reply.contains("lackMoney")) return showLikesAndGifts();
    hosts::openLobbyShop(SHOP_OPEN_BAOXIANG);
    removeChild(TAG_LIKE_PACKS);
}

void playerInformationPanel::respPhoto() {
    setPlayerHeadImage(controlCenter().getPhotoPath(roleId_, true));
}

}  // namespace jinhua
