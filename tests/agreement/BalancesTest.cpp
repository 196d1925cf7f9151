// The client applies prices and rewards by its own tables, and the server by its own. Here the real encoder
// and decoder talk to the real server, and after every exchange the two must hold the same account.

#include "engine/core/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/UserDefault.h"
#include "model/GlobalClient.h"
#include "net/SocketClient.h"
#include "platform/ChargeManager.h"
#include "platform/PlatformHooks.h"
#include "server/Lounge.h"
#include "server/ServerTest.h"
#include "server/social/Requests.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/FakeJavaHost.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace jinhua {
namespace {

// Couples the client's model to a running server without a screen or a socket. What the model
// sends goes through the send tap to `link`, and what the server answers is taken from `link` and
// decoded by the model. `ask`, `deal`, `wait` and `pay` each end in `hear`, which compares the two
// accounts. A bare `jump` moves the time without decoding or comparing anything, for the moments
// when the two may differ.
class BalancesTest : public server::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        engine::files::setWritablePath(dir.path());
        engine::clock::setManual(nowMicros);
        ASSERT_EQ(registerAccount("device", "player", "secret"), 0);
        // This first login only yields the id for the edit. The login that the test plays with
        // comes after it, so its record already holds these riches.
        server->editAccount(loginAccount("player", "secret").id, [](server::Account& me) {
            me.coins = 50'000'000;
            me.diamonds = 5000;
            me.vouchers = 3'000'000;
            me.level = 12;
            me.sex = server::kMale;
            // The day starts with 100 plays and wins on the counters, because TasksAndRewards
            // plays no hands and still claims every daily task.
            me.daily.playCount = me.daily.playCountRoom3 = 100;
            me.daily.winCount = me.daily.winCountRoom3 = me.daily.winCountRoom4 = me.daily.winCountRoom5 =
                100;
            me.daily.taskFlags = 1 | 4 | 16;
        });
        advance(0.2);

