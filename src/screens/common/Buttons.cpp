#include "screens/common/Buttons.h"

#include "toolkit/BaseUtilNodes.h"

namespace jinhua {

using namespace engine;

namespace {

using Restore = std::function<void()>;

Restore showPicture(Sprite& sprite, const std::string& pressed) {
    const std::string normal = sprite.picture();
    sprite.setPicture(pressed);
    return [held = Ref(&sprite), normal, pressed] {
        if (held->picture() == pressed) held->setPicture(normal);  // unless the screen has changed it since
    };
}

}  // namespace

std::string downPicture(const std::string& name) {
    return std::string(name).insert(std::min(name.rfind('.'), name.size()), "_down");
}

namespace press {

PressLook down() {
    return [](Sprite& sprite) { return showPicture(sprite, downPicture(sprite.picture())); };
}

PressLook picture(std::string name) {
    return [name = std::move(name)](Sprite& sprite) { return showPicture(sprite, name); };
}

PressLook scale(float both) {
    return scale(both, both);
}

PressLook scale(float x, float y) {
    return [x, y](Sprite& sprite) -> Restore {
        const Vec2 normal{sprite.scaleX(), sprite.scaleY()};
        sprite.setScale(x, y);
        return [held = Ref(&sprite), normal] { held->setScale(normal.x, normal.y); };
    };
}

PressLook opacity(int value) {
    return [value](Sprite& sprite) -> Restore {
        const int normal = sprite.opacity();
        sprite.setOpacity(value);
        return [held = Ref(&sprite), normal] { held->setOpacity(normal); };
    };
}

PressLook none() {
    return [](Sprite&) { return Restore(); };
}

}  // namespace press

Sprite* Buttons::add(Sprite* sprite, PressLook look, Callback action) {
    std::erase_if(buttons_, [](const Button& button) { return !button.sprite->parent(); });
    if (sprite) buttons_.push_back({sprite, std::move(look), std::move(action)});
    return sprite;
}

const Buttons::Button* Buttons::at(Vec2 point) {
    for (const Button& button : buttons_) {
        const Sprite* const sprite = button.sprite;
        if (sprite->isInScene() && sprite->isDrawnAt(point) && BaseUtil::PointInSpriteFrame(sprite, point)) {
            return &button;
        }
    }
    return nullptr;
}

bool Buttons::began(Vec2 point) {
    release();
    const Button* const button = at(point);
    if (button) restore_ = button->look(*button->sprite);
    return button != nullptr;
}

bool Buttons::ended(Vec2 point) {
    release();
    const Button* const button = at(point);
    // A copy, because the action may add buttons.
    if (const Callback action = button ? button->action : nullptr) action();
    return button != nullptr;
}

void Buttons::release() {
    if (const Restore restore = std::exchange(restore_, nullptr)) restore();
}

}  // namespace jinhua
