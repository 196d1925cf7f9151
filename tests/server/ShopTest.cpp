/*
 * Plays a guest against a running server and checks what purchases, packs, vouchers, tasks, gifts
 * and prize draws do to the account. A test sets up the account through `editAccount`, sends a
 * request, and compares the reply with the stored account, so that an answer and a balance that
 * disagree show up. One device name serves the whole suite, which is why a new login after a
 * disconnect or a `restart()` finds the same account again. Time moves through `jump`, counted
 * from 10:00 on 15 June. Reply content starts at byte 13.
 */
#include <algorithm>
#include <map>
#include <set>

#include "server/ServerTest.h"

namespace server {
namespace {

using Bag = std::map<int, int>;

constexpr double kDay = 24 * 3600;

Writer buy(int goods, bool inDiamonds) {
    return Writer(MSG_BUY_GOODS).i32(13, goods).i32(17, 1).u8(21, inDiamonds);
}

Writer claim(MessageCode code, int task) {
    return Writer(code).u8(13, task);
}

// Coins are cleared before `equip` runs, so `equip` may set a balance of its own. Calling `guest`
// again after a disconnect logs in to the same account with its coins back at 0, but its other
// fields are kept.
class ShopTest : public ServerTest {
protected:
    /// A guest who owns nothing but what `equip` adds.
    TestClient guest(const std::function<void(Account&)>& equip = [](Account&) {}) {
        TestClient client = loginGuest("device");
        setCoins(client.id, 0);
        server->editAccount(client.id, equip);
        return client;
    }

