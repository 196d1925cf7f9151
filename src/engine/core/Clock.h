#pragma once

#include <cstdint>

/// The one source of the time of day. Readable from any thread.
namespace engine::clock {

constexpr int64_t kMicrosPerSecond = 1'000'000;

/// Microseconds since the epoch.
int64_t micros();
/// Whole seconds since the epoch.
int64_t seconds();

/// Stops following the system's clock and stands at `microsSinceEpoch` until `advance` moves it.
void setManual(int64_t microsSinceEpoch);
/// Moves a manual clock on; the system's clock is not affected.
void advance(double secondsPassed);
void useSystem();

}  // namespace engine::clock
