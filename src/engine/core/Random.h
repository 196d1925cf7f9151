#pragma once

#include <cstdint>

/// The one generator behind everything that is left to chance. Main thread only; not for secrets.
namespace engine::random {

/// Makes the sequence repeatable. Without it the generator is seeded by the system.
void seed(uint32_t value);
uint32_t next();
/// Uniform in `low`..`high`, both included.
int between(int low, int high);
/// Uniform in [`low`, `high`).
float real(float low, float high);

}  // namespace engine::random
