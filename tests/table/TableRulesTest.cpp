/*
 * Checks the table's rules as plain functions, without a scene or a server. The first group covers
 * positions, chips and pots; the second hands a previous button state and the facts of a turn to
 * judgeButtons and compares the buttons that remain usable. Most tests run through rows of input
 * and expected output, and a failing row names its seat, amounts or situation.
 */
#include "table/TableRules.h"

#include <gtest/gtest.h>

#include "table/ButtonRules.h"
#include "table/SeatLayout.h"

namespace jinhua::rules {
namespace {

using engine::Vec2;

TEST(TableRules, SeatsRunClockwiseFromTheOwnOneAtTheBottom) {
    // The first place belongs to the own seat, here 3, and the others follow in seat order,
    // wrapping after 4. Seat 0 is two steps on from 3, so it gets the third place, at 90, 430.
    const std::pair<int, Vec2> seen[] = {
        {3, {358, 160}}, {4, {90, 246}}, {0, {90, 430}}, {1, {874, 430}}, {2, {874, 246}}};
    for (const auto& [seat, place] : seen) EXPECT_EQ(SeatLayout::at(seat, 3).avatarPos, place) << seat;
}

TEST(TableRules, ChipsOfAStake) {
    struct Case {
        int amount, bet;
        // The last row needs 64 bits. One, two and four times the bet give just that many chips;
        // in the other positive rows it is the whole quotient plus one, so 250 at 100 gives 3, 300
        // gives 4, and INT32_MAX at 1 gives 2,147,483,648.
        int64_t chips;
    };
    for (const Case& c : {Case{100, 100, 1},
                          {200, 100, 2},
                          {400, 100, 4},
                          {300, 100, 4},
                          {250, 100, 3},
                          {100, 0, 0},
                          {-500, 100, 0},
                          {INT32_MIN, -1, 0},
                          {INT32_MAX, 1, 2'147'483'648}}) {
        EXPECT_EQ(chipCount(c.amount, c.bet), c.chips) << c.amount << " at " << c.bet;
    }
    EXPECT_EQ(chipPicture(ROOM_GAOJI, 15'000), "xiaochouma_gaoji3.png");
    // An amount without a chip in that room, a zero and an unknown room all give an empty name
    // instead of a wrong picture.
    EXPECT_EQ(chipPicture(ROOM_GAOJI, 100), "");
    EXPECT_EQ(chipPicture(ROOM_CHUJI, 0), "");
    EXPECT_EQ(chipPicture(77, 100), "");

    EXPECT_EQ(chipLandingPoint(8, 0), Vec2(468, 308));
    EXPECT_EQ(chipLandingPoint(5, 2), Vec2(338, 278));
    EXPECT_EQ(chipLandingPoint(7, 0), Vec2(464, 266));
}

TEST(TableRules, PotsThatAreLaidOutAndPotsThatAreFull) {
    EXPECT_EQ(potChips(ROOM_ZHONGJI, 12'000).count, 12);
    EXPECT_EQ(potChips(ROOM_ZHONGJI, 20'000).unit, 1000);
    // The unit grows with the pot: 12000 lies as 12 chips of 1000, but 24000 as 3 of 8000. A count
    // of 0 means that the room has no layout for the pot.
    EXPECT_EQ(potChips(ROOM_ZHONGJI, 24'000).count, 3);
    EXPECT_EQ(potChips(ROOM_CHUJI, 24'000).count, 0);

    EXPECT_EQ(yaManThreshold(ROOM_ZHONGJI, 2), 100'000);
    EXPECT_EQ(yaManThreshold(ROOM_FUHAO, 4), 5'000'000);
    EXPECT_EQ(yaManThreshold(ROOM_XINSHOU, 1), std::nullopt);
    EXPECT_EQ(yaManLine(30'000), (YaManLine{3, 420, std::nullopt, 530}));
    EXPECT_EQ(yaManLine(100'000), (YaManLine{10, 420, std::nullopt, 530}));
    // The number counts full ten thousands, so 109,999 still reads 10 and 110,000 is the first to
    // read 11, which moves the outer parts further apart. At 2,000,000 it counts millions instead,
    // and a further part appears at 470.
    EXPECT_EQ(yaManLine(109'999), (YaManLine{10, 420, std::nullopt, 530}));
    EXPECT_EQ(yaManLine(110'000), (YaManLine{11, 360, std::nullopt, 580}));
    EXPECT_EQ(yaManLine(2'000'000), (YaManLine{2, 360, 470, 580}));
}

TEST(TableRules, SidesOfACompare) {
    EXPECT_EQ(compareLeftSeat(3, 0, 3), 3);
    EXPECT_EQ(compareLeftSeat(4, 0, 4), 0);
    EXPECT_EQ(compareLeftSeat(2, 0, 0), 2);
    EXPECT_EQ(compareLeftSeat(3, 1, 0), 1);
}

/// The buttons that can be pressed, by a letter each: Fold, Look, Compare, Raise, fOllow, to the End, All in.
std::string usable(const ButtonVerdict& verdict) {
    const ActionButtons& b = verdict.buttons;
    std::string letters;
    // The order of the pairs is the order of the letters, so the expected strings have to be
    // written as F, L, C, R, O, E, with A at the end.
    for (const auto& [state, letter] : {std::pair{b.fold, 'F'},
                                        {b.look, 'L'},
                                        {b.compare, 'C'},
                                        {b.raise, 'R'},
                                        {b.follow, 'O'},
                                        {b.followToEnd, 'E'}}) {
        // A ticked button can still be pressed, to take the tick away, so it counts as usable like
        // one that is on.
        if (state != BUTTON_OFF) letters += letter;
    }
    return verdict.offerAllIn ? letters + 'A' : letters;
}

TEST(ButtonRules, FollowTheRoundTheCoinsAndWhoseTurnItIs) {
    const ActionButtons off;
    const ActionButtons on{BUTTON_ON, BUTTON_ON, BUTTON_ON, BUTTON_ON, BUTTON_ON, BUTTON_ON};
    const ActionButtons ticked{.followToEnd = BUTTON_TICKED};
    const ActionButtons following{.follow = BUTTON_ON};
    struct Case {
        const char* what;
        ActionButtons before;
        TurnFacts facts;
        const char* usable;
        // A row without a hint expects that none is given.
        std::string hint = {};
    };
    // A single bet must be covered: with a bet of 100, 100 coins are enough and 99 lose raise,
    // follow and follow to the end. Having looked doubles the price to 200, so 199 are too few.
    // For INT32_MAX it is 4,294,967,294, which 5,000,000,000 coins cover only if the sum is made
    // in 64 bits. The all-in needs round 6 and exactly two players.
    const Case cases[] = {
        {"round 1", off, {.round = 1}, "FROE"},
        {"round 2", off, {.round = 2}, "FLROE", "biaoyu_kanpaitishi1.png"},
        {"round 3", off, {.round = 3}, "FLCROE", "biaoyu_bipaitishi2.png"},
        {"looked", off, {.round = 2, .looked = true}, "FROE"},
        {"just enough", off, {.round = 4, .bet = 100, .coins = 100}, "FLCROE"},
        {"short", off, {.round = 4, .bet = 100, .coins = 99}, "FLC"},
        {"looking doubles the price", ticked, {.round = 4, .bet = 100, .coins = 199, .looked = true}, "FC"},
        {"above 32 bits",
         off,
         {.round = 1, .bet = INT32_MAX, .coins = 5'000'000'000, .looked = true},
         "FROE"},
        {"ticked", ticked, {.round = 3}, "FLE"},
        {"two left, too early", off, {.round = 5, .playersInHand = 2}, "FLCROE"},
        {"three left", off, {.round = 6, .playersInHand = 3}, "FLCROE"},
        {"two left", off, {.round = 6, .playersInHand = 2}, "FLCROEA"},
        {"facing an all-in", off, {.round = 6, .playersInHand = 2, .allInSeen = true}, "FLA"},
        {"round 20", ticked, {.round = 20, .playersInHand = 2}, "FLC", "biaoyu_bipaitishi1.png"},
        {"an action disables follow", following, {.round = 21}, "FLC"},
        {"a snapshot does not", following, {.resynced = true, .round = 21}, "FLCO"},
        {"the top stake", off, {.roomType = ROOM_ZHONGJI, .bet = 8000, .coins = 9000}, "FOE"},
        {"waiting in round 1", on, {.ownTurn = false, .round = 1}, "FE"},
        {"waiting", on, {.ownTurn = false, .round = 2}, "FLE"},
        {"waiting in round 20", on, {.ownTurn = false, .round = 20}, "FL"},
        {"folded", on, {.ownTurn = false, .round = 2, .folded = true}, ""},
        {"watching an all-in", off, {.ownTurn = false, .round = 7, .inHand = false, .allInSeen = true}, ""},
    };
    for (const Case& c : cases) {
        // The state before matters: a tick for following to the end survives round 3, but not a
        // lack of coins or round 20, and a follow button that was on survives a snapshot but not
        // an action.
        const ButtonVerdict verdict = judgeButtons(c.before, c.facts);
        EXPECT_EQ(usable(verdict), c.usable) << c.what;
        // A missing hint is a null pointer and is compared as an empty string.
        EXPECT_EQ(verdict.hint ? verdict.hint : "", c.hint) << c.what;
    }
}

TEST(ButtonRules, ARaiseGoesAboveTheSingleStake) {
    using Chips = std::array<int, kRaiseChipCount>;
    // The same stake is judged per room: at 3000 the first two raise chips drop to 100 in this
    // room, while in the next one all four stay at 255.
    EXPECT_EQ(judgeButtons({}, {.roomType = ROOM_ZHONGJI, .bet = 3000}).buttons.chips,
              (Chips{100, 100, 255, 255}));
    EXPECT_EQ(judgeButtons({}, {.roomType = ROOM_CHUJI, .bet = 3000}).buttons.chips,
              (Chips{255, 255, 255, 255}));
}

}  // namespace
}  // namespace jinhua::rules
