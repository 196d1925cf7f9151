#include "engine/app/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::began(Node& scene, Vec2 point) {
    cancel();
    touch_ = {point, point, point};

    std::vector<Ref<Node>> handlers = scene.collect(listens);
    std::ranges::sort(handlers, [](const Ref<Node>& left, const Ref<Node>& right) {
        const Node::TouchHandler& a = *left->touchHandler_;
        const Node::TouchHandler& b = *right->touchHandler_;
        return a.priority != b.priority ? a.priority < b.priority : a.registration > b.registration;
    });
    for (const Ref<Node>& node : handlers) {
        if (!listens(*node)) continue;
        const bool swallows = node->touchHandler_->swallows;
        if (!node->ccTouchBegan(touch_)) continue;
        takers_.push_back(node);
        if (swallows) break;
    }
}

void TouchDispatcher::moved(Vec2 point) {
    if (point != touch_.location) tell(std::vector(takers_), &Node::ccTouchMoved, point);
}

void TouchDispatcher::ended(Vec2 point) {
    tell(std::exchange(takers_, {}), &Node::ccTouchEnded, point);
}

void TouchDispatcher::cancel() {
    tell(std::exchange(takers_, {}), &Node::ccTouchCancelled, touch_.location);
}

void TouchDispatcher::tell(const std::vector<Ref<Node>>& takers, void (Node::*callback)(const Touch&),
                           Vec2 point) {
    touch_.previous = std::exchange(touch_.location, point);
    for (const Ref<Node>& node : takers) {
        if (listens(*node)) (node.get()->*callback)(touch_);
    }
}

}  // namespace engine
