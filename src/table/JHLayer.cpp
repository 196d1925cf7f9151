#include "table/JHLayer.h"

#include "screens/common/HornStrip.h"
#include "screens/common/RoomEntry.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr ToastStyle kToast{TAG_TABLE_TOAST, {480, 420}, 20, 2.0f};

}  // namespace

Ref<Scene> JHLayer::scene() {
    return Scene::holding(create(), TAG_JH_LAYER);
}

void JHLayer::enterJHScene() {
    SceneManage::SWitchToScene(SCENE_JH, ANIM_SLIDE_IN_R, 0.5f);
}

JHLayer* JHLayer::running() {
    return runningLayer<JHLayer>(TAG_JH_LAYER);
}

JHLayer::JHLayer() : Panel(std::nullopt) {
    for (const char* sheet : kTableSheets) sheets_.emplace_back(sheet);
    init();
}

JHLayer::~JHLayer() = default;

void JHLayer::init() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        seatLayouts[seat] = SeatLayout::at(seat, controlCenter().seatNum);
    }
    ticker_ = addAt(this, HornStrip::create({490, 50}, 490, 2), {268, 600}, TAG_HORN_TICKER);
}

void JHLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void JHLayer::reqExitRoom(int, int, int, int64_t, int, int64_t, int) {}
void JHLayer::reqTableInfo() {}
void JHLayer::respBackEnterFront(const Value&) {}
void JHLayer::leaveTable(int) {}
void JHLayer::palyerLeaveforThreeSeconds() {}
void JHLayer::faPai() {}
void JHLayer::setPlayerChipCountShow(int, bool) {}
void JHLayer::ActionCallFun(Node*, int) {}

std::function<void()> JHLayer::whenDone(Node* node, int code) {
    return [this, node, code] { ActionCallFun(node, code); };
}

Sprite* JHLayer::playFrames(int tag, std::vector<std::string> pictures, float secondsPerFrame, Vec2 position,
                            int code) {
    removeChild(tag);
    Sprite* const sprite = addSprite(this, pictures.front(), position, tag);
    sprite->runAction(act::sequence(
        {act::animate(std::move(pictures), secondsPerFrame), act::call(whenDone(sprite, code))}));
    return sprite;
}

}  // namespace jinhua
