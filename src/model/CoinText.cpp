#include "model/CoinText.h"

#include "engine/core/Format.h"

namespace jinhua {

std::string shortCoinText(int64_t coins) {
    constexpr double kWan = 10'000;
    constexpr double kYi = 100'000'000;

    // The quotient is rounded to float before it is printed, as the game has always shown it: a value
    // half-way between two shown digits goes the float's way (100,250 reads 10.02万, not 10.03万).
    // A float still holds every digit shown for amounts below 10^13 coins.
    const auto quotient = [&](double unit) {
        return static_cast<double>(static_cast<float>(static_cast<double>(coins) / unit));
    };
    if (coins > 99'999'999) return engine::format("%.2f亿", quotient(kYi));
    if (coins > 9'999'999) return engine::format("%.1f万", quotient(kWan));
    if (coins > 99'999) return engine::format("%.2f万", quotient(kWan));
    return std::to_string(coins);
}

std::string rankCoinText(int64_t coins) {
    if (coins <= 10'000) return std::to_string(coins);
    return engine::format("%lld.%lld万", coins / 10'000, coins % 10'000 / 1000);
}

}  // namespace jinhua
