// What two people see of each other, each on a real client.

#include "Pair.h"
#include "server/Lounge.h"

namespace jinhua::test {
namespace {

using server::Account;

constexpr const char* kAddFriend = "gerentarenziliao_anniu4.png";
// The same button accepts a friendship, a marriage and a divorce.
constexpr const char* kAgree = "xinxizhongxin_anniu_tongyi.png";
constexpr const char* kClose = "guanbianniu.png";
constexpr const char* kCloseProfile = "gerentarenziliao_guanbi.png";
// The coins that he pays for one gift; the final balances count on it.
constexpr int kGiftPrice = 2000;

// Sets up two named accounts and offers the steps that the tests share, each given to a player's
// handle without regard to the process behind it. The usual order is `joinWith`, then
// `sitTogether`, then play or panels, then `leaveTable` before any look at the lobby's balances.
// Helpers with an `ASSERT_` return only from themselves, so tests wrap them in
// `ASSERT_NO_FATAL_FAILURE` to stop as well.
class TwoPlayers : public Pair {
protected:
    void joinWith(int64_t hisCoins, int64_t herCoins) {
        // With no computer players the two have the table to themselves, so pots and seats can be
        // foretold.
        server().setComputerPlayers({.count = 0, .policy = {}});
        const auto person = [](const char* name, int sex, int64_t coins) {
            return [=](Account& player) {
                player.name = name;
                player.sex = sex;
                player.coins = coins;
                player.diamonds = 3;
                player.vipLevel = 2;
                player.vipEndTime = kStartTime + 1'000'000;
            };
        };
        join(he, person("阿强", server::kMale, hisCoins));
        join(she, person("阿珍", server::kFemale, herCoins));
        ASSERT_EQ(server().onlinePeople(), (std::vector{he.id, she.id}));
    }

    /// He gets seat 0, and she seat 1.
    void sitTogether(const char* room) {
        for (const Player* player : {&he, &she}) {
            player->ask(Order::TapText, room);
            // He is given time to sit down before she enters, which settles who gets which seat.
            wait(3);
        }
        ASSERT_EQ(server().tableSeats(he.id)[1], she.id);
    }

    // The first tap leaves the table and the second the screen behind it. Only in the lobby can
    // `Order::Balances` be answered.
    void leaveTable(const Player& player) {
        touch(player, TAG_BTN_LEAVE);
        wait(2);
        touch(player, "denglujiemian_fanhui.png");
        wait(2);
    }

    void waitForTurn(const Player& player) {
        ASSERT_TRUE(waitUntil([&] { return player.ask(Order::OwnTurn) == "yes"; }));
        wait(1);
    }

    void expectBoth(Order order, const std::string& argument, const std::string& answer) {
        EXPECT_EQ(he.ask(order, argument), answer);
        EXPECT_EQ(she.ask(order, argument), answer);
    }

    /// In the lobby's header, on the server, and in the header after a new login.
    void expectLastingCoins(const Player& player, int64_t coins) {
        // The 3 is the diamonds from `joinWith`, so this holds only in tests that spend none.
        const std::string balances = std::to_string(coins) + " 3";
        EXPECT_EQ(player.ask(Order::Balances), balances);
        EXPECT_EQ(server().account(player.id).coins, coins);
        player.ask(Order::LogIn);
        EXPECT_EQ(player.ask(Order::Balances), balances);
    }

    void openFromMoreMenu(const Player& player, const char* item) {
        touch(player, "more_norm.png");
        touch(player, item);
    }

    // The gift panel must be open already, by the gift or the friendship button of her profile.
    void giveGift() {
        touch(he, "langman_1.png");
        touch(he, "liwushangcheng_anniu_zengsong.png");
    }

