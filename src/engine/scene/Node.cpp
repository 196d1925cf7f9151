/*
 * Keeps the scene graph: placement, parentage, entering and leaving the scene, and drawing. A
 * parent owns its children through `Ref`, while a child points back with a plain pointer that is
 * cleared when either side lets go. `adopt` and `removeFromParent` change the tree and pass on to
 * `enter` and `leave`, which walk the subtree and call the hooks. Drawing walks the same sorted
 * child list, multiplying the cached transforms on the way down.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

uint64_t nextRegistration() {
    static uint64_t count = 0;
    return ++count;
}

}  // namespace

Node::Node() = default;

// A child may outlive this node through another `Ref`, so its plain pointer back must not dangle.
Node::~Node() {
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

const Transform& Node::toParent() const {
    if (toParentKnown_) return toParent_;
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // A turn about the vertical axis only narrows the width by its cosine: 0 at 90 degrees, -1 at
    // 180, which mirrors.
    const float facing = rotationY_ + orbit_ == 0 ? 1 : std::cos(radians(rotationY_ + orbit_));

    Transform transform = Transform::scaling(scale_.x * facing, scale_.y);
    if (rotation_ != 0) transform = Transform::rotation(rotation_) * transform;
    // Puts the pivot where it belongs after scaling and turning. Size 100 by 50, anchor 0.5 0.5,
    // scale 2, position 200 100: the scaled pivot is 100 50, so the origin is 100 50. Placed by
    // its corner, the unscaled pivot 50 25 is added, giving 150 75.
    const Vec2 origin = position_ + (placedByCorner_ ? pivot : Vec2()) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    toParent_ = transform;
    toParentKnown_ = true;
    return toParent_;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isDrawnAt(Vec2 worldPoint) const {
    for (const Node* node = this; node; node = node->parent_) {
        const std::optional<Rect> clip = node->clipBox();
        if (!node->visible_ || (clip && !clip->contains(node->toLocal(worldPoint)))) return false;
    }
    return true;
}

bool Node::isExposedAt(Vec2 worldPoint) const {
    return isDrawnAt(worldPoint) && Rect({}, size_).contains(toLocal(worldPoint));
}

void Node::adopt(Node* child, int z, int tag) {
    if (!child) return;
    // A node has one parent at a time, so it leaves the old one first, ending its actions and
    // timers.
    if (child->parent_) child->removeFromParent();
    noteBusyChange();
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    // `upper_bound` inserts after equal z, which keeps the order of adding: a new 0 among 0, 0, 5
    // goes third. `child` and `visit` rely on this order.
    children_.emplace(
        std::ranges::upper_bound(children_, z, {}, [](const Ref<Node>& node) { return node->z_; }), child);
    if (inScene_) child->enter();
}

Node* Node::child(int tag) const {
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeChild(int tag) {
    if (Node* const found = child(tag)) found->removeFromParent();
}

// Looks at the list afresh each round, since an `onExit` may change it.
void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::removeFromParent() {
    if (!parent_) return;
    noteBusyChange();
    // The parent is cleared before `leave`, so `onExit` already finds none.
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    leave();
}

void Node::enter() {
    noteBusyChange();
    inScene_ = true;
    // A fresh, higher number marks this handler as the latest to enter among those of equal
    // priority.
    if (touchHandler_) touchHandler_->registration = nextRegistration();
    // Hooks may change the family, so the loop runs over a copy and checks each child again. One
    // added meanwhile has already entered through `adopt`, as `inScene_` is set.
    for (const Ref<Node>& child : std::vector(children_)) {
        if (inScene_ && child->parent_ == this && !child->inScene_) child->enter();
    }
    if (inScene_) onEnter();
}

// Actions and timers are dropped even if the node never entered, as they may have been waiting for
// it. `onExit` runs only for a node that was in the scene, after its children's.
void Node::leave() {
    noteBusyChange();
    const bool wasInScene = std::exchange(inScene_, false);
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : std::vector(children_)) child->leave();
    if (wasInScene) onExit();
}

void Node::enableTouch(int priority, bool swallows) {
    touchHandler_ = TouchHandler{priority, swallows, nextRegistration()};
}

std::vector<Ref<Node>> Node::collect(bool (*wanted)(const Node&)) {
    std::vector<Ref<Node>> found;
    const auto search = [&](const auto& self, Node& node) -> void {
        if (wanted(node)) found.emplace_back(&node);
        for (const Ref<Node>& child : node.children_) self(self, *child);
    };
    search(search, *this);
    return found;
}

void Node::visit(Renderer& renderer, const Transform& parentTransform) {
    Visit all{renderer};
    visit(all, parentTransform);
}

void Node::visit(Visit& visit, const Transform& parentTransform) {
    if (!visible_) return;
    // All that lies before the first drawing in order and is not on the way to it is passed over whole.
    if (visit.from && std::ranges::find(visit.path, this) == visit.path.end()) return;
    Renderer& renderer = visit.renderer;
    const Transform transform = parentTransform * toParent();
    const std::optional<Rect> clip = clipBox();
    if (clip) renderer.pushClip(transform, *clip);

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(visit, transform);
    // Drawing starts here, after the children below z 0, which `from` would cover. Ancestors that
    // come earlier on the path do not draw themselves.
    if (visit.from == this) visit.from = nullptr;
    if (!visit.from) {
        // Remembers where this node's calls begin, so that its first one can be tested for
        // covering the output. Later nodes overwrite `cover`, which leaves the last.
        const size_t first = renderer.recordedCalls();
        draw(renderer, transform);
        if (renderer.recordedCalls() > first && renderer.coversOutput(first)) visit.cover = this;
    }
    for (; child != children_.end(); ++child) (*child)->visit(visit, transform);

    if (clip) renderer.popClip();
}

}  // namespace engine
