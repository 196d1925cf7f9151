#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace jinhua {

/// Pages a node by swipes, sideways or up and down: it follows the finger, and a drag of 50 points or more
/// turns one page. The owner passes its touches on.
class SwipePager {
public:
    struct Layout {
        engine::Rect area;       ///< of the scene; the finger counts only inside it
        engine::Vec2 firstPage;  ///< where the content rests on page 0
        engine::Vec2 step;       ///< from one resting place to the next; along one axis
        int pageCount = 2;
        float swipeSeconds = 0.2f;
        bool snapsBack = true;  ///< after a drag too short to be a swipe
    };

    /// A pager without content ignores every touch; for a page that is not built yet.
    SwipePager() = default;
    /// Puts `content` on page 0.
    SwipePager(engine::Node* content, const Layout& layout);

    void began() { dragged_ = false; }
    void moved(const engine::Touch& touch);
    /// True when the touch was a swipe, and so is no tap.
    bool ended(const engine::Touch& touch);

    /// Whether the touch under way has become a swipe.
    bool isDragged() const { return dragged_; }
    /// From 0.
    int page() const { return page_; }
    /// Slides to that page, or to the nearest there is.
    void turnTo(int page);

    /// Follows every turn; for the page dots.
    std::function<void(int page)> onPage;

private:
    engine::Vec2 restingPlace() const;
    engine::Vec2 forward() const;
    float advanceOf(const engine::Touch& touch) const;
    void slideHome(float seconds);

    engine::Ref<engine::Node> content_;
    Layout layout_;
    int page_ = 0;
    bool dragged_ = false;
};

}  // namespace jinhua
