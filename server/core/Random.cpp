/*
 * Draws numbers from one Mersenne Twister. The same seed and the same order of calls repeat the
 * same draws; without a seed, the system's entropy sets the start.
 */
#include "server/core/Random.h"

#include <random>

namespace server {

struct Random::Generator : std::mt19937_64 {};

Random::Random(std::optional<uint64_t> seed) : generator_(std::make_unique<Generator>()) {
    if (seed) {
        generator_->seed(*seed);
        return;
    }
    std::random_device device;
    std::seed_seq entropy{device(), device(), device(), device(), device(), device(), device(), device()};
    generator_->seed(entropy);
}

Random::~Random() = default;

int Random::below(int count) {
    // `count` must be at least 1, or the range is empty.
    return std::uniform_int_distribution<int>(0, count - 1)(*generator_);
}

double Random::between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(*generator_);
}

}  // namespace server
