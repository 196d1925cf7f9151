#pragma once

#include <array>
#include <string>
#include <vector>

namespace server {

constexpr int kFruits = 8;

/// What the server needs of a row of the spin table; `assets/README.md` describes the file.
struct Spin {
    /// The second of the round at which the clients ask for their wins.
    int resultSecond = 0;
    int weight = 0;
    /// For each fruit, as a multiple of the bet.
    std::array<int, kFruits> pays{};
};

/// Empty when the file is missing, or a row is short or can never be drawn.
std::vector<Spin> readSpinTable(const std::string& path);

}  // namespace server
