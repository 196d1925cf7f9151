#pragma once

#include <cstdint>
#include <string>

#include "screens/common/LaBaLayer.h"
#include "screens/common/Panel.h"
#include "screens/lobby/LobbyTags.h"
#include "toolkit/Sheet.h"

namespace engine::http {
struct Response;
}

namespace jinhua {

class Carousel;
class FaceGrid;
class HornStrip;

/// The lobby: where a player arrives after the login, and from where every room and panel is reached.
/// Panels find it through `hosts::runningLobby`.
class LobbyLayer : public Panel {
public:
    LobbyLayer();
    static engine::Ref<LobbyLayer> create() { return engine::make<LobbyLayer>(); }
    static engine::Ref<engine::Scene> scene();
    static void enterLobbyScene();

    // ---- What it shows

    /// The toast.
    void initMessageBoxShowForTwoSecond(const std::string& text);
    /// Shows the model's name, coins and diamonds.
    void upDataSelfInfoCount();
    /// The player has uploaded a photo, which is now in the cache.
    void showUploadedPhoto();
    /// Each brings its button's badge up to date and returns the count.
    int MessageCount();
    int TaskCount();
    /// A rain of coins, or of exchange vouchers.
    void initTaskBgJinBiAction(bool vouchers);
    /// The burst of light under the finger. It lies on what was touched, the lobby or that pop-up, and so
    /// never over a panel that the touch opens.
    void initBtnAnimationLight(engine::Vec2 point, engine::Node* popup = nullptr);

    // ---- Panels

    /// `mode` is one of the shop's `SHOP_OPEN_…`.
    void initGameShop(int mode);
    void initGetFreeCoinLayer();
    void initBroadcastBgShow(LaBaMode mode);
    /// Closes the horn panel and shows the scrolling line again.
    void cleanBroadcastEditAndShowLabaRoll();

    // No button leads to these at present. Guang gao is an advert.
    void initMessageNewBoxShow(const engine::Ref<engine::Node>& box);
    void firstBuyGift();
    void firstBuyClose();
    void initGuangGaoOne();
    void initGuangGaoThree();
    void initGuangGaoFour();
    void initSelectLevel();
    void updateVersion();

    // ---- Requests

    /// Goes to a table of that `RoomType`, or says why the player's coins do not suit it.
    void reqEnterRoom(int roomType);
    void reqSelfLaBa(const std::string& content);
    void reqSelfGongGao(const std::string& content);
    /// The reply opens that player's profile.
    void reqOnLineRoleInfo(int64_t id);
    /// The reply opens the notices.
    void reqSystemGongGao();
    /// Claims a task; `messageCode` is `MSG_DAILY_TASK_INFO` or `MSG_SYSTEM_TASK_INFO`.
    void reqTaskInfo(int messageCode, int index);
    bool checkCanReqAllCoins() const;
    /// Claims the free coins that are due, one task after the other.
    void reqAllCoins();
    /// Redeems a code.
    void reqJiangQuan(const std::string& serial, int type);
    /// Claims the National Day gift.
    void reqGuoQingReward();

    /// Set by a panel that shows other players: the lists of players are not refreshed under it.
    bool profilePanelOpen = false;

private:
    // LobbyLayer.cpp: the layout and the finger
    void initHeader();
    void initMenuButtons();
    void initRoomButtons();
    void initFreeCoinsButton();
    void initHornStrip();
    void initFaces();
    void teXiaoOnButton();
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void ccTouchCancelled(const engine::Touch& touch) override;

    // LobbyLayerPanels.cpp
    engine::Node* openPanel(const engine::Ref<engine::Node>& panel, lobby::Tag tag);
    void initMoreBg();
    void openMessages();
    void openTasks();
    void openRanking();
    void openActivities();
    void openFriends();
    void openMarriage();
    void openOwnProfile(bool slideIn);
    void openAdvert(const char* picture, lobby::Tag tag);
    void initLoginShow();
    void enterRoomErrors(const std::string& text, Buttons::Callback remedy);
    void keyBackClicked() override;
    void respOnLineRoleInfo(const engine::Value& reply);
    void resp3RDLogin(const engine::Value& launch);

    // LobbyLayerLive.cpp: players, photos and the online count
    void startLiveData();
    void run(float seconds);
    void networkCheck();
    void showOnLineNum();
    void upDataOnlineCount(int64_t players);
    void reqPhoto();
    void reqPhotoStatus(int64_t id);
    void respPhotoStatus(const engine::http::Response& response);
    void respSmallPhoto(const engine::Value& photoTag);
    bool showOwnPhoto();

    // LobbyLayerRewards.cpp: the first entry, badges and claims
    void startRewards();
    void greetFirstEntry();
    void respSystemGongGao(const engine::Value& reply);
    void closeGongGao();
    void setBadge(lobby::Tag button, int count);
    void respTaskInfo(const engine::Value& reply);
    void respJiangQuan(const engine::Value& reply);
    void respGuoQingReward(const engine::Value& reply);

    Sheet sheet_{"LobbyScene"};
    Sheet facesSheet_{"MoreFriendHead"};

    engine::Sprite* ownPhoto_ = nullptr;
    HornStrip* hornLine_ = nullptr;
    Carousel* carousel_ = nullptr;
    FaceGrid* faces_ = nullptr;
    engine::Ref<engine::Sprite> touchLight_;

    Buttons overFaces_;     ///< asked before the faces grid
    Buttons overCarousel_;  ///< asked before a swipe; `buttons_` are asked after it

    float timer60_ = 0;
    float timer120_ = 0;
    int messagesSeen_ = 0;  ///< how many had come when the message centre was last opened
    bool claimAllPending_ = false;
};

}  // namespace jinhua
