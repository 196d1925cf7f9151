#pragma once

#include "screens/common/Panel.h"
#include "screens/common/SwipePager.h"

namespace jinhua {

/// A panel whose buttons lie on something that swipes page. A swipe presses none of them.
class SwipePanel : public Panel {
protected:
    using Panel::Panel;

    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void ccTouchCancelled(const engine::Touch& touch) override;

    /// Empty while the page that is shown has nothing to swipe.
    SwipePager pager_;
};

}  // namespace jinhua
