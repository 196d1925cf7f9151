// Where the lobby leads: its panels, the rooms, and the ways out.

#include "screens/common/HornStrip.h"
#include "screens/common/Prompt.h"
#include "screens/common/RoomRules.h"
#include "screens/common/Screen.h"
#include "screens/lobby/FaceGrid.h"
#include "screens/lobby/GameAbout.h"
#include "screens/lobby/GameHelp.h"
#include "screens/lobby/GameSet.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/lobby/LobbyPopups.h"
#include "screens/lobby/SelectLevel.h"
#include "screens/start/LoadingLayer.h"
#include "screens/start/PrepareLayer.h"
#include "screens/start/UpdateLayer.h"
#include "shop/ActivityLayer.h"
#include "shop/GameShop.h"
#include "shop/GetFreeCoinLayer.h"
#include "shop/RankingLayer.h"
#include "shop/TableViewTaskLayer.h"
#include "social/GetMarryLayer.h"
#include "social/MessageCenter.h"
#include "social/QueryFriend.h"
#include "social/playerInformationPanel.h"
#include "social/selfInformationPanel.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;
using namespace lobby;

namespace {

// For panels that rest at {0, 0}; any other position set before is lost, in x as well.
void slideUp(Node* panel) {
    panel->setY(-800);
    BaseUtil::RunAction_MoveTo(panel, 0.2f, {0, 0});
}

}  // namespace

/// In place of any panel with that tag.
Node* LobbyLayer::openPanel(const Ref<Node>& panel, Tag tag) {
    removeChild(tag);
    return add(panel, tag);
}

// ---- The menu

void LobbyLayer::initGameShop(int mode) {
    openPanel(GameShop::create(mode), TAG_LOBBY_GAME_SHOP);
}

void LobbyLayer::initGetFreeCoinLayer() {
    Node* const panel = openPanel(GetFreeCoinLayer::create(FREE_PAGE_MEIRIFULI), TAG_LOBBY_FREE_COIN);
    panel->setScale(0.2f);
    BaseUtil::RunAction_Scale(panel, 0.2f, 1);
}

void LobbyLayer::openMessages() {
    openPanel(MessageCenter::create(), TAG_LOBBY_MESSAGE_CENTER);
    // Stops `run` from refreshing the lists until the flag is false again.
    profilePanelOpen = true;
    // The count must be taken before the badge is set to 0, because `MessageCount` itself updates
    // that badge.
    messagesSeen_ = MessageCount();
    setBadge(TAG_MESSAGES_BUTTON, 0);
}

void LobbyLayer::openTasks() {
    // While faces are turning, the tap is dropped, not kept for later.
    if (faces_->isFlipIdle()) openPanel(TableViewTaskLayer::create(), TAG_TASKS);
}

void LobbyLayer::openRanking() {
    openPanel(RankingLayer::create(), TAG_RANKING);
}

// Reached from the menu, and from `onEnter` on the second visit.
void LobbyLayer::openActivities() {
    openPanel(ActivityLayer::create(ACTIVITY_PAGE_LIST, this), TAG_ACTIVITIES);
}

// Opening an entry does not remove the menu here, since each panel has its own tag and `openPanel`
// clears only that one.
void LobbyLayer::initMoreBg() {
    const std::vector<MoreMenu::Item> items = {
        {"gengduo_1.png", "gengduo_6.png", 496, [this] { openPanel(GameAbout::create(), TAG_ABOUT); }},
        {"friends_norm.png", "friends_click.png", 384, [this] { openFriends(); }},
        {"gengduo_3.png", "gengduo_8.png", 276, [this] { openMarriage(); }},
        {"gengduo_4.png", "gengduo_9.png", 164, [this] { openPanel(GameHelp::create(), TAG_HELP); }},
        {"gengduo_5.png", "gengduo_10.png", 74, [this] { openPanel(GameSet::create(), TAG_SETTINGS); }},
    };
    openPanel(make<MoreMenu>(items), TAG_MORE_MENU);
}

void LobbyLayer::openFriends() {
    // The dimmer is a separate child that `openPanel` does not know of. Left in place, it would
    // add up with the new one and darken the lobby twice.
    removeChild(TAG_LOBBY_QUERY_FRIEND_DIM);
    addDimmer(this, 0.8f, TAG_LOBBY_QUERY_FRIEND_DIM);
    openPanel(QueryFriend::create(), TAG_FRIENDS);
    profilePanelOpen = true;
}

void LobbyLayer::openMarriage() {
    openPanel(GetMarryLayer::create(GetMarryLayer::currentPage()), TAG_MARRIAGE);
}

// ---- Profiles

void LobbyLayer::openOwnProfile(bool slideIn) {
    Node* const panel = openPanel(selfInformationPanel::create(), TAG_OWN_PROFILE);
    if (slideIn) slideUp(panel);
}

// Nothing is remembered about the request, so `respOnLineRoleInfo` learns from the reply alone
// which player it concerns.
void LobbyLayer::reqOnLineRoleInfo(int64_t id) {
    controlCenter().send({MSG_ON_LINE_ROLE_INFO, {{"iqjwyid", std::to_string(id)}}}, true);
}

void LobbyLayer::respOnLineRoleInfo(const Value& reply) {
    if (child(TAG_MARRIAGE)) return;  // which looks players up for itself
    // The player has gone offline since the grid was filled: there is no profile to show, only a
    // face to take out.
    if (reply.contains("outLineID")) return faces_->dropOnlinePlayer(reply["outLineID"].asInt64());

    const RoleInfo* const role = reply["roleInfo"].asObject<RoleInfo>();
    // A reply without a usable role opens nothing and leaves the refreshing of the lists on.
    if (!role) return;
    slideUp(openPanel(playerInformationPanel::create(role->getQjwyid(), true, false), TAG_PLAYER_PROFILE));
    profilePanelOpen = true;
}

