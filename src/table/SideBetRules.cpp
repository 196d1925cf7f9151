/*
 * Turns the side bet's time and money into clock texts, an amount and single digits, and answers
 * odd input with a limit or an empty value.
 */
#include "table/SideBetRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "model/GameTypes.h"

namespace jinhua::rules {

namespace {

// Rounds to whole seconds, so 12.6 counts as 13; negative once `second` has passed.
int secondsUntil(int second, float roundTime) {
    // The round's time comes from the server, and may be anything.
    const float time = std::clamp(roundTime, 0.0f, 2.0f * kSscRoundSeconds);
    return second - static_cast<int>(std::lround(time));
}

}  // namespace

std::optional<std::string> sscBettingClock(float roundTime) {
    const int left = secondsUntil(kSscBettingSeconds, roundTime);
    if (left < 0) return std::nullopt;
    return engine::format("0%d:%02d", left / 60, left % 60);
}

std::string sscNextRoundClock(float roundTime) {
    return engine::format("00:%02d", std::max(secondsUntil(kSscRoundSeconds, roundTime), 0) % 60);
}

int64_t sscCarriedJackpot(int64_t jackpot, int64_t betNum, int betPrice) {
    if (jackpot <= 0) return 0;
    if (betNum <= 0 || betPrice <= 0) return jackpot;
    // Dividing first keeps the product from overflowing. With 1000 and a price of 300, three bets
    // leave 100 and four give 0.
    return betNum > jackpot / betPrice ? 0 : jackpot - betNum * betPrice;
}

std::optional<int> decimalDigit(int64_t number, int place) {
    const std::string digits = std::to_string(std::max<int64_t>(number, 0));
    if (place >= std::ssize(digits)) return std::nullopt;
    return digits.rbegin()[place] - '0';
}

}  // namespace jinhua::rules
