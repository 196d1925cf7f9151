/*
 * Checks the client's model of the account without a screen: balances, notice board, seats, known
 * players, bag and the reset at login. Tests change the model through its own methods and read the
 * state back, and board() turns the notice lines into one string so that order and shown line are
 * compared together. The order of calls matters, since most steps build on what the earlier ones
 * left behind.
 */
#include <limits>

#include "model/ModelFixture.h"
#include "platform/ChargeManager.h"

namespace jinhua {
namespace {

class Model : public ModelFixture {
protected:
    /// Each line as its kind and text, the shown one in brackets.
    std::string board() const {
        std::string lines;
        for (const BoardInfo& line : model.receiveBoardInfos) {
            // The text of the rules is left out, so a test sees them simply as kind 4.
            const std::string text = std::to_string(line.kind) + (line.kind == BOARD_RULES ? "" : line.text);
            lines += (lines.empty() ? "" : " ") + (line.shown ? "[" + text + "]" : text);
        }
        return lines;
    }
};

TEST_F(Model, ShortCoinsAreEmptiedButShortDiamondsAndVouchersAreKept) {
    model.setJinBi(5'000'000'000);
    EXPECT_TRUE(model.subJinBi(4'999'999'990));
    // Only 10 coins are left, so taking 11 fails, but it still empties the balance. Diamonds and
    // vouchers below keep their amount when there are too few.
    EXPECT_FALSE(model.subJinBi(11));
    EXPECT_EQ(model.getJinBi(), 0);

    model.setYuanBao(5);
    model.setDuiHuanQuan(7);
    EXPECT_FALSE(model.subYuanBao(6));
    EXPECT_FALSE(model.subDuiHuanQuan(8));
    EXPECT_TRUE(model.subYuanBao(5));
    EXPECT_TRUE(model.subDuiHuanQuan(3));
    EXPECT_EQ(model.getYuanBao(), 0);
    EXPECT_EQ(model.getDuiHuanQuan(), 4);
}

TEST_F(Model, AbsurdAmountsDoNotWrapABalance) {
    constexpr auto kMost = std::numeric_limits<int64_t>::max();
    PlayerInfo* seat = sit(kOwnID, 0);
    model.addJinBiAndSeat(10);
    model.addJinBiAndSeat(kMost);
    // Taking away the lowest number would mean adding more than 64 bits can hold. Both the balance
    // and the seat's copy must stay at the maximum.
    model.subJinBiAndSeat(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(model.getJinBi(), kMost);
    EXPECT_EQ(seat->getPlayerJB(), kMost);
}

TEST_F(Model, BoardOrdersUrgentLinesFirstAndCirculatesOnlyTheRules) {
    model.updateReceiveBoardInfos();
    EXPECT_EQ(board(), "[4]");

    for (const auto& [kind, text] : {std::pair{5, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {2, "e"}, {1, "f"}}) {
        model.addReceiveBoardInfo(kind, text, false);
    }
    // Kinds 1 and 2 go ahead of the shown line, 1 before 2 and otherwise in order of arrival. The
    // other kinds queue at the end.
    EXPECT_EQ(board(), "1c 1f 2b 2e [4] 5a 3d");
    model.updateReceiveBoardInfos();
    // The rules have had their turn and go back to the end of the queue.
    EXPECT_EQ(board(), "[1c] 1f 2b 2e 5a 3d 4");
    model.updateReceiveBoardInfos();
    // An ordinary line is dropped after its turn, as 1c is here.
    EXPECT_EQ(board(), "[1f] 2b 2e 5a 3d 4");

    model.receiveBoardInfos = {{2, "last", false}};
    model.updateReceiveBoardInfos();
    // The first update shows the only line and the second removes it, which leaves the board
    // empty.
    model.updateReceiveBoardInfos();
    EXPECT_EQ(board(), "");
}

TEST_F(Model, TheTurnSkipsSeatsThatAreOutOfTheHand) {
    sit(13, 3);
    // A player alone at the table is followed by himself, and this is not logged as a failure.
    EXPECT_EQ(model.nextOnePlayerSeat(3), 3);
    EXPECT_FALSE(log.contains("没有下一人"));

    sit(14, 4, SEAT_IN_HAND, SEAT_FLAG_OUT | SEAT_FLAG_LOOKED);
    sit(10, 0, SEAT_READY);
    // Seat 4 is out and seat 0 is merely ready, so nobody can follow. The answer is the same seat,
    // this time with a log entry.
    EXPECT_EQ(model.nextOnePlayerSeat(3), 3);
    EXPECT_TRUE(log.contains("没有下一人"));

    sit(12, 2);
    sit(11, 1, SEAT_IN_HAND, SEAT_FLAG_LOOKED);
    // From 3 the search goes up past 4 and wraps to 0, both skipped, and so reaches 1 before 2.
    // Having looked at the cards does not exclude a player.
    EXPECT_EQ(model.nextOnePlayerSeat(3), 1);
    EXPECT_EQ(model.getNotLosePlayerNum(), 3);
}

TEST_F(Model, KnownPlayersKeepTheirOrderAndTheirLastTenLines) {
    for (const int64_t id : {30, 10, 20, 30})
        model.roleInfos.put(RoleInfo::create(id))->setOnLine(ROLE_ON_LINE);
    std::vector<int64_t> order;
    for (const RoleInfo* role : model.roleInfos) order.push_back(role->getQjwyid());
    // Putting 30 in again replaces the first entry and moves it to the end.
    EXPECT_EQ(order, (std::vector<int64_t>{10, 20, 30}));
    // This id equals 10 in its lower 32 bits, so a lookup that cut it short would find the wrong
    // player.
    EXPECT_EQ(model.getRoleInfoByID(10 + (int64_t{1} << 32)), nullptr);

    RoleInfo* role = model.getRoleInfoByID(20);
    role->setOnLine(ROLE_OUT_LINE);
    role->setName("lee__0");
    EXPECT_EQ(role->getName(), "游客lee");
    EXPECT_EQ(model.getOnLineNum(), 2);
    EXPECT_EQ(model.getOutLineNum(), 1);

    for (int i = 1; i <= 11; ++i) {
        const auto line = ChatInfo::create();
        line->setContent(std::to_string(i));
        role->addChatInfo(line);
    }
    // The eleventh line pushes out the oldest, leaving 2 to 11.
    ASSERT_EQ(role->getChatInfos().size(), 10u);
    EXPECT_EQ(role->getChatInfos().front()->getContent(), "2");
    EXPECT_EQ(role->getChatInfos().back()->getContent(), "11");
}

TEST_F(Model, TheBagAddsSetsAndDropsEmptyItems) {
    PackageInfo::addPackage(70001, 6, PACKAGE_ADD);
    PackageInfo::addPackage(70001, 6, PACKAGE_ADD);
    EXPECT_EQ(model.getPackageNum(70001), 12);
    PackageInfo::addPackage(70001, 3, PACKAGE_SET);
    // Mode 2 is neither adding nor setting and changes nothing. The 3 just set minus 2 therefore
    // leaves 1.
    PackageInfo::addPackage(70001, 9, 2);
    PackageInfo::subPackage(70001, 2);
    EXPECT_EQ(model.getPackageNum(70001), 1);
    PackageInfo::subPackage(70001, 1);
    // Taking from an item that the bag lacks must not create an entry for it.
    PackageInfo::subPackage(70002, 1);
    EXPECT_TRUE(model.packageInfos.empty());

    PackageInfo::addPackage(50007, 1, PACKAGE_SET);
    // The name was never passed in; it follows from the item's number.
    EXPECT_EQ(model.packageInfos.find(50007)->getName(), "VIP8大礼包");
}

TEST_F(Model, ALoginForgetsTheAccountButKeepsWhatIsPublic) {
    sit(kOwnID, 0);
    model.initTask();
    model.roleInfos.put(RoleInfo::create(7));
    model.addTip(7, "lee", "赞了你", TIP_PLAIN);
    model.addSendBoardInfo(BOARD_LA_BA, "mine");
    model.rankInfoLists[RANK_CHONGZHI_MONTH].push_back(RankInfo::create());
    model.rankLoadState[RANK_CHONGZHI_MONTH] = RANK_STATE_LOADED;
    model.lblcharqjwyid = 7;
    model.sgjCanBet = false;
    model.setPended(true);
    chargeManager().buying = true;
    model.addReceiveBoardInfo(3, "news", false);
    model.addFruitMachineChatInfo("hello");

    // Everything above has been given a value that differs from its reset state, so a member that
    // this call forgets would show below.
    model.changeIDInit();

    EXPECT_TRUE(model.playerInfos.empty() && model.dailyTasks.empty() && model.systemTasks.empty());
    EXPECT_TRUE(model.roleInfos.empty() && model.tipInfos.empty() && !model.getSendBoardInfo());
    EXPECT_TRUE(model.rankInfoLists[RANK_CHONGZHI_MONTH].empty());
    EXPECT_EQ(model.rankLoadState[RANK_CHONGZHI_MONTH], RANK_STATE_NONE);
    EXPECT_EQ(model.lblcharqjwyid, -1);
    EXPECT_TRUE(model.sgjCanBet);
    EXPECT_FALSE(model.getPended() || chargeManager().buying);
    // News and rules are public and survive the change of account, as do the system messages and
    // the fruit machine's chat.
    EXPECT_EQ(board(), "[4] 3news");
    EXPECT_EQ(model.systemMessageInfos.size(), 1u);
    EXPECT_EQ(model.fruitMachineChatInfos.size(), 1u);
}

}  // namespace
}  // namespace jinhua
