#include <gtest/gtest.h>

#include "engine/graphics/FrameHold.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FrameHold::Clock;

TEST(FrameHold, AHeldFrameIsToldOnceAndMayPrepareOnlyWithinItsTimeUntilItWasHeldForLong) {
    FrameHold hold;
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(hold.mayHold()) << "no frame is being drawn";

    // The frame's time counts from when its work started, not from when it is drawn.
    hold.frameStarts(start);
    hold.drawingBegins(start + 4ms);
    EXPECT_TRUE(hold.mayHold());
    EXPECT_TRUE(hold.mayPrepare(start + 4ms));
    EXPECT_FALSE(hold.mayPrepare(start + 6ms));
    hold.holdThisFrame();
    EXPECT_TRUE(hold.thisFrameHeld());
    EXPECT_TRUE(hold.drawingEnds(start + 6ms));
    EXPECT_TRUE(hold.lastFrameHeld());
    EXPECT_FALSE(hold.thisFrameHeld());

    // Held back since then: past the longest hold, a frame makes what it needs whatever its time.
    hold.drawingBegins(start + 100ms);
    EXPECT_FALSE(hold.mayPrepare(start + 110ms));
    hold.holdThisFrame();
    hold.drawingEnds(start + 110ms);
    hold.drawingBegins(start + 250ms);
    EXPECT_TRUE(hold.mayPrepare(start + 260ms));
    EXPECT_FALSE(hold.drawingEnds(start + 260ms));
    EXPECT_FALSE(hold.lastFrameHeld());

    // A frame drawn ends the hold: the next one has only its own time again.
    hold.drawingBegins(start + 300ms);
    EXPECT_FALSE(hold.mayPrepare(start + 310ms));
    hold.drawingEnds(start + 310ms);
}

TEST(FrameHold, AFrameThatMustBeWholeIsNeverHeld) {
    FrameHold hold;
    hold.setAllowed(false);
    const Clock::time_point start = Clock::now();
    hold.drawingBegins(start);
    EXPECT_FALSE(hold.mayHold());
    EXPECT_TRUE(hold.mayPrepare(start + 1s));
}

}  // namespace
}  // namespace engine
