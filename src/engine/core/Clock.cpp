/*
 * Reads the time from the system's clock or from a stored count of microseconds, as a flag says at
 * each call.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> manual = false;
std::atomic<int64_t> manualMicros = 0;

}  // namespace

int64_t micros() {
    if (manual) return manualMicros;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

int64_t seconds() {
    return micros() / kMicrosPerSecond;
}

void setManual(int64_t microsSinceEpoch) {
    // Set before the flag, so a reader that this call switches to the manual clock finds the new
    // time.
    manualMicros = microsSinceEpoch;
    manual = true;
}

void advance(double secondsPassed) {
    manualMicros += std::llround(secondsPassed * kMicrosPerSecond);
}

void useSystem() {
    manual = false;
}

}  // namespace engine::clock
