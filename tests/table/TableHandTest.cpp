// Whole hands at the card table, played by taps against the local server.

#include <algorithm>

#include "model/CoinText.h"
#include "support/game/TableGame.h"

namespace jinhua::test {
namespace {

using server::Action;
using server::Move;
using server::Situation;

// Adds to the table driver what these tests look at: the last move as it went over the wire, the
// pictures of the cards, and screenshots taken a set time into an animation. The moves come from
// the recorded requests, so forgetSent also changes what lastMove sees.
class TableHand : public TableGame {
protected:
    /// The action and its argument, as the last request has them.
    std::pair<int, int> lastMove() const {
        const std::vector<Wire> moves = sent(MSG_SELF_ACTION);
        // With nothing sent the result is {0, 0}, since back() must not be called on an empty
        // vector.
        if (moves.empty()) return {};
        return {moves.back().u8(13), moves.back().i32(14)};
    }
    static std::string cardPicture(int seat, int index) {
        return table()->childAs<engine::Sprite>(cardTag(seat, index))->picture();
    }
    void waitForPart(int tag) {
        // A failure leaves this helper alone; the test itself runs on to its next check.
        ASSERT_TRUE(waitUntil([tag] { return part(tag); })) << "tag " << tag;
    }
    /// Waits for an animation, and draws it some way in.
    void watch(int tag, float seconds, const std::string& name) {
        waitForPart(tag);
        wait(seconds);
        screenshot(name);
    }
};

// The action byte of a compare request. Its argument is the rival's seat, so a tap on the arrow
// over seat 2 is expected as {13, 2}.
constexpr int kCompareOnTheWire = 13;

// One hand, won by seat 0 with three aces, taken through every stage. The waits between the
// screenshots build on one another, so changing one shifts what the later pictures catch.
TEST_F(TableHand, IsDealtRaisedLookedAtComparedAndWon) {
    sitDown({.computers = 4});
    wait(2);
    screenshot("table-idle");
    // Does by hand what startHand does, so that the countdown, the shuffle and the deal can be
    // watched before the first turn. The 4 is the highest seat taken, with the player on seat 0.
    server().stackDeal({{0, kThreeAces}}, 4);
    getReady();
    watch(TAG_READY_CLOCK, 0.2f, "table-countdown");
    watch(TAG_SHUFFLE, 1.0f, "table-shuffle");
    wait(3.4f);
    screenshot("table-deal");
    // The request must not go out while the cards are still being dealt; by the first turn there
    // is exactly one.
    EXPECT_TRUE(sent(MSG_GAMING_ROOM).empty());

    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_EQ(sent(MSG_GAMING_ROOM).size(), 1u);
    // Five players have put in 100 each.
    EXPECT_EQ(textOf(TAG_POT_LABEL), "500");
    EXPECT_EQ(textOf(TAG_ROUND_LABEL), "1/20");
    EXPECT_EQ(sprites("xiaochouma_xinshou1.png").size(), 5u);
    EXPECT_EQ(part(cardTag(1, 2))->position(), engine::Vec2(230, 232));
    EXPECT_EQ(part(TAG_BANKER_MARK)->position(), engine::Vec2(814, 186));
    // In the first round neither looking nor comparing is allowed yet.
    EXPECT_FALSE(isEnabled(TAG_BTN_LOOK) || isEnabled(TAG_BTN_COMPARE));
    wait(4);
    screenshot("table-first-turn");

    act(TAG_BTN_RAISE);
    wait(0.3f);
    screenshot("table-raise-panel");
    tapPicture("dachouma_xinshou3.png");
    settle();
    // The unary plus makes the action a plain int, so that the pair has the same type as the one
    // from lastMove.
    EXPECT_EQ(lastMove(), std::pair(+ACTION_JIAZHU, 500));
    EXPECT_EQ(textOf(TAG_STAKE_LABEL), "500");
    // The 100 put in at the start and the raise of 500.
    EXPECT_EQ(textOf(TAG_BET_BOX + 0, TAG_BET_LABEL), "600");
    EXPECT_FALSE(part(TAG_RAISE_PANEL)->isVisible());
    watch(TAG_FOLLOW_WORD + 2, 0.15f, "table-others-follow");

    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_NE(sprite("biaoyu_kanpaitishi1.png"), nullptr);
    act(TAG_BTN_LOOK);
    wait(0.4f);
    screenshot("table-look");
    wait(1);
    EXPECT_EQ(cardPicture(0, 0) + cardPicture(0, 1) + cardPicture(0, 2), "113.png413.png213.png");
    EXPECT_FALSE(isEnabled(TAG_BTN_LOOK));

    followUntilRound(3);
    act(TAG_BTN_COMPARE);
    // One arrow for each of the four rivals.
    EXPECT_EQ(sprites("zhixiang.png").size(), 4u);
    wait(0.1f);
    screenshot("table-arrows");
    // Clears the record, so that the check after the tap between the arrows shows that a miss
    // sends nothing.
    forgetSent();
    tap({480, 320});
    EXPECT_TRUE(sent(MSG_SELF_ACTION).empty());
    act(TAG_COMPARE_ARROW + 2);
    EXPECT_EQ(lastMove(), std::pair(kCompareOnTheWire, 2));
    watch(TAG_LIGHTNING, 0.3f, "table-lightning");
    watch(TAG_EXPLOSION, 0.4f, "table-explosion");
    EXPECT_EQ(part(TAG_EXPLOSION)->position(), engine::Vec2(320, 330));

    // Comparing does not end the hand while rivals are left: the turn has to come round again
    // before the next compare.
    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_NE(part(TAG_LOST_MARK + 2), nullptr);
    // The loser's cards change to the discarded back, while the player's own stay face up.
    EXPECT_EQ(cardPicture(2, 0), "xiaopai_beimian_qipai.png");
    EXPECT_EQ(cardPicture(0, 0), "113.png");
    screenshot("table-after-compare");
    // Seats 1 and 3 go next, which leaves seat 4 as the only rival for the compare without an
    // arrow.
    for (const int rival : {1, 3}) {
        act(TAG_BTN_COMPARE);
        act(TAG_COMPARE_ARROW + rival);
        ASSERT_TRUE(waitForOwnTurn());
    }
    act(TAG_BTN_COMPARE);
    EXPECT_EQ(lastMove(), std::pair(kCompareOnTheWire, 4)) << "the last rival needs no arrow";

    watch(TAG_WIN_LABEL, 0.8f, "table-settlement");
    EXPECT_EQ(textOf(TAG_WIN_LABEL), "+" + textOf(TAG_POT_LABEL));
    // Seat 2 put in 100 at the start and followed with 500 in rounds one and two, then lost the
    // compare in round three before its turn: 100 + 500 + 500 = 1100.
    EXPECT_EQ(textOf(TAG_LOSS_LABEL + 2), "-1100");
    EXPECT_EQ(cardPicture(4, 0).find("beimian"), std::string::npos) << "compared hands are revealed";
    watch(TAG_COIN_RAIN, 1.2f, "table-coin-rain");
    act(TAG_BTN_LIANG_PAI);
    EXPECT_EQ(sent(MSG_SELF_LIANG_PAI).size(), 1u);
    watch(TAG_LIANG_PAI_PANEL, 0.5f, "table-show-cards");

    waitForNextHand();
    EXPECT_EQ(sent(MSG_SELF_REWARD).size(), 1u);
    EXPECT_GT(controlCenter().getJinBi(), 50'000);
    EXPECT_TRUE(coinsOnScreenAgree());
    wait(4);
    // The chips of the raise must be gone from the table by the time the next hand is waited for.
    EXPECT_EQ(sprite("xiaochouma_xinshou3.png"), nullptr);
    screenshot("table-next-hand");
}

// Three hands are lost in a row at the same table, each in another way, so every hand also checks
// that the one before was cleared away.
TEST_F(TableHand, IsLostByFoldingComparingOrRunningOutOfTime) {
    sitDown({.computers = 1});

    startHand();
    act(TAG_BTN_FOLD);
    EXPECT_EQ(lastMove().first, ACTION_QIPAI);
    EXPECT_EQ(cardPicture(0, 1), "pai_beimian_qipai.png");
    watch(TAG_OTHER_WIN, 1.5f, "table-other-wins");
    waitForNextHand();
    // Folding on the first turn costs just the 100 put in at the start: 50,000 - 100 = 49,900.
    EXPECT_EQ(controlCenter().getJinBi(), 49'900);
    EXPECT_TRUE(coinsOnScreenAgree());

    startHand({{0, kWorstHand}, {1, kThreeAces}});
    followUntilRound(3);
    // With a single rival the compare goes out at once, and no arrow has to be tapped.
    act(TAG_BTN_COMPARE);
    waitForPart(TAG_OTHER_WIN);
    EXPECT_NE(part(TAG_LOST_MARK + 0), nullptr);
    EXPECT_EQ(cardPicture(1, 0), "xiaopai_113.png");
    for (int index = 0; index < 3; ++index) {
        const engine::Rect card = part(cardTag(1, index))->worldBox();
        // y grows upwards, so the lower edge of each card must not lie below the upper edge of the
        // stake box.
        EXPECT_GE(card.y, part(TAG_BET_BOX + 1)->worldBox().top()) << "the shown hand covers the stake";
    }
    screenshot("table-rival-shows");
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());

    startHand();
    forgetSent();
    // Earlier turns may have ticked as well; cleared here, the count below belongs to this one
    // turn.
    sounds.clear();
    waitForPart(TAG_OTHER_WIN);
    // The client sends no move when the time is up. The hand ends without any request from it.
    EXPECT_TRUE(sent(MSG_SELF_ACTION).empty());
    EXPECT_EQ(std::ranges::count(sounds, "music/clock.mp3"), 5);
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());
    // The record was last cleared in the third hand, so this speaks for that hand alone.
    EXPECT_TRUE(sent(MSG_SELF_REWARD).empty());
}

TEST_F(TableHand, FollowsToTheEndUntilRoundTwentyForcesACompare) {
    sitDown({.computers = 1, .room = ROOM_ZHONGJI, .prepare = [](auto& me) { me.coins = 5'000'000'000; }});
    // One 亿 is 100 million, so 5,000,000,000 coins read as 50.00亿. The amount does not fit into 32
    // bits either, which makes this a check on the width of the balance too.
    EXPECT_EQ(textOf(TAG_AVATAR + 0, TAG_AVATAR_COINS), "50.00亿");
    startHand({{0, kThreeAces}});
    act(TAG_BTN_RAISE);
    wait(0.3f);
    tapPicture("dachouma_zhongji3.png");
    settle();
    act(TAG_BTN_FOLLOW_TO_END);
    // The one request is the raise, which has passed the turn on before the box is ticked.
    EXPECT_EQ(sent(MSG_SELF_ACTION).size(), 1u) << "ticking out of turn sends nothing";

    ASSERT_TRUE(waitUntil([] { return part(TAG_YA_MAN_GLOW); }, 200));
    wait(0.5f);
    screenshot("table-full-pot");
    // Two players in room 3 fill the pot at 100,000: "10", and its unit one cell along.
    EXPECT_EQ(part(TAG_YA_MAN_NUMBER)->position(), engine::Vec2(420, 320));
    EXPECT_EQ(part(TAG_YA_MAN_UNIT)->position(), engine::Vec2(530, 320));

    ASSERT_TRUE(waitUntil([] { return controlCenter().roundCount == 20; }, 200));
    ASSERT_TRUE(waitForOwnTurn());
    wait(1.5f);
    screenshot("table-round-twenty");
    // The raise in round one and an automatic follow in each of rounds two to nineteen: 1 + 18 =
    // 19. In round twenty the ticked box must not follow any more.
    EXPECT_EQ(sent(MSG_SELF_ACTION).size(), 19u);
    EXPECT_EQ(std::ranges::count(sounds, "music/yaman.mp3"), 1);
    EXPECT_FALSE(isEnabled(TAG_BTN_FOLLOW) || isEnabled(TAG_BTN_RAISE) || isEnabled(TAG_BTN_FOLLOW_TO_END));
    // Comparing is the way left to go on, as following, raising and the box are all off.
    act(TAG_BTN_COMPARE);
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableHand, GoesAllInAndAnswersAnAllIn) {
    // The policy holds this by reference, so setting it later changes how the rival plays the
    // second hand without a new call to setComputerPlayers.
    bool rivalGoesAllIn = false;
    sitDown({.computers = 1, .policy = [&](const Situation& now) {
                 return Move{rivalGoesAllIn && now.round >= 6 ? Action::AllIn : Action::Follow};
             }});
    startHand({{0, kThreeAces}});
    followUntilRound(5);
    // The button must be missing in round five and there in round six.
    EXPECT_EQ(part(TAG_BTN_ALL_IN), nullptr);
    followUntilRound(6);
    watch(TAG_BTN_ALL_IN, 0.4f, "table-all-in-offered");
    act(TAG_BTN_ALL_IN);
    EXPECT_EQ(lastMove().first, ACTION_QUANYA);
    watch(TAG_ALL_IN_EFFECT, 0.5f, "table-all-in");
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());

    rivalGoesAllIn = true;
    ASSERT_TRUE(waitUntil([] { return controlCenter().playerInfos.size() == 2; }));
    wait(15);  // a rival who has lost everything makes way for another
    startHand({{0, kThreeAces}});
    // The rival goes all in after the player's follow in round six, so the player first faces it
    // on the turn in round seven.
    followUntilRound(7);
    EXPECT_FALSE(isEnabled(TAG_BTN_FOLLOW) || isEnabled(TAG_BTN_RAISE) || isEnabled(TAG_BTN_COMPARE));
    act(TAG_BTN_ALL_IN);
    // The same button sends something else here: in answer to an all-in it goes out as a compare,
    // not as ACTION_QUANYA.
    EXPECT_EQ(lastMove().first, kCompareOnTheWire);
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableHand, AButtonThatGoesOffUnderTheFingerAndTheFollowToTheEndBoxShowWhatTheyDo) {
    sitDown({.computers = 1});
    startHand();
    const auto picture = [](int tag) { return table()->childAs<engine::Sprite>(tag)->picture(); };
    const auto tickBox = [picture] {
        return table()->childAs<engine::Sprite>(TAG_BTN_FOLLOW_TO_END, TAG_TICK_BOX)->picture();
    };

    // The follow goes out as the finger goes down, and the turn has passed before it comes up.
    const engine::Vec2 follow = part(TAG_BTN_FOLLOW)->worldBox().centre();
    // Only the press, without a release: the button has to switch off while the finger is still on
    // it, and must then show its normal picture rather than stay pressed.
    press(follow);
    ASSERT_TRUE(waitUntil([] { return controlCenter().actingSeat != controlCenter().seatNum; }));
    settle();
    EXPECT_FALSE(isEnabled(TAG_BTN_FOLLOW));
    EXPECT_EQ(picture(TAG_BTN_FOLLOW), "genzhuanniu.png");
    release(follow);

    // Ticked out of turn; by the own turn the player can no longer pay, as after some side bets.
    forgetSent();
    tapPart(TAG_BTN_FOLLOW_TO_END);
    EXPECT_EQ(part(TAG_BTN_FOLLOW_TO_END)->opacity(), rules::BUTTON_TICKED);
    EXPECT_EQ(tickBox(), "gendaodi_gouxuan.png");
    EXPECT_TRUE(sent(MSG_SELF_ACTION).empty());
    const int64_t coins = controlCenter().getJinBi();
    // Changes the client's model alone; the server keeps the real balance. 50 is less than the 100
    // that a follow costs, so the box has to untick itself.
    controlCenter().setJinBi(50);
    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_EQ(part(TAG_BTN_FOLLOW_TO_END)->opacity(), rules::BUTTON_OFF);
    EXPECT_EQ(tickBox(), "gendaodi_bugouxuan.png");
    // Leaves time for a follow that should not come, as an empty record straight after the turn
    // began would prove little.
    wait(2);
    EXPECT_TRUE(sent(MSG_SELF_ACTION).empty()) << "an unticked box follows by itself";

    // Once the coins are back, one tap ticks it, and during the own turn that follows at once.
    controlCenter().setJinBi(coins);
    act(TAG_BTN_LOOK);
    ASSERT_TRUE(waitForOwnTurn());
    ASSERT_TRUE(isEnabled(TAG_BTN_FOLLOW_TO_END));
    act(TAG_BTN_FOLLOW_TO_END);
    EXPECT_EQ(tickBox(), "gendaodi_gouxuan.png");
    // The look and the follow are the two requests since the record was cleared.
    ASSERT_EQ(sent(MSG_SELF_ACTION).size(), 2u);
    EXPECT_EQ(sent(MSG_SELF_ACTION).back().u8(13), ACTION_GENZHU);
}

/// Every stake box and the pot show what the server has taken, and every seat what is left.
testing::AssertionResult stakesOnScreenAgree(TableGame& game) {
    // Summed up over the seats in the loop, so the pot label is checked against the stakes
    // themselves and not against a total kept elsewhere.
    int64_t pot = 0;
    for (const PlayerInfo* player : controlCenter().playerInfos) {
        const server::Account account = game.server().account(player->qjwyid);
        pot += account.staked;
        const std::string shown = TableGame::textOf(TAG_BET_BOX + player->seatNum, TAG_BET_LABEL);
        if (shown != shortCoinText(account.staked)) {
            return testing::AssertionFailure() << "seat " << player->seatNum << " shows a stake of " << shown
                                               << "; the server took " << account.staked;
        }
        const std::string coins = TableGame::textOf(TAG_AVATAR + player->seatNum, TAG_AVATAR_COINS);
        if (coins != shortCoinText(account.coins)) {
            return testing::AssertionFailure() << "seat " << player->seatNum << " shows " << coins
                                               << "; the server has " << account.coins;
        }
    }
    if (TableGame::textOf(TAG_POT_LABEL) != shortCoinText(pot)) {
        return testing::AssertionFailure()
               << "the pot shows " << TableGame::textOf(TAG_POT_LABEL) << "; the server has " << pot;
    }
    return testing::AssertionSuccess();
}

TEST_F(TableHand, AnAllInAtTheTablesLimitShowsWhatTheServerTook) {
    // At a stake of 300 the limit is 60,000: the rival has more, and the player more again.
    sitDown({.computers = 1,
             .policy =
                 [](const Situation& now) {
                     // The rival raises to 300 at the first chance and follows from then on, which
                     // fixes the stake that the limit is worked out from.
                     if (now.stake < 300) return Move{Action::Raise, 300};
                     return Move{now.round >= 6 ? Action::AllIn : Action::Follow};
                 },
             .prepare = [](auto& me) { me.coins = 500'000; }});
    const PlayerInfo* const rival = controlCenter().getPlayerInfoBySeat(1);
    ASSERT_NE(rival, nullptr);
    // Set once the rival is seated, because the account to edit is not known earlier.
    server().editAccount(rival->qjwyid, [](server::Account& account) { account.coins = 100'000; });
    startHand({{0, kThreeAces}});
    followUntilRound(6);
    act(TAG_BTN_FOLLOW);
    // The rival has more than 60,000 left, so this amount shows that the limit was applied and not
    // the whole balance.
    ASSERT_TRUE(waitUntil([] { return controlCenter().lastBetAmount == 60'000; }));
    settle();
    EXPECT_TRUE(stakesOnScreenAgree(*this));
    // Both sums are read before the answer, because the compare ends the hand on the server and
    // its stakes can no longer be relied on after that.
    const int64_t ownStake = account().staked;
    const int64_t pot = ownStake + server().account(rival->qjwyid).staked;

    // The answer is a compare at the price of the all-in, which ends the hand on the server at once.
    act(TAG_BTN_ALL_IN);
    EXPECT_EQ(sent(MSG_SELF_ACTION).back().u8(13), kCompareOnTheWire);
    ASSERT_TRUE(waitUntil([] { return part(TAG_COMPARE_PANEL); }));
    // The own box already includes the price of the compare while the panel is still open; the pot
    // follows later.
    EXPECT_EQ(textOf(TAG_BET_BOX + 0, TAG_BET_LABEL), shortCoinText(ownStake + 60'000));
    // The pot is counted again once the compare has been shown.
    ASSERT_TRUE(waitUntil([] { return part(TAG_WIN_LABEL); }));
    EXPECT_EQ(textOf(TAG_POT_LABEL), shortCoinText(pot + 60'000));
    EXPECT_EQ(textOf(TAG_WIN_LABEL), "+" + shortCoinText(pot + 60'000));
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableHand, DozensLeaveNodesAndObserversLevel) {
    sitDown({.computers = 4, .policy = {}, .prepare = [](auto& me) { me.coins = 150'000; }});
    const auto atRest = [this] {
        // Computer players come and go, and tips and bubbles pass; the least over a while is what stays.
        size_t fewest = SIZE_MAX;
        for (int second = 0; second < 15; ++second) {
            wait(1);
            size_t nodes = allNodes().size();
            for (int seat = 0; seat < kSeatCount; ++seat) {
                const engine::Node* const avatar = part(TAG_AVATAR + seat);
                // Takes off what an occupied seat adds, the avatar's children and a fixed six
                // more, so that the count does not depend on how many players are seated at that
                // moment.
                if (avatar) nodes -= avatar->children().size() + 6;
            }
            fewest = std::min(fewest, nodes);
        }
        // Nodes and observers are compared together, so an observer left behind is noticed even
        // when its node is gone.
        return std::pair(fewest, engine::observerCount());
    };
    // Measured at the same table before the first hand, so that whatever it keeps for good is in
    // both counts.
    const auto before = atRest();
    for (int hand = 0; hand < 24; ++hand) {
        playHand();
        ASSERT_TRUE(coinsOnScreenAgree()) << "hand " << hand;
    }
    // Equal, not merely no greater: a node that has gone missing after 24 hands fails the test as
    // much as one left over.
    EXPECT_EQ(atRest(), before);
}

}  // namespace
}  // namespace jinhua::test
