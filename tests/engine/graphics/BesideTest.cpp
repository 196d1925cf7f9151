#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/graphics/Beside.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Keeps every worker busy until `release`, so that what is queued meanwhile waits its turn.
struct AllBusy {
    AllBusy() {
        std::vector<std::future<void>> started;
        for (unsigned i = 0; i < beside::kWorkers; ++i) {
            auto begun = std::make_shared<std::promise<void>>();
            started.push_back(begun->get_future());
            busy.push_back(beside::run([begun, until = until_] {
                begun->set_value();
                until.wait();
            }));
        }
        for (auto& one : started) one.wait();
    }
    void release() {
        released.set_value();
        for (auto& one : busy) one.wait();
    }

    std::promise<void> released;
    std::shared_future<void> until_ = released.get_future().share();
    std::vector<std::future<void>> busy;
};

TEST(Beside, UrgentWorkGoesFirstAndTheRestInTheOrderGiven) {
    AllBusy busy;
    std::mutex lock;
    std::vector<int> done;
    const auto work = [&](int number) {
        return [&, number] {
            const std::lock_guard held(lock);
            done.push_back(number);
            return number * 10;
        };
    };
    std::future<int> first = beside::run(work(1));
    std::future<int> second = beside::run(work(2));
    std::future<int> icon = beside::run(work(3), beside::Urgency::Urgent);
    std::future<int> otherIcon = beside::run(work(4), beside::Urgency::Urgent);
    busy.release();
    beside::finish();
    EXPECT_EQ(done, (std::vector{3, 4, 1, 2}));
    EXPECT_EQ(second.get(), 20);
    EXPECT_TRUE(beside::run([] { return beside::onWorkerThread(); }).get());
    EXPECT_FALSE(beside::onWorkerThread());
}

// Closing a screen drops the futures of its pictures; that must not wait for them to be made.
TEST(Beside, ADroppedFutureDoesNotWaitAndFinishingDoes) {
    AllBusy busy;
    std::thread releaser([&busy] {
        std::this_thread::sleep_for(300ms);
        busy.release();
    });
    bool made = false;
    const auto started = std::chrono::steady_clock::now();
    beside::run([&made] { made = true; });
    EXPECT_LT(std::chrono::steady_clock::now() - started, 200ms);
    EXPECT_FALSE(made);
    beside::finish();
    EXPECT_TRUE(made);
    releaser.join();
}

}  // namespace
}  // namespace engine
