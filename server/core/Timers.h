#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace server {

constexpr int64_t kMicrosPerSecond = 1'000'000;

constexpr int64_t toMicros(double seconds) {
    return static_cast<int64_t>(seconds * kMicrosPerSecond);
}

/// Work for later, on the server's clock. Timers that are due together fire in the order they were set.
class Timers {
public:
    using Callback = std::function<void()>;
    /// The moment it is due, and a serial number.
    using Handle = std::pair<int64_t, uint64_t>;

    explicit Timers(std::function<int64_t()> clock) : clock_(std::move(clock)) {}

    Handle after(double seconds, Callback callback) {
        return at(now() + toMicros(seconds), std::move(callback));
    }
    Handle at(int64_t micros, Callback callback);
    int64_t now() const { return clock_(); }
    /// Does nothing for a timer that has fired.
    void cancel(Handle handle) { pending_.erase(handle); }

    /// True when any fired.
    bool fireDue();
    std::optional<int64_t> microsUntilNext() const;

private:
    std::function<int64_t()> clock_;
    std::map<Handle, Callback> pending_;
    uint64_t serial_ = 0;
};

/// One timer as a member: starting it again replaces what was pending, and it ends with its owner.
class Timer {
public:
    explicit Timer(Timers& timers) : timers_(timers) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    void start(double seconds, Timers::Callback callback) {
        startAt(timers_.now() + toMicros(seconds), std::move(callback));
    }
    void startAt(int64_t micros, Timers::Callback callback);
    void cancel();
    bool pending() const { return handle_.has_value(); }

private:
    Timers& timers_;
    std::optional<Timers::Handle> handle_;
};

}  // namespace server
