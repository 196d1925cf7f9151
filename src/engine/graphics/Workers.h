#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

/// Work done on a few threads kept for it, the workers: decoding pictures and rasterising long texts.
///
/// Their number is bounded, so that opening a panel of forty pictures starts no forty threads, which the main
/// thread would create and then compete with. Work runs in the order given, urgent work first, unless a
/// thread that cannot go on without a piece of it does that piece itself (`runHereUnlessBegun`). Work that
/// nobody waits for any longer is dropped (`drop`), so that a panel opened after another does not wait behind
/// the pictures of the first.
namespace engine {
namespace workers {

/// Enough to decode a screen's pictures while it opens, and few enough to leave the main thread the most of
/// a busy machine's time that the game gets.
inline constexpr unsigned kWorkers = 3;

enum class Urgency {
    Normal,
    Urgent,  ///< a frame waits for it, as for an icon
};

/// Names a piece of work that was given, in any pool; 0 names none.
using JobId = uint64_t;

template <class Result>
struct Job {
    std::future<Result> result;
    JobId id = 0;
};

}  // namespace workers

/// The workers and the queue that they take their work from. The director owns the game's pool, and stops
/// it before the fonts, the pictures and the window that the work uses are gone.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads = workers::kWorkers);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool() { stop(); }

    /// Queues `task`; callable from any thread.
    workers::JobId post(std::packaged_task<void()> task, workers::Urgency urgency);
    /// See `workers::runHereUnlessBegun`.
    void runHereUnlessBegun(workers::JobId id);
    /// See `workers::drop`.
    void drop(workers::JobId id);
    /// Waits until all the work given so far is done.
    void finish();
    /// See `workers::doNextHere`.
    bool doNextHere();
    /// Does all the work given, then ends the threads; once stopped, the pool takes no more.
    void stop();

private:
    struct Entry {
        workers::JobId id;
        std::packaged_task<void()> task;
    };

    void work();
    void runOutside(std::unique_lock<std::mutex>& held, std::packaged_task<void()>& task);
    /// Takes `found` out of the queue, keeping the count of urgent work in front.
    std::packaged_task<void()> take(std::deque<Entry>::iterator found);

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Entry> queue_;
    size_t urgent_ = 0;  // the first this many in the queue
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// The game's work, given to the pool in service: the director's while there is one. Without one, as before
/// the first director or after the last, work is done at once by the thread that gives it.
namespace workers {

/// Puts `pool` in service, or none with null. Done on the main thread while no other gives work.
void serve(WorkerPool* pool);
WorkerPool* inService();

/// Queues `task`, or does it at once without a pool in service and gives 0.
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

/// For whoever drops the job's future: the work is not done when no worker has begun it. Its future, if
/// kept after all, holds no result.
void drop(JobId id);

/// True on one of the threads that do the work, of any pool.
bool onWorkerThread();

/// Waits until all the work given so far is done.
void finish();

/// Does the next piece of work that no worker has begun, urgent work first, on this thread; false when
/// there is none. For a thread that would otherwise only wait for the workers, such as the main thread
/// while the frame on show is held back for its pictures: on a busy machine, where a worker gets a third
/// of a core, a third thread at the work shortens the wait.
bool doNextHere();

}  // namespace workers
}  // namespace engine
