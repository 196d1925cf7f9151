/*
 * Runs the real frame loop against real time and records when frames come and how long work posted
 * by another thread waits. The times split into three spans: the usual pace at the start, the rest
 * once nothing visible changes, and the span in which work keeps arriving.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "support/Stage.h"
#include "support/basics/Pictures.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

class Launched : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class FrameLoopRun : public support::Stage {
protected:
    // Stage's constructor has already run, so this choice of clock is the one that stands.
    FrameLoopRun() { clock::useSystem(); }

    static double secondsSince(Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

// A panel that covers the screen over a lobby that keeps moving: nothing on screen changes, so frames come
// seldom, and work from another thread still runs at once.
TEST_F(FrameLoopRun, RestsWhileNothingChangesOnScreenAndWakesAtOnceForWork) {
    const support::TempDir folder;
    Layer* const layer = runEmptyScene();
    const std::string chip = support::plainPicture(folder, "chip.png", 20, 20, 0xFFFF0000);
    // Moves for 100 s, far longer than the test, so an action is always running beneath the panel.
    addSprite(layer, chip, {100, 100})->runAction(act::moveBy(100, {500, 0}));
    addSprite(layer, support::plainPicture(folder, "panel.png", 960, 640, 0xFF204060), {480, 320});

    const Clock::time_point start = Clock::now();
    std::vector<double> frames;
    const FrameTask counter([&](float) { frames.push_back(secondsSince(start)); });
    std::vector<double> delays;
    std::thread worker([&] {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(1800));
        for (int i = 0; i < 5; ++i) {
            const Clock::time_point sent = Clock::now();
            // The list is filled on the main thread, which also reads it after the loop, so it
            // needs no lock.
            runOnMainThread([&delays, sent] { delays.push_back(secondsSince(sent)); });
            std::this_thread::sleep_for(std::chrono::milliseconds(230));
        }
        runOnMainThread([] { director().end(); });
    });
    Launched application;
    EXPECT_TRUE(runFrameLoop(application, window()));
    worker.join();

    const auto framesWithin = [&](double from, double to) {
        return std::ranges::count_if(frames, [&](double at) { return at >= from && at < to; });
    };
    EXPECT_GE(framesWithin(0.1, 0.5), 15) << "frames come at their usual pace at first";
    // At 60 a second these 0.3 s would hold 18 frames.
    EXPECT_LE(framesWithin(1.4, 1.7), 8) << "a still screen is drawn 60 times a second";
    ASSERT_EQ(delays.size(), 5U);
    EXPECT_GE(std::ranges::count_if(delays, [](double delay) { return delay < 0.03; }), 4)
        << "work from another thread waits for the end of a rest";
    // Jobs are sent about 1.8, 2.03, 2.26, 2.49 and 2.72 s after the start, so four fall in this
    // span. Each may cause a few frames, but a steady 60 a second would make 54.
    EXPECT_LE(framesWithin(2.0, 2.9), 20) << "work that changes nothing on screen ends the rest for long";
}

}  // namespace
}  // namespace engine
