#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Random.h"

namespace server {

constexpr int kAce = 14;
constexpr int kHandCount = 22'100;

struct Card {
    int rank = 2;
    char suit = 'A';

    bool operator==(const Card&) const = default;
};
using Cards = std::array<Card, 3>;

/// From the best to the worst, numbered as the side bet numbers them.
enum class HandKind { ThreeOfAKind = 1, StraightFlush, Flush, Straight, Pair, HighCard };

HandKind kindOf(const Cards& cards);
/// One more than the number of hands that beat this one, so 1 is the best and equal hands share a place.
int placeOf(const Cards& cards);

/// As on the wire: "14,A|2,B|10,D".
std::string toText(const Cards& cards);
std::optional<Cards> parseCards(std::string_view text);

/// 52 cards, of which each one left is as likely to be drawn.
class Deck {
public:
    Deck();

    void remove(const Cards& cards);
    Cards draw(Random& random);

private:
    std::vector<Card> cards_;
};

}  // namespace server
