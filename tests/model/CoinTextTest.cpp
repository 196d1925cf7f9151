/*
 * Checks the short form of coin amounts, which has plain digits below 100000, then 万 with two
 * decimals or one, and 亿 from 100000000.
 */
#include "model/CoinText.h"

#include <gtest/gtest.h>

namespace jinhua {
namespace {

TEST(CoinText, ChangesItsFormAtEachLimit) {
    // The unit is chosen before rounding, so 99999999 becomes 10000.0万 and not 1.00亿.
    const std::pair<int64_t, const char*> cases[] = {
        {-500, "-500"},
        {99'999, "99999"},
        {100'000, "10.00万"},
        {9'876'543, "987.65万"},
        {10'000'000, "1000.0万"},
        {99'999'999, "10000.0万"},
        {100'000'000, "1.00亿"},
        {12'345'678'901, "123.46亿"},
        {2'147'483'647, "21.47亿"},
        {5'000'000'000, "50.00亿"},
    };
    for (const auto& [coins, text] : cases) EXPECT_EQ(shortCoinText(coins), text);
}

TEST(CoinText, RoundsHalfWayValuesThroughAFloat) {
    // Printed from the double these three read 10.03万, 1000.1万 and 1.06亿.
    EXPECT_EQ(shortCoinText(100'250), "10.02万");
    // The float nearest to 1000.15 lies slightly above it, so one decimal rounds up.
    EXPECT_EQ(shortCoinText(10'001'500), "1000.2万");
    EXPECT_EQ(shortCoinText(106'500'000), "1.07亿");
}

}  // namespace
}  // namespace jinhua
