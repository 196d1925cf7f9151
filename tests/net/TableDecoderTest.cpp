/*
 * Checks how table messages change seats, bets, cards, turn and pot, starting from the hand dealt
 * by `SeatedFixture`. A test delivers a message, compares its post and often the whole table as
 * one string, which also catches changes to seats the message did not mean. State carries over
 * from step to step, so the expected numbers add up in order. The last test delivers unusable
 * messages in a row and expects table and coins to stay as dealt.
 */
#include "net/NetFixture.h"

namespace jinhua::test {
namespace {

// The messages write this hand as 14,A|14,B|9,C, rank before suit; here the suit comes first.
const PokerHand kAces{{{'A', 14}, {'B', 14}, {'C', 9}}};
const PokerHand kRags{{{'D', 2}, {'D', 3}, {'A', 7}}};

class TableDecoder : public SeatedFixture {
protected:
    /// Each seat as "seat:status:flags:bet", then the turn and the pot.
    std::string table() const {
        // Players appear in list order and not by seat, so a newcomer on seat 1 is printed last.
        std::string text;
        for (const PlayerInfo* player : model.playerInfos) {
            text += engine::format("%d:%d:%d:%lld ", player->seatNum, player->status, player->actionFlags,
                                   player->betCount);
        }
        return text +
               engine::format("turn %d %.0fs pot %lld", model.actingSeat, model.turnTimeLeft, model.pot);
    }
    const std::string asDealt = "0:2:0:1000 2:2:0:1000 4:2:0:1000 turn 0 20s pot 3000";
};

TEST_F(TableDecoder, TheSnapshotOfARunningHand) {
    // The added fields belong to seat 2, the third entry of each column: sex at 53 + 2, level at
    // 258 + 2 × 4, VIP level at 278 + 2 and flags at 343 + 2 × 4.
    Wire message = snapshot().u8(55, 1).i32(266, 9).u8(280, 4).i32(351, 1).i64(513, kBob).text(617, "bob__0");
    EXPECT_EQ(receive(message), "15 error=0");
    EXPECT_EQ(table(), "0:2:0:1000 2:2:1:1000 4:2:0:1000 turn 0 20s pot 3000");
    const PlayerInfo& ann = seat(2);
    EXPECT_EQ((std::vector<int64_t>{ann.qjwyid, ann.sex, ann.level, ann.vipLevel, ann.getPlayerJB(),
                                    ann.lblcharqjwyid}),
              (std::vector<int64_t>{kAnn, 1, 9, 4, 5'000'000'000, kBob}));
    EXPECT_EQ(ann.getName() + ann.getSblCharName(), "Ann游客bob");
    EXPECT_TRUE(model.inRoom && model.roomType == 3 && model.tableNum == kTable && model.roundCount == 1);
}

TEST_F(TableDecoder, FromTheCountdownToTheFirstTurn) {
    // The message still carries bets, a clock, a pot and flags of 3 for seat 0, but with no hand
    // running they are stored as 0. Ann alone is ready, by the 1 at 331.
    Wire waiting =
        snapshot().i32(363, 1).i64(367, 8).text(375, "4").i32(323, 0).i32(331, 1).i32(339, 0).i32(343, 3);
    receive(waiting.i32(469, -1));
    EXPECT_EQ(table(), "0:0:0:0 2:1:0:0 4:0:0:0 turn -1 0s pot 0");
    EXPECT_EQ(model.readyCountdown, 8);

    // Seat 0 and the ready seat 2 enter the hand for 5000 each, which makes the pot 10,000; seat 4
    // stays out. The account shows the cost while the own seat's coins are unchanged.
    EXPECT_EQ(receive(Wire(17, 34).i32(13, 2).i64(17, 5).i32(25, 2).i32(30, 5000)),
              "17 iDaoJiShiBegintime=5 iFailCode=0 iKouJB=5000 iPlayerStatus=2 iStatus=2");
    EXPECT_EQ(table(), "0:2:0:0 2:2:0:0 4:0:0:0 turn -1 0s pot 10000");
    EXPECT_EQ(gains(), coins(-5000, 0));
    EXPECT_EQ(model.readyCountdown, 0);

    const Wire start = Wire(20, 34).i32(14, 0).i32(18, 2).i32(22, 25).i32(26, 1).i32(30, kTable);
    // A start with a 1 in the first byte is refused, and one for table 18 is acknowledged without
    // counting a play. Both are changed copies, so `start` stays valid for the real delivery.
    EXPECT_EQ(receive(Wire(start).u8(13, 1)), "20 error=98");
    EXPECT_EQ(receive(Wire(start).i32(30, 18)), "20 error=0");
    EXPECT_EQ(model.totalPlayCount, 0);
    EXPECT_EQ(receive(start), "20 error=0");
    EXPECT_EQ(table(), "0:2:0:0 2:2:0:0 4:0:0:0 turn 2 25s pot 10000");
    // Seat 4 sat out this hand, which counts as one idle round.
    EXPECT_EQ(seat(4).idleCount, 1);
    EXPECT_EQ(model.totalPlayCount, 1);

    EXPECT_EQ(receive(Wire::status(17, 16)), "17 tip=你的金币不够，不能举手");
    EXPECT_EQ(model.tableStatus, TABLE_IDLE);
    EXPECT_EQ(receive(textReply(19, "5000")), "19 sZiFuChuan2=5000");
    EXPECT_TRUE(!model.inRoom && model.playerInfos.empty() && model.getJinBi() == 10'000'000);
}

TEST_F(TableDecoder, ARefreshKeepsTheClientsOwnCounts) {
    seat(2).betCount = 7000;
    // Table 18 in the text is not the current 17, so the whole refresh is refused, its pot of 1
    // included.
    EXPECT_EQ(receive(snapshot(24).text(375, "3,18,0").i64(489, 1)), "24 error=98");
    // Ann still holds seat 2, so her own bet and coins stay although the message has 1000 and 1.
    // Id 8 replaces Bob on seat 4, so there the 99 is taken over.
    EXPECT_EQ(receive(snapshot(24).i64(299, 1).i64(45, 8).i64(315, 99).i32(469, 4)), "24 error=0");
    EXPECT_EQ(table(), "0:2:0:1000 2:2:0:7000 4:2:0:1000 turn 4 20s pot 3000");
    EXPECT_EQ(seat(2).getPlayerJB(), 5'000'000'000);
    EXPECT_EQ(seat(4).getPlayerJB(), 99);
}

TEST_F(TableDecoder, PlayersComeAndGo) {
    Wire arrival = seatPush(0, 8, 1).text(23, "cy__0").i32(63, 6).i64(68, 7'000'000'000).u8(80, 1).i64(93, 4);
    EXPECT_EQ(receive(arrival.u8(101, 1).i64(102, kAnn).i32(110, 2).i64(114, 9).i32(122, 3)),
              "18 iBeiTiZheQjwyid=9 iBeiTiZheSeatNum=3 iPlayerLevel=6 iPlayerStatus=0 iSeatNum=1 iSex=1 "
              "iSmallMsgCode=0 iTableNum=17 iTiRenZheQjwyid=6000000002 iTiRenZheSeatNum=2 ifbeiti=1 "
              "lDaoJiShiBegintime=4 lPlayerJB=7000000000 lPlayerqjwyID=8 sPlayerName=游客cy");
    // Status 2 brings the newcomer into the running hand: the pot grows by 1000 while the seat's
    // bet stays 0.
    receive(seatPush(1, 8, 1).i32(76, 2));
    EXPECT_EQ(table(), "0:2:0:1000 2:2:0:1000 4:2:0:1000 1:2:0:0 turn 0 20s pot 4000");

    model.actingSeat = 2;
    // The player on seat 1 does not hold the turn, so leaving does not move it. Ann does, so after
    // her the turn goes to seat 4 with 25 seconds.
    EXPECT_EQ(receive(seatPush(2, 8, 1)).find("bNextPlayer"), std::string::npos);
    EXPECT_TRUE(receive(seatPush(2, kAnn, 2)).starts_with("18 bNextPlayer=1"));
    EXPECT_EQ(table(), "0:2:0:1000 4:2:0:1000 turn 4 25s pot 4000");

    // An arrival with the own id starts the seats anew: the others are dropped and the player sits
    // alone on seat 4.
    receive(seatPush(0, kMe, 4));
    EXPECT_EQ(table(), "4:0:0:0 turn 4 25s pot 4000");
}

TEST_F(TableDecoder, OwnActions) {
    // Looking at the cards sets flag 1 and leaves the clock running. The post gives suit then rank
    // for each card, with the letter as its character code, so A is 65.
    EXPECT_EQ(receive(action(21, 4, 0).i32(39, 200).text(43, "14,A|14,B|9,C")),
              "21 array=[65,14,66,14,67,9] bNextPlayer=1 iActionMode=4 iSeatNum=0");
    EXPECT_EQ(table(), "0:2:1:1000 2:2:0:1000 4:2:0:1000 turn 0 20s pot 3000");
    // The 1 at 118 restarts the clock. The best hand stays at the aces, because their type 200
    // ranks above the later 900.
    receive(action(21, 4, 0).i32(39, 900).text(43, "2,D|3,D|7,A").u8(118, 1));
    EXPECT_EQ(model.turnTimeLeft, 25);
    EXPECT_EQ(model.bestHandCards, kAces);

    // The next paid action clears this mark again, so the expected flags are 1. Its 4000 goes into
    // the bet and the pot and leaves both balances.
    seat(0).actionFlags |= SEAT_FLAG_OUT;
    EXPECT_EQ(receive(action(21, 2, 0, 4000).i32(31, 2000).i32(119, 4).i32(123, 11)),
              "21 bNextPlayer=1 iActionMode=2 iSeatNum=0");
    EXPECT_EQ(table(), "0:2:1:5000 2:2:0:1000 4:2:0:1000 turn 2 25s pot 7000");
    EXPECT_EQ(gains(), coins(-4000, -4000));
    EXPECT_EQ((std::vector{model.currentBet, model.roundCount, model.level, model.exp, seat(0).level}),
              (std::vector{2000, 2, 4, 11, 4}));

    // The winner gets flag 4 and the loser 8 + 2. Seat 2 is then out, so the turn passes from seat
    // 0 to seat 4.
    EXPECT_EQ(receive(comparison(21, 0, 2, 2)),
              "21 bNextPlayer=1 iActionMode=3 iKuoZhanNumber=2 iQPSeatNumber=2 iSeatNum=0");
    EXPECT_EQ(table(), "0:2:5:7000 2:2:10:1000 4:2:0:1000 turn 4 25s pot 9000");
    EXPECT_EQ(model.seatCards, (std::map<int, PokerHand>{{0, kAces}, {2, kRags}}));

    // Mode 5 without the turn adds flag 2, so 5 becomes 7, but it must not touch the turn or the
    // running clock.
    model.turnTimeLeft = 9;
    EXPECT_EQ(receive(action(21, 5, 0)), "21 iActionMode=5 iSeatNum=0");
    EXPECT_EQ(table(), "0:2:7:7000 2:2:10:1000 4:2:0:1000 turn 4 9s pot 9000");
}

TEST_F(TableDecoder, RefusedActions) {
    ask(MSG_SELF_ACTION, {{"iActionMode", 2}, {"iKuoZhanNumber", 3000}});
    // The 500 in the refused replies must not be booked; bets and pot stay as dealt.
    EXPECT_EQ(receive(action(21, 1, 0, 500).u8(13, 15)), "");
    EXPECT_EQ(receive(action(21, 1, 0, 500).u8(13, 18)), "21 error=18");
    // Result 19 corrects the turn: seat 4 from offset 93, with the 6 seconds from 97.
    EXPECT_EQ(receive(action(21, 1, 0, 500).u8(13, 19).i32(93, 4).i64(97, 6)), "");
    EXPECT_EQ(receive(action(21, 1, 0).u8(13, 20).i32(109, 4)), "");
    // Result 20 with a 1 at 105 marks the seat at 109 as out and is posted as mode 7.
    EXPECT_EQ(receive(action(21, 1, 0).u8(13, 20).i32(105, 1).i32(109, 4)),
              "21 iActionMode=7 iQiPaiSeatNumber=4");
    receive(action(21, 1, 0).u8(13, 20).i32(105, 1).i32(109, 2));
    EXPECT_EQ(table(), "0:2:0:1000 2:2:2:1000 4:2:2:1000 turn 4 6s pot 3000");
    // The replies make the client send by itself: codes 23 and 24, then the stored action again,
    // byte for byte.
    ASSERT_EQ(sentCodes(), (std::vector{21, 23, 24, 21}));
    EXPECT_EQ(sent[3].bytes(), sent[0].bytes());
}

TEST_F(TableDecoder, OthersActions) {
    model.actingSeat = 2;
    // The coins at 127 are the new total, 5,000,000,000 - 1000, and replace the seat's figure.
    EXPECT_EQ(receive(action(22, 1, 2, 1000).i32(119, 8).i64(127, 4'999'999'000)),
              "22 bNextPlayer=1 iActionMode=1 iSeatNum=2");
    EXPECT_EQ(seat(2).getPlayerJB(), 4'999'999'000);
    EXPECT_EQ(receive(action(22, 4, 2)), "22 iActionMode=4 iSeatNum=2");
    // Cards from a comparison between two others are not kept. The later one asks seat 0, so both
    // its hands are stored.
    receive(comparison(22, 4, 2, 2));
    EXPECT_TRUE(model.seatCards.empty());
    // Ann's 11 is 1 for looking and 2 + 8 for losing. The pot is 3000 + 1000 + 2000.
    EXPECT_EQ(table(), "0:2:0:1000 2:2:11:2000 4:2:4:3000 turn 0 25s pot 6000");

    receive(comparison(22, 4, 0, 0));
    EXPECT_EQ(model.seatCards, (std::map<int, PokerHand>{{0, kRags}, {4, kAces}}));
    EXPECT_EQ(receive(action(22, 5, 2)), "");
    EXPECT_EQ(seat(2).actionCount, 3);
    EXPECT_EQ(receive(action(22, 1, 2).u8(13, 20).i32(105, 1).i32(109, 4)),
              "22 iActionMode=7 iQiPaiSeatNumber=4");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(gains() == coins(0, 0) && model.level == 3 && model.bestHandType == -1);
}

TEST_F(TableDecoder, WinsAndShownCards) {
    // The parts are pot, win, cards, level, experience and hand type. The first two exceed 32
    // bits.
    EXPECT_EQ(receive(textReply(23, "6000000000$5700000000$14,A|14,B|9,C$4$12$200")), "23");
    EXPECT_EQ(gains(), coins(5'700'000'000, 5'700'000'000));
    EXPECT_EQ((std::vector<int64_t>{model.pot, model.maxWin, model.totalWinCount, model.level, model.exp,
                                    model.bestHandType}),
              (std::vector<int64_t>{6'000'000'000, 5'700'000'000, 1, 4, 12, 200}));
    EXPECT_EQ(model.liangPaiCards, kAces);

    EXPECT_EQ(receive(Wire(44, 87).i32(13, kTable).text(21, "2,D|3,D|7,A")), "44");
    EXPECT_EQ(model.liangPaiCards, kRags);
    EXPECT_EQ(receive(Wire(59, 87).i32(13, kTable).i32(17, 4).i32(71, 7).i64(79, 123)), "59 winner_seat=4");
    EXPECT_TRUE(seat(4).level == 7 && seat(4).getPlayerJB() == 123);
    // Reply 52 sets both balances to 5000; it does not add to the billions won before.
    EXPECT_EQ(receive(Wire::status(52, 0)), "52");
    EXPECT_TRUE(model.getJinBi() == 5000 && seat(0).getPlayerJB() == 5000 && model.jiuJiCount == 1);
}

TEST_F(TableDecoder, ChatAndKicks) {
    const Wire emote = Wire(55, 30).u8(13, 1).i32(14, 7).i32(18, kTable).i32(22, 2).i32(26, -1);
    EXPECT_EQ(receive(emote), "55 _iKjyOrBq=1 _iNumber=7 _iSeatNum=2 _iTableNum=17");
    // The target seat is posted when it is not -1.
    EXPECT_TRUE(receive(Wire(emote).i32(26, 4)).ends_with(" _iToSeatNum=4"));
    EXPECT_EQ(receive(Wire(57, 121).text(13, "hi").i32(113, kTable).i32(117, 4)),
              "57 _iSeatNum=4 _iTableNum=17 _schatcontent=hi");
    EXPECT_EQ(receive(Wire(70, 33).i32(13, 5).i32(17, 4).i32(21, 2).i64(25, kAnn)),
              "70 error=0 iBeiTiSeatNum=4 iTableNum=5 iTiRenZheQjwyid=6000000002 iTiRenZheSeatNum=2");

    // Seat 4 is the one player not ready. Kicking Bob leaves two ready players, so the table
    // starts, and one of the two cards is used up.
    receive(snapshot().i32(363, 1).i32(323, 1).i32(331, 1).i32(339, 0));
    PackageInfo::addPackage(70001, 2, PACKAGE_SET);
    ask(MSG_SELF_TI_REN, {{"lcharqjwyid", kBob}, {"iSeatNum", 4}});
    EXPECT_EQ(receive(Wire::status(69, 0)), "69 error=0");
    EXPECT_TRUE(!model.getPlayerInfoByID(kBob) && model.tableStatus == TABLE_GAMING);
    EXPECT_EQ(model.getPackageNum(70001), 1);
}

TEST_F(TableDecoder, WhatCannotBeOrIsForAnotherTableChangesNothing) {
    // The cases share one table with no reset between them. Codes 15, 20, 24 and 70 answer with
    // error 98, the others stay silent. They cover seats outside 0 to 4, other tables, a rank of
    // 15 and incomplete texts. The first hand takes 13 bytes from 43, so the 0 at 56 replaces the
    // dollar sign and cuts off the second hand.
    const std::pair<Wire, const char*> cases[] = {
        {snapshot().text(375, "3,17,5").i64(489, 1), "15 error=98"},
        {snapshot(24).i32(469, 5), "24 error=98"},
        {Wire(20, 34).i32(18, 5).i32(30, kTable), "20 error=98"},
        {Wire(70, 33).i32(17, -1), "70 error=98"},
        {seatPush(0, 8, 5), ""},
        {seatPush(0, 8, 1).i32(81, 18), ""},
        {seatPush(2, kAnn, 2).u8(101, 1).i32(110, 9), ""},
        {action(21, 1, 0, 1000).i32(19, 18), ""},
        {action(22, 1, 2, 1000).i32(19, 18), ""},
        {action(22, 1, 5, 1000), ""},
        {action(21, 4, 0).text(43, "15,A|2,B|3,C"), ""},
        {action(21, 1, 0).u8(13, 19).i32(93, 7), ""},
        {action(22, 1, 2).u8(13, 20).i32(105, 1).i32(109, -2), ""},
        {comparison(21, 0, 9, 0), ""},
        {comparison(22, 2, 0, 9), ""},
        {comparison(21, 0, 2, 2).u8(56, 0), ""},
        {textReply(23, "1$1$14,A|14,B|9,C$4"), ""},
        {Wire(44, 87).i32(13, kTable), ""},
        {Wire(55, 30).i32(18, kTable).i32(26, 5), ""},
        {Wire(55, 30), ""},
        {Wire(57, 121).i32(113, kTable).i32(117, 5), ""},
        {Wire(57, 121), ""},
        {Wire(59, 87).i32(13, kTable).i32(17, 5), ""},
        {Wire(59, 87), ""},
    };
    for (const auto& [message, post] : cases) {
        EXPECT_EQ(receive(message), post) << message.code();
        // A changed table would spoil the cases after it, so the loop stops here, while a wrong
        // post lets it go on.
        ASSERT_EQ(table(), asDealt) << message.code();
        ASSERT_EQ(gains(), coins(0, 0)) << message.code();
    }
}

}  // namespace
}  // namespace jinhua::test
