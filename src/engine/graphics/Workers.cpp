#include "engine/graphics/Workers.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Set on a worker for as long as it runs: telling the workers from other threads then reads nothing that
// another thread writes, as the ids of threads being joined are.
thread_local bool isWorker = false;

std::atomic<workers::JobId> lastJob = 0;
std::atomic<WorkerPool*> poolInService = nullptr;

}  // namespace

WorkerPool::WorkerPool(unsigned threads) {
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

void WorkerPool::stop() {
    {
        const std::lock_guard held(lock_);
        if (std::exchange(stopping_, true)) return;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

workers::JobId WorkerPool::post(std::packaged_task<void()> task, workers::Urgency urgency) {
    const workers::JobId id = ++lastJob;
    {
        std::unique_lock held(lock_);
        if (stopping_) {
            // Too late for the threads: done here, as without a pool.
            held.unlock();
            task();
            return 0;
        }
        Entry entry{id, std::move(task)};
        if (urgency == workers::Urgency::Urgent) {
            queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(urgent_), std::move(entry));
            ++urgent_;
        } else {
            queue_.push_back(std::move(entry));
        }
    }
    wake_.notify_one();
    return id;
}

std::packaged_task<void()> WorkerPool::take(std::deque<Entry>::iterator found) {
    if (static_cast<size_t>(found - queue_.begin()) < urgent_) --urgent_;
    std::packaged_task<void()> task = std::move(found->task);
    queue_.erase(found);
    if (queue_.empty() && running_ == 0) idle_.notify_all();
    return task;
}

void WorkerPool::runHereUnlessBegun(workers::JobId id) {
    std::unique_lock held(lock_);
    const auto found = std::ranges::find(queue_, id, &Entry::id);
    if (found == queue_.end()) return;
    std::packaged_task<void()> task = take(found);
    runOutside(held, task);
}

void WorkerPool::drop(workers::JobId id) {
    std::packaged_task<void()> dropped;
    const std::lock_guard held(lock_);
    if (const auto found = std::ranges::find(queue_, id, &Entry::id); found != queue_.end())
        dropped = take(found);
}

bool WorkerPool::doNextHere() {
    std::unique_lock held(lock_);
    if (queue_.empty()) return false;
    std::packaged_task<void()> task = take(queue_.begin());
    runOutside(held, task);
    return true;
}

void WorkerPool::finish() {
    std::unique_lock held(lock_);
    idle_.wait(held, [this] { return queue_.empty() && running_ == 0; });
}

void WorkerPool::work() {
    isWorker = true;
    std::unique_lock held(lock_);
    while (true) {
        wake_.wait(held, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;
        std::packaged_task<void()> task = take(queue_.begin());
        runOutside(held, task);
    }
    held.unlock();
    // The error texts of the decoder and the font library live in storage of this thread, which SDL
    // frees only for threads of its own.
    SDL_TLSCleanup();
}

void WorkerPool::runOutside(std::unique_lock<std::mutex>& held, std::packaged_task<void()>& task) {
    ++running_;
    held.unlock();
    task();
    // What the work captured goes before the pool is told that it is idle.
    task = std::packaged_task<void()>();
    held.lock();
    --running_;
    if (queue_.empty() && running_ == 0) idle_.notify_all();
}

namespace workers {

void serve(WorkerPool* pool) {
    poolInService = pool;
}

WorkerPool* inService() {
    return poolInService;
}

JobId post(std::packaged_task<void()> task, Urgency urgency) {
    if (WorkerPool* const pool = poolInService) return pool->post(std::move(task), urgency);
    task();
    return 0;
}

void runHereUnlessBegun(JobId id) {
    if (WorkerPool* const pool = poolInService; pool && id != 0) pool->runHereUnlessBegun(id);
}

void drop(JobId id) {
    if (WorkerPool* const pool = poolInService; pool && id != 0) pool->drop(id);
}

bool onWorkerThread() {
    return isWorker;
}

void finish() {
    if (WorkerPool* const pool = poolInService) pool->finish();
}

bool doNextHere() {
    WorkerPool* const pool = poolInService;
    return pool && pool->doNextHere();
}

}  // namespace workers
}  // namespace engine
