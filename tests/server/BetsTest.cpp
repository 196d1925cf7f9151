/*
 * Tests the server's two betting games, the side bet on a hand of three cards and the fruit
 * machine, through clients that send raw requests and read replies by byte offset. Hands and spins
 * are stacked in advance and the clock is moved by the tests, so each round has a known result at
 * a known second. Beyond the payouts, they check that a win is reported once, whichever way the
 * player learns of it. Two further tests compute the odds from the payout tables.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "server/ServerTest.h"
#include "server/TableRequests.h"
#include "server/bets/SideBetRules.h"

namespace server {
namespace {

constexpr int64_t kCoins = 50'000;

class BetsTest : public ServerTest {
protected:
    void SetUp() override {
        // Has to be set before the base class starts the server, which reads its options then.
        options.fruitMachine = true;
        ServerTest::SetUp();
        // No computer players, so that the totals of a round contain only the bets made by the
        // test.
        server->setComputerPlayers({.count = 0});
    }

    static int betOnHand(TestClient& player, int kind) {
        return player.ask(Writer(MSG_SSC_SELECT_TYPE).i32(13, kind)).status();
    }

    static int betOnFruit(TestClient& player, int fruit) {
        return player.ask(Writer(MSG_SGJ_SELECT_TYPE).i32(13, fruit)).status();
    }

    /// Asks for the machine's state once a second, as its scene does, and returns the last answer.
    Received watchMachine(TestClient& player, int seconds) {
        Received state;
        for (int second = 0; second < seconds; ++second) {
            // The clock moves first, so the answer returned belongs to the last of the seconds.
            jump(1);
            state = player.ask(MSG_SGJ_INFO);
        }
        return state;
    }
};

TEST_F(BetsTest, ASideBetRoundTakesBetsOnOneKindAndPaysOnce) {
    TestClient player = loginGuest("phone");
    TestClient loser = loginGuest("tablet");
    const int64_t price = player.loginRecord.i32(473);
    server->editAccount(player.id, [](Account& own) { own.level = 2; });
    // Ace, two, three of mixed suits is a straight, on which the player bets as kind 4.
    server->stackSideBetHand("14,A|2,B|3,C");
    const Received before = player.ask(MSG_SSC_INFO);
    EXPECT_EQ(before.i32(30), -1);

    // Kinds run from 1 to 6, so 0 and 7 are refused. After the first bet on 4 another kind is
    // refused too, while 4 itself is taken once more; the third bet on it gets 62.
    for (const auto& [kind, result] : {std::pair{0, 17}, {7, 17}, {4, 0}, {5, 17}, {4, 0}, {4, 62}}) {
        EXPECT_EQ(betOnHand(player, kind), result) << kind;
    }
    // One coin below the price is too little, and exactly the price is enough.
    setCoins(loser.id, price - 1);
    EXPECT_EQ(betOnHand(loser, 6), 16);
    setCoins(loser.id, price);
    EXPECT_EQ(betOnHand(loser, 6), 0);

    // Still within second 119 of the round, just before the draw at 120.
    jump(119.9);
    const Received info = player.ask(MSG_SSC_INFO);
    // The own bet is packed into one number: kind 4 times 1,000,000 plus 2 bets gives 4,000,002.
    // Three bets were made in all, two by the player and one by the loser, and the pot grew by
    // their three prices.
    EXPECT_EQ(
        std::tuple(info.i64(22) - info.i64(14), info.i32(30), info.i64(34), info.i64(42) - before.i64(42)),
        std::tuple(119, 4'000'002, 3, 3 * price));
    // Byte 87 tells the outcome: 2 before the draw, 0 for a win and 1 for a loss.
    EXPECT_EQ(player.ask(MSG_SSC_RESULT).u8(87), 2);

    jump(0.1);
    const Received result = player.ask(MSG_SSC_RESULT);
    // Two bets at 87,000 each make 174,000.
    EXPECT_EQ(std::tuple(result.u8(87), result.i64(29), result.text(37, 50)),
              std::tuple(0, 174'000, "14,A|2,B|3,C"));
    // The first answer has handed the win over, so asking again gives 0 and the coins below rise
    // only once.
    EXPECT_EQ(player.ask(MSG_SSC_RESULT).i64(29), 0);
    EXPECT_EQ(coinsOf(player.id), kCoins - 2 * price + 174'000);
    EXPECT_EQ(loser.ask(MSG_SSC_RESULT).u8(87), 1);
    EXPECT_EQ(betOnHand(loser, 6), 15);

    // Now at 130.5 seconds. The next round starts 130 seconds after the last one, with no own bet
    // (-1) and no bets at all.
    jump(10.5);
    const Received next = player.ask(MSG_SSC_INFO);
    EXPECT_EQ(std::tuple(next.i64(14) - info.i64(14), next.i32(30), next.i64(34)), std::tuple(130, -1, 0));
    // This player has already learned of the win by asking, so no separate message follows.
    EXPECT_FALSE(player.take(MSG_HUO_DONG_REWARD));
}

TEST_F(BetsTest, EveryWinnerLearnsOfTheWinExactlyOnce) {
    TestClient absent = loginGuest("phone");
    TestClient returning = loginGuest("tablet");
    server->stackSideBetHand("9,A|9,B|3,C");
    betOnHand(absent, 5);
    betOnHand(returning, 5);
    returning.disconnect();
    jump(121);
    TestClient returned = loginGuest("tablet");
    // The draw took place while this player was away, so the new login record already includes the
    // win: 50,000 - 3,000 + 16,600 = 63,600.
    EXPECT_EQ(returned.loginRecord.i64(69), kCoins - 3000 + 16'600);
    EXPECT_EQ(returned.ask(MSG_SSC_RESULT).i64(29), 0);
    // Reaches second 130, the end of the round, when a winner who never asked is told by a
    // message.
    jump(9);
    EXPECT_EQ(absent.expect(MSG_HUO_DONG_REWARD).text(13, 100), "16600,0");
    EXPECT_FALSE(returned.take(MSG_HUO_DONG_REWARD));

    EXPECT_EQ(std::tuple(betOnHand(absent, 1), betOnFruit(absent, 1)), std::tuple(0, 0));
    // One bet is open in each of the two games. Neither round can finish, so both prices have to
    // return to the account.
    restart();
    EXPECT_EQ(coinsOf(absent.id), kCoins - 3000 + 16'600) << "open bets are given back";
}

TEST(SideBetOdds, NoKindPaysMoreThanItTakes) {
    const int hands[] = {52, 48, 1096, 720, 3744, 16440};
    for (int kind = 0; kind < 6; ++kind) {
        // There are 22,100 hands of three cards, and the six counts add up to that. For a pair,
        // 3,744 / 22,100 * 16,600 / 3,000 gives about 0.94, so every kind returns the same share.
        EXPECT_NEAR(hands[kind] / 22100.0 * kSideBetPayouts[kind] / kSideBetPrice, 0.94, 0.01) << kind;
    }
}

TEST_F(BetsTest, AFruitRoundSpinsPaysEachCellAndStartsAgain) {
    TestClient player = loginGuest("phone");
    TestClient other = loginGuest("tablet");
    ASSERT_TRUE(server->stackFruitMachineRow(28));  // two apples
    EXPECT_FALSE(server->stackFruitMachineRow(1000));
    for (const auto& [fruit, result] : {std::pair{0, 17}, {9, 17}, {1, 0}, {1, 0}, {8, 0}}) {
        EXPECT_EQ(betOnFruit(player, fruit), result) << fruit;
    }
    // A bet costs 10,000. After the first one 9,999 coins are left, one too few for a second.
    setCoins(other.id, 19'999);
    EXPECT_EQ(betOnFruit(other, 1), 0);
    EXPECT_EQ(betOnFruit(other, 1), 16);

    const Received betting = watchMachine(player, 15);
    // From offset 30 come eight counts of the player's own bets, from 82 eight counts of
    // everybody's. Fruit 1 is at 30 and 82, fruit 8 at 58 and 110.
    EXPECT_EQ(std::tuple(betting.u8(13), betting.i32(30), betting.i32(58), betting.i32(82), betting.i32(110)),
              std::tuple(0, 2, 1, 3, 1));
    EXPECT_EQ(player.ask(MSG_SGJ_RESULT).u8(37), 2);
    const Received spun = watchMachine(player, 1);
    // The spin starts at second 16. Two apples at odds of 2 pay four times 10,000 per bet, so the
    // player's two bets win 80,000 and the one on fruit 8 is lost.
    EXPECT_EQ(std::tuple(spun.u8(13), spun.i32(62), spun.text(114, 40), spun.i64(154)),
              std::tuple(1, 28, "游客" + std::to_string(player.id), 80'000));
    EXPECT_EQ(betOnFruit(player, 1), 15);

    EXPECT_EQ(watchMachine(player, 13).u8(13), 1) << "asked for at second 23 to 25, and then shown";
    EXPECT_EQ(player.ask(MSG_SGJ_RESULT).i64(29), 80'000);
    EXPECT_EQ(player.ask(MSG_SGJ_RESULT).i64(29), 0);
    EXPECT_EQ(coinsOf(player.id), kCoins - 30'000 + 80'000);

    // Second 30 opens a new round with its clock and its bets back at zero.
    const Received next = watchMachine(player, 1);
    EXPECT_EQ(std::tuple(next.u8(13), next.i64(22) - next.i64(14), next.i32(82)), std::tuple(0, 0, 0));
    // The other player held one bet on the apple and never asked for the result, so the 40,000 are
    // announced by message.
    EXPECT_EQ(other.expect(MSG_HUO_DONG_REWARD).text(13, 100), "40000,0");
}

TEST_F(BetsTest, OnlyIdlePlayersAreInvitedToTheMachineAndOnlyThoseInItHearItsChat) {
    TestClient idle = loginGuest("idle");
    TestClient seated = loginGuest("seated");
    TestClient inside = loginGuest("inside");
    TestClient talker = loginGuest("talker");
    seated.ask(enterRequest(1));
    // Asking for the machine's state is what makes this player count as being inside it.
    inside.ask(MSG_SGJ_INFO);
    const Writer line = Writer(MSG_SGJ_TABLE_CHAT).text(13, 750, "大家好");
    EXPECT_EQ(talker.ask(line).status(), 0);
    // The same line sent again at once is refused.
    EXPECT_EQ(talker.ask(line).status(), 12);
    EXPECT_TRUE(inside.expect(MSG_OTHER_LA_BA).bytes.ends_with(std::to_string(talker.id) + ":大家好"));

    watchMachine(inside, 40);
    // In 40 seconds the idle player gets 20 messages, one every two seconds.
    EXPECT_EQ(idle.takeAll().size(), 20U);
    EXPECT_TRUE(seated.takeAll().empty());
    EXPECT_EQ(inside.ask(MSG_EXIT_FRUIT_MACHINE).status(), 0);
    // Leaving the machine brings a pause: no invitation after 29.5 seconds, but one by second 32.
    advance(29.5);
    EXPECT_FALSE(inside.take(MSG_ENTER_FRUIT_MACHINE));
    advance(2.5);
    EXPECT_EQ(inside.expect(MSG_ENTER_FRUIT_MACHINE).status(), 0);

    options.fruitMachine = false;
    // The switched-off option takes effect with the new server.
    restart();
    TestClient uninvited = loginGuest("idle");
    advance(5);
    EXPECT_TRUE(uninvited.takeAll().empty());
}

TEST_F(BetsTest, TheSpinTablePaysWhatItsCellsShow) {
    // The ring and the odds of assets/README.md.
    const int ring[] = {1, 3, 2, 6, 1, 5, 4, 1, 2, 8, 1, 3, 7, 2, 1, 5, 4, 6, 1, 2, 3, 7, 4, 5};
    const int odds[] = {2, 4, 6, 8, 12, 20, 30, 50};
    std::set<int> firstCells;
    std::set<int> prizes;
    std::array<double, 8> returns{};
    double weights = 0;
    std::ifstream file(options.assetsDir + "/refer_sgj_zj.csv");
    for (std::string line; std::getline(file, line);) {
        std::vector<int> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) row.push_back(std::stoi(field));
        // Stops before the fixed columns below are read from a row that is too short.
        ASSERT_EQ(row.size(), 18U) << line;

        std::vector<int> pays(8);
        // Columns 2 to 6 hold up to five cells, and the first value that is not positive ends the
        // list.
        for (int legs = 0; legs < 5 && row[2 + legs] > 0; ++legs) {
            // The table counts cells from another starting point than the ring. A value of 1
            // becomes cell 6, which shows fruit 4 and so adds 8 to that fruit's pay.
            const int cell = (row[2 + legs] + 5) % 24;
            if (legs == 0) firstCells.insert(cell);
            pays[ring[cell] - 1] += odds[ring[cell] - 1];
        }
        // The last eight columns state what each fruit pays and must agree with the sum over the
        // cells.
        EXPECT_EQ(std::vector(row.begin() + 10, row.end()), pays) << line;
        prizes.insert(row[7]);
        weights += row[9];
        // Weighs each row by column 9, its share of the spins, so that the quotient below is the
        // average return of a bet on that fruit.
        for (int fruit = 0; fruit < 8; ++fruit) returns[fruit] += row[9] * pays[fruit];
    }
    // The first stop can be any of the 24 cells of the ring.
    EXPECT_EQ(firstCells.size(), 24U);
    EXPECT_EQ(prizes, (std::set{0, 1, 2, 3, 4, 5}));
    for (const double paid : returns) EXPECT_NEAR(paid / weights, 0.91, 0.01);
}

}  // namespace
}  // namespace server
