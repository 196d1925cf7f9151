/*
 * Seats people at a table of the novice room and plays hands with stacked cards, checking prices,
 * turns, payouts and what each seat is shown. The usual path is `seat` or `startHand`, then `act`
 * for each move, which empties all queues first so that what the clients hold afterwards stems
 * from that move. The index in `people` is the seat number, as they sit down in order at an empty
 * table. Computer players are switched off except in the last test, so nobody moves unasked, save
 * for the folds that the server makes when time runs out or a player leaves.
 */
#include <algorithm>
#include <deque>

#include "server/ServerTest.h"
#include "server/TableRequests.h"

namespace server {
namespace {

// What a new guest starts with. `seat` sets no coins, so balances are checked against this value.
constexpr int64_t kCoins = 50'000;
const std::string kAces = "14,A|14,B|14,C";
const std::string kPair = "9,A|9,B|5,C";
// Equal in rank to `kPair` card for card and different in suits, which makes the two a tie.
const std::string kSamePair = "9,C|9,D|5,D";

class TableTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // Must follow the base class, which creates the server. Without it computer players would
        // take seats and shift the numbers.
        server->setComputerPlayers({.count = 0});
    }

    /// People on the next seats of a table in the novice room.
    void seat(int count) {
        // The device name takes the size before the new client is added, so the first is
        // "device0", and a second call carries on the count. A failed assertion leaves this helper
        // but not the test that called it.
        for (int i = 0; i < count; ++i) {
            TestClient& person = people.emplace_back(loginGuest("device" + std::to_string(people.size())));
            ASSERT_EQ(person.ask(enterRequest(1)).size(), 737U);
        }
    }

    /// A hand in which seat 0 moves first.
    void startHand(int count, const std::map<int, std::string>& hands = {{0, kAces}, {1, kPair}}) {
        seat(count);
        // The deal is stacked before anyone is ready, because it follows once all are. Passing the
        // last seat makes seat 0 the first to move.
        ASSERT_TRUE(server->stackDeal(hands, count - 1));
        for (TestClient& person : people) person.ask(MSG_HAND_UP);
        // Sent and not asked: the reply is held back until every screen has reported, so waiting
        // for the first client's reply would block the others from reporting.
        for (TestClient& person : people) person.send(Writer(MSG_GAMING_ROOM));
        forgetMessages();
    }

    void forgetMessages() {
        for (TestClient& person : people) person.takeAll();
    }

    Received act(int seat, int action, int argument = 0) {
        // Dropping old messages first means that pushes have to be read before the next call of
        // `act`, or they are lost.
        forgetMessages();
        return people[seat].ask(actionRequest(action, argument));
    }

    void followRounds(int rounds) {
        // Counts on seat 0 having the turn and on nobody having folded. With three people, two
        // rounds are the moves 0, 1, 2, 0, 1, 2.
        for (size_t turn = 0; turn < rounds * people.size(); ++turn) {
            ASSERT_EQ(act(static_cast<int>(turn % people.size()), kFollow).u8(13), 0);
        }
    }

    Received snapshot(int seat) { return people[seat].ask(MSG_TABLE_INFO); }
    int64_t coinsAt(int seat) { return coinsOf(people[seat].id); }

    std::deque<TestClient> people;
};

