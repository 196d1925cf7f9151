/*
 * Routes a layer's touches to its buttons first and to a hook for the rest. A touch is claimed
 * when it begins, and when it ends `buttons_` says whether it took it; if not,
 * `onTouchEndedElsewhere` gets it.
 */
#include "screens/common/Panel.h"

#include "engine/scene/Build.h"

namespace jinhua {

using namespace engine;

Panel::Panel(std::optional<int> touchPriority) {
    if (touchPriority) enableTouch(*touchPriority);
    setModal(true);
}

Sprite* Panel::addButton(Node* parent, const std::string& picture, Vec2 position, int tag, PressLook look,
                         Buttons::Callback action) {
    return buttons_.add(addSprite(parent, picture, position, tag), std::move(look), std::move(action));
}

Sprite* Panel::addBackButton(Node* parent, int tag, Buttons::Callback action) {
    return addButton(parent, "denglujiemian_fanhui.png", {50, parent->height() - 50}, tag, press::scale(),
                     std::move(action));
}

bool Panel::ccTouchBegan(const Touch& touch) {
    buttons_.began(touch.location);
    return true;
}

void Panel::ccTouchEnded(const Touch& touch) {
    if (!buttons_.ended(touch.location)) onTouchEndedElsewhere(touch);
}

void Panel::ccTouchCancelled(const Touch&) {
    buttons_.release();
}

void Panel::onExit() {
    // Handlers are bound to this panel, so they must not outlive its time in the scene.
    observers_.clear();
}

}  // namespace jinhua
