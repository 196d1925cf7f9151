#pragma once

#include <array>
#include <optional>

/// What the payment services charge, in yuan, by the number that is passed to their checkout.
namespace jinhua {

constexpr std::optional<int> aiBeiPrice(int item) {
    constexpr std::array kPrices = {10, 20, 30, 50, 100, 300, 500, 1000, 0};
    if (item < 1 || item > std::ssize(kPrices)) return std::nullopt;
    return kPrices[item - 1];
}

constexpr std::optional<int> weiPaiPrice(int type) {
    constexpr std::array kPrices = {6, 18, 2};
    if (type < 1 || type > std::ssize(kPrices)) return std::nullopt;
    return kPrices[type - 1];
}

}  // namespace jinhua
