#include "toolkit/WaitingLayer.h"

#include "engine/Engine.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_WHEEL = 1;
constexpr int kTouchPriority = -200;
constexpr int kTicksPerStep = 3;
constexpr int kDegreesPerStep = 45;

}  // namespace

WaitingLayer::WaitingLayer() {
    setTag(TAG_WAITING_LAYER);
    enableTouch(kTouchPriority);
    addSprite(this, "buy_loading.png", centre(), TAG_WHEEL);
    schedule("run", 1.0f / 30, [this](float) { run(); });
}

WaitingLayer* WaitingLayer::show() {
    Scene* const scene = director().runningScene();
    // With its tag as the z, so that it is not hidden behind the screen's own layer.
    return scene ? scene->add(create(), TAG_WAITING_LAYER) : nullptr;
}

void WaitingLayer::removeOne() {
    if (Scene* const scene = director().runningScene()) scene->removeChild(TAG_WAITING_LAYER);
}

void WaitingLayer::run() {
    const int degrees = ++tick_ / kTicksPerStep * kDegreesPerStep;
    child(TAG_WHEEL)->setRotation(static_cast<float>(degrees % 360));
}

}  // namespace jinhua