    /// He asks her through her profile, with a gift, and she sees the request on her banner.
    void askForFriendshipAtTheTable() {
        ASSERT_NO_FATAL_FAILURE(joinWith(90'000, 70'000));
        ASSERT_NO_FATAL_FAILURE(sitTogether("新手体验"));
        touch(he, TAG_AVATAR + 1);
        touch(he, kAddFriend);
        giveGift();
        she.ask(Order::WaitForTip, "向你发送了好友申请");
    }

    void openChat(const Player& player, const char* friendName) {
        openFromMoreMenu(player, "friends_norm.png");
        touch(player, "ingame_haoyou_anniu_liaotian.png");
        play(player, Order::TapText, friendName);
    }

    void say(const Player& player, const std::string& line) {
        play(player, Order::Type, line);
        touch(player, "ingame_haoyou_liaotian_fasong.png");
    }
};

TEST_F(TwoPlayers, SeeTheSameHand) {
    ASSERT_NO_FATAL_FAILURE(joinWith(9000, 7000));
    ASSERT_NO_FATAL_FAILURE(sitTogether("新手体验"));
    // He holds the worst hand and she three aces, so the comparison at the end has a known loser.
    ASSERT_TRUE(server().stackDeal({{0, kWorstHand}, {1, kThreeAces}}, 1));
    touch(he, TAG_BTN_READY);
    touch(she, TAG_BTN_READY);

    ASSERT_NO_FATAL_FAILURE(waitForTurn(he));
    EXPECT_EQ(she.ask(Order::OwnTurn), "no");
    // Each has put in 100: 9000 - 100 = 8900 and 7000 - 100 = 6900.
    expectBoth(Order::Figures, "", "pot 200, stake 100, round 1/20; bet 100, has 8900; bet 100, has 6900");
    touch(he, TAG_BTN_RAISE);
    touch(he, "dachouma_xinshou3.png");
    ASSERT_NO_FATAL_FAILURE(waitForTurn(she));
    touch(she, TAG_BTN_FOLLOW);
    ASSERT_NO_FATAL_FAILURE(waitForTurn(he));
    // He raises to 500 and she follows, so each bet is 100 + 500 = 600 and the pot 1200.
    expectBoth(Order::Figures, "", "pot 1200, stake 500, round 2/20; bet 600, has 8400; bet 600, has 6400");

    // She looks, which doubles her stakes and shows him nothing.
    touch(he, TAG_BTN_FOLLOW);
    ASSERT_NO_FATAL_FAILURE(waitForTurn(she));
    touch(she, TAG_BTN_LOOK);
    wait(1.5f);
    const std::string aces = "113.png413.png213.png";
    EXPECT_EQ(she.ask(Order::Cards, "1"), aces);
    // All three aces have names that end in "13.png", so this would find any one of them shown to
    // him.
    EXPECT_EQ(he.ask(Order::Cards, "1").find("13.png"), std::string::npos);
    touch(she, TAG_BTN_FOLLOW);
    ASSERT_NO_FATAL_FAILURE(waitForTurn(he));
    // He follows unseen for 500, a bet of 1100; she has looked and pays 1000, a bet of 1600.
    // Together that is 2700.
    expectBoth(Order::Figures, "", "pot 2700, stake 500, round 3/20; bet 1100, has 7900; bet 1600, has 5400");

    touch(he, TAG_BTN_COMPARE);
    ASSERT_TRUE(waitUntil([this] { return !he.ask(Order::Result).empty(); }));
    wait(0.8f);
    // The comparison costs him 1000 more: his bet ends at 2100 and the pot at 3700.
    expectBoth(Order::Result, "", "+3700, seat 0 -2100");
    expectBoth(Order::Cards, "0", "101.png402.png205.png");
    expectBoth(Order::Cards, "1", aces);
    he.ask(Order::Screenshot, "pair-loser");
    she.ask(Order::Screenshot, "pair-winner");

    waitForNextHand();
    wait(2);
    expectBoth(Order::Figures, "", "pot 0, stake 100, round 0/20; bet 0, has 6900; bet 0, has 8995");
    leaveTable(he);
    leaveTable(she);
    expectLastingCoins(he, 6900);
    // Her gain is his 2100 less five percent: 2100 * 95 / 100 = 1995, which makes 8995.
    // Multiplying first matters, as 95 / 100 is 0 in whole numbers.
    expectLastingCoins(she, 7000 + 2100 * 95 / 100);
}

TEST_F(TwoPlayers, BecomeFriendsThroughTheBannerAndStayFriends) {
    ASSERT_NO_FATAL_FAILURE(askForFriendshipAtTheTable());
    touch(she, kAgree);
    she.ask(Order::WaitForTip, "答应了好友阿强的请求");
    he.ask(Order::WaitForTip, "同意我加他为好友");
    touch(he, kCloseProfile);

    // Each profile now leads to the chat with the other.
    for (const auto& [player, otherSeat] : {std::pair{&he, 1}, std::pair{&she, 0}}) {
        touch(*player, TAG_AVATAR + otherSeat);
        touch(*player, "gerentarenziliao_anniu4_2.png");
        EXPECT_TRUE(player->sees("请输入:"));
        player->ask(Order::Screenshot, player == &he ? "pair-friend-chat" : "pair-friend-chat-her");
        touch(*player, kClose);
    }
    leaveTable(he);
    leaveTable(she);

    std::set<server::PlayerId> hisFriends, herFriends;
    // The friendship must stand on both sides, with nobody else in either set.
    server().withLounge([&](server::Lounge& lounge) {
        hisFriends = lounge.friends.friendsOf(he.id);
        herFriends = lounge.friends.friendsOf(she.id);
    });
    EXPECT_EQ(hisFriends, std::set{she.id});
    EXPECT_EQ(herFriends, std::set{he.id});
    // The first round reads the friends list in the running session and ends with a new login; the
    // second shows that the list outlives it.
    for (int login = 0; login < 2; ++login) {
        for (const auto& [player, name] : {std::pair{&he, "[阿珍]"}, std::pair{&she, "[阿强]"}}) {
            openFromMoreMenu(*player, "friends_norm.png");
            EXPECT_TRUE(player->sees(name)) << "login " << login;
            touch(*player, kClose);
            if (login == 0) player->ask(Order::LogIn);
        }
    }
    expectLastingCoins(he, 90'000 - kGiftPrice);
}

TEST_F(TwoPlayers, ARefusedRequestIsNeverToldAndItsProfileSaysSoAtEveryOpening) {
    ASSERT_NO_FATAL_FAILURE(askForFriendshipAtTheTable());
    touch(she, "xinxizhongxin_anniu_jujue.png");
    touch(he, kCloseProfile);

    for (int opening = 0; opening < 2; ++opening) {
        // She has refused by now, yet his view must still say that the request is waiting, at the
        // second opening as at the first.
        play(he, Order::TapPart, std::to_string(TAG_AVATAR + 1));
        EXPECT_TRUE(he.sees("好友请求已发送，请等回音")) << "opening " << opening;
        wait(1);
        touch(he, kAddFriend);
        touch(he, kCloseProfile);
    }
    // The button was tapped once for the request and once more at each opening, three times in
    // all, but only the first tap may send anything.
    EXPECT_EQ(sent(MSG_SELF_APPLY_FRIEND).size(), 1U) << "nor is a second gift paid for";
    std::set<server::PlayerId> hisFriends;
    server().withLounge([&](server::Lounge& lounge) { hisFriends = lounge.friends.friendsOf(he.id); });
    EXPECT_TRUE(hisFriends.empty());
}

TEST_F(TwoPlayers, MeetBecomeFriendsMarryAndDivorce) {
    ASSERT_NO_FATAL_FAILURE(joinWith(8'000'000, 2'000'000));
    ASSERT_NO_FATAL_FAILURE(sitTogether("大师争霸"));

    touch(he, TAG_AVATAR + 1);
    touch(he, "gerentarenziliao_anniu1.png");
    he.ask(Order::WaitForTip, "对阿珍点了");
    she.ask(Order::WaitForTip, "赞了你");
    touch(he, "gerentarenziliao_anniu2.png");
    giveGift();
    he.ask(Order::WaitForTip, "成功送出礼物");
    she.ask(Order::WaitForTip, "给你送了礼物");

    // A request for friendship comes with a gift.
    touch(he, kAddFriend);
    giveGift();
    she.ask(Order::WaitForTip, "向你发送了好友申请");
    she.ask(Order::Screenshot, "pair-asked");
    touch(she, kAgree);
    she.ask(Order::WaitForTip, "答应了好友阿强的请求");
    he.ask(Order::WaitForTip, "同意我加他为好友");
    touch(he, kCloseProfile);
    EXPECT_EQ(he.ask(Order::Figures), she.ask(Order::Figures));
    leaveTable(he);
    leaveTable(she);
    // Failed expectations do not end a test by themselves. All that follows needs the friendship,
    // so it stops here.
    ASSERT_FALSE(HasFailure());

    touch(she, "xinxi_norm.png");
    EXPECT_TRUE(she.sees("我同意了阿强为好友"));
    touch(she, "xinxizhongxin_xuanxiang_anniu_zan.png");
    EXPECT_TRUE(she.sees("阿强给你点赞了"));
    touch(she, "xinxizhongxin_xuanxiang_anniu_liwu.png");
    EXPECT_TRUE(she.sees("阿强给你送礼物了"));
    touch(she, kClose);
    touch(he, "xinxi_norm.png");
    EXPECT_TRUE(he.sees("阿珍同意了你的好友请求"));
    touch(he, kClose);

    std::string longestLine;
    // Ten times five characters make a line of 50, which must reach her uncut.
    for (int i = 0; i < 10; ++i) longestLine += "祝你好运来";
    openChat(he, "阿珍");
    say(he, longestLine);
    openChat(she, "阿强");
    EXPECT_TRUE(she.sees(longestLine));
    say(she, "谢谢你的花");
    EXPECT_TRUE(he.sees("谢谢你的花"));
    she.ask(Order::Screenshot, "pair-chat");
    touch(he, kClose);
    touch(she, kClose);
    ASSERT_FALSE(HasFailure());

    openFromMoreMenu(he, "gengduo_3.png");
    touch(he, "mashangjiehun.png");
    // The proposal names her by account id, typed as text.
    play(he, Order::Type, std::to_string(she.id));
    touch(he, "quedingjiehun.png");
    EXPECT_TRUE(he.sees("您已向阿珍求婚"));
    touch(he, "annniu_dengdai.png");
    she.ask(Order::WaitForTip, "向您发送了结婚申请");
    touch(she, kAgree);
    he.ask(Order::WaitForTip, "已经同意您的结婚申请");
    // The banners show only what the clients were told; this checks the server's own record.
    EXPECT_EQ(server().account(he.id).spouse, she.id);
    wait(5);

    openFromMoreMenu(she, "gengduo_3.png");
    she.ask(Order::Screenshot, "pair-married");
    EXPECT_TRUE(she.sees("[阿强]"));
    touch(she, "jiechuguanxi.png");
    she.ask(Order::WaitForTip, "是否确定离婚");
    touch(she, kAgree);
    he.ask(Order::WaitForTip, "同您离婚了");
    EXPECT_TRUE(he.sees("阿珍"));
    she.ask(Order::WaitForTip, "离婚成功，开启新的人生");
    EXPECT_EQ(server().account(he.id).spouse, server::kNobody);

    // Two gifts, one by itself and one with the request, and the marriage: 8,000,000 - 4,000 -
    // 5,201,314 = 2,794,686.
    expectLastingCoins(he, 8'000'000 - 2 * kGiftPrice - 5'201'314);
    expectLastingCoins(she, 2'000'000 - 1'000'000);
}

}  // namespace
}  // namespace jinhua::test