// ---- The horn

void LobbyLayer::initBroadcastBgShow(LaBaMode mode) {
    const auto send = [this](const std::string& content) {
        if (controlCenter().qjwyid == settings().accounts.administratorId) {
            reqSelfGongGao(content);
        } else {
            reqSelfLaBa(content);
        }
    };
    openPanel(
        LaBaLayer::create(mode, {LABA_HOST_LOBBY, send, [this] { cleanBroadcastEditAndShowLabaRoll(); }}),
        TAG_LOBBY_LA_BA);
}

// Runs after each touch that ends on the lobby, mostly with no horn panel open, so it has to stay
// cheap and must not assume that there is one.
void LobbyLayer::cleanBroadcastEditAndShowLabaRoll() {
    upDataSelfInfoCount();
    removeChild(TAG_LOBBY_LA_BA);
    hornLine_->setLineVisible(true);
}

void LobbyLayer::reqSelfLaBa(const std::string& content) {
    controlCenter().send({MSG_SELF_LA_BA, {{"content", content}}}, true);
}

void LobbyLayer::reqSelfGongGao(const std::string& content) {
    controlCenter().send({MSG_SELF_GONG_GAO, {{"content", content}}}, true);
}

// ---- Rooms

void LobbyLayer::reqEnterRoom(int roomType) {
    switch (checkRoom(roomType, controlCenter().getJinBi())) {
        case RoomVerdict::Enter:
            controlCenter().roomType = roomType;
            LoadingLayer::goToNewTable(0.5f);
            break;
        case RoomVerdict::TooFewCoins:
            enterRoomErrors(tooFewCoinsText(roomType), [this] { initGameShop(SHOP_OPEN_ZUANSHI); });
            break;
        // The remedy runs only when the prompt's button is tapped. It goes through this method
        // again with `ROOM_ANY`, so the coins are checked anew.
        case RoomVerdict::TooManyCoins:
            // Only a novice has a higher room to be sent to.
            if (roomType == ROOM_XINSHOU)
                enterRoomErrors(tooManyCoinsText(roomType), [this] { reqEnterRoom(ROOM_ANY); });
            break;
    }
}

// The prompt has one button, and `remedy` is what it does; the text alone tells the player why.
void LobbyLayer::enterRoomErrors(const std::string& text, Buttons::Callback remedy) {
    Prompt::open(this, TAG_ROOM_PROMPT, text, {{"tishimianban_anniu_4.png", {750, 140}, std::move(remedy)}});
}

void LobbyLayer::initSelectLevel() {
    openPanel(SelectLevel::create(), TAG_SELECT_LEVEL);
}

// ---- Ways out

void LobbyLayer::initLoginShow() {
    LoadingLayer::goTo(SCENE_LOGIN, 0.5f);
}

// The dialog hangs on the running scene, not on the lobby, so it is looked up there as well. A
// second press of the key closes it again.
void LobbyLayer::keyBackClicked() {
    Scene* const scene = director().runningScene();
    if (scene->child(TAG_EXIT_DIALOG)) {
        scene->removeChild(TAG_EXIT_DIALOG);
    } else {
        scene->add(make<ExitDialog>(), TAG_EXIT_DIALOG);
    }
}

// Any result but 1 leaves the player in the lobby. Otherwise the switch returns the new scene
// already built, and its main layer is told to check the version; that layer must be a
// `PrepareLayer` under `TAG_MAIN_LAYER`.
void LobbyLayer::resp3RDLogin(const Value& launch) {
    if (launch["result"].asInt() != 1) return;
    const Scene* const scene = SceneManage::SWitchToScene(SCENE_PREPARE, ANIM_FADE, 0.1f);
    scene->childAs<PrepareLayer>(TAG_MAIN_LAYER)->checkVersion();
}

// ---- Offers and adverts

void LobbyLayer::initMessageNewBoxShow(const Ref<Node>& box) {
    // The `f` keeps the division from being one of whole numbers, which would give 0 instead of
    // about 0.63.
    const Ref<LobbyPopup> popup = make<LobbyPopup>(160 / 255.0f, box, centre());
    popup->growFrom(0.1f);
    openPanel(popup, TAG_CENTRED_BOX);
}

// The box is closed first; otherwise it would still be there when the shop is left.
void LobbyLayer::firstBuyGift() {
    firstBuyClose();
    initGameShop(SHOP_OPEN_ZUANSHI);
}

void LobbyLayer::firstBuyClose() {
    removeChild(TAG_CENTRED_BOX);
}

// Each advert comes with its own tag, so opening one replaces only an earlier copy of itself, not
// the other adverts.
void LobbyLayer::openAdvert(const char* picture, Tag tag) {
    const Ref<LobbyPopup> advert = make<LobbyPopup>(0.6f, Sprite::create(picture), centre());
    advert->addCloseButton("guanbianniu.png", {810, 450});
    openPanel(advert, tag);
}

void LobbyLayer::initGuangGaoOne() {
    openAdvert("default1_tk.png", TAG_ADVERT_ONE);
}

void LobbyLayer::initGuangGaoThree() {
    openAdvert("default2_tk.png", TAG_ADVERT_THREE);
}

void LobbyLayer::initGuangGaoFour() {
    openAdvert("default3_tk.png", TAG_ADVERT_FOUR);
}

void LobbyLayer::updateVersion() {
    // Placed after it has been added, through the pointer that `openPanel` returns.
    openPanel(UpdateLayer::create(), TAG_UPDATE)->setPosition({280, 220});
}

}  // namespace jinhua
