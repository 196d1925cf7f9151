/*
 * Keeps callbacks sorted by due time and serial number, and runs them when `fireDue` is called.
 */
#include "server/core/Timers.h"

namespace server {

Timers::Handle Timers::at(int64_t micros, Callback callback) {
    const Handle handle{micros, ++serial_};
    pending_.emplace(handle, std::move(callback));
    return handle;
}

bool Timers::fireDue() {
    const int64_t now = clock_();
    bool fired = false;
    while (!pending_.empty() && pending_.begin()->first.first <= now) {
        // Taken out before it runs, so the callback may freely set or cancel timers.
        const auto timer = pending_.extract(pending_.begin());
        timer.mapped()();
        fired = true;
    }
    return fired;
}

std::optional<int64_t> Timers::microsUntilNext() const {
    if (pending_.empty()) return std::nullopt;
    // Negative when the timer is overdue.
    return pending_.begin()->first.first - clock_();
}

void Timer::startAt(int64_t micros, Timers::Callback callback) {
    cancel();
    handle_ = timers_.at(micros, [this, callback = std::move(callback)] {
        // Cleared first, so that the callback can start this timer again.
        handle_.reset();
        callback();
    });
}

void Timer::cancel() {
    if (handle_) timers_.cancel(*handle_);
    handle_.reset();
}

}  // namespace server
