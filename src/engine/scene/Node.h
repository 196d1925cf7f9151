#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

class Renderer;

inline constexpr int kNoTag = -1;

/// Frame times are floats; a wait counts as over when this little is left of it.
inline constexpr float kTimeTolerance = 5e-4f;

/// The finger, in design points of the scene.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// Who is asked for a touch first: the lower number, and among equals the later to enter the scene.
/// Priorities do not reach across a modal node (see `Node::setModal`).
namespace priority {
inline constexpr int kMenu = -128;
inline constexpr int kTableView = 0;
inline constexpr int kEditBox = 1;
inline constexpr int kMultiTouch = std::numeric_limits<int>::max();
}  // namespace priority

/// One element of the scene graph: a place, children, actions, timers and perhaps a touch handler.
///
/// A child is placed from its parent's lower-left corner. Any callback may remove any node.
class Node : public Object {
public:
    Node();
    ~Node() override;
    static Ref<Node> create() { return make<Node>(); }

    // ---- Place and looks ----

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position, moved(); }
    void setX(float x) { position_.x = x, moved(); }
    void setY(float y) { position_.y = y, moved(); }

    /// Before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The node's middle as its children see it.
    Vec2 centre() const { return size_.centre(); }
    void setSize(Size size) { size_ = size, moved(); }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor, moved(); }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}, moved(); }
    void setScale(float x, float y) { scale_ = {x, y}, moved(); }

    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees, moved(); }
    /// Turns the node about its vertical axis; 180 mirrors it. The orbit turns the viewer, and the two add
    /// up.
    void setRotationY(float degrees) { rotationY_ = degrees, moved(); }
    void setOrbit(float degrees) { orbit_ = degrees, moved(); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255. Neither it nor the colour passes to children.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_ = color_.withAlpha(opacity); }
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }

    // ---- Coordinates ----

    /// Kept from one frame to the next until the node's place, size, anchor, scale or turn changes.
    const Transform& toParent() const;
    Transform toWorld() const;
    /// A point of the scene as this node's children see it.
    Vec2 toLocal(Vec2 worldPoint) const { return toWorld().inverse().apply(worldPoint); }
    Rect worldBox() const { return toWorld().bounds({{}, size_}); }
    /// Whether the node and its ancestors are visible, and none of them clips the point away.
    bool isDrawnAt(Vec2 worldPoint) const;
    /// The same, for a point that is also inside the node.
    bool isExposedAt(Vec2 worldPoint) const;
    /// The part of its own space outside which the node and its children are not drawn.
    virtual std::optional<Rect> clipBox() const { return std::nullopt; }

    // ---- Family ----

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    Node* parent() const { return parent_; }
    /// By z, then by order of adding. Those below z 0 are drawn behind this node.
    const std::vector<Ref<Node>>& children() const { return children_; }

    /// Adds `child` with its own tag, at z 0, and returns it.
    template <class T>
    T* add(const Ref<T>& child) {
        return child ? add(child, 0, child->tag()) : nullptr;
    }
    /// The usual form: the tag is also the z.
    template <class T>
    T* add(const Ref<T>& child, int tag) {
        return add(child, tag == kNoTag ? 0 : tag, tag);
    }
    template <class T>
    T* add(const Ref<T>& child, int z, int tag) {
        adopt(child.get(), z, tag);
        return child.get();
    }

    /// The first child with the tag, or null.
    Node* child(int tag) const;
    /// Null also when that child is of another type. Further tags go further down: `childAs<Label>(1, 100,
    /// 5)`.
    template <class T, class... Tags>
    T* childAs(int tag, Tags... deeper) const {
        Node* const found = child(tag);
        if constexpr (sizeof...(deeper) == 0) {
            return dynamic_cast<T*>(found);
        } else {
            return found ? found->childAs<T>(deeper...) : nullptr;
        }
    }
    /// The nearest ancestor of the type, or null.
    template <class T>
    T* ancestor() const {
        T* const found = dynamic_cast<T*>(parent_);
        return found || !parent_ ? found : parent_->ancestor<T>();
    }

    /// Removing ends the actions and timers of the node and all below it. A missing tag is no fault.
    void removeChild(int tag);
    void removeAllChildren();
    void removeFromParent();

    bool isInScene() const { return inScene_; }

    // ---- Actions and timers: they wait until the node is in the scene, and end when it leaves ----

    void runAction(const Action& action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;

    /// Calls back every `interval` seconds (0: every frame) with the time since the last call.
    /// While a timer of that name is pending, it is kept and this one is not started.
    void schedule(std::string_view name, float interval, std::function<void(float seconds)> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    // ---- Input ----

    /// Makes the node a touch handler. One that swallows keeps the touches it takes from those after it.
    void enableTouch(int priority, bool swallows = true);
    /// A handler that comes last and gets what nobody swallowed.
    void enableMultiTouch() { enableTouch(priority::kMultiTouch, false); }
    /// While it is visible, a modal handler is asked after those in it or drawn over it, and before all that
    /// are drawn beneath it, whatever their priorities. What it swallows never reaches a covered widget.
    void setModal(bool modal) { modal_ = modal; }
    void disableTouch() { touchHandler_.reset(); }
    /// The back key goes to every node that asked for it.
    void enableBackKey() { wantsBackKey_ = true; }

protected:
    /// True takes the touch: the node then hears its moves and its end.
    virtual bool ccTouchBegan(const Touch&) { return true; }
    virtual void ccTouchMoved(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    virtual void ccTouchCancelled(const Touch&) {}
    virtual void keyBackClicked() {}

    /// Called after the children have entered.
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    /// Draws the node itself; `transform` leads from its own space to the window.
    virtual void draw(Renderer&, const Transform& /*transform*/) {}
    /// The colour with the opacity.
    Color tint() const { return color_; }
    /// The position then names the lower-left corner; the anchor stays the pivot of scaling and turning.
    void placeByCorner() { placedByCorner_ = true, moved(); }

private:
    friend class Director;
    friend class TouchDispatcher;

    struct TouchHandler {
        int priority;
        bool swallows;
        uint64_t registration;
    };
    struct RunningAction;
    struct Timer;

    void adopt(Node* child, int z, int tag);
    /// The transform to the parent is worked out again when next asked for.
    void moved() { toParentKnown_ = false; }
    void enter();
    void leave();
    void stepActions(float seconds);
    void stepTimers(float seconds);
    /// One walk over the nodes to draw them.
    struct Visit {
        Renderer& renderer;
        /// Nothing is drawn before this node's own drawing, which covered the whole output in the last
        /// frame: what comes before it in drawing order would lie hidden beneath. Null once it is met.
        const Node* from = nullptr;
        /// `from` and the nodes above it, which lead the walk to it.
        std::vector<const Node*> path;
        /// Out: the last node whose own drawing began with a call that covers the whole output.
        Node* cover = nullptr;
    };
    /// Whether the node has actions or timers to step.
    bool isBusy() const { return !actions_.empty() || !timers_.empty(); }
    /// Counts the changes that may add a node to those with actions or timers, or change their order.
    static void noteBusyChange() { ++busyChanges_; }
    void visit(Renderer& renderer, const Transform& parentTransform);
    void visit(Visit& visit, const Transform& parentTransform);
    /// This node and all below it that pass `wanted`, parents first; kept alive for the callbacks to come.
    std::vector<Ref<Node>> collect(bool (*wanted)(const Node&));

    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float rotationY_ = 0;
    float orbit_ = 0;
    Color color_;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool inScene_ = false;
    bool modal_ = false;
    bool wantsBackKey_ = false;
    mutable bool toParentKnown_ = false;
    mutable Transform toParent_;
    int tag_ = kNoTag;
    int z_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::optional<TouchHandler> touchHandler_;

    static inline uint64_t busyChanges_ = 0;
};

}  // namespace engine
