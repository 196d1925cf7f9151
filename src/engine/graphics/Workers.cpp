#include "engine/graphics/Workers.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::workers {
namespace {

class Workers {
public:
    Workers() {
        threads_.reserve(kWorkers);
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

    JobId post(std::packaged_task<void()> task, Urgency urgency) {
        JobId id = 0;
        {
            const std::lock_guard held(lock_);
            id = ++lastJob_;
            Entry entry{id, std::move(task)};
            if (urgency == Urgency::Urgent) {
                queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(urgent_), std::move(entry));
                ++urgent_;
            } else {
                queue_.push_back(std::move(entry));
            }
        }
        wake_.notify_one();
        return id;
    }

    void runHereUnlessBegun(JobId id) {
        std::unique_lock held(lock_);
        const auto found = std::ranges::find(queue_, id, &Entry::id);
        if (found == queue_.end()) return;
        if (static_cast<size_t>(found - queue_.begin()) < urgent_) --urgent_;
        std::packaged_task<void()> task = std::move(found->task);
        queue_.erase(found);
        runOutside(held, task);
    }

    // The threads are all made before any work is given, and never change.
    bool has(std::thread::id thread) const {
        return std::ranges::any_of(threads_,
                                   [thread](const std::thread& one) { return one.get_id() == thread; });
    }

    void finish() {
        std::unique_lock held(lock_);
        idle_.wait(held, [this] { return queue_.empty() && running_ == 0; });
    }

private:
    void work() {
        std::unique_lock held(lock_);
        while (true) {
            wake_.wait(held, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) break;
            std::packaged_task<void()> task = std::move(queue_.front().task);
            queue_.pop_front();
            if (urgent_ > 0) --urgent_;
            runOutside(held, task);
        }
        held.unlock();
        // The error texts of the decoder and the font library live in storage of this thread, which SDL
        // frees only for threads of its own.
        SDL_TLSCleanup();
    }

    void runOutside(std::unique_lock<std::mutex>& held, std::packaged_task<void()>& task) {
        ++running_;
        held.unlock();
        task();
        held.lock();
        --running_;
        if (queue_.empty() && running_ == 0) idle_.notify_all();
    }

    struct Entry {
        JobId id;
        std::packaged_task<void()> task;
    };

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Entry> queue_;
    JobId lastJob_ = 0;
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

JobId post(std::packaged_task<void()> task, Urgency urgency) {
    return workers().post(std::move(task), urgency);
}

void runHereUnlessBegun(JobId id) {
    if (id != 0) workers().runHereUnlessBegun(id);
}

bool onWorkerThread() {
    return workers().has(std::this_thread::get_id());
}

void finish() {
    workers().finish();
}

}  // namespace engine::workers
