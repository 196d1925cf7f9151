/*
 * Checks how three cards are parsed, classified and named. A card is written as rank,suit with
 * ranks 2 to 14 and suits A to D, and three of them joined by bars make a hand.
 */
#include "model/PokerCard.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace jinhua {
namespace {

TEST(PokerCard, AllHandsOfTheDeckFallIntoTheKnownCounts) {
    std::vector<PokerCard> deck;
    for (const char suit : {'A', 'B', 'C', 'D'}) {
        for (int rank = 2; rank <= 14; ++rank) deck.push_back({suit, rank});
    }
    std::map<int, int> counts;
    for (size_t a = 0; a < deck.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            for (size_t c = 0; c < b; ++c) ++counts[classifyHand({deck[a], deck[b], deck[c]})];
        }
    }
    // The counts add up to 22,100, the number of three-card hands in a deck of 52. Class 2 has 12
    // runs in 4 suits, so 48, and class 4 has the same 12 runs in 64 - 4 mixed suits, so 720.
    EXPECT_EQ(counts, (std::map<int, int>{{1, 52}, {2, 48}, {3, 1096}, {4, 720}, {5, 3744}, {6, 16'440}}));
}

TEST(PokerCard, TheAceEndsAStraightOnEitherSideButDoesNotWrap) {
    const std::pair<const char*, const char*> cases[] = {
        {"14,A|2,A|3,A", "顺金"},  {"14,B|2,C|3,D", "顺子"},  {"12,A|13,B|14,C", "顺子"},
        {"2,A|13,A|14,A", "金花"}, {"2,B|13,C|14,D", "散牌"},
    };
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(paiXingName(classifyHand(parsePokerHand(text).value())), name) << text;
    }
}

TEST(PokerCard, TextAndPicture) {
    // The frame is a suit digit, 1, 4, 2 or 3 for A to D, and then the rank less one in two
    // digits: 10,B gives 4 and 09.
    const std::pair<const char*, const char*> cases[] = {
        {"14,A", "113.png"}, {"10,B", "409.png"}, {"7,C", "206.png"}, {"2,D", "301.png"}};
    for (const auto& [text, frame] : cases) {
        const PokerCard card = PokerCard::parse(text).value();
        EXPECT_EQ(card.frameName(), frame);
        EXPECT_EQ(card.text(), text);
    }
}

TEST(PokerCard, RefusesWhatIsNotThreeCards) {
    for (const char* text : {"", "2,A|3,A", "2,A|3,A|4,", "2,A|3,A|4", "2,A|3,A|,B", "2,A|3,A|1,B",
                             "2,A|3,A|15,B", "2,A|3,A|4,E", "2,A|3,A|4x,B", "2,A|3,A|99999999999,B"}) {
        EXPECT_FALSE(parsePokerHand(text)) << text;
    }
}

}  // namespace
}  // namespace jinhua
