/*
 * Turns touches on a layer into button presses. The menu holds at most one selected item while a
 * finger is down, selects anew on each move, and on release runs the callback of the item then
 * under the finger. An item shows the press by swapping its two faces, or by growing the normal
 * one if it has no other.
 */
#include "engine/widgets/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.2f;
constexpr int kFaceZ = -1;  // behind whatever a screen puts on the item

}  // namespace

MenuItem::MenuItem(const Ref<Node>& normal, const Ref<Node>& pressed, Callback callback)
    : callback_(std::move(callback)) {
    setAnchor(anchor::kCentre);
    setFaces(normal, pressed);
}

Ref<MenuItem> MenuItem::create(const std::string& normal, const std::string& pressed, Callback callback) {
    return withFaces(Sprite::create(normal), Sprite::create(pressed), std::move(callback));
}

void MenuItem::setPictures(const std::string& normal, const std::string& pressed) {
    setFaces(Sprite::create(normal), Sprite::create(pressed));
}

void MenuItem::setFaces(const Ref<Node>& normal, const Ref<Node>& pressed) {
    for (const Ref<Node>& old : {normal_, pressed_}) {
        if (old) old->removeFromParent();
    }
    normal_ = normal;
    pressed_ = pressed;
    // The size comes first because centre() below depends on it. The normal face must not be null;
    // the pressed one may be.
    setSize(normal->size());
    for (const Ref<Node>& face : {normal, pressed}) {
        if (!face) continue;
        face->setAnchor(anchor::kCentre);
        face->setPosition(centre());
        add(face, kFaceZ, kNoTag);
    }
    showPressed(false);
}

void MenuItem::showPressed(bool pressed) {
    if (pressed_) {
        pressed_->setVisible(pressed);
        normal_->setVisible(!pressed);
    } else {
        normal_->setScale(pressed ? kPressedScale : 1);
    }
}

MenuItem* Menu::itemAt(Vec2 point) const {
    if (!enabled_) return nullptr;
    for (const Ref<Node>& child : children()) {
        auto* const item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isExposedAt(point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->showPressed(false);
    selected_ = item;
    if (selected_) selected_->showPressed(true);
}

bool Menu::ccTouchBegan(const Touch& touch) {
    select(itemAt(touch.location));
    return selected_ != nullptr;
}

void Menu::ccTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::ccTouchEnded(const Touch& touch) {
    select(nullptr);
    // Looked up afresh, not taken from the touch's beginning: a finger that goes down on one item
    // and lifts on another runs the second one's callback, and none if it lifts beside them.
    const MenuItem* const item = itemAt(touch.location);
    // A copy, because the callback may replace itself.
    if (const MenuItem::Callback callback = item ? item->callback_ : nullptr) callback();
}

void Menu::ccTouchCancelled(const Touch&) {
    select(nullptr);
}

}  // namespace engine
