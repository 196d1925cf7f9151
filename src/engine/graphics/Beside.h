#pragma once

#include <future>
#include <type_traits>
#include <utility>

/// Work done beside the game, on a few threads kept for it: decoding pictures and rasterising long texts.
///
/// Their number is bounded, so that opening a panel of forty pictures starts no forty threads, each of which
/// the main thread would create and the C library would give a heap. Work runs in the order given, urgent work
/// first. A future that is dropped does not wait for its work, which still runs.
namespace engine::beside {

/// Enough to decode a screen's pictures while it opens. Each thread has a heap of its own in the C library,
/// where what it decoded last lies until it is given back.
inline constexpr unsigned kWorkers = 2;

enum class Urgency {
    Normal,
    Urgent,  ///< a frame waits for it, as for an icon
};

/// Queues `task`; callable from any thread.
void post(std::packaged_task<void()> task, Urgency urgency);

/// Runs `work` beside the game; the future holds what it returns.
template <class Work>
auto run(Work work, Urgency urgency = Urgency::Normal) -> std::future<std::invoke_result_t<Work&>> {
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    auto result = task.get_future();
    post(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }), urgency);
    return result;
}

/// True on one of the threads that do the work.
bool onWorkerThread();

/// Waits until all the work given so far is done; for the end of a game, before what the work uses is gone.
void finish();

}  // namespace engine::beside
