/*
 * Reads the comma-separated spin table into rows of weight, result second and payouts, all or
 * nothing.
 */
#include "server/bets/SpinTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace server {
namespace {

constexpr size_t kResultColumn = 8;
constexpr size_t kWeightColumn = 9;
constexpr size_t kFirstPayColumn = 10;
constexpr int kResultColumnOffset = 114;

}  // namespace

std::vector<Spin> readSpinTable(const std::string& path) {
    std::vector<Spin> spins;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // With blanks for commas, the stream can read the numbers one after another.
        std::ranges::replace(line, ',', ' ');
        std::istringstream fields(line);
        std::array<int, kFirstPayColumn + kFruits> row{};
        for (int& field : row) fields >> field;
        // One short, blank or non-numeric line discards the whole table, and a weight below 1 does
        // too.
        if (!fields || row[kWeightColumn] < 1) return {};
        Spin& spin = spins.emplace_back(Spin{row[kResultColumn] + kResultColumnOffset, row[kWeightColumn]});
        std::copy_n(row.begin() + kFirstPayColumn, kFruits, spin.pays.begin());
    }
    return spins;
}

}  // namespace server
