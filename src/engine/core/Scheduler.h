#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs `task` on the main thread at the start of the next frame, in the order of the calls.
/// Callable from any thread; it wakes the main thread.
void runOnMainThread(std::function<void()> task);

/// Work for the main thread has come that no timer foresaw, such as a message: a frame loop that rests
/// while nothing changes on screen runs its next frame at once. Callable from any thread.
void wakeMainThread();
/// What `wakeMainThread` calls; null for nothing.
void setMainThreadWaker(void (*waker)());

/// Work that is done every frame, whatever scene runs, for as long as this member lives.
/// Nodes have timers of their own; this is for the objects outside the scene graph.
class FrameTask {
public:
    using Callback = std::function<void(float seconds)>;

    explicit FrameTask(Callback callback);
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    ~FrameTask();

private:
    std::shared_ptr<Callback> callback_;
};

/// The part of a frame that needs no scene: the handed-over tasks, then the frame tasks, oldest first.
void runScheduler(float seconds);

/// Forgets the handed-over tasks that have not run; for the end of the application.
void discardMainThreadTasks();

}  // namespace engine
