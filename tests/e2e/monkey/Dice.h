#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace jinhua::test {

/// Chance apart from the game's own generator, so that a seed names the same choices whatever the game draws.
class Dice {
public:
    explicit Dice(uint32_t seed) : generator_(seed) {}

    int below(size_t bound) { return static_cast<int>(generator_() % bound); }
    bool oneIn(size_t times) { return below(times) == 0; }
    template <class List>
    const auto& pick(const List& list) {
        return std::data(list)[below(std::size(list))];
    }

private:
    std::mt19937 generator_;
};

}  // namespace jinhua::test