        link.emplace(loginAccount("player", "secret"));
        // The model's own encoder writes the bytes, so a badly encoded request shows up here as a
        // refusal or a disagreement.
        socketClient().setSendTap(
            [this](std::string_view message) { link->sendBytes(std::string(message)); });
        platformHooks().userId = [this] { return model.qjwyid; };
        model.isAccountLogin = true;
        // The login record has to be decoded before the first request, since `ask` ends by
        // comparing whole accounts. The bag is requested next because it is part of that
        // comparison.
        model.parseResponse(link->loginRecord.bytes);
        ask(MSG_PACKAGES);
        computer = server->computerPlayers().front();
    }

    void TearDown() override {
        // The hook captured this fixture, and the client's instance and the clock outlive a single
        // test, so all are reset before the next one.
        platformHooks() = {};
        GlobalClient::destroyInstance();
        engine::collectGarbage();
        engine::userDefault::close();
        engine::clock::useSystem();
    }

    /// Decodes all that has arrived, and the replies to whatever the decoder asks in turn.
    void hear() {
        server->poll();
        // Decoding a message can make the model send another request, so the link is emptied again
        // until nothing more comes. Agreement is checked only after that.
        for (auto messages = link->takeAll(); !messages.empty(); messages = link->takeAll()) {
            for (const server::Received& message : messages) {
                const auto reply = model.parseResponse(message.bytes);
                // A message without a reply, or with an error of 0, counts as accepted.
                const bool refused = reply && engine::Value(*reply)["error"].asInt() != 0;
                EXPECT_FALSE(refused) << "message " << message.code() << ", result " << message.status();
            }
        }
        expectAgreement();
    }

    void ask(int code, engine::Dictionary params = {}) {
        SCOPED_TRACE(testing::Message() << "request " << code);
        model.send({code, std::move(params)}, false);
        hear();
    }

    /// A request that has to change the account.
    void deal(int code, engine::Dictionary params = {}) {
        // The whole account is copied before and compared after. A request that the server ignores
        // would leave both sides in agreement, and only this comparison would notice it.
        const server::Account before = server->account(link->id);
        ask(code, std::move(params));
        EXPECT_FALSE(server->account(link->id) == before) << "request " << code << " did nothing";
    }

    void wait(int seconds) {
        // Three clocks have to move together: the server's by `jump`, the client's by `setManual`,
        // and the model's online time, which is added by hand as no frames run here. `wait(1800)`
        // adds 1800 to it.
        jump(seconds);
        engine::clock::setManual(nowMicros);
        model.onLineTime += static_cast<float>(seconds);
        hear();
    }

    void pay(int shopItem) {
        chargeManager().buying = false;
        chargeManager().IapBuyManger(shopItem);
        // Plays the payment service, which reports to the server and not to the client. Shop items
        // count from 0 in the client and from 1 in the payment, so `pay(4)` pays for item 5. The
        // order number ties the payment to the purchase just begun.
        server->withLounge([&](server::Lounge& lounge) {
            EXPECT_TRUE(lounge.payments.pay("aibei", shopItem + 1, chargeManager().getOrdeNumber()));
        });
        hear();
    }

    void expectAgreement() {
        const server::Account kept = server->account(link->id);
        // The model keeps a list and the server a map, so the list is turned into a map first. An
        // item with a count of 0 on one side and no entry on the other is a difference.
        std::map<int, int> bag;
        for (const auto& item : model.packageInfos) bag[item->getID()] = item->getNum();
        EXPECT_EQ(bag, kept.bag);
        EXPECT_EQ(model.getJinBi(), kept.coins);
        EXPECT_EQ(model.getYuanBao(), kept.diamonds);
        EXPECT_EQ(model.getDuiHuanQuan(), kept.vouchers);
        EXPECT_EQ(model.vipLevel, kept.vipLevel);
        EXPECT_EQ(model.chargeTotal, kept.chargeTotal);
        EXPECT_EQ(model.accountFlags, kept.accountFlags);
        EXPECT_EQ(model.dayFlags, kept.daily.flags);
        EXPECT_EQ(model.dayTaskFlags, kept.daily.taskFlags);
        EXPECT_EQ(model.zan, kept.likes);
        EXPECT_EQ(model.lblcharqjwyid, kept.spouse);
        EXPECT_TRUE(std::ranges::equal(model.giftCounts, kept.giftCounts));
    }

    support::TempDir dir;
    support::LogCapture log;
    support::FakeHttp http;
    FakeJavaHost java;
    ControlCenter& model = controlCenter();
    // Empty until `SetUp` has registered the account, because the link logs in as it is made.
    std::optional<server::TestClient> link;
    int64_t computer = 0;
};

TEST_F(BalancesTest, Shopping) {
    // The payments come first: the last part of the test depends on the VIP level that the account
    // has reached by then.
    for (int item = 0; item < 8; ++item) pay(item);
    for (const int goods : {1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107}) {
        deal(MSG_BUY_GOODS, {{"iCharNumber", goods}, {"cJBorYB", goods == 100 ? 0 : 1}});
    }
    for (int prize = 1; prize <= 16; ++prize) deal(MSG_DUI_HUAN, {{"iDHSort", prize}});
    deal(MSG_VIP_GIFT);
    // One item for each level below the present one: at level 3 these are 50000, 50001 and 50002.
    for (int level = 0; level < model.vipLevel; ++level)
        deal(MSG_USE_PACKAGE, {{"iWupinNumber", 50000 + level}});
    deal(MSG_SYSTEM_TASK_INFO, {{"iTaskIndex", 1}});
}

