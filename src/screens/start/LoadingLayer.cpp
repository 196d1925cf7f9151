/*
 * Shows a bar that fills in a fifth of a second and then leaves for another scene. The static
 * entry points switch to the loading scene and configure the layer found in it; the timer starts
 * when the transition has finished. A full bar leads either straight to goSceneID_ or, if
 * addObserver() was called, to a room request whose reply picks the next scene.
 */
#include "screens/start/LoadingLayer.h"

#include "screens/common/ProgressBar.h"
#include "screens/common/RoomEntry.h"
#include "screens/common/Screen.h"
#include "screens/start/WaitTips.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BACKGROUND = 1, TAG_ADVERT = 2, TAG_BAR_FRAME = 3, TAG_BAR = 4, TAG_CAPTION = 6, TAG_TIP = 7 };

constexpr Vec2 kBarCorner{196, 100};
constexpr float kFillSeconds = 0.2f;

}  // namespace

Ref<Scene> LoadingLayer::scene() {
    return Scene::holding(create());
}

LoadingLayer* LoadingLayer::goTo(eGameScene target, float fadeSeconds) {
    const Scene* const scene = SceneManage::SWitchToScene(SCENE_LOADING, ANIM_FADE, fadeSeconds);
    // Found by the tag that the constructor sets; the target has to be in place before the bar is
    // full, since SCENE_NONE makes run() stop there.
    auto* const loading = scene->childAs<LoadingLayer>(TAG_LOADING_LAYER);
    loading->setGoSceneID(target);
    return loading;
}

void LoadingLayer::goToNewTable(float fadeSeconds) {
    // The target is not opened directly here, because waitReply_ takes precedence in run(), but it
    // must differ from SCENE_NONE, which is tested first.
    goTo(SCENE_JH, fadeSeconds)->addObserver(MSG_ENTER_ROOM);
}

LoadingLayer::LoadingLayer() : Panel(std::nullopt) {
    setTag(TAG_LOADING_LAYER);
    addSprite(this, "loading_1.png", centre(), TAG_BACKGROUND);
    addSprite(this, format("default%d_tk.png", BaseUtil::randNum2(0, 3)), {480, 320}, TAG_ADVERT);
    addSprite(this, "loading_2.png", kBarCorner, TAG_BAR_FRAME, anchor::kBottomLeft);
    bar_ = addSprite(this, "other/loading_3.png", kBarCorner, TAG_BAR, anchor::kBottomLeft);
    fillBar(bar_, 0);
    addSprite(this, "loading_5.png", {480, 156}, TAG_CAPTION);
    addLabel(this, randLoadingTip(), bold(30), {480, 70}, TAG_TIP)->setMaxWidth(width() - 40);
}

void LoadingLayer::addObserver(int messageCode) {
    waitReply_ = true;
    if (messageCode == MSG_ENTER_ROOM) observe(MSG_ENTER_ROOM, &LoadingLayer::respEnterRoom);
    if (messageCode == MSG_GAMING_ROOM) observe(MSG_GAMING_ROOM, &LoadingLayer::respGamingRoom);
}

void LoadingLayer::onEnterTransitionDidFinish() {
    log::debug("Test:---LoadingLayer::onEnterTransitionDidFinish");
    schedule("run", 1.0f / 30, [this](float seconds) { run(seconds); });
}

void LoadingLayer::run(float seconds) {
    elapsed_ += seconds;
    fillBar(bar_, elapsed_ / kFillSeconds);
    // At 30 ticks a second six ticks make 0.2 s; the tolerance keeps a sum that rounding leaves a
    // hair short from costing a seventh.
    if (elapsed_ < kFillSeconds - kTimeTolerance) return;

    // Stopped before acting, or later ticks would send the request or switch the scene again.
    unschedule("run");
    if (goSceneID_ == SCENE_NONE) {
        log::debug("error sceneID");
    } else if (waitReply_) {
        reqEnterRoom(controlCenter().roomType);
    } else {
        SceneManage::SWitchToScene(goSceneID_, ANIM_FADE, 0.1f);
    }
}

void LoadingLayer::reqEnterRoom(int roomType) {
    requestRoom(roomType);
}

void LoadingLayer::respEnterRoom(const Value& reply) {
    const int error = reply["error"].asInt();
    if (error != RESULT_OK) logRoomRefusal(error);
    SceneManage::SWitchToScene(error == RESULT_OK ? SCENE_JH : SCENE_SELECT_LEVEL, ANIM_FADE, 0.5f);
}

void LoadingLayer::reqGamingRoom() {
    controlCenter().send({MSG_GAMING_ROOM}, false);
}

void LoadingLayer::respGamingRoom(const Value& reply) {
    if (reply["error"].asInt() == RESULT_OK) {
        SceneManage::SWitchToScene(SCENE_JH, ANIM_FADE, 0.1f);
    } else {
        log::debug("返回不知名错误");
        SceneManage::SWitchToScene(SCENE_SELECT_LEVEL, ANIM_FADE, 0.5f);
    }
}

}  // namespace jinhua
