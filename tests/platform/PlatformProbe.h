/*
 * Fills the platform hooks and observes three notifications, so that what the platform layer
 * reports becomes lines of text in one list. A test acts, calls frame() to run pending tasks and
 * compares the lines in order. The hooks are global and point into the probe, so only one probe
 * may live at a time and it must not move.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "platform/ChargeManager.h"
#include "platform/PlatformHooks.h"

namespace jinhua {

/// Stands above the platform layer and notes what reaches it.
class PlatformProbe {
public:
    using Events = std::vector<std::string>;

    explicit PlatformProbe(const std::string& photoFolder = "/照片/") {
        platformHooks() = {
            .chargeManager =
                [this] {
                    // Noted when the manager is asked for, not when buying is cleared, so tests
                    // check that flag separately.
                    events_.emplace_back("purchase ended");
                    return &charge;
                },
            .userId = [this] { return userId; },
            .leaveCardTable = [this] { events_.emplace_back("left table"); },
            .picturePicked =
                [this](const std::string& path) {
                    events_.push_back("picked " + path);
                    return true;
                },
            .headImagePath = [photoFolder] { return photoFolder; },
        };
        for (int name : {5000, 10000, 11000}) {
            observers_.add(name, [this, name](const engine::Value& payload) {
                events_.push_back(std::to_string(name) + ":" + payload.asString());
            });
        }
    }
    ~PlatformProbe() {
        // Tasks left over could otherwise run in a later test, when this probe is gone.
        engine::discardMainThreadTasks();
        platformHooks() = {};
    }

    /// What has arrived since the last look.
    Events take() { return std::exchange(events_, {}); }
    /// The same, after running a frame.
    Events frame() {
        engine::runScheduler(0);
        return take();
    }

    ChargeManager charge;
    int64_t userId = 42;

private:
    Events events_;
    engine::Observers observers_;
};

}  // namespace jinhua
