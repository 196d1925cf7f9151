// What holds for every code, and the messages of the account.

#include <set>

#include "net/NetFixture.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::test {
namespace {

using Decoder = SeatedFixture;
using FreshDecoder = NetFixture;

// The request about kAnn goes out first, so that the reply to it in the list has something to
// belong to. Codes 80, 86 and 87 post nothing to the screens, and every other message must post.
TEST_F(Decoder, EveryWellFormedMessageIsTaken) {
    ask(MSG_ON_LINE_ROLE_INFO, {{"iqjwyid", kAnn}});
    for (const Wire& message : dataMessages()) {
        const int code = message.code();
        model.reqAnswerMode = ANSWER_ACCEPT;
        const std::string post = receive(message);
        EXPECT_EQ(post.empty(), code == 80 || code == 86 || code == 87) << code;
        // The prefix also matches 98 and 99, which other tests here get for malformed replies.
        EXPECT_EQ(post.find("error=9"), std::string::npos) << post;
    }
}

TEST_F(Decoder, AFloodOfPushesLeavesTheNewestOfEachList) {
    const auto friendRequest = [](int64_t id) { return Wire(45, 61).i64(13, id).text(21, "bob__0"); };
    const auto flood = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const std::string number = std::to_string(i);
            receive(broadcast(41, "horn " + number));
            receive(broadcast(38, "notice " + number));
            receive(Wire(29, 65).text(13, "Ann").i64(53, 100 + i).i32(61, 1));
            receive(Wire(36, 73).text(13, "Ann").i64(53, 100 + i).i64(61, kMe).i32(69, 10101));
            receive(friendRequest(1000 + i));
        }
    };
    flood(0, 150);
    // A request is answered while more come in.
    receive(friendRequest(kBob));
    // 150 requests and then Bob's have come, of which the newest 100 are kept, so his is the last,
    // at index 99.
    ask(MSG_SELF_AGREE_FRIEND, {{"lzdqjwyid", kBob}, {"messageIndex", 99}});
    flood(150, 180);
    EXPECT_EQ(receive(textReply(32, std::to_string(kBob))), "32");
    // 30 more requests pushed his from 99 to 69, and the answer still has to find it.
    EXPECT_EQ(model.friendMessageInfos.at(69)->getStatus(), FRIEND_MSG_I_AGREED);

    EXPECT_EQ(model.friendMessageInfos.size(), 100u);
    EXPECT_EQ(model.friendMessageInfos.back()->getRoleID(), 1179);
    EXPECT_EQ(model.zanMessageInfos.size(), 100u);
    EXPECT_EQ(model.zanMessageInfos.front()->getRoleID(), 180);
    EXPECT_EQ(model.giftMessageInfos.size(), 100u);
    EXPECT_EQ(model.systemMessageInfos.size(), 100u);
    EXPECT_EQ(model.systemMessageInfos.back()->getContent(), "notice 179");
    // These are what the lists dropped beyond 100 each: 181 friend requests with Bob's, 180 likes,
    // 180 gifts and 181 system messages.
    EXPECT_EQ(model.forgottenMessages, 81 + 80 + 80 + 81);  // the welcome message went too
    EXPECT_EQ(model.fruitMachineChatInfos.size(), 100u);
    EXPECT_EQ(model.fruitMachineChatInfos.front(), "[玩家]horn 80");
    EXPECT_EQ(model.tipInfos.size(), 30u);

    // The rules notice, which comes round again and again, and the newest lines
    std::multiset<std::string> board, kept;
    for (const BoardInfo& line : model.receiveBoardInfos) {
        board.insert(line.text);
        if (line.kind == BOARD_RULES) kept.insert(line.text);
    }
    ASSERT_EQ(kept.size(), 1u);
    // The notice of a round comes after its horn, so it is the newer of the two. The 59 free
    // places take notices 179 down to 150 and horns 179 down to 151.
    for (int i = 179; kept.size() < 60; --i) {
        kept.insert("notice " + std::to_string(i));
        if (kept.size() < 60) kept.insert("[玩家]horn " + std::to_string(i));
    }
    EXPECT_EQ(board, kept);
}

