/*
 * Fills in the scene factory and the two tables of hooks through which the network and platform
 * layers reach the screens. Functions that need a running scene, table or panel look for it when
 * they are called and do nothing when there is none. wireLayers has to run before the first scene
 * is asked for, since it sets the factory.
 */
#include "app/Wiring.h"

#include "minigame/FruitMachine.h"
#include "net/LinkHooks.h"
#include "net/SocketClient.h"
#include "platform/PlatformHooks.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/lobby/MoreGameLayer.h"
#include "screens/lobby/RoomLayer.h"
#include "screens/lobby/SelectLevel.h"
#include "screens/start/LoadingLayer.h"
#include "screens/start/LoginLayer.h"
#include "screens/start/PrepareLayer.h"
#include "screens/start/RegisterLayer.h"
#include "social/selfInformationPanel.h"
#include "table/JHLayer.h"
#include "toolkit/WaitingLayer.h"

namespace jinhua {

using namespace engine;

namespace {

Ref<Scene> buildScene(eGameScene scene) {
    switch (scene) {
        case SCENE_PREPARE: return PrepareLayer::scene();
        case SCENE_LOGIN: return LoginLayer::scene();
        case SCENE_REGISTER: return RegisterLayer::scene();
        case SCENE_SELECT_LEVEL: return SelectLevel::scene();
        case SCENE_MORE_GAME: return MoreGameLayer::scene();
        case SCENE_ROOM: return RoomLayer::scene();
        case SCENE_LOBBY: return LobbyLayer::scene();
        case SCENE_JH: return JHLayer::scene();
        case SCENE_LOADING: return LoadingLayer::scene();
        case SCENE_FRUIT_MACHINE: return FruitMachine::scene();
        // A scene without a case gives null, so a new one has to be added here.
        default: return nullptr;
    }
}

void showReconnectPanel() {
    if (!director().runningScene()) return;
    const Scene* const scene = SceneManage::SWitchToScene(SCENE_PREPARE, ANIM_FADE, 0.5f);
    // Counts on buildScene having made this scene with a PrepareLayer under TAG_MAIN_LAYER.
    scene->childAs<PrepareLayer>(TAG_MAIN_LAYER)->openReconnect();
}

/// A spinner takes every touch, so one that nothing ever answers counts as a lost link. The heartbeat, where
/// there is one, gives up first.
void showWaiting() {
    constexpr float kPatienceSeconds = 80;
    // No timer is started when show() gives no spinner.
    if (WaitingLayer* const spinner = WaitingLayer::show()) {
        spinner->scheduleOnce("overdue", kPatienceSeconds, [] { socketClient().reconnect(); });
    }
}

bool deliverPickedPicture(const std::string& /*path*/) {
    selfInformationPanel* const panel = selfInformationPanel::inLobby();
    if (panel) panel->saveImageInfoByAndroid();
    // True only when the lobby had a panel to take the picture; the path itself is not used.
    return panel != nullptr;
}

void leaveCardTable() {
    // Needs both a running table and inRoom; otherwise no exit is requested.
    if (JHLayer* table = JHLayer::running(); table && controlCenter().inRoom) table->reqExitRoom(EXIT_LIKAI);
}

}  // namespace

void wireLayers() {
    SceneManage::setFactory(buildScene);

    linkHooks() = {
        .showWaiting = showWaiting,
        .removeWaiting = WaitingLayer::removeOne,
        .connectionLost = showReconnectPanel,
        .rewardCredited = hosts::refreshLobbyHeader,
    };

    // The charge manager and the user id are looked up on each call, but the head image folder is
    // worked out once, here, and that copy is handed out from then on.
    platformHooks() = {
        .chargeManager = [] { return &chargeManager(); },
        .userId = [] { return controlCenter().qjwyid; },
        .leaveCardTable = leaveCardTable,
        .picturePicked = deliverPickedPicture,
        .headImagePath = [folder = controlCenter().getHeadImagePath()] { return folder; },
    };
}

}  // namespace jinhua
