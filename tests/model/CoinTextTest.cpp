#include "model/CoinText.h"

#include <gtest/gtest.h>

namespace jinhua {
namespace {

TEST(CoinText, ChangesItsFormAtEachLimit) {
    const std::pair<int64_t, const char*> cases[] = {
        {-500, "-500"},           {99'999, "99999"},
        {100'000, "10.00万"},     {9'876'543, "987.65万"},
        {10'000'000, "1000.0万"}, {99'999'999, "10000.0万"},
        {100'000'000, "1.00亿"},  {12'345'678'901, "123.46亿"},
    };
    for (const auto& [coins, text] : cases) EXPECT_EQ(shortCoinText(coins), text);
}

}  // namespace
}  // namespace jinhua