TEST_F(Decoder, AWrongLengthIsReportedOnlyWhereAScreenWaits) {
    const std::set<int> reporting{0,  1,  2,  3,  10, 15, 20, 24, 26, 33, 34, 42, 43, 48,
                                  53, 54, 56, 60, 63, 64, 65, 67, 68, 69, 70, 71, 73, 74,
                                  75, 76, 77, 78, 81, 84, 85, 88, 93, 95, 96, 97, 98};
    // Codes with a reply of their own. operator[] gives an empty string for a code in neither
    // table, which means that nothing is posted.
    std::map<int, std::string> special{
        {49, "49"},           {66, "66 error=0"},   {90, "90 error=99 iMode=0"},
        {103, "103 error=0"}, {104, "104 error=0"}, {105, "105 error=0"}};
    model.reqAnswerMode = ANSWER_ACCEPT;
    for (int code = 0; code <= 105; ++code) {
        const std::string expected =
            reporting.contains(code) ? std::to_string(code) + " error=99" : special[code];
        EXPECT_EQ(receive(Wire(code, 16)), expected);
    }
    EXPECT_EQ(gains(), coins(0, 0));
}

TEST_F(Decoder, AFailureIsReportedOnlyWhereAScreenWaitsAndCostsNothing) {
    // A status of 200 read as a signed byte is 200 - 256 = -56, which is what these codes post.
    const std::set<int> reporting{0,  1,  2,  3,  10, 15, 33, 34, 43, 48, 50, 53, 54, 56, 60, 63,  64,  65,
                                  66, 67, 68, 69, 71, 73, 74, 75, 77, 84, 85, 88, 93, 95, 96, 103, 104, 105};
    std::map<int, std::string> special{{49, "49"}};
    // These four post the status unsigned, so 200 stays 200.
    for (int code : {20, 24, 42, 81}) special[code] = std::to_string(code) + " error=200";
    for (int code : {26, 70, 76, 78, 97, 98}) special[code] = std::to_string(code) + " error=99";
    for (int code = 0; code <= 105; ++code) {
        const std::string expected =
            reporting.contains(code) ? std::to_string(code) + " error=-56" : special[code];
        EXPECT_EQ(receive(Wire::status(code, 200)), expected);
    }
    EXPECT_EQ(gains(), coins(0, 0));
    EXPECT_EQ(lastTip(), "");
}

TEST_F(Decoder, BytesThatAreNoMessageAreIgnored) {
    const std::string whole = Wire(84, 17).i32(13, 100).bytes();
    // Every cut from 0 to 16 of the 17 bytes has to be refused, with nothing booked from the part
    // that did come.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(model.parseResponse(whole.substr(0, size)));
    EXPECT_EQ(gains(), coins(0, 0));
}

TEST_F(Decoder, NoticesAreAnsweredAtOnce) {
    receive(Wire(86, 20));
    receive(Wire(80, 14));
    // Each notice gets the next code up as its answer: 86 gives 87, and 80 gives 81.
    EXPECT_EQ(sentCodes(), (std::vector{87, 81}));
    EXPECT_EQ(spinners, 1);
}

// No fixture logs in here, so the test brings its own fakes. Each message meets a model that has
// just been made, since the one before it is destroyed after every post.
TEST(DecoderBeforeLogin, SurvivesEveryMessage) {
    const support::FakeHttp http;
    const FakeJavaHost java;
    const support::LogCapture log;
    std::vector<Wire> messages = dataMessages();
    for (int code = 0; code <= 105; ++code) messages.push_back(Wire::status(code, 0));
    messages.emplace_back(4000, 13);
    for (const Wire& message : messages) {
        controlCenter().postResponse(message);
        GlobalClient::destroyInstance();
    }
    engine::collectGarbage();
    engine::userDefault::close();
}

TEST_F(FreshDecoder, MasterServerReplies) {
    // Bytes 13 to 16 hold the address from its last part to its first, so 200, 3, 2, 10 reads as
    // 10.2.3.200. The port of 40,000 needs an unsigned 16-bit read.
    EXPECT_EQ(receive(Wire(0, 19).u8(13, 200).u8(14, 3).u8(15, 2).u8(16, 10).u16(17, 40000)), "0");
    EXPECT_EQ(model.getGameServerIP(), "10.2.3.200");
    EXPECT_EQ(model.getGameServerPort(), 40000);

    receive(Wire(1, 201).text(82, std::string(60, 'k')));
    EXPECT_EQ(model.sessionKey, std::string(45, 'k'));
    // A refusal wipes the key rather than leave the old one in use.
    receive(Wire::status(1, 3));
    EXPECT_EQ(model.sessionKey, "");

    receive(Wire::status(2, 10));
    EXPECT_EQ(BaseUtil::getRegisterType(), 0);
    EXPECT_EQ(receive(Wire::status(2, 0)), "2 error=0");
    EXPECT_EQ(BaseUtil::getRegisterType(), 1);
}

