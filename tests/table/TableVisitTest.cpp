// Coming, going and catching up at the card table, by taps against the local server.

#include "platform/JavaCallbacks.h"
#include "screens/common/QuickBuyPanel.h"
#include "screens/lobby/SelectLevel.h"
#include "support/game/TableGame.h"

namespace jinhua::test {
namespace {

using TableVisit = TableGame;

// Both ways out are tapped while the shuffle is showing, and each must end in the toast with no
// exit message sent. Once the deal is over, leaving works but the stake already paid is not
// returned, so the balance is still 49,900 back in the lobby.
TEST_F(TableVisit, LeavingIsRefusedAroundTheDealAndForfeitsTheStakeAfterIt) {
    sitDown();
    getReady();
    ASSERT_TRUE(waitUntil([] { return part(TAG_SHUFFLE); }));
    tapPart(TAG_BTN_LEAVE);
    tapPart(TAG_BTN_CHANGE_TABLE);
    EXPECT_TRUE(shows("马上开局，不要错失好牌哦"));
    EXPECT_TRUE(sent(MSG_EXIT_ROOM).empty());
    screenshot("table-toast");

    // Eight seconds carry the test past the deal; a tap made sooner would be refused again.
    wait(8);
    tapPart(TAG_BTN_LEAVE);
    ASSERT_NE(waitFor<SelectLevel>(), nullptr);
    // The flag and the texture cache are checked separately, since either could be cleared without
    // the other.
    EXPECT_FALSE(controlCenter().tableFramesLoaded);
    EXPECT_FALSE(engine::textures::hasFrame("zhunbei.png"));
    EXPECT_EQ(controlCenter().getJinBi(), 49'900);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(TableVisit, APlayerWhomTheServerNoLongerSeatsCanStillLeave) {
    sitDown();
    // With nothing in place of the next exit message, the first tap leads nowhere, and the second
    // one has to bring the player out.
    replaceNext(MSG_EXIT_ROOM, std::nullopt);
    tapPart(TAG_BTN_LEAVE);
    wait(16);  // until a heartbeat's answer has taken the spinner away
    tapPart(TAG_BTN_LEAVE);
    EXPECT_NE(waitFor<SelectLevel>(), nullptr);
}

TEST_F(TableVisit, ChangesTablesOnlyWithTheRoomsMinimum) {
    // The player starts with exactly 500,000. One coin less, 499,999, is refused, and adding it
    // back is enough, so the minimum itself still counts.
    sitDown({.room = ROOM_GAOJI, .prepare = [](auto& me) { me.coins = 500'000; }});
    controlCenter().subJinBi(1);
    tapPart(TAG_BTN_CHANGE_TABLE);
    EXPECT_TRUE(shows("亲爱的玩家，您的金币不足，无法换桌！"));
    EXPECT_TRUE(sent(MSG_EXIT_ROOM).empty());

    controlCenter().addJinBi(1);
    const int oldTable = controlCenter().tableNum;
    tapPart(TAG_BTN_CHANGE_TABLE);
    // The old table has to disappear first, or the wait for a new layer could end on the old one.
    ASSERT_TRUE(waitUntil([] { return !table(); }));
    ASSERT_NE(waitFor<JHLayer>(), nullptr);
    EXPECT_NE(controlCenter().tableNum, oldTable);
    playHand();
    EXPECT_TRUE(coinsOnScreenAgree());

    CpayCallBack(PAY_LEAVE_TABLE);
    EXPECT_NE(waitFor<SelectLevel>(), nullptr) << "the payment service may ask for the table to be left";
}

TEST_F(TableVisit, ComesBackFromTheBackgroundAtAnyPointOfAHand) {
    sitDown();
    startHand({{0, kThreeAces}});
    followUntilRound(2);
    act(TAG_BTN_LOOK);
    act(TAG_BTN_FOLLOW);
    goToBackground(10);
    settle();
    // Coming back asks for the table once, and the round, pot, bet and card checked below must be
    // right after that.
    EXPECT_EQ(sent(MSG_TABLE_INFO).size(), 1u);
    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_EQ(textOf(TAG_ROUND_LABEL), "3/20");
    EXPECT_EQ(textOf(TAG_POT_LABEL), "1000");
    EXPECT_EQ(textOf(TAG_BET_BOX + 1, TAG_BET_LABEL), "300");
    EXPECT_TRUE(coinsOnScreenAgree());
    EXPECT_NE(sprite("413.png"), nullptr);
    screenshot("table-resumed");

    // In the middle of the own compare, and then for longer than a turn.
    act(TAG_BTN_COMPARE);
    act(TAG_COMPARE_ARROW + 1);
    wait(1);
    goToBackground(8);
    settle();
    // A compare cut off halfway may leave no panel behind, and the card has to be in its proper
    // place.
    EXPECT_EQ(part(TAG_COMPARE_PANEL), nullptr);
    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_EQ(part(cardTag(1, 1))->position(), engine::Vec2(220, 232));
    goToBackground(40);
    waitForNextHand();
    EXPECT_EQ(textOf(TAG_BET_BOX + 0, TAG_BET_LABEL), "0");
    EXPECT_TRUE(coinsOnScreenAgree());

    // Right after getting ready, so that the whole deal is missed.
    server().stackDeal({}, 2);
    getReady();
    goToBackground(25);
    ASSERT_TRUE(waitForOwnTurn());
    EXPECT_TRUE(coinsOnScreenAgree());
    act(TAG_BTN_FOLLOW);
    // Following moves the turn on to seat 1, which shows that the restored table can be played and
    // not just looked at.
    EXPECT_EQ(controlCenter().actingSeat, 1);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(TableVisit, AHandWonInTheBackgroundIsPaid) {
    // Since the others fold, the hand ends in the player's favour while the app is away.
    sitDown({.policy = alwaysFold});
    startHand();
    act(TAG_BTN_FOLLOW);
    goToBackground(20);
    waitForNextHand();
    wait(5);
    EXPECT_GT(controlCenter().getJinBi(), 50'000);
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableVisit, AWatcherSeesTwoHandsStartAndIsThenSentAway) {
    // The policy captures this flag by reference, so setting it later changes how the computers
    // play in the hand already running.
    bool fold = false;
    sitDown({.policy = [&](const auto& now) { return fold ? alwaysFold(now) : alwaysFollow(now); },
             .waitForPlayer = false});
    ASSERT_TRUE(waitUntil([] { return part(TAG_TURN_RING); }));
    EXPECT_EQ(controlCenter().getNotLosePlayerNum(), 2) << "nobody is timed out during the deal";
    EXPECT_FALSE(part(cardTag(0, 0))->isVisible());
    EXPECT_EQ(part(TAG_BTN_READY), nullptr);
    wait(5);
    screenshot("table-watching");

    // From here on the computers fold, which ends the current hand quickly and lets the second one
    // start.
    fold = true;
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());
    EXPECT_NE(waitFor<SelectLevel>(60), nullptr);
    // Being sent away for only watching must not be recorded as a kick.
    EXPECT_FALSE(controlCenter().kickedOut);
}

TEST_F(TableVisit, APlayerWithoutCoinsOrReliefIsOfferedCoins) {
    sitDown({.computers = 1, .prepare = [](auto& me) { me.coins = 3000; }});
    // This count stands for relief that is used up, so buying coins is the offer that remains.
    controlCenter().jiuJiCount = 3;
    startHand();
    act(TAG_BTN_FOLD);
    waitForNextHand();
    EXPECT_TRUE(shows("输没了- -！，来点金币翻本吧！"));
    ASSERT_NE(waitFor<QuickBuyPanel>(6), nullptr);
    wait(1);
    // A tap in the corner closes the panel. The ten seconds after it are longer than the six
    // allowed for its first appearance, so a repeated offer would show.
    tap({20, 20});
    wait(10);
    EXPECT_EQ(find<QuickBuyPanel>(), nullptr) << "only once in a visit";

    // Clearing the record makes the last check cover just the tap on ready, which must open the
    // panel instead of sending a request.
    forgetSent();
    tapPart(TAG_BTN_READY);
    EXPECT_NE(find<QuickBuyPanel>(), nullptr);
    EXPECT_TRUE(sent(MSG_HAND_UP).empty());
}

TEST_F(TableVisit, ButtonsShowThePressAndTheChartTakesTheNextTap) {
    sitDown({.prepare = [](auto& me) { me.level = 7, me.exp = 60, me.vipLevel = 3; }});
    press(part(TAG_BTN_LEAVE)->position());
    EXPECT_NE(sprite("caidan_anniu_2_down.png"), nullptr);
    // Letting go away from the button restores its picture without leaving the table; the check
    // for exit messages at the end covers this too.
    release({480, 480});
    EXPECT_NE(sprite("caidan_anniu_2.png"), nullptr);

    tapPart(TAG_BTN_CHART);
    wait(2);
    screenshot("table-chart");
    tapPart(TAG_BTN_READY);
    wait(1);
    EXPECT_EQ(part(TAG_CHART)->x(), 0);
    tapPart(TAG_AVATAR + 0);
    EXPECT_TRUE(sent(MSG_HAND_UP).empty() && sent(MSG_EXIT_ROOM).empty() &&
                sent(MSG_ON_LINE_ROLE_INFO).empty());
}

}  // namespace
}  // namespace jinhua::test
