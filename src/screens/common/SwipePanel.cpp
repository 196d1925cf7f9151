/*
 * Feeds each touch to the pager as well as to the buttons, and lets a swipe win over a press.
 */
#include "screens/common/SwipePanel.h"

namespace jinhua {

using engine::Touch;

bool SwipePanel::ccTouchBegan(const Touch& touch) {
    pager_.began();
    return Panel::ccTouchBegan(touch);
}

void SwipePanel::ccTouchMoved(const Touch& touch) {
    pager_.moved(touch);
}

void SwipePanel::ccTouchEnded(const Touch& touch) {
    if (pager_.ended(touch)) return buttons_.release();
    Panel::ccTouchEnded(touch);
}

void SwipePanel::ccTouchCancelled(const Touch& touch) {
    // Turning to the current page slides half-dragged content back into place.
    pager_.turnTo(pager_.page());
    Panel::ccTouchCancelled(touch);
}

}  // namespace jinhua
