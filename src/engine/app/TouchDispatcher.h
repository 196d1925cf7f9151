#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Leads the one finger to the touch handlers of a scene.
class TouchDispatcher {
public:
    /// Offers the touch by priority until a handler that swallows takes it.
    void began(Node& scene, Vec2 point);
    void moved(Vec2 point);
    void ended(Vec2 point);
    void cancel();

private:
    static bool listens(const Node& node) { return node.isInScene() && node.touchHandler_; }
    static std::vector<Ref<Node>> inAskingOrder(Node& scene, Vec2 point);
    void tell(const std::vector<Ref<Node>>& takers, void (Node::*callback)(const Touch&), Vec2 point);

    Touch touch_;
    std::vector<Ref<Node>> takers_;
};

}  // namespace engine
