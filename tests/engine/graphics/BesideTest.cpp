/*
 * Checks the queue of jobs that worker threads run beside the main thread: the order they are
 * taken in, what hurrying one does, and what waits for them. Where order or delay matters, the
 * workers are kept busy first, so that jobs pile up before any is begun.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

#include "engine/graphics/Beside.h"
#include "support/BusyWorkers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Beside, UrgentWorkGoesFirstAndTheRestInTheOrderGiven) {
    support::BusyWorkers busy;
    std::mutex lock;
    std::vector<int> done;
    const auto work = [&](int number) {
        return [&, number] {
            const std::lock_guard held(lock);
            done.push_back(number);
            return number * 10;
        };
    };
    beside::run(work(1));
    beside::Job<int> second = beside::run(work(2));
    beside::run(work(3), beside::Urgency::Urgent);
    beside::run(work(4), beside::Urgency::Urgent);
    beside::Job<int> last = beside::run(work(5), beside::Urgency::Urgent);
    beside::Job<int> hurried = beside::run(work(6));
    // Runs the job on this thread, ahead of the queue. Job 6 was not urgent and came after 5, yet
    // is done first because it is hurried first.
    beside::hurry(hurried.ticket);
    beside::hurry(last.ticket);
    EXPECT_EQ(done, (std::vector{6, 5})) << "what is hurried is done at once, by the caller";
    EXPECT_EQ(hurried.result.get(), 60);
    busy.release();
    beside::finish();
    // After 6 and 5, the urgent 3 and 4 go in the order given, then the ordinary 1 and 2.
    EXPECT_EQ(done, (std::vector{6, 5, 3, 4, 1, 2}));
    EXPECT_EQ(second.result.get(), 20);
    EXPECT_TRUE(beside::run([] { return beside::onWorkerThread(); }).result.get());
    EXPECT_FALSE(beside::onWorkerThread());
}

// Hurrying what a worker has begun, or what is done, leaves it to the worker.
TEST(Beside, WhatAWorkerHasBegunIsNotDoneTwice) {
    std::promise<void> begun;
    std::promise<void> released;
    std::atomic<int> runs = 0;
    beside::Job<void> job = beside::run([&] {
        ++runs;
        begun.set_value();
        released.get_future().wait();
    });
    // Waits until a worker is inside the job, which then stays there until released, so the first
    // hurry() surely meets a job already begun.
    begun.get_future().wait();
    beside::hurry(job.ticket);
    released.set_value();
    job.result.get();
    beside::hurry(job.ticket);
    beside::hurry(0);
    EXPECT_EQ(runs, 1);
}

// Closing a screen drops the futures of its pictures; that must not wait for them to be made.
TEST(Beside, ADroppedFutureDoesNotWaitAndFinishingDoes) {
    const support::BusyWorkers busy(300ms);
    bool made = false;
    const auto started = std::chrono::steady_clock::now();
    // The returned job, with its future, is dropped at the end of this statement. The workers are
    // held for 300 ms, so returning within 200 shows that nothing waited.
    beside::run([&made] { made = true; });
    EXPECT_LT(std::chrono::steady_clock::now() - started, 200ms);
    EXPECT_FALSE(made);
    beside::finish();
    EXPECT_TRUE(made);
}

}  // namespace
}  // namespace engine
