/*
 * Checks two pure functions of the lobby without starting the game: the choice of the next free
 * face cell and the parsing of the carousel's version string.
 */
#include "screens/lobby/LobbyRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace jinhua::lobby {
namespace {

TEST(LobbyRules, FacesFillTheColumnsInViewFirstAndNeverTheOwnCell) {
    FaceIds ids = {7};
    std::vector<int> order;
    for (int player = 1; player < kFaceCount; ++player) {
        order.push_back(getArrNextNullIndex(ids));
        ids[order.back()] = player;
    }
    order.resize(14);
    EXPECT_EQ(order, (std::vector{4, 5, 10, 11, 16, 17, 22, 23, 28, 29, 1, 2, 3, 6}));

    // All cells are taken by now, yet a cell must still come back and never cell 0. The 200 draws
    // allow for a choice that varies.
    for (int extra = 0; extra < 200; ++extra) {
        const int slot = getArrNextNullIndex(ids);
        EXPECT_TRUE(slot >= 1 && slot < kFaceCount) << slot;
    }
}

TEST(LobbyRules, CarouselVersions) {
    // Each version takes four digits, so 0030 gives 30 and 0400 gives 400; versions that a shorter
    // text leaves out become 0.
    EXPECT_EQ(readCarouselVersions("000100020030040050009999\n"),
              (CarouselVersions{1, 2, 30, 400, 5000, 9999}));
    EXPECT_EQ(readCarouselVersions("00070008"), (CarouselVersions{7, 8, 0, 0, 0, 0}));
    EXPECT_EQ(readCarouselVersions("0001-002"), std::nullopt);
}

}  // namespace
}  // namespace jinhua::lobby
