/*
 * Plays the fruit machine screen against a test server and checks its lamp, clock, bets, results,
 * purchases, horn and chat. Tests reach the screen through enter(), which returns once the betting
 * clock shows a digit. Some then let the server run the rounds and wait for what appears, with
 * stacked rows fixing where the lamp stops. Others call silenceStates() first and feed their own
 * messages with tell(), which gives them control over phase, second and row. The machine pointer
 * belongs to the current visit and has to be found again after leaving.
 */
#include "minigame/FruitMachine.h"

#include "minigame/FruitLayout.h"
#include "minigame/FruitMachineTalk.h"
#include "screens/common/QuickBuyPanel.h"
#include "screens/lobby/MoreGameLayer.h"
#include "server/social/Requests.h"
#include "support/game/Game.h"
#include "toolkit/BaseNumber.h"

namespace jinhua::test {
namespace {

using namespace engine;
using namespace fruit;

// These count from 0, in the order of the odds, whereas button pictures and bet messages count
// from 1. DIAMOND is 7 here but is sent as 8.
enum Fruit { APPLE, ORANGE, LEMON, GRAPES, WATERMELON, BELL, STAR, DIAMOND };

// Rows of the spin table.
constexpr int kRowDiamond = 9;  // cell 9
// This train crosses the seam of the ring, where cell 23 is followed by cell 0.
constexpr int kRowTrain = 34;   // cells 22, 23, 0, 1, 2

class FruitMachineTest : public Game {
protected:
    FruitMachineTest() { serverOptions.fruitMachine = true; }

    // The account is prepared before the lobby is entered, so the screen starts with its balances.
    // With no computer players the only bets are the test's own.
    void enter(const std::function<void(server::Account&)>& prepare = {}, int computerPlayers = 0) {
        server().setComputerPlayers({.count = computerPlayers});
        enterLobby(prepare);
        tap(Vec2(836, 84));
        awaitInvitation();
    }
    // Also used after leaving, without another tap. It returns nothing because the ASSERT macros
    // need a void function. A clock that shows digits means that bets are open.
    void awaitInvitation() {
        machine = waitFor<FruitMachine>(40);
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(waitUntil([this] { return !clock().empty(); }));
    }
    void leave() {
        tapPicture("laohuji_tuichu.png");
        ASSERT_NE(waitFor<MoreGameLayer>(), nullptr);
    }

    void bet(Fruit fruit) {
        tapPicture(format("fruit_%d.png", fruit + 1));
        settle();
    }
    /// The server's states are lost from now on, so that the test can `tell` its own.
    void silenceStates() {
        // Each call swallows one message, so this covers the next hundred states. Those posted
        // through tell() do not pass this way and still arrive.
        for (int i = 0; i < 100; ++i) replaceNext(MSG_SGJ_INFO, std::nullopt);
    }
    static void tell(const Wire& message) { controlCenter().postResponse(message); }
    static Wire state(int phase, int second, int row = 0) {
        // The message carries two times that lie `second` apart. Second 3 gives 1000 and 1003, for
        // which a betting clock of 15 seconds shows 12.
        return Wire(MSG_SGJ_INFO, 162).u8(13, phase).i64(14, 1000).i64(22, 1000 + second).i32(62, row);
    }

    std::string clock() const {
        std::string digits;
        for (const int tag : {TAG_CLOCK_TENS, TAG_CLOCK_UNITS}) {
            // The digit is the character just before ".png", hence the fifth from the end. The
            // blank picture adds nothing, so a clock without digits gives an empty string.
            const std::string& name = machine->childAs<Sprite>(TAG_CLOCK, tag)->picture();
            if (name != "dumiao_wushuzi.png") digits += name[name.size() - 5];
        }
        return digits;
    }
    int64_t number(int tag) const { return machine->childAs<BaseNumber>(tag)->GetNumber(); }
    // The tags of the eight numbers follow one another in the order of the fruits.
    int64_t ownBet(int fruit) const { return number(TAG_FIRST_OWN_BET + fruit); }
    int64_t totalBet(int fruit) const { return number(TAG_FIRST_TOTAL_BET + fruit); }
    Vec2 place(int tag) const { return machine->child(tag)->position(); }
    bool spinning() const { return machine->child(TAG_LAMP)->hasActions(); }
    bool resultShown() const { return machine->child(TAG_RESULT_PANEL) != nullptr; }
    static std::string me() { return controlCenter().name; }