    /// The coins that a daily task paid, or -1 when it was refused.
    int64_t claimDaily(TestClient& client, int task) {
        // A paid claim is told by its size, 13 bytes of header and 4 of content. A refused one
        // must also leave the coins alone, and -1 keeps it apart from a task that paid 0.
        const int64_t before = coinsOf(client.id);
        const bool paid = client.ask(claim(MSG_DAILY_TASK_INFO, task)).size() == 17;
        EXPECT_TRUE(paid || coinsOf(client.id) == before);
        return paid ? coinsOf(client.id) - before : -1;
    }
};

// Each price is pinned from both sides. Goods 10000 cost 8 diamonds: with 7 the purchase is
// refused with 16, with 8 it succeeds and leaves 0. Coins and bag are compared after both
// attempts, so anything given by the refused one would show as a surplus.
TEST_F(ShopTest, GoodsCostAndGiveWhatTheClientApplies) {
    struct Case {
        int goods, diamonds;
        int64_t coins;
        Bag bag;
    };
    const Case cases[] = {
        {10000, 8, 86'000},          {10001, 18, 195'000},        {10002, 68, 750'000},
        {10003, 128, 1'440'000},     {10004, 328, 3'780'000},     {10005, 648, 7'680'000},
        {10006, 6, 64'000},          {10007, 2, 20'000},          {70000, 20, 0, {{70000, 1}}},
        {70001, 1, 0, {{70001, 1}}}, {70003, 1, 0, {{70003, 1}}}, {70004, 1, 0, {{70004, 1}}},
        {80000, 5, 0, {{70001, 6}}}, {80001, 5, 0, {{70003, 6}}}, {80002, 5, 0, {{70004, 6}}},
    };
    TestClient client = guest();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.goods);
        server->editAccount(client.id, [&](Account& me) {
            me.coins = 0;
            me.bag.clear();
            me.diamonds = test.diamonds - 1;
        });
        EXPECT_EQ(client.ask(buy(test.goods, true)).status(), 16);
        server->editAccount(client.id, [](Account& me) { ++me.diamonds; });
        EXPECT_EQ(client.ask(buy(test.goods, true)).status(), 0);
        const Account me = server->account(client.id);
        EXPECT_EQ(me.diamonds, 0);
        EXPECT_EQ(me.coins, test.coins);
        EXPECT_EQ(me.bag, test.bag);
    }
}

// The order matters: the coin purchase comes first and must leave the task unfinished, then the
// purchase for the one diamond finishes it. Item 70002 is refused for diamonds and costs 2000
// coins, which empties the purse, so the final 10'000 can come from the task alone.
TEST_F(ShopTest, OnlyAPurchaseInDiamondsFinishesTheShoppingTask) {
    TestClient client = guest([](Account& me) {
        me.coins = 2000;
        me.diamonds = 1;
    });
    EXPECT_EQ(client.ask(buy(70005, true)).status(), 38);
    EXPECT_EQ(client.ask(buy(70002, true)).status(), 38);
    EXPECT_EQ(client.ask(buy(70002, false)).status(), 0);
    EXPECT_EQ(coinsOf(client.id), 0);
    EXPECT_GT(client.ask(claim(MSG_SYSTEM_TASK_INFO, 1)).status(), 0);

    EXPECT_EQ(client.ask(buy(70001, true)).status(), 0);
    EXPECT_EQ(client.ask(claim(MSG_SYSTEM_TASK_INFO, 1)).status(), 0);
    EXPECT_GT(client.ask(claim(MSG_SYSTEM_TASK_INFO, 1)).status(), 0);
    EXPECT_EQ(coinsOf(client.id), 10'000);
}

TEST_F(ShopTest, VipPacksAreGivenOnceAndOpenIntoTheItemsNamed) {
    TestClient client = guest();
    EXPECT_EQ(client.ask(MSG_VIP_GIFT).status(), 2);
    server->editAccount(client.id, [](Account& me) { me.vipLevel = 2; });
    EXPECT_EQ(client.ask(MSG_VIP_GIFT).text(13, 100), "50000,50001");
    EXPECT_EQ(client.ask(MSG_VIP_GIFT).status(), 2);
    // 0x300 is bits 8 and 9, two bits for the two packs handed out.
    EXPECT_EQ(server->account(client.id).accountFlags, 0x300U);

    const auto open = [&](int item) {
        return client.ask(Writer(MSG_USE_PACKAGE, 25).i32(13, 1).i32(17, item));
    };
    const Received opened = open(50001);
    EXPECT_EQ(opened.size(), 113U);
    EXPECT_EQ(opened.text(13, 100), "70000+1|70001+4|70002+2|70003+2|70004+2");
    // The pack was used up by the first opening, so a second finds none. Item 70001 is in the bag
    // by now but is no pack, and gets the same answer.
    EXPECT_EQ(open(50001).status(), 2);
    EXPECT_EQ(open(70001).status(), 2);
    restart();
    // Map equality compares keys too, so the opened pack 50001 has to be gone from the bag, not
    // left there with a count of 0. The unopened 50000 must survive the restart.
    EXPECT_EQ(server->account(client.id).bag,
              (Bag{{50000, 1}, {70000, 1}, {70001, 4}, {70002, 2}, {70003, 2}, {70004, 2}}));
}

TEST_F(ShopTest, PrizesCostTheirVouchers) {
    const std::map<int, int> prices = {{1, 1200},    {2, 1200},    {14, 1200},   {9, 2400},
                                       {15, 3600},   {16, 3600},   {3, 6000},    {4, 6000},
                                       {10, 13'000}, {11, 10'800}, {13, 12'000}, {12, 13'800},
                                       {5, 400'000}, {6, 430'000}, {7, 576'000}, {8, 928'800}};
    TestClient client = guest();
    // The text field carries a quote and a semicolon, so each exchange also checks that such
    // characters are handled as plain text: the account is read back after every prize.
    const auto exchange = [&](int prize) {
        return client.ask(Writer(MSG_DUI_HUAN, 92).i32(13, prize).text(42, 25, "'); DROP TABLE account"))
            .status();
    };
    EXPECT_EQ(client.ask(MSG_IS_OPEN_DUI_HUAN).status(), 0);
    for (const auto& price : prices) {
        server->editAccount(client.id, [&](Account& me) { me.vouchers = price.second; });
        EXPECT_EQ(exchange(price.first), 0);
        EXPECT_EQ(server->account(client.id).vouchers, 0) << price.first;
    }
    // The loop left 0 vouchers, so prize 1 is too dear. Prize 17 is not in the list and is
    // reported as unknown, although the vouchers would be short as well.
    EXPECT_EQ(exchange(1), 16);
    EXPECT_EQ(exchange(17), 38);
}

TEST_F(ShopTest, DailyTasksPayOnceAndOnlyWhenReached) {
    struct Case {
        int task;
        std::function<void(Account&)> reach;
        int64_t coins;
    };
    const Case cases[] = {
        {1, [](Account& me) { me.daily.playCount = 5; }, 500},
        {2, [](Account& me) { me.daily.winCount = 3; }, 800},
        {7, [](Account& me) { me.daily.taskFlags |= 16; }, 1000},
        {19, [](Account& me) { me.vipLevel = 3; }, 20'000},
        {20, [](Account& me) { me.daily.playCountRoom3 = 10; }, 5000},
        {22, [](Account& me) { me.daily.winCountRoom3 = 10; }, 10'000},
        {23, [](Account& me) { me.daily.winCountRoom4 = 5; }, 20'000},
        {25, [](Account& me) { me.daily.winCountRoom5 = 5; }, 60'000},
    };
    // Four hands played is one short of task 1, so its first claim is refused and the fifth hand
    // makes it payable.
    TestClient client = guest([](Account& me) {
        me.level = 12;
        me.daily.playCount = 4;
    });
    // Every task is claimed before it is reached, when reached, and once more. The edits pile up
    // on one account, so a `reach` step must not fulfil a task further down the list, or that
    // task's first claim would be paid too early.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.task);
        EXPECT_EQ(claimDaily(client, test.task), -1);
        server->editAccount(client.id, test.reach);
        EXPECT_EQ(claimDaily(client, test.task), test.coins);
        EXPECT_EQ(claimDaily(client, test.task), -1);
    }
    // These three need no edit of their own at this point, where level 12 and VIP level 3 are
    // already set. Task 255, the highest number one byte can hold, is refused like any unknown
    // task.
    EXPECT_EQ(claimDaily(client, 18), 6000);
    EXPECT_EQ(claimDaily(client, 32), 3000);
    EXPECT_EQ(claimDaily(client, 33), 3000);
    EXPECT_EQ(claimDaily(client, 255), -1);

    restart();
    // The mask picks bits 15 and 16, so other bits in the field do not matter. Reading them from a
    // new login after the restart shows that they were stored.
    EXPECT_EQ(loginGuest("device").loginRecord.i32(457) & 0x18000, 0x18000) << "the client's two share bits";
}

TEST_F(ShopTest, TimedTasksFollowTheServersClock) {
    TestClient client = guest();
    // The task falls due between 170 and 180 seconds: refused at 10:02:50, paid at 10:03:00.
    jump(170);
    EXPECT_EQ(claimDaily(client, 27), -1);
    jump(10);
    EXPECT_EQ(claimDaily(client, 27), 300);

    // 181 is the 180 seconds already spent plus one, which stops the clock a second before noon.
    jump(2 * 3600 - 181);  // 11:59:59
    EXPECT_EQ(claimDaily(client, 14), -1);
    jump(31 * 60);  // 12:30:59
    EXPECT_EQ(claimDaily(client, 14), 1500);
    jump(3 * 3600 + 1);  // 15:31:00
    EXPECT_EQ(claimDaily(client, 15), -1);
}

TEST_F(ShopTest, TheRegistrationTaskIsForAccountsOnly) {
    TestClient client = guest();
    EXPECT_GT(client.ask(MSG_REGISTER_TASK_INFO).status(), 0);
    // The account is registered from the guest's own device while the guest stays connected, and
    // the next claim on the old connection must already be paid.
    ASSERT_EQ(registerAccount("device", "player", "secret"), 0);
    EXPECT_EQ(client.ask(MSG_REGISTER_TASK_INFO).status(), 0);
    EXPECT_GT(client.ask(claim(MSG_SYSTEM_TASK_INFO, 3)).status(), 0);
    EXPECT_GT(client.ask(claim(MSG_SYSTEM_TASK_INFO, 2)).status(), 0);
    EXPECT_GT(client.ask(MSG_UPGRADE_TASK_INFO).status(), 0);
    EXPECT_EQ(coinsOf(client.id), 10'000);
}

// The eighth day pays 500 again, so the row starts over after seven. `guest` clears the coins on
// each login, which makes the balance the reward of that day alone.
TEST_F(ShopTest, TheLoginRewardRunsThroughAWeek) {
    for (const int coins : {500, 1000, 3000, 1500, 2000, 3000, 5000, 500}) {
        TestClient client = guest();
        EXPECT_EQ(client.ask(MSG_EVERYDAY_REWARD).status(), 0);
        EXPECT_EQ(client.ask(MSG_EVERYDAY_REWARD).status(), 56);
        EXPECT_EQ(coinsOf(client.id), coins);
        client.disconnect();
        jump(kDay);
    }
}

TEST_F(ShopTest, ARedeemCodePaysOnceAndGuessingIsSlowedDown) {
    const auto redeem = [](const char* code) { return Writer(MSG_JIANG_QUAN, 119).text(13, 101, code); };
    TestClient client = guest();
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(client.ask(redeem("wrong")).status(), 2);
    // Five wrong guesses block even the right code, with 12 in place of 2. The blocked attempt
    // must not use the code up, since it still pays after a minute, and in lower case.
    EXPECT_EQ(client.ask(redeem("JINHUA888")).status(), 12);
    jump(60);
    const Received prize = client.ask(redeem("jinhua888"));
    EXPECT_EQ(prize.size(), 119U);
    EXPECT_EQ(prize.u8(114), 0);
    EXPECT_EQ(prize.i32(115), 8888);
    EXPECT_EQ(coinsOf(client.id), 8888);

    restart();
    // The code was spent in lower case and is tried here in upper case, so both spellings count as
    // one code. The restart must not bring it back.
    EXPECT_EQ(loginGuest("device").ask(redeem("JINHUA888")).status(), 2);
}

TEST_F(ShopTest, TheNationalDayGiftIsGivenOnceInTheFirstWeekOfOctober) {
    TestClient client = guest();
    // From 15 June, 15 days reach 30 June, 46 reach 31 July, 77 reach 31 August and 107 reach 30
    // September. Seven more give 7 October, the last day that pays, and one more gives the 8th.
    jump(107 * kDay);  // 30 September
    EXPECT_EQ(client.ask(MSG_GUO_QING_REWARD).status(), 2);
    jump(7 * kDay);
    const int coins = client.ask(MSG_GUO_QING_REWARD).i32(13);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(coinsOf(client.id), coins);
    EXPECT_EQ(client.ask(MSG_GUO_QING_REWARD).status(), 52);
    jump(kDay);
    EXPECT_EQ(client.ask(MSG_GUO_QING_REWARD).status(), 2);
}

/// Reads a prize entry the way the client does.
void addPrize(Account& to, const std::string& entry) {
    // An unknown card name makes `at` throw, which fails the test instead of passing over a new
    // prize.
    const std::map<std::string, int> cards = {
        {"踢人卡", 70001}, {"加倍卡", 70002}, {"换牌卡", 70003}, {"禁比卡", 70004}};
    // `stoi` reads the leading digits and stops at the unit, so "5000金币" adds 5000. Cards are
    // written the other way round: "踢人卡+2" adds two of item 70001.
    if (entry.ends_with("金币")) {
        to.coins += std::stoi(entry);
    } else if (entry.ends_with("钻石")) {
        to.diamonds += std::stoi(entry);
    } else if (entry.ends_with("兑换券")) {
        to.vouchers += std::stoi(entry);
    } else {
        const size_t plus = entry.find('+');
        to.bag[cards.at(entry.substr(0, plus))] += std::stoi(entry.substr(plus + 1));
    }
}

TEST_F(ShopTest, EveryDrawPaysOneOfThePrizesShownAndOnlyTheFirstIsFree) {
    TestClient client = guest([](Account& me) { me.level = 5; });
    std::set<std::string> seen;
    for (int draw = 0; draw < 600; ++draw) {
        // Coins and the day's draw count are reset so that 600 draws fit into one day. The daily
        // flags are left alone, because bit 27 records that the free draw is gone.
        server->editAccount(client.id, [](Account& me) {
            me.coins = 5000;
            me.daily.treasureDraws = 0;
        });
        Account expected = server->account(client.id);
        // Bars at both ends turn five entries into six bars, and let the search below match whole
        // entries: "|500金币|" is not found inside "|1500金币|".
        const std::string shown = "|" + client.ask(MSG_CHOU_BAO_PAI_MIAN).text(13, 800) + "|";
        const std::string won = client.ask(MSG_CHOU_BAO_JIE_GUO).text(13, 100);
        ASSERT_EQ(std::count(shown.begin(), shown.end(), '|'), 6);
        ASSERT_NE(shown.find("|" + won + "|"), std::string::npos) << won << " in " << shown;

        addPrize(expected, won);
        expected.coins -= draw == 0 ? 0 : 5000;
        expected.daily.flags |= 1U << 27;
        expected.daily.treasureDraws = 1;
        // The whole account is compared, so a draw that touches any other field fails too.
        ASSERT_TRUE(server->account(client.id) == expected) << won;
        seen.insert(won);
    }
    EXPECT_GE(seen.size(), 14U);
}

TEST_F(ShopTest, DrawsAreRefusedWithTheirReasons) {
    TestClient client = guest([](Account& me) { me.level = 4; });
    EXPECT_EQ(client.ask(MSG_CHOU_BAO_PAI_MIAN).status(), 55);
    EXPECT_GT(client.ask(MSG_CHOU_BAO_JIE_GUO).status(), 0);

    server->editAccount(client.id, [](Account& me) {
        me.level = 5;
        me.coins = 4999;
        // With bit 27 set the draw is no longer free, and 9 draws leave one for the day.
        me.daily.flags = 1U << 27;
        me.daily.treasureDraws = 9;
    });
    EXPECT_EQ(client.ask(MSG_CHOU_BAO_PAI_MIAN).size(), 813U);
    EXPECT_EQ(client.ask(MSG_CHOU_BAO_PAI_MIAN).status(), 34);
    // The refusal for 4999 coins keeps the shown prizes open: with 5000 the draw goes through
    // without asking for them again. It is the tenth, after which the day is closed with 62.
    EXPECT_EQ(client.ask(MSG_CHOU_BAO_JIE_GUO).status(), 16);
    setCoins(client.id, 5000);
    EXPECT_EQ(client.ask(MSG_CHOU_BAO_JIE_GUO).size(), 113U);
    EXPECT_EQ(client.ask(MSG_CHOU_BAO_PAI_MIAN).status(), 62);
}

}  // namespace
}  // namespace server
