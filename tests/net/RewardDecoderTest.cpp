// The board, the shop, the rewards and the two timed bets.

#include <set>

#include "net/NetFixture.h"
#include "platform/ChargeManager.h"

namespace jinhua::test {
namespace {

class RewardDecoder : public SeatedFixture {
protected:
    /// The lines that the message adds to an empty board, each as "kind text;".
    std::string boardAfter(const Wire& message) {
        // This list alone is emptied. The chat and system lists keep growing across calls, which
        // later checks rely on.
        model.receiveBoardInfos.clear();
        receive(message);
        std::string lines;
        for (const BoardInfo& line : model.receiveBoardInfos)
            lines += engine::format("%d %s;", line.kind, line.text);
        return lines;
    }
};

TEST_F(RewardDecoder, BoardLines) {
    const std::string wedding = "1 系统公告：恭喜玩家A和B喜结良缘，成为了让人羡慕的夫妻，大家送上祝福吧！;";
    // Amounts are shown in units of ten thousand without the rest, so 1,234,567 becomes 123万. A
    // name ending in __0 loses the ending and gets 游客 in front. Lengths that do not fit the
    // message, an empty text and event 11 add no line.
    const std::pair<Wire, std::string> cases[] = {
        {broadcast(38, "100%s"), "1 100%s;"},
        {broadcast(41, "Ann:hi"), "2 [玩家]Ann:hi;"},
        {broadcast(41, "hi").u16(17, 3), ""},
        {broadcast(38, "hi").u8(13, 200), ""},
        {broadcast(38, "hi").u8(13, 0), ""},
        {broadcast(38, ""), ""},
        {boardEvent(1, 500, "Ann"), "3 [玩家]Ann点了500个赞，好给力啊！;"},
        {boardEvent(3, 1'234'567, "Ann"), "5 [玩家]Ann在高级场一把赢了123万金币,日进斗金让人羡慕不已!;"},
        {boardEvent(5, 0, ""), "8 时时彩总奖池已达100万金币，快去试试手气，准备一夜暴富吧!;"},
        {boardEvent(5, 20'000, "[ann__0]"),
         "8 恭喜玩家\"游客ann\"鸿运当头,在时时彩中一夜暴富,中得2万,羡慕忌妒恨吧!;"},
        {boardEvent(9, 0, "x"), "9 恭喜在免费金币的试试手气抽中20钻石!;"},
        {boardEvent(10, 0, "A和B"), wedding + wedding},
        {boardEvent(11, 0, "Ann"), ""},
        {boardEvent(1, 5, "Ann").u8(18, 4), ""},
    };
    for (const auto& [message, lines] : cases) EXPECT_EQ(boardAfter(message), lines);
    EXPECT_EQ(model.systemMessageInfos.back()->getContent(), "100%s");

    // Reply 40 carries a result and no text, so the line comes from the content of the request.
    // Success costs 3000 on both balances.
    ask(MSG_SELF_LA_BA, {{"content", "me:yo"}});
    EXPECT_EQ(boardAfter(Wire::status(40, 0)), "2 [玩家]me:yo;");
    EXPECT_EQ(model.fruitMachineChatInfos, (std::vector<std::string>{"[玩家]Ann:hi", "[玩家]me:yo"}));
    EXPECT_EQ(gains(), coins(-3000, -3000));
}

TEST_F(RewardDecoder, RankingsAndNotices) {
    // The load state is 1 while the request is open, 0 after a failure and 2 after a list, even an
    // empty one. The request's 2 decides which ranking the reply fills.
    ask(MSG_RANK, {{"iModeType", 2}});
    EXPECT_EQ(model.rankLoadState[2], 1);
    receive(Wire::status(60, 5));
    EXPECT_EQ(model.rankLoadState[2], 0);
    // Records take 58 bytes after a 13-byte head, so 71 starts the second and 13 + 2 × 58 = 129
    // ends it. The blank first record still counts, hence `at(1)` below.
    EXPECT_EQ(receive(Wire(60, 129).text(71, "ann__0").i64(111, 8'000'000'000).i64(119, kAnn).u8(127, 1)),
              "60");
    const RankInfo& second = *model.rankInfoLists[2].at(1);
    EXPECT_TRUE(second.name == "游客ann" && second.rankValue == 8'000'000'000 && second.qjwyid == kAnn &&
                second.sex == 1);
    receive(Wire(60, 13));
    EXPECT_TRUE(model.rankInfoLists[2].empty() && model.rankLoadState[2] == 2);

    // Records take 1211 bytes, so the second starts at 13 + 1211 = 1224.
    EXPECT_EQ(
        receive(Wire(61, 2435).text(13, "a").text(114, "b").i64(1115, 7).text(1123, "c").text(1224, "d")),
        "61 infos=[[a,7,b,c],[d,0,,]]");
}

TEST_F(RewardDecoder, TaskClaims) {
    // The task index comes from the request, and the answers are posted under 12000 instead of 42.
    // A reply of 16 bytes is one short of the accepted 17 and gives error 99.
    ask(MSG_DAILY_TASK_INFO, {{"iTaskIndex", 32}});
    EXPECT_EQ(receive(Wire::status(42, 52)), "12000 error=52");
    EXPECT_EQ(receive(Wire(42, 16)), "12000 error=99");
    EXPECT_EQ(receive(Wire(42, 17)), "12000 error=0");
    EXPECT_EQ(model.dailyTasks.find(32)->getStatus(), TASK_YILINGQU);

    receive(Wire::status(2, 0));
    receive(Wire::status(65, 0));
    EXPECT_EQ(model.systemTasks.find(3)->getStatus(), TASK_YILINGQU);
    receive(Wire::status(12, 0));
    ask(MSG_SYSTEM_TASK_INFO, {{"iTaskIndex", 0}});
    receive(Wire::status(43, 0));
    EXPECT_EQ(model.systemTasks.find(0)->getStatus(), TASK_YILINGQU);
}

TEST_F(RewardDecoder, PurchasesAndPayments) {
    ask(MSG_BUY_GOODS, {{"iCharNumber", 1}, {"cJBorYB", 1}});
    EXPECT_EQ(receive(Wire::status(34, 0)), "34 error=0");
    EXPECT_EQ(gains(), coins(86'000, 86'000));
    EXPECT_TRUE(model.getYuanBao() == 92 && model.accountFlags == 8);

    chargeManager().setChargeCoin(30);
    // Diamonds grow by the 30 and by the 3 at offset 19: 92 + 33 = 125. The account flags collect
    // bits, 8 and 32 giving 40.
    EXPECT_EQ(receive(Wire(81, 24).u8(13, 1).i32(14, 30).u8(18, 2).i32(19, 3).u8(23, 1)), "81 error=0");
    EXPECT_TRUE(model.getYuanBao() == 125 && model.accountFlags == 40 && model.chargeTotal == 30);
    EXPECT_TRUE(model.vipLevel == 2 && seat(0).vipLevel == 2);
    // Both amounts count in ten thousands, so 4,000,000,000 × 10,000 comes on top of the 86,000.
    // The sum needs 64-bit arithmetic from the first addition.
    receive(Wire(53, 24).i32(14, 2'000'000'000).i32(19, 2'000'000'000));
    EXPECT_EQ(gains(), coins(40'000'000'086'000, 40'000'000'086'000));

    EXPECT_EQ(receive(Wire(66, 24).text(13, "50001,60000")), "66 error=0");
    EXPECT_TRUE(model.accountFlags == 0x228 && model.getPackageNum(50001) == 1 &&
                model.packageInfos.size() == 1);
    ask(MSG_DUI_HUAN, {{"iDHSort", 9}});
    receive(Wire::status(68, 0));
    EXPECT_EQ(model.getDuiHuanQuan(), 2600);
}

TEST_F(RewardDecoder, TheTreasureDrawIsFreeOnceADay) {
    // Too few prizes, or one that cannot be read, refuse the whole list.
    EXPECT_EQ(receive(Wire(73, 813).text(13, "1金币|2金币")), "73 error=98");
    EXPECT_EQ(receive(Wire(73, 813).text(13, "1金币|2金币|3金币|4金币|what")), "73 error=98");
    // A result without a shown list is still paid out, but it has no winning place, so the index
    // is -1.
    receive(textReply(74, "3钻石"));
    EXPECT_TRUE(model.getYuanBao() == 103 && model.chouBaoWinIndex == -1);
    EXPECT_EQ(gains(), coins(0, 0));

    std::set<int> places;
    for (int draw = 0; draw < 60; ++draw) {
        ask(MSG_CHOU_BAO_PAI_MIAN);
        ASSERT_EQ(receive(drawPrizes()), "73");
        const auto shown = model.chouBaoPrizeList;
        ASSERT_EQ(receive(textReply(74, "踢人卡+2")), "74");
        // The list may be reordered to move the winning place, but the prizes themselves must stay
        // the same.
        ASSERT_TRUE(std::is_permutation(shown.begin(), shown.end(), model.chouBaoPrizeList.begin()));
        ASSERT_EQ(model.chouBaoPrizeList.at(model.chouBaoWinIndex), (ChouBaoPrize{"踢人卡", 2}));
        places.insert(model.chouBaoWinIndex);
    }
    EXPECT_GT(places.size(), 1u);
    EXPECT_TRUE(model.getPackageNum(70001) == 120 && !model.chouBaoPending);
    // The earlier result used up the free draw, so all 60 draws in the loop cost 5000 each, from
    // the account alone.
    EXPECT_EQ(gains(), coins(-300'000, 0));
}

TEST_F(RewardDecoder, Rewards) {
    EXPECT_EQ(receive(Wire(63, 119).u8(114, 1).i32(115, 9)), "63 error=0 number=9 type=1");
    receive(Wire(63, 119).i32(115, 7));
    EXPECT_EQ(receive(Wire(84, 17).i32(13, 20)), "84 reward=20");
    EXPECT_EQ(receive(textReply(87, "300,20,5")), "");
    for (int day : {3, 7}) {
        model.everydayRewardDay = day;
        receive(Wire::status(85, 0));
    }
    // The account gets 7 + 20 + 300 and 1500 for the two days, 1827 in all; the seat gets just the
    // 20 and the 300.
    EXPECT_EQ(gains(), coins(1827, 320));
    EXPECT_TRUE(model.getYuanBao() == 120 && model.everydayRewardTaken);
}

TEST_F(RewardDecoder, ASideBetRound) {
    // `elapsed` is the difference between the two times in the message. `ownBet` packs type ×
    // 1,000,000 + count, so 3,000,002 is two bets on type 3, and -1 reports none.
    const auto state = [](int elapsed, int ownBet) {
        return Wire(76, 50).u8(13, 1).i64(14, 5'000'000'000).i64(22, 5'000'000'000 + elapsed).i32(30, ownBet);
    };
    model.sscRoundTime = 40.8f;
    EXPECT_EQ(receive(state(40, 3'000'002).i64(34, 9).i64(42, 70'000)), "76 iStatus=1");
    // Type 7 is refused before anything is stored, so the clock stays at 40.8. The 40 delivered
    // before was too close to replace the running value.
    EXPECT_EQ(receive(state(50, 7'000'001)), "76 error=98");
    // The accepted bet raises the own count from 2 to 3, the total from 9 to 10 and the jackpot by
    // its price of 2000.
    EXPECT_EQ(receive(Wire::status(77, 0)), "77 error=0");
    EXPECT_EQ(model.sscRoundTime, 40.8f);
    EXPECT_TRUE(model.selectType == 3 && model.sscBetCount == 3 && model.sscBetNum == 10 &&
                model.sscJackpot == 72'000);
    // At 121 seconds the own bet is kept although the message reports none; the state at 3 seconds
    // below ends without it.
    receive(state(121, -1));
    EXPECT_TRUE(model.sscRoundTime == 121 && model.selectType == 3);

    model.reqSSCResult();
    EXPECT_EQ(receive(Wire(78, 88).i64(21, 119).u8(87, 2)), "78 iFailCode=2");
    EXPECT_TRUE(model.sscResultState == 0 && model.sscRoundTime == 119);
    // Winnings without cards are refused and not paid. The next reply pays 9000, which less the
    // 2000 bet leaves 7000.
    EXPECT_EQ(receive(Wire(78, 88).i64(29, 9000)), "78 error=98");
    EXPECT_EQ(receive(Wire(78, 88).i64(29, 9000).text(37, "14,B|2,C|3,D")), "78 iFailCode=0");
    EXPECT_TRUE(model.sscResultState == 2 && model.sscWinType == 4);
    EXPECT_EQ(gains(), coins(7000, 7000));
    receive(state(3, -1));
    EXPECT_TRUE(model.selectType == 0 && model.sscBetCount == 0);
}

TEST_F(RewardDecoder, ASideBetRoundIsCreditedOnce) {
    // Each reply is acknowledged, but the second one with start 1000 pays nothing, so two rounds
    // make 18,000.
    for (int roundStart : {1000, 1000, 1130}) {
        const Wire won = Wire(78, 88).i64(13, roundStart).i64(29, 9000).text(37, "14,B|2,C|3,D");
        EXPECT_EQ(receive(won), "78 iFailCode=0");
    }
    EXPECT_EQ(gains(), coins(18'000, 18'000));
}

TEST_F(RewardDecoder, AFruitRoundIsCreditedOnce) {
    ask(MSG_SGJ_SELECT_TYPE, {{"type", 8}});
    receive(Wire::status(96, 0));
    EXPECT_TRUE(model.sgjCanBet);
    EXPECT_EQ(receive(Wire(97, 162).i64(22, 9).i32(58, 1).i32(82, 6)), "97 iStatus=0");
    // This state leaves out the bets, and those of the message before must survive it. Type 8 is
    // slot 7, written at 58.
    receive(Wire(97, 162).u8(13, 1).i64(22, 115).i32(62, 12).text(114, "Ann").i64(154, 500));
    EXPECT_TRUE(model.sgjMyBets[7] == 1 && model.sgjTotalBets[0] == 6 && model.sgjRoundTime == 115);
    EXPECT_TRUE(model.sgjResultRow == 12 && model.sgjWinnerName == "Ann" && model.sgjWinnerWin == 500);

    for (int roundStart : {1000, 1000, 1130}) {
        EXPECT_EQ(receive(Wire(98, 38).i64(13, roundStart).i64(29, 50'000)), "98 iFailCode=0");
        EXPECT_EQ(model.sgjMyWin, 50'000);
    }
    // Two rounds pay 100,000 and the bet took 10,000. `sgjMyWin` is set anew for a round and not
    // summed, so it stays at 50,000.
    EXPECT_EQ(gains(), coins(90'000, 0));
    EXPECT_EQ(model.sgjMyBets, FruitBets{});
}

}  // namespace
}  // namespace jinhua::test
