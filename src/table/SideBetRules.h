#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the side bet shows, from the model's numbers.

namespace jinhua::rules {

/// The time left for bets, as "01:05"; nothing once they are closed.
std::optional<std::string> sscBettingClock(float roundTime);
/// The time until the next round.
std::string sscNextRoundClock(float roundTime);

/// The jackpot without this round's bets; never negative.
int64_t sscCarriedJackpot(int64_t jackpot, int64_t betNum, int betPrice);
/// Place 0 is the units; nothing beyond the number's length.
std::optional<int> decimalDigit(int64_t number, int place);

}  // namespace jinhua::rules
