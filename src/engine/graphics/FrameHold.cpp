/*
 * Times each run of held-back frames from the end of its first, so that mayPrepare stops refusing
 * once the run lasts too long.
 */
#include "engine/graphics/FrameHold.h"

#include <utility>

namespace engine {

void FrameHold::drawingBegins(Clock::time_point now) {
    drawing_ = true;
    // The start is used up here, lest a later frame count from it.
    began_ = std::exchange(started_, std::nullopt).value_or(now);
}

bool FrameHold::drawingEnds(Clock::time_point now) {
    drawing_ = false;
    lastFrame_ = std::exchange(thisFrame_, false);
    if (!lastFrame_) {
        heldSince_.reset();
    } else if (!heldSince_) {
        heldSince_ = now;
    }
    return lastFrame_;
}

bool FrameHold::mayPrepare(Clock::time_point now) const {
    const bool heldForLong = heldSince_ && now - *heldSince_ >= kLongestHold;
    return !mayHold() || heldForLong || withinPreparingTime(now);
}

}  // namespace engine