TEST_F(TableTest, RoomsAdmitByCoins) {
    struct Case {
        int64_t coins;
        int asked;
        int room;
        int ante;
    };
    // Rows without a room expect a refusal. Room 1 takes up to 500'000 coins, rooms 3, 4 and 5 ask
    // for at least 200'000, 500'000 and 1'000'000, and room 2 is closed to 900'000. Asking for
    // room 0 leaves the choice to the server.
    const Case cases[] = {{0, 1, 1, 100},
                          {500'000, 1, 1, 100},
                          {500'001, 1},
                          {199'999, 3},
                          {200'000, 3, 3, 1000},
                          {499'999, 4},
                          {500'000, 4, 4, 5000},
                          {999'999, 5},
                          {1'000'000, 5, 5, 20000},
                          {10'000'000'000, 5},
                          {900'000, 2},
                          {500'001, 0, 3, 1000},
                          {10'000'000'000, 0, 3, 1000}};
    TestClient player = loginGuest("phone");
    // Nobody leaves between the cases, so entering must also work for a player who still sits at
    // the table of an earlier case.
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.coins) + " in room " + std::to_string(test.asked));
        setCoins(player.id, test.coins);
        const Received reply = player.ask(enterRequest(test.asked));
        EXPECT_EQ(reply.status(), test.room ? -1 : 13);
        if (!test.room) continue;
        EXPECT_EQ(std::stoi(reply.text(375, 50)), test.room);
        EXPECT_EQ(reply.i32(485), test.ante);
    }
}

TEST_F(TableTest, TheAnteIsTakenOnGettingReadyAndGivenBackOnLeaving) {
    seat(3);
    EXPECT_EQ(people[0].ask(MSG_HAND_UP).i32(30), 100);
    // Getting ready twice must not take the ante twice, so the second reply names 0.
    EXPECT_EQ(people[0].ask(MSG_HAND_UP).i32(30), 0);
    EXPECT_EQ(coinsAt(0), kCoins - 100);
    EXPECT_EQ(snapshot(2).i64(283), kCoins) << "a client takes the ante from the seat when it deals";

    const Received second = people[1].ask(MSG_HAND_UP);
    EXPECT_EQ(second.i32(13), 1);
    EXPECT_LT(second.i64(17), 16);
    forgetMessages();
    EXPECT_EQ(people[1].ask(exitRequest()).text(13, 100), "100");
    EXPECT_EQ(coinsAt(1), kCoins);
    const Received left = people[0].expect(MSG_PLAYER_INFO);
    EXPECT_EQ(std::tuple(left.u16(13), left.i32(85), left.i32(89)), std::tuple(2, 0, 1));
    // Only seat 0 is still ready, and the countdown was below 16 seconds, so after 20 a hand would
    // have begun if one player were enough.
    advance(20);
    EXPECT_EQ(snapshot(0).i32(363), 0);

    setCoins(people[2].id, 2999);
    EXPECT_EQ(people[2].ask(MSG_HAND_UP).status(), 16);
    EXPECT_EQ(people[1].ask(MSG_TABLE_INFO).status(), 51);
    EXPECT_EQ(people[1].ask(exitRequest()).status(), 2);
}

TEST_F(TableTest, TheCountdownDealsToTheReadyAndTheBettingWaitsForEveryScreen) {
    seat(3);
    server->stackDeal({}, 0);
    people[0].ask(MSG_HAND_UP);
    advance(static_cast<double>(people[1].ask(MSG_HAND_UP).i64(17)) + 4.3);
    // Only the two who play report their screens. Seat 2 watches and stays silent, which holds the
    // start back, but not for longer than the next 4.1 seconds.
    people[0].send(Writer(MSG_GAMING_ROOM));
    people[1].send(Writer(MSG_GAMING_ROOM));
    EXPECT_FALSE(people[0].take(MSG_GAMING_ROOM));

    advance(4.1);
    const Received start = people[0].expect(MSG_GAMING_ROOM);
    EXPECT_EQ(std::tuple(start.u8(13), start.i32(14), start.i32(18), start.i32(22), start.i32(26)),
              std::tuple(0, 0, 1, 25, 1));
    const Received watched = people[2].expect(MSG_TABLE_INFO);
    // The pot of 200 is the two antes; the third person pays nothing and may neither act nor get
    // ready during the hand.
    EXPECT_EQ(std::tuple(watched.i32(323), watched.i32(327), watched.i32(331), watched.i64(489)),
              std::tuple(2, 2, 0, 200));
    EXPECT_EQ(act(2, kFollow).u8(13), 15);
    EXPECT_EQ(people[2].ask(MSG_HAND_UP).status(), 15);
}

TEST_F(TableTest, AHandIsPricedShownOnlyToWhomItConcernsAndSettled) {
    startHand(3);
    followRounds(1);
    const Received look = act(0, kLook);
    EXPECT_EQ(std::tuple(look.text(43, 50), look.i32(39), look.i32(114)), std::tuple(kAces, 1, 2));
    EXPECT_EQ(people[1].expect(MSG_OTHER_ACTION).text(43, 50), "");
    // Who has looked pays double: a raise to 500 costs seat 0 1000, while the two who play unseen
    // follow for 500. The 1200 gone from the purse are the ante, one follow and this raise.
    EXPECT_EQ(act(0, kRaise, 500).i32(27), 1000);
    const Received raise = people[2].expect(MSG_OTHER_ACTION);
    EXPECT_EQ(std::tuple(raise.i32(23), raise.i32(31), raise.i64(127)), std::tuple(0, 500, kCoins - 1200));
    EXPECT_EQ(act(1, kFollow).i32(27), 500);
    EXPECT_EQ(act(2, kFollow).i32(114), 3);

    // A compare costs twice a follow, 2000 for a player who has looked. Both who compare see both
    // hands; seat 2 gets an empty text and -1 for the cards.
    const Received compare = act(0, kCompare, 1);
    EXPECT_EQ(std::tuple(compare.u8(14), compare.i32(15), compare.i32(27), compare.i32(35)),
              std::tuple(3, 1, 2000, 1));
    EXPECT_EQ(compare.text(43, 50), kAces + "$" + kPair);
    EXPECT_EQ(people[1].expect(MSG_OTHER_ACTION).text(43, 50), kAces + "$" + kPair);
    const Received watched = people[2].expect(MSG_OTHER_ACTION);
    EXPECT_EQ(std::tuple(watched.text(43, 50), watched.i32(39)), std::tuple("", -1));

    // Seat 1 lost the compare, so this fold leaves seat 0 alone and ends the hand.
    act(2, kFold);
    EXPECT_EQ(people[1].ask(MSG_SELF_REWARD).status(), 15);
    EXPECT_EQ(people[1].ask(MSG_SELF_LIANG_PAI).status(), 15);
    // 3200 of the pot are the winner's own; the fee is 5 % of the other 1400.
    EXPECT_EQ(people[0].ask(MSG_SELF_REWARD).text(13, 100), "4600$4530$" + kAces + "$1$8$1");
    EXPECT_EQ(people[0].ask(MSG_SELF_REWARD).status(), 15);
    EXPECT_EQ(people[2].expect(MSG_OTHER_REWARD).i64(79), kCoins + 1330);
    // The winner gets the pot of 4600 less the fee of 70, and 4530 - 3200 of own stakes is a gain
    // of 1330. The others lose ante, follow and 500 each.
    EXPECT_EQ(std::tuple(coinsAt(0), coinsAt(1), coinsAt(2)),
              std::tuple(kCoins + 1330, kCoins - 700, kCoins - 700));
    EXPECT_EQ(people[0].ask(MSG_SELF_LIANG_PAI).status(), 0);
    EXPECT_EQ(people[1].expect(MSG_OTHER_LIANG_PAI).text(21, 50), kAces);
    EXPECT_EQ(snapshot(1).i32(363), 0);

    people[0].disconnect();
    // The record is sent on login, so the winner has to connect anew to see the figures of this
    // hand.
    const Received record = loginGuest("device0").loginRecord;
    EXPECT_EQ(std::tuple(record.i32(242), record.i32(246), record.i32(344), record.text(348, 20),
                         record.i64(376), record.i32(457)),
              std::tuple(1, 1, 1, kAces, 4530, 1));
}

TEST_F(TableTest, MovesAgainstTheRulesAreRefusedAndCostNothing) {
    startHand(3);
    setCoins(people[0].id, 299);
    struct Case {
        int seat, action, argument, result;
    };
    // In the first round there is no look, compare or all-in yet. Targets 0, 4 and -1 are the
    // player's own seat, an empty one and none at all. The last row is a valid raise with 299
    // coins, one too few, and sends the 18 checked below as a second message.
    const Case cases[] = {{1, kFollow, 0, 19},  {0, kLook, 0, 17},     {0, kCompare, 1, 17},
                          {0, kCompare, 0, 18}, {0, kCompare, 4, 18},  {0, kCompare, -1, 18},
                          {0, kRaise, 400, 17}, {0, kRaise, -300, 17}, {0, kAllIn, 0, 17},
                          {0, 3, 1, 17},        {0, 200, 0, 17},       {0, kRaise, 300, 16}};
    for (const Case& test : cases) {
        EXPECT_EQ(act(test.seat, test.action, test.argument).u8(13), test.result)
            << test.action << " " << test.argument;
        EXPECT_FALSE(people[2].take(MSG_OTHER_ACTION));
    }
    EXPECT_EQ(people[0].expect(MSG_SELF_ACTION).u8(13), 18) << "which lets the player choose again";
    EXPECT_EQ(coinsAt(0), 299);

    // Folding is allowed out of turn, but only once.
    EXPECT_EQ(act(2, kFold).u8(13), 0);
    EXPECT_EQ(act(2, kFold).u8(13), 21);
    EXPECT_EQ(snapshot(0).i32(469), 0) << "a fold out of turn leaves the turn alone";
    act(0, kFollow);
    act(1, kRaise, 500);
    // After a raise to 500 a raise to 300 is against the rules. Seat 0 could not pay it either,
    // yet the rule is what the reply names.
    EXPECT_EQ(act(0, kRaise, 300).u8(13), 17);
}

TEST_F(TableTest, RoundTwentyLeavesOnlyTheCompareWhoseAskerLosesATie) {
    startHand(2, {{0, kPair}, {1, kSamePair}});
    followRounds(19);
    for (const int action : {kFollow, kRaise, kAllIn}) EXPECT_EQ(act(0, action, 300).u8(13), 17);
    // A compare may be made with less than its price: the 30 coins left are taken. The pot is 200
    // in antes, 38 follows at 100 and these 30, together 4030.
    setCoins(people[0].id, 30);
    const Received compare = act(0, kCompare, 1);
    EXPECT_EQ(std::tuple(compare.i32(27), compare.i32(35)), std::tuple(30, 0));
    EXPECT_EQ(people[1].ask(MSG_SELF_REWARD).text(13, 5), "4030$");
    const Account winner = server->account(people[1].id);
    // Nineteen follows give 1 point each and the win 5, in all 24. Reaching level 2 used 20 of
    // them and left 4.
    EXPECT_EQ(std::tuple(winner.level, winner.exp), std::tuple(2, 4));
}

TEST_F(TableTest, AVipGetsAPointMoreExperienceForEachVipLevel) {
    startHand(2);
    server->editAccount(people[1].id, [](Account& player) { player.vipLevel = 3; });
    EXPECT_EQ(act(0, kFollow).i32(123), 1);
    EXPECT_EQ(act(1, kFollow).i32(123), 1 + 3);
    act(0, kFold);
    // The follow gave 1 + 3 and the win 5 + 3, so the VIP level is added to each gain on its own
    // and the sum is 12.
    EXPECT_EQ(server->account(people[1].id).exp, 1 + 3 + 5 + 3);
}

TEST_F(TableTest, AnAllInIsWhatBothCanPayAndIsAnsweredByACompare) {
    startHand(2);
    followRounds(4);
    // Refused after four rounds, allowed after five.
    EXPECT_EQ(act(0, kAllIn).u8(13), 17);
    followRounds(1);
    setCoins(people[1].id, 7000);
    // The stake is limited by the poorer of the two, here seat 1 with 7000. The answer has to be a
    // compare for the same amount, since a follow is refused.
    EXPECT_EQ(act(0, kAllIn).i32(27), 7000);
    EXPECT_EQ(act(1, kFollow).u8(13), 17);
    EXPECT_EQ(act(1, kCompare, 0).i32(27), 7000);

    EXPECT_EQ(people[0].ask(MSG_LING_QU_JIU_JI).status(), 15);
    // Losing the all-in left seat 1 with 0 coins. A claim fills the purse up to 5000, from 0 as
    // well as from 2999, and does not add a fixed sum. The fourth claim is refused and changes
    // nothing.
    for (int claim = 0; claim < 4; ++claim) {
        EXPECT_EQ(people[1].ask(MSG_LING_QU_JIU_JI).status(), claim < 3 ? 0 : 15);
        EXPECT_EQ(coinsAt(1), claim < 3 ? 5000 : 2999);
        setCoins(people[1].id, 2999);
    }
}

TEST_F(TableTest, ATurnThatRunsOutIsFoldedBetweenTheRingsEndAndTheClientsOwnFold) {
    startHand(3);
    // The turn lasts 25 seconds on the client. The server must not fold at 24.2 and must have done
    // so at 24.9, and the turn then passes to seat 1.
    advance(24.2);
    EXPECT_TRUE(people[0].takeAll().empty());
    advance(0.7);
    EXPECT_EQ(people[0].expect(MSG_SELF_ACTION).u8(14), 5);
    EXPECT_EQ(people[2].expect(MSG_OTHER_ACTION).u8(14), 5);
    EXPECT_EQ(snapshot(1).i32(469), 1);
}

TEST_F(TableTest, WhoLeavesDuringACompareFoldsOnceItHasBeenShown) {
    startHand(3);
    followRounds(2);
    act(0, kCompare, 1);
    people[2].disconnect();
    // The fold is held back for more than 3.5 seconds after the compare. Then the fold must come
    // first and the empty seat second.
    advance(3.5);
    EXPECT_TRUE(people[0].takeAll().empty());
    advance(0.5);
    const std::deque<Received> news = people[0].takeAll();
    ASSERT_EQ(news.size(), 2U);
    EXPECT_EQ(std::tuple(news[0].code(), news[0].u8(14), news[0].i32(23)),
              std::tuple(MSG_OTHER_ACTION, 5, 2));
    EXPECT_EQ(std::tuple(news[1].code(), news[1].u16(13), news[1].i32(85)),
              std::tuple(MSG_PLAYER_INFO, 2, 0));

    // Seat 0 staked 500: ante, two follows and a compare for 200. The pot of 1100 holds 600 from
    // the others, and 5 % of that is the fee of 30. Leaving pays out the 1070.
    EXPECT_EQ(people[0].ask(exitRequest()).text(13, 100), "1070") << "a win that was not asked for";
    EXPECT_EQ(coinsAt(0), kCoins - 500 + 1070);
    EXPECT_TRUE(people[1].take(MSG_OTHER_REWARD));
}

TEST_F(TableTest, AKilledServerKeepsSettledHandsAndGivesOpenStakesBack) {
    startHand(3);
    act(0, kFold);
    act(1, kFold);
    for (TestClient& person : people) person.ask(MSG_HAND_UP);
    for (TestClient& person : people) person.send(Writer(MSG_GAMING_ROOM));
    // The second deal is not stacked, so the seat that moves first is read from the table.
    EXPECT_EQ(act(snapshot(0).i32(469), kRaise, 1000).u8(13), 0);
    people[0].ask(exitRequest());
    restart();
    // The first hand stands: 300 in the pot less 5 % of the 200 from the others is 290, a gain of
    // 190 for seat 2. The antes and the raise of the second hand come back, even to seat 0, who
    // had left.
    EXPECT_EQ(std::tuple(coinsAt(0), coinsAt(1), coinsAt(2)),
              std::tuple(kCoins - 100, kCoins - 100, kCoins + 190));
}

TEST_F(TableTest, AKickTakesACardAnIdleVictimAndNoLowerVipLevel) {
    seat(3);
    const auto kick = [&](int seat, int claimedSeat) {
        return people[0].ask(Writer(MSG_SELF_TI_REN).i64(13, people[seat].id).i32(21, claimedSeat)).status();
    };
    people[0].ask(MSG_HAND_UP);
    people[1].ask(MSG_HAND_UP);
    EXPECT_EQ(kick(2, 2), 41);
    server->editAccount(people[0].id, [](Account& own) { own.bag[kKickCard] = 2; });
    server->editAccount(people[2].id, [](Account& own) { own.vipLevel = 1; });
    // The wrong seat, a seat that does not exist and oneself give 32, a victim who is ready 47,
    // and one of a higher VIP level 48. All five are refused, so the order in which the arguments
    // are evaluated does not matter.
    EXPECT_EQ(std::tuple(kick(2, 1), kick(2, 9), kick(0, 0), kick(1, 1), kick(2, 2)),
              std::tuple(32, 32, 32, 47, 48));

    // An equal VIP level is enough. One of the two cards is gone afterwards, so the refused tries
    // cost none.
    server->editAccount(people[0].id, [](Account& own) { own.vipLevel = 1; });
    forgetMessages();
    EXPECT_EQ(kick(2, 2), 0);
    EXPECT_EQ(server->account(people[0].id).bag[kKickCard], 1);
    for (const int seat : {1, 2}) {
        const Received news = people[seat].expect(MSG_PLAYER_INFO);
        EXPECT_EQ(std::tuple(news.u16(13), news.i64(102), news.i32(122)), std::tuple(3, people[0].id, 2));
        EXPECT_EQ(news.i32(85), 2) << "all who are left are ready";
    }
    EXPECT_EQ(snapshot(2).status(), 51);
}

TEST_F(TableTest, TalkReachesTheOthersAtTheTable) {
    seat(2);
    const auto quick = [&](int kind, int number, int target) {
        return people[0].ask(Writer(MSG_SELF_KUAI_JIE).u8(13, kind).i32(14, number).i32(26, target)).status();
    };
    EXPECT_EQ(std::tuple(quick(1, 17, -1), quick(0, 4, 5), quick(2, 1, -1)), std::tuple(17, 17, 48));
    EXPECT_EQ(quick(0, 4, 1), 0);
    // This one is valid but comes too soon after the last, and the table must not hear of it.
    EXPECT_EQ(quick(1, 1, -1), 12);
    const Received prop = people[1].expect(MSG_OTHER_KUAI_JIE);
    EXPECT_EQ(std::tuple(prop.i32(14), prop.i32(22), prop.i32(26)), std::tuple(4, 0, 1));
    EXPECT_FALSE(people[1].take(MSG_OTHER_KUAI_JIE));

    std::string line;
    // 36 characters of 3 bytes fill the 108 bytes of the request. The push has room for 100, and
    // 33 characters are 99 bytes, so the cut falls between characters.
    for (int i = 0; i < 36; ++i) line += "花";
    EXPECT_EQ(people[1].ask(Writer(MSG_SELF_TABLE_CHAT).text(13, 108, line)).status(), 0);
    const Received chat = people[0].expect(MSG_OTHER_TABLE_CHAT);
    EXPECT_EQ(std::tuple(chat.text(13, 100), chat.i32(117)), std::tuple(line.substr(0, 99), 1));
}

TEST_F(TableTest, ComputerPlayersFillTheTableWaitForAPersonAndMakeRoomForAnother) {
    // Default settings bring back the computer players that `SetUp` had switched off, and they
    // take every free seat.
    server->setComputerPlayers({});
    seat(1);
    const auto company = server->tableSeats(people[0].id);
    EXPECT_EQ(std::ranges::count(company, kNobody), 0);
    // Half a minute without any message shows that they do not start a hand until the person is
    // ready.
    advance(30);
    EXPECT_TRUE(people[0].takeAll().empty());
    people[0].ask(Writer(MSG_SELF_TABLE_CHAT).text(13, 108, "你好"));
    advance(4);
    EXPECT_TRUE(people[0].take(MSG_OTHER_TABLE_CHAT));

    people[0].ask(MSG_HAND_UP);
    advance(4);
    TestClient second = loginGuest("second");
    // Sent without waiting, since the reply is held back until the deal is over. The table is
    // full, so a computer player has to give up a seat for the newcomer.
    second.send(enterRequest(1));
    EXPECT_FALSE(second.take(MSG_ENTER_ROOM)) << "nobody sits down during the deal";
    people[0].ask(MSG_GAMING_ROOM);
    advance(0.3);
    EXPECT_EQ(second.expect(MSG_ENTER_ROOM).i32(363), 2);
    EXPECT_EQ(server->tableSeats(second.id)[0], people[0].id);

    // Leaving with the wish to change tables must not lead back to the first person's table. The
    // text begins with the room number, still 1.
    second.ask(exitRequest(true));
    EXPECT_EQ(second.ask(enterRequest(1)).text(375, 50), "1,2,0");
    EXPECT_TRUE(server->kickByComputer(second.id));
    EXPECT_EQ(second.ask(MSG_TABLE_INFO).status(), 51);
}

}  // namespace
}  // namespace server
