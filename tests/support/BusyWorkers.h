#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "engine/graphics/Beside.h"

namespace support {

/// Keeps every worker busy until `release`, or the end, so that what is queued meanwhile waits its turn.
struct BusyWorkers {
    BusyWorkers() {
        std::vector<std::future<void>> started;
        for (unsigned i = 0; i < engine::beside::kWorkers; ++i) {
            auto begun = std::make_shared<std::promise<void>>();
            started.push_back(begun->get_future());
            const auto occupy = [begun, waiting = until] {
                begun->set_value();
                waiting.wait();
            };
            busy.push_back(engine::beside::run(occupy).result);
        }
        for (auto& one : started) one.wait();
    }
    BusyWorkers(const BusyWorkers&) = delete;
    BusyWorkers& operator=(const BusyWorkers&) = delete;
    ~BusyWorkers() { release(); }

    /// Lets them go, and waits until they are free; once is enough.
    void release() {
        if (released_.exchange(true)) return;
        released.set_value();
        for (auto& one : busy) one.wait();
    }

    std::promise<void> released;
    std::shared_future<void> until = released.get_future().share();
    std::vector<std::future<void>> busy;

private:
    std::atomic<bool> released_ = false;
};

}  // namespace support
