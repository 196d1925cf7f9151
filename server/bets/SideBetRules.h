#pragma once

#include <cstdint>

namespace server {

/// The price of one bet, which the login record tells the client.
constexpr int64_t kSideBetPrice = 3000;

/// What one winning bet pays, stake included, by kind of hand from three of a kind down to high card.
/// Each returns about 94 % in the long run.
constexpr int64_t kSideBetPayouts[] = {1'200'000, 1'300'000, 57'000, 87'000, 16'600, 3'800};

}  // namespace server
