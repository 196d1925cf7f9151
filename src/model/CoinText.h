#pragma once

#include <cstdint>
#include <string>

namespace jinhua {

/// A coin amount short enough for a label: "99999", "12.35万", "1234.6万", "1.23亿".
std::string shortCoinText(int64_t coins);

/// The rankings' form, cut and not rounded: "10000", "1.0万", "12345.6万".
std::string rankCoinText(int64_t coins);

}  // namespace jinhua
