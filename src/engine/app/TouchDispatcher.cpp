/*
 * A touch is offered to the scene's handlers only when it begins, and those that accept it are
 * kept as takers, to which its moves and its end or cancel then go without another search.
 */
#include "engine/app/TouchDispatcher.h"

#include <algorithm>

namespace engine {

std::vector<Ref<Node>> TouchDispatcher::inAskingOrder(Node& scene, Vec2 point) {
    const auto byPriority = [](const Ref<Node>& left, const Ref<Node>& right) {
        const Node::TouchHandler& a = *left->touchHandler_;
        const Node::TouchHandler& b = *right->touchHandler_;
        return a.priority != b.priority ? a.priority < b.priority : a.registration > b.registration;
    };
    const auto isMultiTouch = [](const Ref<Node>& node) {
        return node->touchHandler_->priority == priority::kMultiTouch;
    };

    // From the top of the picture down; the modal nodes cut that into runs, each sorted by itself.
    std::vector<Ref<Node>> handlers = scene.collect(listens);
    std::ranges::reverse(handlers);
    auto run = handlers.begin();
    for (auto node = run; node != handlers.end(); ++node) {
        // A modal node keeps its place between two runs, so no priority lifts a handler from
        // beneath it to above it.
        if (!(*node)->modal_ || !(*node)->isDrawnAt(point)) continue;
        std::sort(run, node, byPriority);
        run = node + 1;
    }
    std::sort(run, handlers.end(), byPriority);
    // Handlers of the multi-touch priority go behind all others, even across modal nodes, and keep
    // their order among themselves.
    std::stable_partition(handlers.begin(), handlers.end(), std::not_fn(isMultiTouch));
    return handlers;
}

void TouchDispatcher::began(Node& scene, Vec2 point) {
    cancel();
    touch_ = {point, point, point};

    for (const Ref<Node>& node : inAskingOrder(scene, point)) {
        if (!listens(*node)) continue;
        // Read before the callback, which may take the handler off its node.
        const bool swallows = node->touchHandler_->swallows;
        if (!node->ccTouchBegan(touch_)) continue;
        takers_.push_back(node);
        if (swallows) break;
    }
}

void TouchDispatcher::moved(Vec2 point) {
    // The takers are copied because a callback may lead to `cancel`, which empties the member
    // during the loop.
    if (point != touch_.location) tell(std::vector(takers_), &Node::ccTouchMoved, point);
}

void TouchDispatcher::ended(Vec2 point) {
    // Emptied first, so that a `cancel` from within a callback tells nobody twice.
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
