#include "model/CoinText.h"

#include "engine/core/Format.h"

namespace jinhua {

std::string shortCoinText(int64_t coins) {
    constexpr double kWan = 10'000;
    constexpr double kYi = 100'000'000;

    const auto amount = static_cast<double>(coins);
    if (coins > 99'999'999) return engine::format("%.2f亿", amount / kYi);
    if (coins > 9'999'999) return engine::format("%.1f万", amount / kWan);
    if (coins > 99'999) return engine::format("%.2f万", amount / kWan);
    return std::to_string(coins);
}

std::string rankCoinText(int64_t coins) {
    if (coins <= 10'000) return std::to_string(coins);
    return engine::format("%lld.%lld万", coins / 10'000, coins % 10'000 / 1000);
}

}  // namespace jinhua