TEST_F(FreshDecoder, TheLoginRecordFillsTheModel) {
    const int64_t hundredDays = 100 * 86400;
    Wire record = loginRecord();
    // The numbers from 11 to 28 are all different, so two fields swapped in the decoder show up.
    // The 9,000,000,000 coins do not fit in 32 bits.
    record.i32(61, 0x80000001)
        .i32(65, 0x22)
        .i64(69, 9'000'000'000)
        .i64(77, engine::clock::seconds() + hundredDays);
    // 65 characters fill the field from 98 to 163 to its end, with no closing zero.
    record.u8(97, 1).text(98, std::string(65, 's')).text(163, "call").u8(228, 5).i32(229, 11).u8(233, 2);
    // Gift counts start at 258 with four bytes each, so the one at 334 belongs to gift (334 - 258)
    // / 4 = 19.
    record.i32(238, 12).i32(242, 13).i32(246, 14).i32(250, 15).i32(254, 16).i32(258, 2).i32(334, 100'000);
    record.u16(338, 17).i32(340, 18).i32(344, 19).text(348, "14,A|10,B|2,D").i32(368, 20).i32(372, 21);
    record.i64(376, 22).text(384, "home").i64(449, 23).i32(457, 24).i32(461, 25).i32(465, 26).i32(469, 27);
    record.u8(477, 1).u8(478, 6).i64(479, kAnn).text(487, "Ann").i32(527, 28);
    model.inRoom = true;
    EXPECT_EQ(receive(record), "10");

    const ControlCenter& m = model;
    EXPECT_EQ((std::vector{m.name, m.gxqm, m.lxfs, m.szd, m.sblCharName}),
              (std::vector<std::string>{"游客lee", std::string(65, 's'), "call", "home", "Ann"}));
    EXPECT_EQ(
        (std::vector<int64_t>{m.exp, m.zan, m.dayPlayCount, m.dayWinCount, m.dayWinCountRoom3,
                              m.dayWinCountRoom4, m.jiuJiCount, m.chargeTotal, m.bestHandType,
                              m.totalWinCount, m.totalPlayCount, m.maxWin, m.vipEndTime, m.dayTaskFlags,
                              m.dayPlayCountRoom2, m.dayPlayCountRoom3, m.dayWinCountRoom5, m.chouBaoCount}),
        (std::vector<int64_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(
        (std::vector<int64_t>{m.qjwyid, m.dayFlags, m.accountFlags, m.getJinBi(), m.getYuanBao(),
                              m.getDuiHuanQuan(), m.level, m.sex, m.adminLevel, m.vipLevel, m.sscBetPrice,
                              m.everydayRewardTaken, m.everydayRewardDay, m.lblcharqjwyid}),
        (std::vector<int64_t>{kMe, 0x80000001, 0x22, 9'000'000'000, 100, 5000, 3, 1, 5, 2, 2000, 1, 6,
                              kAnn}));
    // This is the time in the record less the device's own, so 100 days ahead.
    EXPECT_EQ(m.getModifySCTime(), hundredDays);
    EXPECT_EQ(m.totalGiftPrice, 2 * m.getGiftPrice(0) + int64_t{100'000} * m.getGiftPrice(19));
    EXPECT_EQ(m.bestHandCards, (PokerHand{{{'A', 14}, {'B', 10}, {'D', 2}}}));
    EXPECT_TRUE(m.countOnLineTime && !m.inRoom && !m.dailyTasks.empty());
    EXPECT_EQ(http.sent("imeilog").size(), 1u);

    // A best hand that cannot be parsed costs only the hand: the login still counts and the type
    // becomes -1.
    EXPECT_EQ(receive(loginRecord().i32(344, 19).text(348, "99,Z")), "10");
    EXPECT_EQ(m.bestHandType, -1);
}

TEST_F(FreshDecoder, ALoginRecordBelowZeroKeepsZeroAndAHighLevelAsItComes) {
    Wire record = loginRecord();
    record.i64(69, INT64_MIN).i32(85, -1).i32(89, INT32_MIN).i32(93, -1).i32(238, -1);
    receive(record);
    const ControlCenter& m = model;
    EXPECT_EQ((std::vector<int64_t>{m.getJinBi(), m.getYuanBao(), m.getDuiHuanQuan(), m.level, m.zan}),
              (std::vector<int64_t>{0, 0, 0, 0, 0}));

    receive(loginRecord().i32(93, 1'000'000'000));
    EXPECT_EQ(m.level, 1'000'000'000);
    EXPECT_EQ(m.getLevelName(m.level), "");  // no title above level 50
}

TEST_F(Decoder, APlayerListReplacesTheStrangersOfItsKind) {
    const auto known = [&] {
        std::string text;
        for (const RoleInfo* role : model.roleInfos) {
            text += engine::format("%lld:%s:%d ", role->getQjwyid(), role->getName(), role->getOnLine());
        }
        return text;
    };
    // The ids are a comma list at 13, and the names start at 813, each after a byte with its
    // length. Code 14 marks its players 2 and code 13 marks them 1.
    receive(Wire(14, 2313).text(13, "9,").text(813, "\1z"));
    EXPECT_EQ(receive(Wire(13, 2313).text(13, "1,2,6000000002").text(813, "\1x\1y\6ann__0")), "13");
    // A name that ends in __0 loses that ending and gets 游客 in front.
    EXPECT_EQ(known(), "9:z:2 1:x:1 2:y:1 6000000002:游客ann:1 ");

    model.getRoleInfoByID(2)->setFriendType(FRIEND_YES);
    // Player 2 stays as a friend and 9 as one of the other kind, while 6000000002 is dropped.
    receive(Wire(13, 2313).text(13, "1").text(813, "\1w"));
    // The length \11 is octal for 9, but only one character follows, so the whole list is refused
    // and the old one stays.
    EXPECT_EQ(receive(Wire(13, 2313).text(13, "5,6").text(813, "\1v\11u")), "");
    EXPECT_EQ(known(), "9:z:2 1:w:1 2:y:1 ");
    EXPECT_EQ(receive(Wire::status(14, 0)), "14");
    EXPECT_EQ(known(), "1:w:1 2:y:1 ");
}

TEST_F(Decoder, AProfileChangesOnlyWhenTheServerAgrees) {
    // The new values wait in the request, because the reply brings only a status.
    ask(MSG_MODIFY_USER_INFO, {{"name", "Lee"}, {"sex", 1}, {"gxqm", "a"}, {"lxfs", "b"}, {"szd", "c"}});
    EXPECT_EQ(receive(Wire::status(26, 30)), "26 error=30");
    EXPECT_EQ(model.name, "游客lee");
    EXPECT_EQ(receive(Wire::status(26, 0)), "26 error=0");
    EXPECT_EQ(model.name + model.gxqm + model.lxfs + model.szd, "Leeabc");
    EXPECT_EQ(model.accountFlags, 2u);

    PackageInfo::addPackage(70000, 2, PACKAGE_SET);
    ask(MSG_USE_GAI_MING_KA, {{"sZhuCharName", "Li"}, {"iSex", 0}});
    receive(Wire::status(67, 0));
    EXPECT_EQ(model.name, "Li");
    EXPECT_EQ(model.sex, SEX_FEMALE);
    EXPECT_EQ(model.getPackageNum(70000), 1);

    EXPECT_EQ(receive(Wire::status(12, 0)), "12");
    EXPECT_TRUE(model.isUpLoadPhoto());
    receive(Wire::status(75, 0));
    EXPECT_TRUE(model.nativePayOpen);
    receive(Wire::status(75, 50));
    EXPECT_FALSE(model.nativePayOpen);
}

TEST_F(Decoder, TheBag) {
    // An entry is an id and a count, 8 bytes together. 25 - 13 = 12 is no multiple of that, while
    // 29 - 13 = 16 below makes two entries.
    EXPECT_EQ(receive(Wire(33, 25)), "33 error=99");
    EXPECT_FALSE(model.packagesLoaded);
    EXPECT_EQ(receive(Wire(33, 29).i32(13, 50000).i32(17, 2).i32(21, 70001).i32(25, 3)), "33");
    EXPECT_TRUE(model.packagesLoaded);

    ask(MSG_USE_PACKAGE, {{"iWupinNumber", 50000}});
    // The second entry has no count, so nothing is booked, not even the first. The request stays
    // open and the next reply settles it: 3 + 2 = 5 of item 70001, and one 50000 less.
    EXPECT_EQ(receive(textReply(48, "70001+2|70002")), "48 error=98");
    EXPECT_EQ(receive(textReply(48, "70001+2|70002+1")), "48 error=0");
    EXPECT_EQ(
        (std::vector{model.getPackageNum(50000), model.getPackageNum(70001), model.getPackageNum(70002)}),
        (std::vector{1, 5, 1}));
}

}  // namespace
}  // namespace jinhua::test
