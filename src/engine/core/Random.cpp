/*
 * Draws its numbers from one Mersenne Twister, created on first use.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

}  // namespace

void seed(uint32_t value) {
    generator().seed(value);
}

uint32_t next() {
    return generator()();
}

int between(int low, int high) {
    // When `high` is not above `low`, returns `low` without drawing, so the sequence does not move
    // on.
    return high <= low ? low : std::uniform_int_distribution(low, high)(generator());
}

float real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

}  // namespace engine::random
