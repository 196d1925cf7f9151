/*
 * Checks the ranking of three-card hands and the fairness of the deck. The ranking tests go
 * through placeOf(), which gives a hand one more than the number of hands that beat it, so a lower
 * place is better and equal hands share one. One test counts all 22,100 hands, one compares chosen
 * hands, and the last deals from a deck with a fixed seed.
 */
#include "server/table/Cards.h"

#include <gtest/gtest.h>

#include <map>

namespace server {
namespace {

int place(const char* text) {
    return placeOf(parseCards(text).value());
}

TEST(Cards, EveryHandHasItsPlaceAmongAll) {
    // Index 0 is the two of suit A, and index 51 gives 2 + 51 / 4 = 14 with suit D.
    const auto card = [](int index) { return Card{2 + index / 4, static_cast<char>('A' + index % 4)}; };
    std::map<int, int> handsAt;
    std::map<HandKind, int> handsOf;
    std::map<int, HandKind> kindAt;
    for (int a = 0; a < 52; ++a) {
        for (int b = a + 1; b < 52; ++b) {
            for (int c = b + 1; c < 52; ++c) {
                // The cards go in out of order, so the ranking may not rely on sorted input.
                const Cards cards{card(b), card(c), card(a)};
                const int own = placeOf(cards);
                ++handsAt[own];
                ++handsOf[kindOf(cards)];
                kindAt[own] = kindOf(cards);
            }
        }
    }
    using enum HandKind;
    EXPECT_EQ(handsOf, (std::map<HandKind, int>{{ThreeOfAKind, 52},
                                                {StraightFlush, 48},
                                                {Flush, 1096},
                                                {Straight, 720},
                                                {Pair, 3744},
                                                {HighCard, 16440}}));
    EXPECT_EQ(handsAt.size(), 741U);
    int better = 0;
    HandKind previous = ThreeOfAKind;
    for (const auto& [own, count] : handsAt) {
        // The map runs from the best place down. After the 52 hands of ThreeOfAKind the next place
        // must be 53, with no gap or overlap.
        ASSERT_EQ(own, better + 1);
        ASSERT_GE(kindAt[own], previous);
        previous = kindAt[own];
        better += count;
    }
}

TEST(Cards, HandsOfAKindAreOrderedAsTheRulesPageSays) {
    const char* bestFirst[] = {"14,A|14,B|14,C", "2,A|2,B|2,C",    "14,A|13,A|12,A", "2,B|3,B|4,B",
                               "14,C|2,C|3,C",   "14,A|13,A|11,A", "14,A|13,A|2,A",  "14,A|4,A|2,A",
                               "13,A|12,A|10,A", "2,D|3,D|5,D",    "14,A|13,B|12,A", "4,A|3,B|2,A",
                               "14,A|3,B|2,A",   "14,A|14,B|13,A", "14,A|14,B|2,A",  "13,A|13,B|14,A",
                               "3,A|3,B|2,A",    "2,A|2,B|14,A",   "2,A|2,B|3,A",    "14,A|13,B|11,A",
                               "14,A|13,B|2,A",  "14,A|12,B|11,A", "2,A|3,B|5,C"};
    for (size_t i = 1; i < std::size(bestFirst); ++i)
        EXPECT_LT(place(bestFirst[i - 1]), place(bestFirst[i])) << i;
    EXPECT_EQ(place("14,A|13,A|12,A"), 53);
    // The 52 + 48 hands of the two better kinds put the best Flush at 101.
    EXPECT_EQ(place("14,A|13,A|11,A"), 101);
    EXPECT_EQ(place("9,A|9,B|5,C"), place("5,D|9,C|9,D"));
}

TEST(Cards, EveryCardIsAsLikelyInEveryPosition) {
    constexpr int kDeals = 5200;
    Random random(1);
    std::map<std::pair<int, char>, int> first;
    std::map<std::pair<int, char>, int> last;
    for (int deal = 0; deal < kDeals; ++deal) {
        Deck deck;
        std::map<std::pair<int, char>, int> seen;
        for (int hand = 0; hand < 5; ++hand) {
            const Cards cards = deck.draw(random);
            for (const Card& card : cards) ASSERT_EQ(++seen[std::pair(card.rank, card.suit)], 1);
            if (hand == 0) ++first[{cards[0].rank, cards[0].suit}];
            if (hand == 4) ++last[{cards[2].rank, cards[2].suit}];
        }
    }
    for (const auto* counts : {&first, &last}) {
        double chiSquare = 0;
        // A count of 110 adds 1.0. A card that never came up adds nothing here, so the size check
        // below has to catch it.
        for (const auto& [card, count] : *counts) chiSquare += (count - 100) * (count - 100) / 100.0;
        EXPECT_EQ(counts->size(), 52U);
        EXPECT_LT(chiSquare, 88) << "beyond the 99.9th percentile for 51 degrees of freedom";
    }
}

}  // namespace
}  // namespace server
