#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

#include "engine/graphics/Workers.h"
#include "support/BusyWorkers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A pool in service, as the director's is in the game.
template <unsigned kThreads>
class PoolInService : public testing::Test {
protected:
    PoolInService() { workers::serve(&pool_); }
    ~PoolInService() override {
        pool_.stop();
        workers::serve(nullptr);
    }

private:
    WorkerPool pool_{kThreads};
};

using Workers = PoolInService<workers::kWorkers>;
// Does one thing at a time, in an order that a test can tell.
using OneWorker = PoolInService<1>;

// With one worker, so that the order in which work is taken is the order in which it is done.
TEST_F(OneWorker, UrgentWorkGoesFirstAndTheRestInTheOrderGiven) {
    std::promise<void> begun;
    std::promise<void> released;
    workers::Job<void> busy = workers::run([&] {
        begun.set_value();
        released.get_future().wait();
    });
    begun.get_future().wait();
    std::mutex lock;
    std::vector<int> done;
    const auto work = [&](int number) {
        return [&, number] {
            const std::lock_guard held(lock);
            done.push_back(number);
            return number * 10;
        };
    };
    workers::run(work(1));
    workers::Job<int> second = workers::run(work(2));
    workers::run(work(3), workers::Urgency::Urgent);
    workers::run(work(4), workers::Urgency::Urgent);
    workers::Job<int> last = workers::run(work(5), workers::Urgency::Urgent);
    workers::Job<int> madeHere = workers::run(work(6));
    workers::runHereUnlessBegun(madeHere.id);
    workers::runHereUnlessBegun(last.id);
    EXPECT_EQ(done, (std::vector{6, 5})) << "what is madeHere is done at once, by the caller";
    EXPECT_EQ(madeHere.result.get(), 60);
    released.set_value();
    workers::finish();
    EXPECT_EQ(done, (std::vector{6, 5, 3, 4, 1, 2}));
    EXPECT_EQ(second.result.get(), 20);
    EXPECT_TRUE(workers::run([] { return workers::onWorkerThread(); }).result.get());
    EXPECT_FALSE(workers::onWorkerThread());
}

// A thread that would only wait does the queued work itself, urgent work first, while the worker is busy;
// what a worker has begun stays the worker's.
TEST_F(OneWorker, AWaitingThreadDoesTheNextWorkItself) {
    std::promise<void> begun;
    std::promise<void> released;
    workers::Job<bool> busy = workers::run([&] {
        begun.set_value();
        released.get_future().wait();
        return workers::onWorkerThread();
    });
    begun.get_future().wait();
    std::vector<int> done;
    workers::run([&done] { done.push_back(1); });
    workers::Job<bool> urgent = workers::run(
        [&done] {
            done.push_back(2);
            return workers::onWorkerThread();
        },
        workers::Urgency::Urgent);
    EXPECT_TRUE(workers::doNextHere());
    EXPECT_EQ(done, std::vector{2});
    EXPECT_FALSE(urgent.result.get()) << "done on this thread";
    EXPECT_TRUE(workers::doNextHere());
    EXPECT_FALSE(workers::doNextHere()) << "the worker's own work is not taken from it";
    EXPECT_EQ(done, (std::vector{2, 1}));
    released.set_value();
    EXPECT_TRUE(busy.result.get());
    workers::serve(nullptr);
    EXPECT_FALSE(workers::doNextHere()) << "without a pool in service there is no queue";
}

// Asking for work here that a worker has begun, or that is done, leaves it to the worker.
TEST_F(Workers, WhatAWorkerHasBegunIsNotDoneTwice) {
    std::promise<void> begun;
    std::promise<void> released;
    std::atomic<int> runs = 0;
    workers::Job<void> job = workers::run([&] {
        ++runs;
        begun.set_value();
        released.get_future().wait();
    });
    begun.get_future().wait();
    workers::runHereUnlessBegun(job.id);
    released.set_value();
    job.result.get();
    workers::runHereUnlessBegun(job.id);
    workers::runHereUnlessBegun(0);
    EXPECT_EQ(runs, 1);
}

// Closing a screen drops the futures of its pictures; that must not wait for them to be made.
TEST_F(Workers, ADroppedFutureDoesNotWaitAndFinishingDoes) {
    const support::BusyWorkers busy(300ms);
    bool made = false;
    const auto started = std::chrono::steady_clock::now();
    workers::run([&made] { made = true; });
    EXPECT_LT(std::chrono::steady_clock::now() - started, 200ms);
    EXPECT_FALSE(made);
    workers::finish();
    EXPECT_TRUE(made);
}

// Work that nobody waits for any more is not done, unless a worker has begun it; the rest keeps its order.
TEST_F(OneWorker, DroppedWorkIsNotDoneUnlessAWorkerHasBegunIt) {
    std::promise<void> begun;
    std::promise<void> released;
    std::vector<int> done;
    workers::Job<void> running = workers::run([&] {
        done.push_back(0);
        begun.set_value();
        released.get_future().wait();
    });
    begun.get_future().wait();

    std::vector<workers::JobId> given;
    for (int number = 1; number <= 4; ++number) {
        const workers::Urgency urgency = number == 2 ? workers::Urgency::Urgent : workers::Urgency::Normal;
        given.push_back(workers::run([&done, number] { done.push_back(number); }, urgency).id);
    }
    workers::drop(given[1]);
    workers::drop(given[3]);
    workers::drop(running.id);
    workers::run([&done] { done.push_back(5); }, workers::Urgency::Urgent);
    released.set_value();
    workers::finish();
    EXPECT_EQ(done, (std::vector{0, 5, 1, 3})) << "dropped urgent work leaves the next urgent work first";
}

// The pool outside service, once stopped or before there is one, leaves the work to whoever gives it.
TEST(WorkersOutOfService, WorkIsDoneAtOnceByTheCaller) {
    ASSERT_EQ(workers::inService(), nullptr);
    EXPECT_FALSE(workers::run([] { return workers::onWorkerThread(); }).result.get());

    WorkerPool pool;
    pool.stop();
    bool done = false;
    EXPECT_EQ(pool.post(std::packaged_task<void()>([&done] { done = true; }), workers::Urgency::Normal), 0u);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
