/*
 * Runs queued tasks on a fixed set of threads, which start at the first use of the pool. One mutex
 * guards the queue and its counters, and is released while a task runs. Workers sleep on one
 * condition until there is work; callers that wait for the pool to fall idle sleep on another.
 */
#include "engine/graphics/Beside.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::beside {
namespace {

thread_local bool isWorker = false;

class Workers {
public:
    Workers() {
        for (unsigned i = 0; i < kWorkers; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Workers() {
        {
            const std::lock_guard held(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void post(std::packaged_task<void()> task, Urgency urgency) {
        {
            const std::lock_guard held(lock_);
            if (urgency == Urgency::Urgent) {
                // Urgent tasks form the front of the queue in their own order: with two of them
                // before three normal ones, the new task goes in at index 2.
                queue_.insert(queue_.begin() + urgent_, std::move(task));
                ++urgent_;
            } else {
                queue_.push_back(std::move(task));
            }
        }
        wake_.notify_one();
    }

    // Must not be called from a task: its own count in running_ would keep the wait from ending.
    void finish() {
        std::unique_lock held(lock_);
        idle_.wait(held, [this] { return queue_.empty() && running_ == 0; });
    }

private:
    void work() {
        isWorker = true;
        std::unique_lock held(lock_);
        while (true) {
            wake_.wait(held, [this] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end a worker; the queue is drained first, so the
            // destructor's joins wait for all queued tasks.
            if (queue_.empty()) break;
            std::packaged_task<void()> task = std::move(queue_.front());
            queue_.pop_front();
            if (urgent_ > 0) --urgent_;
            // Counted before the mutex is released, or finish could see an empty queue and return
            // while this task still runs.
            ++running_;
            held.unlock();
            task();
            held.lock();
            --running_;
            if (queue_.empty() && running_ == 0) idle_.notify_all();
        }
        held.unlock();
        // The error texts of the decoder and the font library live in storage of this thread, which SDL
        // frees only for threads of its own.
        SDL_TLSCleanup();
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::packaged_task<void()>> queue_;
    size_t urgent_ = 0;  // the first this many in the queue
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Workers& workers() {
    static Workers instance;
    return instance;
}

}  // namespace

void post(std::packaged_task<void()> task, Urgency urgency) {
    workers().post(std::move(task), urgency);
}

bool onWorkerThread() {
    return isWorker;
}

void finish() {
    workers().finish();
}

}  // namespace engine::beside
