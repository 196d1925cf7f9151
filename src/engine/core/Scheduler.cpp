/*
 * Feeds one thread from two lists: one-time tasks, which are swapped out under a mutex, and
 * callbacks repeated each frame, which live only as long as their owners.
 */
#include "engine/core/Scheduler.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex handOverMutex;
std::vector<std::function<void()>> handedOver;
std::vector<std::weak_ptr<FrameTask::Callback>> frameTasks;
std::atomic<void (*)()> mainThreadWaker = nullptr;

std::vector<std::function<void()>> takeHandedOver() {
    const std::lock_guard lock(handOverMutex);
    // The list is emptied under the lock but run after its release, so a task can hand over
    // another without deadlock; that one waits for the next frame.
    return std::exchange(handedOver, {});
}

}  // namespace

void runOnMainThread(std::function<void()> task) {
    {
        const std::lock_guard lock(handOverMutex);
        handedOver.push_back(std::move(task));
    }
    wakeMainThread();
}

void wakeMainThread() {
    if (void (*const waker)() = mainThreadWaker.load()) waker();
}

void setMainThreadWaker(void (*waker)()) {
    mainThreadWaker = waker;
}

FrameTask::FrameTask(Callback callback) : callback_(std::make_shared<Callback>(std::move(callback))) {
    frameTasks.push_back(callback_);
}

FrameTask::~FrameTask() = default;

void runScheduler(float seconds) {
    for (const auto& task : takeHandedOver()) task();

    std::erase_if(frameTasks, [](const auto& task) { return task.expired(); });
    // By index and count: a task may start another, which then waits for the next frame.
    for (size_t i = 0, count = frameTasks.size(); i < count; ++i) {
        // The locked pointer keeps the callback alive even if it destroys its own FrameTask; one
        // destroyed earlier in this loop gives null and is skipped.
        if (const auto callback = frameTasks[i].lock()) (*callback)(seconds);
    }
}

void discardMainThreadTasks() {
    takeHandedOver();
}

}  // namespace engine
