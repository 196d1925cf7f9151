/*
 * Plays out what changes a player's coins at the table: purchases, relief, task rewards and the
 * side bet that runs on its own clock. The tests sit down at the local server's table, act through
 * taps, and then compare the screen, the client's model and the server's account. Several of them
 * edit only one of the two sides, so that the client acts on something the server will refuse, or
 * the other way round. Requests are counted by message code, and such a count covers the whole
 * test unless forgetSent is called in between.
 */
#include "model/CoinText.h"
#include "screens/common/QuickBuyPanel.h"
#include "server/wire/Wire.h"
#include "support/game/TableGame.h"
#include "table/RealTimeLayer.h"
#include "table/TableTaskPanel.h"

namespace jinhua::test {
namespace {

using namespace engine;

using TableMoney = TableGame;

TEST_F(TableMoney, QuickBuyTurnsDiamondsIntoCoins) {
    // The account is prepared before the player sits down, so the client learns of the diamonds in
    // the ordinary way.
    sitDown({.prepare = [](server::Account& me) { me.diamonds = 5; }});
    tapPicture("btn_buy_chips_norm.png");
    wait(0.6f);
    screenshot("table-quick-buy");
    tapPicture("kuaishugoumai_0.png");
    settle();
    EXPECT_TRUE(shows("兑换成功,请注意查收"));
    EXPECT_EQ(find<QuickBuyPanel>(), nullptr);
    // The player starts with 50000, and the purchase adds 20000.
    EXPECT_TRUE(shows("70000"));
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableMoney, QuickBuyWithoutDiamondsStartsAPayment) {
    sitDown({.prepare = [](server::Account& me) { me.diamonds = 0; }});
    tapPicture("btn_buy_chips_norm.png");
    wait(0.6f);
    tapPicture("kuaishugoumai_2_1.png");
    ASSERT_TRUE(waitUntil([this] { return label("订单金额：6元"); }, 5));
    screenshot("table-checkout");
    tapText("确认支付");
    ASSERT_TRUE(waitUntil([this] { return label("购买成功"); }, 10));
    settle();
    EXPECT_GE(controlCenter().getYuanBao(), 6);
    EXPECT_TRUE(coinsOnScreenAgree());

    // A hand is played after the payment, since a purchase that only one side had booked would
    // show up again when the hand is settled.
    playHand();
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableMoney, APaymentsResultResynchronisesTheTable) {
    sitDown();
    // Both a failed and a successful payment must make the table ask for a fresh snapshot exactly
    // once. Forgetting what was sent on each pass keeps the count per payment; only error 0 may
    // announce a success.
    for (const int error : {43, 0}) {
        forgetSent();
        postNotification(MSG_JI_FEI_RESULT, Dictionary{{"error", error}});
        settle();
        EXPECT_EQ(sent(MSG_TABLE_INFO).size(), 1U);
        EXPECT_EQ(static_cast<bool>(shows("购买成功")), error == 0);
    }
}

TEST_F(TableMoney, ReliefIsAskedForOnceAndOnlyThreeTimesADay) {
    // Two of the three reliefs of the day are already used up, so the first request below is also
    // the last one that is possible.
    sitDown({.prepare = [](server::Account& me) { me.daily.reliefCount = 2; }});
    const auto goBroke = [this] {
        // Both sides are lowered to 2999. If only the client were, the server would still see a
        // rich player, and the two amounts would no longer agree.
        server().editAccount(controlCenter().qjwyid, [](server::Account& me) { me.coins = 2999; });
        controlCenter().subJinBiAndSeat(controlCenter().getJinBi() - 2999);
    };
    goBroke();
    // The request goes out only after a delay: nothing has been sent at 4.8 s, and by 5.4 s the
    // reply is already on screen.
    wait(4.8f);
    EXPECT_TRUE(sent(MSG_LING_QU_JIU_JI).empty());
    wait(0.6f);
    EXPECT_TRUE(shows("系统成功赠送您第三次救济金"));
    EXPECT_TRUE(shows("5000"));
    EXPECT_TRUE(coinsOnScreenAgree());
    screenshot("relief");

    goBroke();
    wait(6);
    EXPECT_EQ(part(TAG_RELIEF_NOTICE), nullptr);
    // The count still includes the first request. Being broke a fourth time sends nothing more and
    // offers the purchase panel instead.
    EXPECT_EQ(sent(MSG_LING_QU_JIU_JI).size(), 1U);
    EXPECT_NE(find<QuickBuyPanel>(), nullptr);
}

TEST_F(TableMoney, OnlyAnAcceptedClaimIsShownAsASuccess) {
    // Five games complete the task on both sides, so the client offers the reward. The count is
    // later changed on the server alone, which is how the same tap can be refused first and
    // accepted afterwards.
    sitDown({.prepare = [](server::Account& me) { me.daily.playCount = 5; }});
    EXPECT_TRUE(waitUntil([this] { return sprite("renwu_kaiqi.png"); }, 2));
    EXPECT_TRUE(waitUntil([this] { return sprite("renwu.png"); }, 2));
    const auto claim = [this] {
        tapPart(TAG_BTN_TASK);
        screenshot("table-tasks");
        EXPECT_TRUE(shows("对局5局"));
        EXPECT_EQ(sprites("renwu_tankuang_anniu_lingqu.png").size(), 1U);
        tapText("+500");
        settle();
        // The panel closes after either answer, so each claim has to open it again.
        EXPECT_EQ(find<TableTaskPanel>(), nullptr);
    };
    const auto setPlayCount = [this](int count) {
        server().editAccount(controlCenter().qjwyid,
                             [=](server::Account& me) { me.daily.playCount = count; });
    };
    setPlayCount(0);
    claim();
    EXPECT_TRUE(shows("领取失败"));

    setPlayCount(5);
    claim();
    EXPECT_TRUE(shows("领取成功"));
    // Only the accepted claim was paid: 50000 + 500.
    EXPECT_TRUE(shows("50500"));
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableMoney, ATimedTaskCountsDownAndThenOffersItsReward) {
    sitDown();
    ControlCenter& model = controlCenter();
    // Only tasks 27 and 28 are left open: higher ones are removed, and lower ones count as already
    // collected.
    model.dailyTasks.eraseIf([](const TaskInfo& task) { return task.getTaskIndex() > 28; });
    for (const Ref<TaskInfo>& task : model.dailyTasks) {
        if (task->getTaskIndex() < 27) task->setStatus(TASK_YILINGQU);
    }
    // The task asks for three minutes online, which is 180 s. From 175 s there are 5 s to go, so
    // the clock reads 00:04 a second later, and the further 5.5 s carry it past the end.
    model.onLineTime = 175;
    tapPart(TAG_BTN_TASK);
    wait(1);
    screenshot("table-tasks-timed");
    EXPECT_EQ(textOf(TAG_TASK_CLOCK), "00:04");
    // The same time must also stand on a second label, so the first match has to be another node
    // than the tagged clock.
    EXPECT_NE(label("00:04"), part(TAG_TASK_CLOCK));
    wait(5.5f);
    EXPECT_TRUE(shows("在线3分钟"));
    EXPECT_TRUE(sprite("renwu_tankuang_anniu_lingqu.png"));
    tap(Vec2{480, 400});
    EXPECT_EQ(find<TableTaskPanel>(), nullptr);
}

class SideBet : public TableGame {
protected:
    void open() {
        tapPart(TAG_SSC_ICON);
        settle();
    }
    // The tap goes to the picture of the type whether or not a bet is allowed, so the callers can
    // also try bets that the panel ignores.
    void bet(int type) {
        tapPicture("shishicai_paixing" + std::to_string(type) + ".png");
        settle();
    }
};

TEST_F(SideBet, BetsOnOneTypeUpToTheLevelAndWins) {
    // The hand of the next draw is fixed before the player sits down; a pair of nines makes the
    // bets on PAIXING_DUIZI win.
    ASSERT_TRUE(server().stackSideBetHand("9,A|9,B|4,C"));
    sitDown({.prepare = [](server::Account& me) { me.level = 2; }});
    open();
    screenshot("side-bet");
    bet(PAIXING_DUIZI);
    // The first accepted bet fixes the type for the round, so this tap sends nothing. The two
    // requests counted below are the first and third taps, and the fourth runs into the limit for
    // level 2.
    bet(PAIXING_BAOZI);
    bet(PAIXING_DUIZI);
    screenshot("side-bet-placed");
    bet(PAIXING_DUIZI);
    EXPECT_TRUE(shows("您的押注数目已达到最大数，请提高自己的等级"));
    ASSERT_EQ(sent(MSG_SSC_SELECT_TYPE).size(), 2U);
    for (const Wire& request : sent(MSG_SSC_SELECT_TYPE)) EXPECT_EQ(request.i32(13), PAIXING_DUIZI);
    // Two bets at 3000 each: 50000 - 6000 = 44000.
    EXPECT_EQ(controlCenter().getJinBi(), 44'000);

    tap(Vec2{20, 320});
    EXPECT_FALSE(controlCenter().sscPanelOpen);
    EXPECT_EQ(textOf(TAG_SSC_COUNTER, 1), "2");
    screenshot("side-bet-on-table");
    open();

    // A round lasts 120 s, so the wait covers a whole one wherever the clock stands now.
    ASSERT_TRUE(waitUntil([this] { return label("恭喜，您的时时彩中奖了!"); }, 130));
    wait(0.65f);
    screenshot("side-bet-won");
    EXPECT_TRUE(shows("对子"));
    EXPECT_TRUE(shows("下局开始时间:"));
    EXPECT_TRUE(sprite("108.png") && sprite("408.png") && sprite("203.png"));
    // More than 50000 means that the prize was higher than the 6000 staked, not merely that a
    // stake came back.
    EXPECT_GT(controlCenter().getJinBi(), 50'000);
    EXPECT_TRUE(shows(std::to_string(account().coins)));

    wait(11);
    EXPECT_TRUE(shows("未开奖"));
    EXPECT_EQ(sprites("shishicai_zhujunhaoyun.png").size(), 3U);
    // In the new round another type can be chosen again, hence the third request.
    bet(PAIXING_BAOZI);
    EXPECT_EQ(sent(MSG_SSC_SELECT_TYPE).size(), 3U);
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(SideBet, ARefusedBetFixesNoTypeAndOnlyAPlacedBetWithAResultIsALoss) {
    sitDown();
    open();
    // Only the server knows that the player is poor. The client still sends both bets, and the
    // second, on another type, shows that the first refusal did not tie the player to
    // PAIXING_JINHUA.
    server().editAccount(controlCenter().qjwyid, [](server::Account& me) { me.coins = 10; });
    bet(PAIXING_JINHUA);
    bet(PAIXING_SANPAI);
    EXPECT_EQ(sent(MSG_SSC_SELECT_TYPE).size(), 2U);
    // A bet costs 3000, so with 2999 the client refuses by itself and the number of requests stays
    // at two.
    controlCenter().setJinBi(2999);
    bet(PAIXING_SANPAI);
    EXPECT_TRUE(shows("非常抱歉,金币不足,请先充值"));
    EXPECT_EQ(sent(MSG_SSC_SELECT_TYPE).size(), 2U);

    const Wire lost = Wire(MSG_SSC_RESULT, 88).text(37, "2,A|7,B|11,C").u8(87, BET_LOST);
    receive(lost);
    EXPECT_FALSE(shows("对不起，您的时时彩没中!")) << "no bet was accepted";

    tap(Vec2{20, 320});
    settle();
    // The count is set by hand to look like an accepted bet. It takes both a bet and a result to
    // announce a loss: a reply that has no result yet stays silent, and the same losing message as
    // before is now shown.
    controlCenter().sscBetCount = 1;
    receive(Wire(MSG_SSC_RESULT, 88).u8(87, BET_NO_RESULT_YET));
    EXPECT_FALSE(shows("对不起，您的时时彩没中!"));
    receive(lost);
    EXPECT_TRUE(shows("对不起，您的时时彩没中!"));
}

TEST_F(SideBet, ANeighboursBetsShowOnTheSeatOnceTheRoundIsDrawn) {
    sitDown({.computers = 2});
    wait(2);
    const server::PlayerId neighbour = server().tableSeats(controlCenter().qjwyid)[1];
    // Pairs the coins drawn at the neighbour's seat with those in the server's account, both as
    // short text, so that they can be compared directly.
    const auto shownAndKept = [this, neighbour] {
        return std::pair(textOf(TAG_AVATAR + 1, TAG_AVATAR_COINS),
                         shortCoinText(server().account(neighbour).coins));
    };
    ASSERT_EQ(shownAndKept().first, shownAndKept().second);
    for (int bet = 0; bet < 3; ++bet)
        server().sendAs(neighbour, server::Writer(server::MSG_SSC_SELECT_TYPE, 17).i32(13, 5));
    settle();
    // The server takes the stakes at once while the table goes on showing the old amount. Equal
    // values here would mean that nothing was staked and that the check at the end proves nothing.
    ASSERT_NE(shownAndKept().first, shownAndKept().second) << "the bets were refused";

    // Bets and wins are paid by the end of the round, which the clock shows when it starts again.
    const float roundTime = controlCenter().sscRoundTime;
    // The round time only grows within a round, so a smaller value marks the start of the next
    // one.
    ASSERT_TRUE(waitUntil([roundTime] { return controlCenter().sscRoundTime < roundTime; }, 140));
    wait(0.5f);
    settle();
    EXPECT_EQ(shownAndKept().first, shownAndKept().second);
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(SideBet, TheTablesClockShowsTheRoundAtOnceAlsoWhileReliefIsOnItsWay) {
    // 2000 coins are few enough for relief, which keeps the table waiting during the first
    // seconds.
    sitDown({.prepare = [](server::Account& me) { me.coins = 2'000; }});
    const auto shown = [] { return textOf(TAG_SSC_CLOCK); };
    const auto expected = [] {
        // The time is rounded before it is subtracted: at 30.2 s, 120 - 30 = 90 s are left, shown
        // as 01:30.
        const int left = 120 - static_cast<int>(controlCenter().sscRoundTime + 0.5f);
        return format("%02d:%02d", left / 60, left % 60);
    };
    ASSERT_GT(controlCenter().sscRunning, 0);
    // Below 115 s the 3 s wait cannot run into the next round, where the expected text would start
    // again.
    ASSERT_LT(controlCenter().sscRoundTime, 115);
    EXPECT_EQ(shown(), expected());
    wait(3);
    EXPECT_TRUE(sent(MSG_LING_QU_JIU_JI).empty()) << "still waiting for the relief";
    EXPECT_EQ(shown(), expected());
}

TEST_F(SideBet, APanelThatIsOpenWhenThePlayerIsKickedGoesWithTheTable) {
    sitDown();
    open();
    ASSERT_TRUE(controlCenter().sscPanelOpen);
    ASSERT_TRUE(server().kickByComputer(controlCenter().qjwyid));
    ASSERT_TRUE(waitUntil([] { return !table(); }));
    // The result arrives when the table and its panel are gone, and handling it must neither reach
    // for them nor set the open flag again.
    receive(Wire(MSG_SSC_RESULT, 88).text(37, "2,A|7,B|11,C").u8(87, BET_LOST));
    wait(3);
    EXPECT_FALSE(controlCenter().sscPanelOpen);
}

}  // namespace
}  // namespace jinhua::test
