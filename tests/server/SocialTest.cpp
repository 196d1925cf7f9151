/*
 * Lets three connected people, and at the end a computer player, deal with each other and checks
 * the reply to the one who acts as well as the pushes to the others. Ann, Bob and Cat log in
 * during `SetUp`, with their names as device names, so `loginGuest("Bob")` after a `restart()` is
 * Bob again on a new connection. Pushes wait in each client until `expect`, `take` or `takeAll`
 * removes them, so a step that leaves one unread affects later checks on that client. Byte offsets
 * in replies and pushes count from the start of the message.
 */
#include "server/Lounge.h"
#include "server/ServerTest.h"
#include "server/social/Requests.h"

namespace server {
namespace {

using request::Answer;

constexpr int64_t kRing = 5'201'314;

Writer about(MessageCode code, PlayerId id) {
    return Writer(code).i64(13, id);
}

/// Three people online: Ann and Cat are women, Bob is a man.
class SocialTest : public ServerTest {
protected:
    // The base class has to start the server before anyone can log in.
    void SetUp() override {
        ServerTest::SetUp();
        ann.emplace(person("Ann", kFemale));
        bob.emplace(person("Bob", kMale));
        cat.emplace(person("Cat", kFemale));
    }

    TestClient person(const std::string& name, int sex) {
        TestClient client = loginGuest(name);
        // Two deposits' worth of coins lets a test tell one that was spent from one that was given
        // back. VIP level 2 is enough to propose, while level 1 is refused.
        server->editAccount(client.id, [&](Account& me) {
            me.name = name;
            me.sex = sex;
            me.coins = 2 * kRing;
            me.vipLevel = 2;
        });
        return client;
    }

    // The clock moves on after the disconnect so that the server has run before a test asks who is
    // offline. The optional stays filled, and tests go on reading the id of the one who left.
    void leave(std::optional<TestClient>& client) {
        client->disconnect();
        advance(0.2);
    }