TEST_F(BalancesTest, TasksAndRewards) {
    pay(4);
    int claimed = 0;
    // Round the clock in half hours, through every time window.
    for (int step = 0; step < 48; ++step) {
        // 48 steps of 1800 seconds make exactly one day.
        wait(1800);
        // No hands are played here, so the client's task list is told of these events directly.
        for (const int event : {3, 5, 6}) model.updateTaskProcess(model.dailyTasks, event, 0);
        for (const auto& task : model.dailyTasks) {
            if (task->getStatus() != TASK_LINGQU) continue;
            deal(MSG_DAILY_TASK_INFO, {{"iTaskIndex", task->getTaskIndex()}});
            ++claimed;
        }
    }
    // A task that never opens, or that can still be claimed after its reward, puts this count off.
    EXPECT_EQ(claimed, std::ssize(model.dailyTasks));

    // These changes start on the server, without a request. The model can learn of the 700 coins
    // and 7 diamonds only from what the server sends by itself, and the `hear` below checks that
    // it did.
    server->withLounge([&](server::Lounge& lounge) {
        lounge.photos.review(link->id, server::PhotoStatus::Approved);
        lounge.ledger.grant(*lounge.world.accounts().find(link->id), {.coins = 700, .diamonds = 7});
    });
    hear();
    deal(MSG_UPLOAD_SELF_PHOTO_ID);
    deal(MSG_SYSTEM_TASK_INFO, {{"iTaskIndex", 0}});
    deal(MSG_REGISTER_TASK_INFO);
    deal(MSG_EVERYDAY_REWARD);
    deal(MSG_JIANG_QUAN, {{"serialNumber", "JINHUA888"}});
    for (int draw = 0; draw < 10; ++draw) {
        deal(MSG_CHOU_BAO_PAI_MIAN);
        deal(MSG_CHOU_BAO_JIE_GUO);
        EXPECT_GE(model.chouBaoWinIndex, 0);
    }
}

TEST_F(BalancesTest, Company) {
    pay(4);
    // These only fetch lists, so they go through `ask`; `deal` would demand a changed account.
    for (const int code : {MSG_GET_ON_LINE_ID, MSG_GET_OUT_LINE_ID, MSG_GET_FRIEND_ID, MSG_SYSTEM_GONG_GAO})
        ask(code);
    EXPECT_EQ(model.getOnLineNum(), std::ssize(server->computerPlayers()));
    ask(MSG_ON_LINE_ROLE_INFO, {{"iqjwyid", computer}});
    for (int mode = 0; mode < 7; ++mode) deal(MSG_SELF_ZAN, {{"lcharqjwyid", computer}, {"iMode", mode}});
    for (int gift = 0; gift < 20; ++gift) deal(MSG_SELF_GIFT, {{"roleID", computer}, {"giftID", gift}});
    // Here the account is both giver and receiver, so both effects of a gift fall on the same
    // record.
    deal(MSG_SELF_GIFT, {{"roleID", link->id}, {"giftID", 3}});
    deal(MSG_SELF_LA_BA, {{"content", "大家好"}});

    ask(MSG_SELF_APPLY_FRIEND, {{"lzdqjwyid", computer}});
    deal(MSG_QIU_HUN, {{"qiuHunID", computer}});
    // Gives the computer player time to answer the request for friendship and the proposal. Both
    // answers are decoded by the `hear` inside.
    wait(5);
    EXPECT_EQ(model.getFriendNum(), 1);
    EXPECT_EQ(model.lblcharqjwyid, computer);
    deal(MSG_SELF_LI_HUN, {{"_id", computer}});

    // The suitor is the 21st computer player, not the one just divorced, who is the first.
    server->sendAs(server->computerPlayers()[20], server::request::propose(link->id));
    hear();
    deal(MSG_ANSWER_QIU_HUN, {{"iMode", 0}});
}

