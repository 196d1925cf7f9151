#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/graphics/Workers.h"

namespace support {

/// Keeps every worker busy until `release`, the end, or `atMost` from now, so that what is queued meanwhile
/// waits its turn. Code that would wait for the workers then makes its test fail, and does not stop it.
class BusyWorkers {
public:
    explicit BusyWorkers(std::chrono::milliseconds atMost = std::chrono::seconds(2)) {
        std::vector<std::future<void>> started;
        for (unsigned i = 0; i < engine::workers::kWorkers; ++i) {
            auto begun = std::make_shared<std::promise<void>>();
            started.push_back(begun->get_future());
            const auto occupy = [begun, waiting = until_] {
                begun->set_value();
                waiting.wait();
            };
            busy_.push_back(engine::workers::run(occupy).result);
        }
        for (auto& one : started) one.wait();
        watchdog_ = std::thread([this, atMost] {
            if (until_.wait_for(atMost) == std::future_status::timeout) release();
        });
    }
    BusyWorkers(const BusyWorkers&) = delete;
    BusyWorkers& operator=(const BusyWorkers&) = delete;
    ~BusyWorkers() {
        release();
        watchdog_.join();
    }

    /// Lets them go, and waits until they are free; once is enough.
    void release() {
        if (released_.exchange(true)) return;
        release_.set_value();
        for (auto& one : busy_) one.wait();
    }

private:
    std::promise<void> release_;
    std::shared_future<void> until_ = release_.get_future().share();
    std::vector<std::future<void>> busy_;
    std::atomic<bool> released_ = false;
    std::thread watchdog_;
};

}  // namespace support