    // Optional, because a client can be made only once `SetUp` has a server running. After a
    // `restart()` these connections belong to the ended server, so tests log in again and use the
    // old ones for their ids.
    std::optional<TestClient> ann, bob, cat;
};

TEST_F(SocialTest, TheLobbysFacesAreOthersWithAPhotoSplitByPresence) {
    EXPECT_EQ(ann->ask(MSG_GET_OUT_LINE_ID).status(), 0);
    for (const PlayerId id : {ann->id, bob->id}) {
        server->editAccount(id, [](Account& me) { me.accountFlags |= kPhotoUploaded; });
    }
    const Received online = ann->ask(MSG_GET_ON_LINE_ID);
    // Ann has a photo but is left out of her own list, and Cat is online without one. That leaves
    // Bob, followed by the computer players.
    std::string ids = std::to_string(bob->id);
    for (const PlayerId id : server->computerPlayers()) ids += "," + std::to_string(id);
    EXPECT_EQ(online.size(), 2313U);
    EXPECT_EQ(online.text(13, 800), ids);
    // Each name follows its length in bytes. The escapes are octal: \11 is 9, three characters of
    // three bytes each in UTF-8.
    EXPECT_TRUE(online.text(813, 1500).starts_with("\3Bob\11小桃子"));
    // The head count includes Ann herself and Cat, whom the list of faces leaves out.
    EXPECT_EQ(ann->ask(MSG_ALL_ONLINE_NUM).i32(13), 3 + std::ssize(server->computerPlayers()));
    EXPECT_EQ(ann->ask(about(MSG_IS_ON_LINE, bob->id)).text(13, 100), "1");

    leave(bob);
    EXPECT_EQ(ann->ask(MSG_GET_OUT_LINE_ID).text(13, 800), std::to_string(bob->id));
    EXPECT_EQ(ann->ask(about(MSG_IS_ON_LINE, bob->id)).text(13, 100), "0");
    EXPECT_EQ(ann->ask(about(MSG_ON_LINE_ROLE_INFO, bob->id)).status(), 32);
}

TEST_F(SocialTest, AProfileCarriesEachFieldInItsPlace) {
    // Every field gets a value of its own, so two that changed places would be noticed.
    server->editAccount(bob->id, [&](Account& me) {
        me.signature = "签名";
        me.contact = "contact";
        me.likes = 7;
        me.level = 8;
        me.giftCounts[19] = 9;
        me.diamonds = 10;
        me.spouse = cat->id;
    });
    const Received profile = ann->ask(about(MSG_ON_LINE_ROLE_INFO, bob->id));
    EXPECT_EQ(profile.size(), 397U);
    EXPECT_EQ(profile.text(13, 40), "Bob");
    EXPECT_EQ(profile.u8(53), 1);
    EXPECT_EQ(profile.text(54, 65), "签名");
    EXPECT_EQ(profile.text(119, 65), "contact");
    EXPECT_EQ(profile.i32(249), 7);
    EXPECT_EQ(profile.i32(253), 8);
    // The gift counts follow the level, 4 bytes each from 257 on: number 19 lies at 257 + 19 * 4 =
    // 333, and the coins come right after it.
    EXPECT_EQ(profile.i32(333), 9);
    EXPECT_EQ(profile.i64(337), 2 * kRing);
    EXPECT_EQ(profile.i32(345), 10);
    EXPECT_EQ(profile.i64(349), cat->id);
    // Only the id of the spouse was set, so the name has to be looked up from Cat's account.
    EXPECT_EQ(profile.text(357, 40), "Cat");
}

TEST_F(SocialTest, FriendshipTakesARequestAndItsAcceptanceAndOpensTheChat) {
    // Nothing has been asked yet, so there is nothing to accept. Chat between people who are not
    // friends and a request to oneself are refused too.
    EXPECT_EQ(bob->ask(request::acceptFriend(ann->id)).status(), 37);
    EXPECT_GT(ann->ask(request::chat(bob->id, "hello")).status(), 0);
    EXPECT_GT(ann->ask(request::askFriend(ann->id)).status(), 0);

    EXPECT_EQ(ann->ask(request::askFriend(bob->id)).size(), 113U);
    const Received asked = bob->expect(MSG_OTHER_APPLY_FRIEND);
    EXPECT_EQ(asked.size(), 61U);
    EXPECT_EQ(asked.i64(13), ann->id);
    EXPECT_EQ(asked.text(21, 40), "Ann");
    EXPECT_EQ(ann->ask(request::acceptFriend(bob->id)).status(), 37) << "the asker cannot accept";
    EXPECT_EQ(bob->ask(request::acceptFriend(ann->id)).text(13, 100), std::to_string(ann->id));
    EXPECT_EQ(ann->expect(MSG_OTHER_AGREE_FRIEND).text(13, 100), std::to_string(bob->id));
    EXPECT_EQ(ann->ask(request::askFriend(bob->id)).status(), 34);

    EXPECT_EQ(bob->ask(request::chat(ann->id, "你好")).status(), 0);
    const Received line = ann->expect(MSG_OTHER_CHAT);
    EXPECT_EQ(line.size(), 171U);
    EXPECT_EQ(line.i64(13), bob->id);
    EXPECT_EQ(line.text(21, 150), "你好");
    // The field holds 150 bytes and may be filled to the last one: 147 letters and the three bytes
    // of "好" arrive whole. In the third case the line ends with two bytes of a three-byte
    // character, and these are dropped so that the text stays valid UTF-8.
    const std::string start(147, 'a');
    for (const auto& [end, kept] : {std::pair{"好", "好"}, {"abc", "abc"}, {"a\xe5\xa5", "a"}}) {
        bob->ask(request::chat(ann->id, start + end));
        EXPECT_EQ(ann->expect(MSG_OTHER_CHAT).text(21, 150), start + kept) << "a line that fills its field";
    }
    EXPECT_TRUE(cat->takeAll().empty());

    leave(bob);
    EXPECT_EQ(ann->ask(request::chat(bob->id, "hello")).status(), 36);
    EXPECT_EQ(cat->ask(request::askFriend(bob->id)).status(), 36);

    restart();
    TestClient again = loginGuest("Bob");
    const Received list = again.ask(MSG_GET_FRIEND_ID);
    // One friend makes one row of 97 bytes. It starts with the owner's id; the friend's id is 48
    // bytes into the row, followed by the name.
    EXPECT_EQ(list.size(), 13U + 97);
    EXPECT_EQ(list.i64(13), bob->id);
    EXPECT_EQ(list.i64(61), ann->id);
    EXPECT_EQ(list.text(69, 40), "Ann");
    EXPECT_EQ(again.ask(MSG_GET_FRIEND_ID).status(), 0) << "a second list would wipe the client's chat lines";
}

TEST_F(SocialTest, AFullListOnEitherSideRefusesANewFriend) {
    server->editAccount(ann->id, [](Account& me) { me.vipLevel = 0; });
    server->withLounge([&](Lounge& lounge) {
        // Thirty friends fill the list at VIP level 0. Bob's own list is empty, yet his request is
        // refused as well, and one VIP level for Ann makes room again.
        for (PlayerId other = 1; other <= 30; ++other) lounge.friends.befriend(ann->id, other);
    });
    EXPECT_EQ(ann->ask(request::askFriend(bob->id)).status(), 35);
    EXPECT_EQ(bob->ask(request::askFriend(ann->id)).status(), 35);
    server->editAccount(ann->id, [](Account& me) { me.vipLevel = 1; });
    EXPECT_EQ(bob->ask(request::askFriend(ann->id)).size(), 113U);
}

TEST_F(SocialTest, EachLikePackIsSoldOnceADayAtItsPrice) {
    struct Pack {
        int likes, coins, diamonds;
    };
    constexpr Pack kPacks[] = {{1, 0, 0},   {5, 2000, 0}, {15, 5000, 0}, {50, 15'000, 0},
                               {250, 0, 5}, {500, 0, 10}, {1000, 0, 20}};
    // Pack 4 costs 5 diamonds and is refused for want of them. The refusal must not count as the
    // day's sale, since the loop buys the same pack later.
    EXPECT_EQ(ann->ask(request::like(bob->id, 4)).status(), 16);
    EXPECT_GT(ann->ask(request::like(ann->id)).status(), 0);
    EXPECT_GT(ann->ask(request::like(bob->id, 7)).status(), 0);

    int mode = 0;
    for (const Pack& pack : kPacks) {
        SCOPED_TRACE(mode);
        // The purse holds twice the price, so the second attempt cannot fail for lack of money. It
        // is aimed at Cat to show that the limit is per pack and not per receiver.
        server->editAccount(ann->id, [&](Account& me) {
            me.coins = 2 * pack.coins;
            me.diamonds = 2 * pack.diamonds;
        });
        EXPECT_EQ(ann->ask(request::like(bob->id, mode)).status(), 0);
        EXPECT_GT(ann->ask(request::like(cat->id, mode++)).status(), 0);
        EXPECT_EQ(coinsOf(ann->id), pack.coins);
        EXPECT_EQ(server->account(ann->id).diamonds, pack.diamonds);
        const Received push = bob->expect(MSG_OTHER_ZAN);
        EXPECT_EQ(push.i64(53), ann->id);
        EXPECT_EQ(push.i32(61), pack.likes);
    }
    // 1 + 5 + 15 + 50 + 250 + 500 + 1000 = 1821. The flags 0x7F are seven bits, one for each pack
    // sold.
    EXPECT_EQ(server->account(bob->id).likes, 1821);
    EXPECT_EQ(server->account(ann->id).daily.flags, 0x7FU);
}

TEST_F(SocialTest, AGiftIsSeenOnceByItsReceiverAndTheGiversTable) {
    // All three are put at table 1, so Bob is both the receiver and a witness at the table, and
    // must still get one push, not two.
    server->withWorld([&](World& world) {
        for (const PlayerId id : {ann->id, bob->id, cat->id}) world.setTableOf(*world.accounts().find(id), 1);
    });
    setCoins(ann->id, 3'002'000);
    EXPECT_EQ(ann->ask(request::gift(bob->id, 13)).status(), 0);
    // Gift 13 costs 3'000'000, which leaves 2000, too little for gift 1 below.
    EXPECT_EQ(coinsOf(ann->id), 2000);
    EXPECT_EQ(server->account(bob->id).giftCounts[13], 1);
    EXPECT_TRUE(ann->takeAll().empty()) << "the push would charge the giver's seat a second time";
    for (TestClient* witness : {&*bob, &*cat}) {
        const Received push = witness->expect(MSG_OTHER_GIFT);
        EXPECT_EQ(push.i64(53), ann->id);
        EXPECT_EQ(push.i64(61), bob->id);
        EXPECT_EQ(push.i32(69), 10113);
        EXPECT_TRUE(witness->takeAll().empty());
    }

    EXPECT_EQ(ann->ask(request::gift(bob->id, 1)).status(), 16);
    EXPECT_EQ(ann->ask(request::gift(42, 0)).status(), 36);
    // Kinds run from 0 to 19, so these are the nearest values outside on either side.
    for (const int kind : {-1, 20}) EXPECT_GT(ann->ask(request::gift(bob->id, kind)).status(), 0);
    // A gift to oneself is allowed, and here the giver does get the push, being the receiver.
    EXPECT_EQ(ann->ask(request::gift(ann->id, 0)).status(), 0);
    EXPECT_EQ(ann->expect(MSG_OTHER_GIFT).i64(61), ann->id);
}

TEST_F(SocialTest, AHornLineCostsCoinsAndNamesItsRealSender) {
    EXPECT_GT(ann->ask(request::horn("Ann：hi")).status(), 0) << "below level 3";
    server->editAccount(ann->id, [](Account& me) {
        me.level = 3;
        me.coins = 23'000;
    });
    EXPECT_EQ(ann->ask(request::horn("Ann：hi")).status(), 0);
    // One length byte and "Ann", then a length of two bytes, high byte first, and 8 bytes of text:
    // 4 + 2 + 8 = 14. The count is passed because the literal contains a zero byte, where a plain
    // string would end.
    EXPECT_EQ(bob->expect(MSG_OTHER_LA_BA).bytes.substr(13), std::string("\3Ann\0\10Ann：hi", 14));
    EXPECT_EQ(ann->ask(request::horn("Cat：hi")).status(), 0);
    // Ann's own name in front is left as it is, but a line that starts with another name gets hers
    // put before it.
    EXPECT_EQ(bob->expect(MSG_OTHER_LA_BA).text(19, 750), "Ann：Cat：hi");
    // A line costs 3000, yet 17'000 coins are not enough while 20'000 were: a reserve has to
    // remain, not just the price.
    EXPECT_EQ(ann->ask(request::horn("Ann：hi")).status(), 16);
    EXPECT_EQ(coinsOf(ann->id), 17'000);
    EXPECT_TRUE(ann->takeAll().empty());
}

TEST_F(SocialTest, OnlyAnAdministratorAnnounces) {
    EXPECT_GT(ann->ask(request::announcement("news")).status(), 0);
    EXPECT_TRUE(bob->takeAll().empty());
    server->editAccount(ann->id, [](Account& me) { me.adminLevel = 5; });
    EXPECT_EQ(ann->ask(request::announcement("news")).status(), 0);
    EXPECT_EQ(bob->expect(MSG_OTHER_GONG_GAO).text(19, 750), "news");

    const Received notices = ann->ask(MSG_SYSTEM_GONG_GAO);
    EXPECT_EQ(notices.size(), 13U + 2 * 1211);
    // A notice takes 1211 bytes. This is the last field of the second one, at 1110, where its 101
    // bytes end the record.
    EXPECT_EQ(notices.text(13 + 1211 + 1110, 101), "兑换码：JINHUA888");
}

TEST_F(SocialTest, BigWinsMakeTheNews) {
    server->withWorld([&](World& world) {
        Account& winner = *world.accounts().find(ann->id);
        // The payout of 20'000 makes no news, so the first event that Bob reads is the one from
        // room 5.
        world.events().handFinished({.roomType = 4, .winner = &winner, .payout = 20'000});
        world.events().handFinished({.roomType = 5, .winner = &winner, .payout = 5'000'000'000});
        world.events().sideBetWon(winner, 120'000);
    });
    advance(0.1);
    // The amount is sent in 32 bits, so 5'000'000'000 is cut to the largest positive value,
    // 0x7FFFFFFF. The side bet of 120'000 fits and is sent as 0x0001D4C0.
    EXPECT_EQ(bob->expect(MSG_BOARD_EVENT).bytes.substr(13), "\4\x7F\xFF\xFF\xFF\3Ann");
    EXPECT_EQ(bob->expect(MSG_BOARD_EVENT).bytes.substr(13), std::string("\5\0\1\xD4\xC0\5[Ann]", 11));
}

TEST_F(SocialTest, EachRankingIsLedByItsBestPlayer) {
    setCoins(ann->id, 5'000'000'000);
    server->editAccount(bob->id, [](Account& me) { me.level = 50; });
    server->editAccount(cat->id, [](Account& me) { me.giftCounts[13] = 1000; });
    // Gifts are ranked by worth, not by number: 1000 of gift 13 at 3'000'000 coins each make
    // 3'000'000'000. Both large values exceed 32 bits, so the rows need the 64-bit field.
    const std::pair<PlayerId, int64_t> leaders[] = {
        {ann->id, 5'000'000'000}, {bob->id, 50}, {cat->id, 3'000'000'000}};
    int kind = 1;
    for (const auto& [id, value] : leaders) {
        const Received rows = ann->ask(Writer(MSG_RANK).u8(13, kind++));
        EXPECT_EQ(rows.size(), 13U + 20 * 58);
        EXPECT_EQ(rows.i64(13 + 40), value);
        EXPECT_EQ(rows.i64(13 + 48), id);
    }
    // After three rankings `kind` is 4, the first that does not exist.
    EXPECT_GT(ann->ask(Writer(MSG_RANK).u8(13, kind)).status(), 0);
}

TEST_F(SocialTest, AWeddingSpendsTheDepositAndADivorceCostsAMillion) {
    EXPECT_EQ(bob->ask(request::propose(ann->id)).status(), 0);
    EXPECT_EQ(ann->expect(MSG_OTHER_QIU_HUN).i64(53), bob->id);
    EXPECT_EQ(cat->ask(request::answerProposal(bob->id, Answer::Accept)).status(), 60);
    EXPECT_EQ(ann->ask(request::answerProposal(bob->id, Answer::Accept)).size(), 113U);
    EXPECT_EQ(bob->expect(MSG_OTHER_AGREE_QIU_HUN).text(13, 40), "Ann");
    EXPECT_EQ(cat->expect(MSG_BOARD_EVENT).text(19, 100), "Bob和Ann");
    EXPECT_EQ(server->account(ann->id).spouse, bob->id);
    EXPECT_EQ(server->account(bob->id).spouse, ann->id);
    EXPECT_EQ(cat->ask(request::propose(bob->id)).status(), 58);
    // After the wedding the deposit stays spent. The minute is let pass so that the refusal cannot
    // be put down to a proposal that is still waiting for its answer.
    jump(60);
    EXPECT_EQ(bob->ask(MSG_LIN_HUI_QIU_HUN_YA_JIN).status(), 52);
    EXPECT_EQ(coinsOf(bob->id), kRing);

    // One coin short of the fee. Bob then pays it in full from what the wedding left him:
    // 5'201'314 - 1'000'000 = 4'201'314.
    setCoins(ann->id, 999'999);
    EXPECT_EQ(ann->ask(request::divorce(bob->id)).status(), 16);
    EXPECT_EQ(bob->ask(request::divorce(ann->id)).status(), 0);
    EXPECT_EQ(ann->expect(MSG_OTHER_LI_HUN).size(), 13U);
    EXPECT_GT(bob->ask(request::divorce(ann->id)).status(), 0);
    EXPECT_EQ(server->account(ann->id).spouse, kNobody);
    EXPECT_EQ(coinsOf(bob->id), kRing - 1'000'000);
}

TEST_F(SocialTest, ProposalsAreRefusedWithTheirReasons) {
    EXPECT_EQ(ann->ask(request::propose(0)).status(), 32);
    EXPECT_EQ(ann->ask(request::propose(cat->id)).status(), 57);
    setCoins(ann->id, kRing - 1);
    EXPECT_EQ(ann->ask(request::propose(bob->id)).status(), 16);
    // Ann is still a coin short here, so the VIP level is judged before the purse.
    server->editAccount(ann->id, [](Account& me) { me.vipLevel = 1; });
    EXPECT_EQ(ann->ask(request::propose(bob->id)).status(), 48);

    EXPECT_EQ(bob->ask(request::propose(ann->id)).status(), 0);
    EXPECT_EQ(cat->ask(request::propose(bob->id)).status(), 59);
    // The deposit cannot be taken back while Ann has yet to answer. Once she refuses, it can, a
    // single time, and Bob ends with all he began with.
    EXPECT_EQ(bob->ask(MSG_LIN_HUI_QIU_HUN_YA_JIN).status(), 61);
    EXPECT_EQ(ann->ask(request::answerProposal(bob->id, Answer::Refuse)).status(), 0);
    bob->expect(MSG_OTHER_REFUSE_QIU_HUN);
    EXPECT_EQ(ann->ask(request::answerProposal(bob->id, Answer::Accept)).status(), 60);
    // Bob has not collected his first deposit at this point, and a new proposal is refused until
    // then.
    EXPECT_EQ(bob->ask(request::propose(cat->id)).status(), 34);
    EXPECT_EQ(bob->ask(MSG_LIN_HUI_QIU_HUN_YA_JIN).status(), 0);
    EXPECT_EQ(bob->ask(MSG_LIN_HUI_QIU_HUN_YA_JIN).status(), 52);
    EXPECT_EQ(coinsOf(bob->id), 2 * kRing);
}

TEST_F(SocialTest, AnUnansweredDepositIsNeverLost) {
    EXPECT_EQ(bob->ask(request::propose(ann->id)).status(), 0);
    leave(bob);
    // An absent proposer cannot be married, and Ann's attempt must not use up his deposit, which
    // has to outlast the restart too.
    EXPECT_EQ(ann->ask(request::answerProposal(bob->id, Answer::Accept)).status(), 32);
    restart();
    jump(60);

    // Bob marries Cat instead, after which his client no longer offers to take the deposit back.
    TestClient groom = loginGuest("Bob");
    TestClient bride = loginGuest("Cat");
    EXPECT_EQ(bride.ask(request::propose(groom.id)).status(), 0);
    EXPECT_EQ(groom.ask(request::answerProposal(bride.id, Answer::Accept)).size(), 113U);
    groom.expect(MSG_HUO_DONG_NOTICE);
    // The amount is Bob's old deposit, equal to `kRing`. Cat paid for this wedding, so he is back
    // at the full sum he started with.
    EXPECT_EQ(groom.ask(MSG_HUO_DONG_REWARD).text(13, 100), "5201314,0");
    EXPECT_EQ(coinsOf(groom.id), 2 * kRing);
    EXPECT_EQ(loginGuest("Ann").ask(request::answerProposal(groom.id, Answer::Accept)).status(), 60);
}

TEST_F(SocialTest, AComputerPlayerIsGoodCompanyAtAHumanPace) {
    const PlayerId computer = server->computerPlayers().front();
    // The order counts: a chat is refused between people who are not friends, so the friend
    // request has to come first.
    const std::pair<Writer, MessageCode> exchanges[] = {
        {request::askFriend(computer), MSG_OTHER_AGREE_FRIEND},
        {request::chat(computer, "你好"), MSG_OTHER_CHAT},
        {request::like(computer), MSG_OTHER_ZAN},
        {request::propose(computer), MSG_OTHER_AGREE_QIU_HUN},
    };
    for (const auto& [approach, response] : exchanges) {
        // Sent without waiting, because the reaction is the point: it must not come within the
        // first second, must have come after eleven, and must come once.
        bob->send(approach);
        advance(1);
        EXPECT_FALSE(bob->take(response));
        advance(10);
        bob->expect(response);
        EXPECT_FALSE(bob->take(response));
    }
    EXPECT_EQ(server->account(computer).spouse, bob->id);
}

}  // namespace
}  // namespace server
