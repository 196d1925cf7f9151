/*
 * Turns finger movement into page turns by projecting it on the direction of `step`. `moved` drags
 * the content and marks a swipe, `ended` picks the page, and `turnTo` slides there and tells
 * `onPage`.
 */
#include "screens/common/SwipePager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace jinhua {

using namespace engine;

namespace {

constexpr float kLongestTap = 49;
constexpr float kSnapBackSeconds = 0.2f;
constexpr int kSlideAction = 1;

}  // namespace

SwipePager::SwipePager(Node* content, const Layout& layout) : content_(content), layout_(layout) {
    content_->setPosition(restingPlace());
}

void SwipePager::moved(const Touch& touch) {
    if (!content_ || !layout_.area.contains(touch.location)) return;
    const float advance = advanceOf(touch);
    // Once set it stays set for this touch, even if the finger comes back.
    if (std::abs(advance) > kLongestTap) dragged_ = true;
    // A slide still running would pull against the finger.
    content_->stopAction(kSlideAction);
    content_->setPosition(restingPlace() + forward() * advance);
}

bool SwipePager::ended(const Touch& touch) {
    if (!content_) return false;
    if (!std::exchange(dragged_, false)) {
        if (layout_.snapsBack) slideHome(kSnapBackSeconds);
        return false;
    }
    const float advance = advanceOf(touch);
    // With a `step` of (-960, 0), a finger that went 80 points left has an advance of 80, so page
    // 0 turns to page 1.
    turnTo(page_ + (advance > 0 ? 1 : 0) - (advance < 0 ? 1 : 0));
    return true;
}

void SwipePager::turnTo(int page) {
    if (!content_) return;
    // A swipe past either end keeps the page, slides home and still calls `onPage`.
    page_ = std::max(0, std::min(page, layout_.pageCount - 1));
    slideHome(layout_.swipeSeconds);
    if (onPage) onPage(page_);
}

Vec2 SwipePager::restingPlace() const {
    return layout_.firstPage + layout_.step * static_cast<float>(page_);
}

Vec2 SwipePager::forward() const {
    // `step` must not be zero, since its length is the divisor.
    const float length = layout_.step.length();
    return {layout_.step.x / length, layout_.step.y / length};
}

/// How far the finger has gone towards the next page.
float SwipePager::advanceOf(const Touch& touch) const {
    const Vec2 way = touch.location - touch.start;
    return way.x * forward().x + way.y * forward().y;
}

void SwipePager::slideHome(float seconds) {
    content_->stopAction(kSlideAction);
    content_->runAction(act::moveTo(seconds, restingPlace()), kSlideAction);
}

}  // namespace jinhua