TEST_F(BalancesTest, HandsAgainstComputerPlayers) {
    const auto act = [&](int action, int argument = 0) {
        ask(MSG_SELF_ACTION, {{"iActionMode", action}, {"iKuoZhanNumber", argument}});
    };
    // A seat is in the hand with status 2 as long as the bit of value 2 in its flags is clear:
    // flags of 1 or 4 pass, 2 or 3 do not.
    const auto isIn = [](const auto& seat) { return seat->status == 2 && !(seat->actionFlags & 2); };
    const auto rivalSeat = [&] {
        for (const auto& seat : model.playerInfos) {
            if (isIn(seat) && seat->seatNum != model.seatNum) return seat->seatNum;
        }
        return -1;
    };
    // Only the winner's request brings its coins into agreement again.
    const auto hearUntilSettled = [&] {
        // Decodes without comparing at first, since a finished hand leaves the accounts apart
        // until the reward is requested. One player left and no rival among the seats means that
        // the client has won.
        for (const server::Received& message : link->takeAll()) model.parseResponse(message.bytes);
        if (model.getNotLosePlayerNum() == 1 && rivalSeat() < 0) ask(MSG_SELF_REWARD);
        hear();
    };

    ask(MSG_ENTER_ROOM, {{"roomType", 3}});
    for (int hand = 0; hand < 40 && !HasFailure(); ++hand) {
        deal(MSG_HAND_UP);
        while (model.tableStatus != TABLE_GAMING) wait(1);
        ask(MSG_GAMING_ROOM);
        for (int step = 0; model.getNotLosePlayerNum() > 1; ++step) {
            // Each step makes a move or lets a second pass, so a hand that is still open after
            // 1000 steps is stuck. Without the limit the test would hang.
            ASSERT_LT(step, 1000) << "the client and the server disagree on whose turn it is";
            // In hands 9, 19, 29 and 39 the client makes no move at all, and the server has to
            // deal with its silence.
            if (model.actingSeat != model.seatNum || hand % 10 == 9) {
                jump(1);
            } else if (model.roundCount < 3) {
                if (model.roundCount == 2 && hand % 2 == 0) act(ACTION_KANPAI);
                // Hands 0, 3, 6 and so on raise to 8000 until the bet is that high; the others
                // just follow.
                act(hand % 3 == 0 && model.currentBet < 8000 ? ACTION_JIAZHU : ACTION_GENZHU, 8000);
            } else {
                // Sent without `ask`, because this move can end the hand, and `ask` would compare
                // the accounts before the winner's request.
                model.send(
                    {MSG_SELF_ACTION, {{"iActionMode", ACTION_BIPAI}, {"iKuoZhanNumber", rivalSeat()}}},
                    false);
            }
            hearUntilSettled();
        }
        const server::Account kept = server->account(link->id);
        // Level, experience and the play records are compared only here, once the hand is settled,
        // and not after every exchange.
        EXPECT_EQ(std::tie(model.level, model.exp, model.totalPlayCount, model.totalWinCount, model.maxWin),
                  std::tie(kept.level, kept.exp, kept.totalPlayCount, kept.totalWinCount, kept.maxWin));
        wait(7);
        model.seatCards.clear();
        ask(MSG_TABLE_INFO);
        EXPECT_EQ(model.tableStatus, TABLE_IDLE);
    }
    // Without a single win in 40 hands, the winner's request would have gone untested.
    EXPECT_GT(model.totalWinCount, 0);
    deal(MSG_HAND_UP);
    deal(MSG_EXIT_ROOM);
}

TEST_F(BalancesTest, SideBetAndFruitMachine) {
    // The results are fixed before the bets are placed, so that the wins below are certain.
    server->stackSideBetHand("5,A|9,A|13,A");
    server->stackFruitMachineRow(9);
    deal(MSG_SSC_SELECT_TYPE, {{"type", 3}});
    deal(MSG_SGJ_SELECT_TYPE, {{"type", 8}});
    // The time is moved with `jump`, so nothing is compared between the draw and the request for
    // its result.
    jump(16);
    ask(MSG_SGJ_RESULT);
    EXPECT_EQ(model.sgjMyWin, 500'000);
    jump(105);
    ask(MSG_SSC_RESULT);
    EXPECT_EQ(model.sscWinType, 3);

    // A win that the client never asks for.
    wait(9);
    server->stackSideBetHand("5,A|5,B|13,A");
    deal(MSG_SSC_SELECT_TYPE, {{"type", 5}});
    // 120 and 10 seconds make 130, as long as the first round took with 16, 105 and 9. The `hear`
    // inside `wait` then expects agreement, though no result was requested.
    jump(120);
    wait(10);
}

}  // namespace
}  // namespace jinhua
