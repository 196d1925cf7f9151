#pragma once

#include <cstdint>
#include <future>
#include <type_traits>
#include <utility>

/// Work done on a few threads kept for it, the workers: decoding pictures and rasterising long texts.
///
/// Their number is bounded, so that opening a panel of forty pictures starts no forty threads, which the main
/// thread would create and then compete with. Work runs in the order given, urgent work first, unless a
/// thread that cannot go on without a piece of it does that piece itself (`runHereUnlessBegun`). A future
/// that is dropped does not wait for its work, which still runs.
namespace engine::workers {

/// Enough to decode a screen's pictures while it opens, and few enough to leave the main thread the most of
/// a busy machine's time that the game gets.
inline constexpr unsigned kWorkers = 2;

enum class Urgency {
    Normal,
    Urgent,  ///< a frame waits for it, as for an icon
};

/// Names a piece of work that was given; 0 names none.
using JobId = uint64_t;

template <class Result>
struct Job {
    std::future<Result> result;
    JobId id = 0;
};

/// Queues `task`; callable from any thread.
JobId post(std::packaged_task<void()> task, Urgency urgency);

/// Runs `work` on the workers; the future holds what it returns.
template <class Work>
auto run(Work work, Urgency urgency = Urgency::Normal) -> Job<std::invoke_result_t<Work&>> {
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    Job<std::invoke_result_t<Work&>> job{task.get_future()};
    job.id = post(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }), urgency);
    return job;
}

/// Does that work on this thread at once, unless a worker has begun it or it is done. Its future is then
/// ready, or will be when the worker is through: a frame that must wait for a picture waits for no thread
/// that a busy machine has not yet let run.
void runHereUnlessBegun(JobId id);

/// True on one of the threads that do the work.
bool onWorkerThread();

/// Waits until all the work given so far is done; for the end of a game, before what the work uses is gone.
void finish();

}  // namespace engine::workers