    FruitMachine* machine = nullptr;
};

TEST_F(FruitMachineTest, APlayerBetsWatchesASingleSpinIsPaidAndLeaves) {
    // Must come before the round is drawn. Diamonds pay 50 times the bet, which gives the amounts
    // checked below.
    server().stackFruitMachineRow(kRowDiamond);
    enter({}, 4);
    bet(DIAMOND);
    bet(DIAMOND);
    bet(APPLE);
    ASSERT_EQ(sent(MSG_SGJ_SELECT_TYPE).size(), 3U);
    EXPECT_EQ(sent(MSG_SGJ_SELECT_TYPE)[0].i32(13), 8);
    EXPECT_EQ(ownBet(DIAMOND), 2);
    // A bet costs 10000, so three of them take the starting 50000 down to 20000.
    EXPECT_EQ(machine->childAs<Label>(TAG_COINS)->text(), "20000");
    ASSERT_TRUE(waitUntil([this] { return clock() == "2"; }));
    // The four computer players may have bet on the diamond too, so the total is only known to be
    // at least the player's own 2.
    EXPECT_GE(totalBet(DIAMOND), 2);
    screenshot("fruit-betting");

    // A bet that no state reports before the spin.
    for (int i = 0; i < 2; ++i) replaceNext(MSG_SGJ_INFO, std::nullopt);
    bet(LEMON);
    ASSERT_TRUE(waitUntil([this] { return spinning(); }));
    EXPECT_EQ(ownBet(LEMON), 1);
    // Bets are closed while the lamp runs. The count stays at 4, which is the three early bets and
    // the lemon.
    bet(APPLE);
    EXPECT_EQ(sent(MSG_SGJ_SELECT_TYPE).size(), 4U);
    wait(1);
    screenshot("fruit-spinning");

    ASSERT_TRUE(waitUntil([this] { return resultShown(); }));
    EXPECT_FALSE(spinning());
    // Cell 0 is at (250, 40) and neighbours are 78 apart. Six cells up and three to the right lead
    // to cell 9 at (250 + 234, 40 + 468).
    EXPECT_EQ(place(TAG_LAMP), Vec2(484, 508));
    EXPECT_EQ(sprites("fangkuai_xuanzhong.png").size(), 1U);
    EXPECT_EQ(sprite("yuan_zhong.png"), nullptr);
    // Two diamond bets of 10000 at 50 times make 1000000.
    EXPECT_TRUE(shows("[最大赢家]" + me() + ":1000000"));
    EXPECT_EQ(ownBet(DIAMOND), 0);
    // 50000 less four bets is 10000, and the win brings it to 1010000.
    EXPECT_TRUE(shows("101.00万"));
    screenshot("fruit-result");

    // A second answer neither pays again nor opens the panel anew.
    wait(3);
    controlCenter().reqSGJResult();
    wait(1.1f);
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(sent(MSG_SGJ_RESULT).size(), 2U);
    EXPECT_TRUE(balancesAgree());

    // A refused exit must leave the player on the machine with a message, and the exit button must
    // still work afterwards, which leave() proves.
    replaceNext(MSG_EXIT_FRUIT_MACHINE, Wire::status(MSG_EXIT_FRUIT_MACHINE, 1));
    tapPicture("laohuji_tuichu.png");
    settle();
    EXPECT_TRUE(shows("出现错误，请重试"));
    leave();
}

TEST_F(FruitMachineTest, ATrainRunsThroughCellZeroAndTheNextRoundClearsItsMarks) {
    server().stackFruitMachineRow(kRowTrain);
    // Stacked rows are used up in order, the train in the first round and the diamond in the
    // second.
    server().stackFruitMachineRow(kRowDiamond);
    enter();
    bet(APPLE);
    bet(LEMON);
    // By the time this frame exists the train has marked several cells but has not finished.
    ASSERT_TRUE(waitUntil([this] { return machine->child(TAG_FIRST_CELL_FRAME + 4) != nullptr; }));
    screenshot("fruit-train");
    ASSERT_TRUE(waitUntil([this] { return resultShown(); }));
    EXPECT_FALSE(spinning());
    std::vector<Vec2> framed;
    for (const Sprite* frame : sprites("fangkuai_xuanzhong.png")) framed.push_back(frame->position());
    // The first entry is the lamp itself, resting on the train's last cell, 2. The others are the
    // frames left on cells 22, 23, 0 and 1.
    EXPECT_EQ(framed, (std::vector<Vec2>{{250, 196}, {406, 40}, {328, 40}, {250, 40}, {250, 118}}));
    // The closing blink changes the opacity, so it has to end with the lights fully visible.
    for (const Sprite* light : sprites("fangkuai_light.png")) EXPECT_EQ(light->opacity(), 255);
    EXPECT_EQ(place(TAG_PRIZE_MARKER), label("开火车")->position());
    // The train passes an apple at 2 times and a lemon at 6 times, so two bets of 10000 win 80000.
    EXPECT_TRUE(shows(me() + ":80000"));
    EXPECT_TRUE(balancesAgree());
    screenshot("fruit-train-result");

    // The clock comes back with the next round. By then the panel and the extra frames and lights
    // must be gone, leaving one of each.
    ASSERT_TRUE(waitUntil([this] { return !clock().empty(); }));
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(sprites("fangkuai_xuanzhong.png").size(), 1U);
    EXPECT_EQ(sprites("fangkuai_light.png").size(), 1U);
    bet(APPLE);
    ASSERT_TRUE(waitUntil([this] { return resultShown(); }));
    // The diamond row does not pay an apple bet, and with nobody else betting there is no biggest
    // winner either.
    EXPECT_TRUE(shows(me() + ":未中奖"));
    EXPECT_TRUE(shows("[最大赢家]:无"));
    EXPECT_TRUE(balancesAgree());
}

TEST_F(FruitMachineTest, LeavingInMidSpinKeepsTheWinAndTheMachineCanBeEnteredAgain) {
    server().stackFruitMachineRow(kRowTrain);
    enter();
    bet(WATERMELON);
    // Leaves while the train is still under way, before the result has been shown.
    ASSERT_TRUE(waitUntil([this] { return machine->child(TAG_FIRST_CELL_FRAME + 1) != nullptr; }));
    leave();
    settle();
    // 50000 less the bet of 10000, plus 12 times 10000 for the watermelon. The win is credited
    // although the screen has gone.
    EXPECT_EQ(controlCenter().getJinBi(), 160'000);

    // The earlier machine went with the visit, so the pointer is renewed before it is used again.
    awaitInvitation();
    EXPECT_EQ(ownBet(WATERMELON), 0);
    bet(STAR);
    ASSERT_TRUE(waitUntil([this] { return resultShown(); }));
    EXPECT_TRUE(balancesAgree());
}

TEST_F(FruitMachineTest, TheSpinKeepsToTheClockAtAnyFrameRate) {
    enter();
    silenceStates();
    for (const float step : {1.0f / 240, 1.0f / 60, 0.1f}) {
        // A betting state between two spins ends the old round, so that the next spinning state
        // starts afresh. As 96 steps are four full turns of 24, each pass also starts from the
        // same cell.
        tell(state(0, 0));
        tell(state(1, 16, 0));
        int frames = 0;
        for (; spinning(); ++frames) frame(step);
        // 96 steps, 82 of them fast, and the blink.
        EXPECT_NEAR(frames * step, 82 * 0.015 + 0.65 + 0.91 + 0.2 + step / 2, step);
    }
}

TEST_F(FruitMachineTest, TheClockAndTheNumbersFollowTheStates) {
    // More than 32 bits can hold, so a balance cut short on the way to the label would show.
    enter([](server::Account& account) { account.coins = 5'000'000'000; });
    EXPECT_TRUE(shows("50.00亿"));
    silenceStates();
    for (const int shown : {10, 11, 12, 13, 14}) {
        // This uses up the betting time, so the clock is more than a second off the next state,
        // which then sets it to exactly `shown`.
        tell(state(0, 15));
        tell(state(0, 15 - shown));
        controlCenter().sgjRoundTime = 3;
        tell(state(0, 3));
        // The last state asks for 12. A clock at 11 or 13 is only one second off and is left alone
        // to avoid a visible jump, while 10 and 14 are corrected.
        EXPECT_EQ(clock(), std::to_string(shown == 10 || shown == 14 ? 12 : shown));
    }

    Wire bets = state(0, 3);
    constexpr int kCounts[] = {7, 42, 365, 9999, 9999, 365, 42, 7};
    // The player's own bets start at offset 30 and the totals at 82, four bytes for each fruit.
    // The counts have one to four digits, since a number's place depends on its width.
    for (int i = 0; i < 8; ++i) bets.i32(30 + 4 * i, kCounts[i]).i32(82 + 4 * i, kCounts[i]);
    tell(bets);
    screenshot("fruit-numbers");
    EXPECT_EQ(place(66), Vec2(192, 512));
    EXPECT_EQ(place(70), Vec2(770, 512));
    EXPECT_EQ(place(77), Vec2(104, 37));
    EXPECT_EQ(place(80), Vec2(812, 174));
    tell(bets.i32(34, 12345));
    EXPECT_EQ(ownBet(ORANGE), 12345);
    EXPECT_EQ(place(67), Vec2(166, 375));

    // The second number must replace the first. The digit 5 has to vanish, and 808 needs its 8
    // twice.
    for (const int number : {5, 808}) machine->setBottomPourNum(number, TAG_FIRST_OWN_BET);
    machine->setBottomPourNum(61, TAG_FIRST_TOTAL_BET);
    screenshot("fruit-single-digits");
    EXPECT_EQ(sprite("benciyazhu_shuzi5.png"), nullptr);
    EXPECT_EQ(sprites("benciyazhu_shuzi8.png").size(), 2U);
    EXPECT_NE(sprite("zongyazhu_shuzi6.png"), nullptr);
}

TEST_F(FruitMachineTest, OddStatesNeverStallTheNextRound) {
    enter();
    silenceStates();
    // An answer with a body carries the win and an outcome. The bare status used further down has
    // neither and does not settle the round.
    const auto result = [](int outcome, int win) {
        return Wire(MSG_SGJ_RESULT, 38).i64(29, win).u8(37, outcome);
    };

    // Phase 7 is neither betting nor spinning, so even a valid row must not start the lamp.
    tell(state(7, 16, kRowDiamond));
    EXPECT_FALSE(spinning());

    // A row that the table lacks lights nothing, but its win is asked for until there is an answer.
    tell(state(1, 16, 5000));
    settle();
    // The lamp stays on cell 0, where it was.
    EXPECT_EQ(place(TAG_LAMP), Vec2(250, 40));
    tell(Wire::status(MSG_SGJ_RESULT, 0));
    EXPECT_FALSE(resultShown());
    // The answer without a result left the question open, so a later state of the same round asks
    // again.
    tell(state(1, 18, 5000));
    EXPECT_EQ(sent(MSG_SGJ_RESULT).size(), 2U);
    tell(result(BET_WON, 777));
    EXPECT_TRUE(shows(me() + ":777"));
    wait(5);

    // From one spin straight into another, and past the second for its result.
    tell(state(1, 16, kRowDiamond));
    EXPECT_TRUE(spinning());
    // The lamp is still running when this state arrives, yet the result must be asked for at once
    // rather than after the spin.
    tell(state(1, 25, kRowDiamond));
    EXPECT_EQ(sent(MSG_SGJ_RESULT).size(), 3U);
    tell(result(BET_LOST, 0));
    EXPECT_TRUE(shows(me() + ":未中奖"));

    // A round that is first seen in its last second, when the clock is right already, ends the spin before
    // it.
    tell(state(1, 16, kRowTrain));
    wait(7);
    tell(state(0, 15));
    wait(5);
    EXPECT_EQ(sprites("fangkuai_light.png").size(), 1U);
    // The broken-off train leaves the lamp on its last cell, 2, with the marks of the other cells
    // cleared.
    EXPECT_EQ(place(TAG_LAMP), Vec2(250, 196));
    // The spin has to start even when its first known state is a second late, 17 instead of 16.
    tell(state(1, 17, kRowTrain));
    EXPECT_TRUE(spinning());
}

TEST_F(FruitMachineTest, OneBetAtATimeAndAPlayerWhoIsShortIsOfferedCoins) {
    enter([](server::Account& account) {
        // One coin short of the price of a bet, which opens the quick-buy panel instead of placing
        // it.
        account.coins = 9'999;
        account.diamonds = 5;
    });
    bet(BELL);
    wait(0.6f);
    EXPECT_EQ(ownBet(BELL), 0);
    screenshot("fruit-quick-buy");
    tapPicture("kuaishugoumai_0.png");
    settle();
    EXPECT_TRUE(shows("兑换成功,请注意查收"));
    EXPECT_EQ(find<QuickBuyPanel>(), nullptr);
    // The coins cost 2 of the 5 diamonds.
    EXPECT_EQ(machine->childAs<Label>(TAG_DIAMONDS)->text(), "3");
    EXPECT_TRUE(balancesAgree());

    tapPicture("chouma_goumaiannui.png");
    wait(0.6f);
    tapPicture("kuaishugoumai_2_1.png");
    // This pack is paid for with money, so the panel closes and a payment confirmation follows.
    EXPECT_EQ(find<QuickBuyPanel>(), nullptr);
    ASSERT_TRUE(waitUntil([this] { return sprite("desktop/confirm.png") != nullptr; }));
    tapPicture("desktop/confirm.png");
    EXPECT_TRUE(waitUntil([this] { return bool(shows("购买成功")); }, 5));
    EXPECT_TRUE(balancesAgree());

    wait(2);
    machine->initBuyQueRen(6);
    screenshot("fruit-confirm");
    tapPicture("shangdian_annniu_quxiao.png");
    EXPECT_FALSE(shows("花费6元"));

    forgetSent();
    // The answer to the first bet is lost. While it is outstanding a second bet must not be sent,
    // so the count stays at 1.
    replaceNext(MSG_SGJ_SELECT_TYPE, std::nullopt);
    bet(BELL);
    bet(STAR);
    EXPECT_EQ(sent(MSG_SGJ_SELECT_TYPE).size(), 1U);
}

TEST_F(FruitMachineTest, TheQuickBuyPanelTakesNoTapUntilItHasSlidIn) {
    enter([](server::Account& account) {
        account.coins = 9'999;
        account.diamonds = 0;
    });
    // Tapped directly, because bet() would also settle and the panel might have finished sliding.
    tapPicture("fruit_1.png");
    ASSERT_TRUE(waitUntil([this] { return find<QuickBuyPanel>() != nullptr; }));
    // The player taps again, and a pack is passing under the finger.
    const auto passing = [this] {
        const Sprite* const pack = sprite("kuaishugoumai_2_1.png");  // once on the screen
        // Before the pack exists this gives x = 960, which keeps the wait below from ending too
        // early.
        return pack ? pack->worldBox().centre() : Vec2(960, 0);
    };
    ASSERT_TRUE(waitUntil([&] { return passing().x < 800; }));
    // Makes sure that the tap really falls into the slide, as the test would prove nothing
    // otherwise.
    ASSERT_TRUE(find<QuickBuyPanel>()->hasActions());
    tap(passing());
    wait(0.5f);
    EXPECT_EQ(sprite("desktop/confirm.png"), nullptr) << "a payment for a pack never chosen";
    ASSERT_NE(find<QuickBuyPanel>(), nullptr);
    EXPECT_EQ(find<QuickBuyPanel>()->x(), 0);

    // The same pack is accepted once the panel is at rest, so the earlier tap failed because of
    // its timing.
    tapPicture("kuaishugoumai_2_1.png");
    EXPECT_EQ(find<QuickBuyPanel>(), nullptr);
    EXPECT_TRUE(waitUntil([this] { return sprite("desktop/confirm.png") != nullptr; }));
}

TEST_F(FruitMachineTest, TheResultWaitsForWhatCoversItAndAToastLeavesItsLinesFree) {
    server().stackFruitMachineRow(kRowDiamond);
    enter([](server::Account& account) { account.diamonds = 5; });
    bet(DIAMOND);
    ASSERT_TRUE(waitUntil([this] { return resultShown(); }, 60));
    tapPicture("chouma_goumaiannui.png");
    wait(0.6f);
    screenshot("fruit-result-under-quick-buy");
    // Long enough for an uncovered result to have closed by itself.
    wait(5);
    EXPECT_TRUE(resultShown()) << "gone while the quick-buy panel covered it";

    tapPicture("kuaishugoumai_0.png");
    settle();
    EXPECT_EQ(find<QuickBuyPanel>(), nullptr);
    ASSERT_NE(label("兑换成功,请注意查收"), nullptr);
    const engine::Rect result = machine->child(TAG_RESULT_PANEL)->worldBox();
    const engine::Rect toast = machine->child(TAG_TOAST)->worldBox();
    // Heights count upwards, so the toast's upper edge has to stay below the result's lower one.
    EXPECT_LT(toast.top(), result.y) << "the toast lies over the result's lines";
    screenshot("fruit-result-and-toast");
    // The result's time goes on once the panel is gone. It is still there after 3.5 more seconds
    // and has closed a second later.
    wait(3.5f);
    EXPECT_TRUE(resultShown());
    wait(1);
    EXPECT_FALSE(resultShown());
}

TEST_F(FruitMachineTest, TheHornSendsAndLists) {
    enter([](server::Account& account) { account.level = 5; });
    const Node* const line = find<HornStrip>()->child(1);
    tap(Vec2(290, 592));
    // The strip's running line is hidden while the player types and returns after sending.
    EXPECT_FALSE(line->isVisible());
    type("水果机开大奖啦");
    screenshot("fruit-horn-send");
    key(Key::Return);
    settle();
    ASSERT_EQ(sent(MSG_SELF_LA_BA).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_LA_BA)[0].text(13, 750), me() + "：水果机开大奖啦");
    EXPECT_EQ(find<LaBaLayer>(), nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(balancesAgree());

    tap(Vec2(500, 592));
    EXPECT_NE(sprite("laba_gegduoxiaoxi.png"), nullptr);
    screenshot("fruit-horn-list");
    // This tap lands beside the list and only closes it. No bet may be sent.
    bet(APPLE);
    EXPECT_EQ(find<LaBaLayer>(), nullptr);
    EXPECT_TRUE(sent(MSG_SGJ_SELECT_TYPE).empty());
}

TEST_F(FruitMachineTest, ChatKeepsItsDraftAndItsPace) {
    enter();
    const auto send = [this] {
        tapPicture("laohuji_liaotian_1.png");
        settle();
    };
    const auto write = [this](const std::string& text) {
        tap(find<EditBox>());
        type(text);
    };
    // A horn message from another player also has to turn up in the chat.
    server().sendAs(server().computerPlayers()[20], server::request::horn("押西瓜，准没错"));
    settle();
    tapPicture("chouma_liaotianannui.png");
    EXPECT_TRUE(shows("押西瓜，准没错"));
    send();
    EXPECT_TRUE(shows("不能发送空消息"));
    screenshot("fruit-chat-empty");

    write("大家好");
    // Return ends the typing without sending. The text is kept as a draft when the panel closes
    // and is sent after it is opened again.
    key(Key::Return);
    bet(APPLE);  // beside the panel: it only closes
    EXPECT_EQ(find<FruitMachineTalk>(), nullptr);
    EXPECT_TRUE(sent(MSG_SGJ_SELECT_TYPE).empty());
    // Nine long lines fill the board for the check of its size, and the line sent next makes ten.
    controlCenter().fruitMachineChatInfos.resize(9, "常胜奶奶：" + std::string(60, 'W'));
    tapPicture("chouma_liaotianannui.png");
    send();
    ASSERT_EQ(sent(MSG_SGJ_TABLE_CHAT).size(), 1U);
    EXPECT_EQ(sent(MSG_SGJ_TABLE_CHAT)[0].text(13, 750), me() + ":大家好");
    EXPECT_TRUE(shows(me() + ":大家好"));
    // Joined so that one comparison shows both the box and the kept draft to be empty after
    // sending.
    EXPECT_EQ(find<EditBox>()->text() + machine->talkDraft, "");

    write(std::string(61, 'a'));
    // One character over the limit of 60 is cut off.
    EXPECT_EQ(find<EditBox>()->text().size(), 60U);
    wait(2);
    const engine::Rect board = sprite("laohuji_liaotian_3.png")->worldBox();
    EXPECT_GE(board.y, 0);
    EXPECT_LE(board.top(), 640);
    screenshot("fruit-chat");
    // With the 2 seconds above, 8.5 have passed since the last message, which is too soon. The
    // next wait brings it to 10, and sending is allowed again.
    wait(6.5f);
    send();
    EXPECT_TRUE(shows("发送太频繁了~"));
    wait(1.5f);
    replaceNext(MSG_SGJ_TABLE_CHAT, Wire::status(MSG_SGJ_TABLE_CHAT, 12));
    send();
    EXPECT_TRUE(shows("未发送成功"));
    EXPECT_EQ(controlCenter().fruitMachineChatInfos.size(), 10U);
    // A message that the server refused neither clears the text nor starts the waiting time, so it
    // can be sent again at once. That makes three requests, as the one sent too soon never left.
    send();
    EXPECT_EQ(sent(MSG_SGJ_TABLE_CHAT).size(), 3U);
}

}  // namespace
}  // namespace jinhua::test
