/*
 * Checks how replies about other people change the model: profiles, likes, friendships, gifts,
 * chat and marriage. Several replies carry a bare result, so a test first calls `ask`, and the
 * person or choice comes from that request. The steps then compare posts, stored roles, the last
 * tip and the coins. Steps within a test build on one another, so amounts add up and their order
 * matters.
 */
#include "net/NetFixture.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::test {
namespace {

class SocialDecoder : public SeatedFixture {
protected:
    SocialDecoder() {
        // Reply 27 does not name its role, so the request has to come first for the data to land
        // on Ann.
        ask(MSG_ON_LINE_ROLE_INFO, {{"iqjwyid", kAnn}});
        receive(Wire(27, 397).text(13, "Ann"));
    }
    RoleInfo& ann() const { return *model.getRoleInfoByID(kAnn); }
};

TEST_F(SocialDecoder, AProfile) {
    // Forty characters fill the name field from 13 up to the sex at 53 and leave no room for an
    // end mark. The 3,000,000,000 likes exceed a signed 32-bit number, so they must be read as
    // unsigned.
    Wire profile = Wire(27, 397).text(13, std::string(40, 'n')).u8(53, 1).text(54, "sig").text(119, "tel");
    profile.i32(249, 3'000'000'000)
        .i32(253, 9)
        .i32(261, 2)
        .i64(337, 8'000'000'000)
        .i32(345, 5)
        .i64(349, kBob);
    EXPECT_EQ(receive(profile.text(357, "Bob")), "27 roleInfo=role6000000002");
    EXPECT_EQ(ann().getName() + ann().getGXQM() + ann().getLXFS() + ann().getSblCharName(),
              std::string(40, 'n') + "sigtelBob");
    EXPECT_EQ((std::vector<int64_t>{ann().getSex(), ann().getZan(), ann().getLevel(), ann().getJinBi(),
                                    ann().getYanBao(), ann().getLblcharqjwyid(), ann().getTotalGiftPrice()}),
              (std::vector<int64_t>{1, 3'000'000'000, 9, 8'000'000'000, 5, kBob, 2 * model.getGiftPrice(1)}));

    // A negative level, coin or diamond count is stored as 0.
    receive(Wire(27, 397).text(13, "Ann").i32(253, -1).i64(337, INT64_MIN).i32(345, -1));
    EXPECT_EQ((std::vector<int64_t>{ann().getLevel(), ann().getJinBi(), ann().getYanBao()}),
              (std::vector<int64_t>{0, 0, 0}));

    EXPECT_EQ(receive(Wire::status(27, 32)), "27 outLineID=6000000002");
    EXPECT_EQ(ann().getOnLine(), ROLE_OUT_LINE);
    EXPECT_EQ(lastTip(), "||该玩家已经下线|0");
}

TEST_F(SocialDecoder, Likes) {
    // Mode 2 gives 15 likes for 5000 coins. The refusal that comes first changes neither.
    ask(MSG_SELF_ZAN, {{"lcharqjwyid", kAnn}, {"iMode", 2}});
    EXPECT_EQ(receive(Wire::status(28, 33)), "28 lackMoney=lackMoney");
    EXPECT_EQ(receive(Wire::status(28, 0)), "28");
    EXPECT_EQ(lastTip(), "6000000002|您|对Ann点了15次赞|0");
    EXPECT_TRUE(ann().getZan() == 15 && model.getZanUsed(2));
    EXPECT_EQ(gains(), coins(-5000, -5000));

    EXPECT_EQ(receive(Wire(29, 65).text(13, "bob__0").i64(53, kBob).i32(61, 50)), "29");
    EXPECT_EQ(lastTip(), "7000000003|游客bob|赞了你|0");
    EXPECT_TRUE(model.zan == 50 && model.zanMessageInfos.at(0)->getRoleID() == kBob);
}

TEST_F(SocialDecoder, TheFriendListNamesBothSides) {
    EXPECT_EQ(receive(Wire::status(30, 0)), "30 lackFriend=lackFriend");
    // Each 97-byte record names two people, and the friend is the one whose id is not the own: Bob
    // in the second place here, Ann in the first place of the record at 13 + 97 = 110. Ann is
    // already known, so she is renamed and not added again.
    Wire list = Wire(30, 207).i64(13, kMe).text(21, "me").i64(61, kBob).text(69, "Bob");
    EXPECT_EQ(receive(list.i64(110, kAnn).text(118, "Anna").i64(158, kMe).text(166, "me")), "30");
    EXPECT_EQ(ann().getName() + model.getRoleInfoByID(kBob)->getName(), "AnnaBob");
    EXPECT_TRUE(model.getFriendNum() == 2 && model.roleInfos.size() == 2 &&
                ann().getOnLine() == ROLE_UNKNOWN);
}

TEST_F(SocialDecoder, AskingToBeFriends) {
    // The three refusals leave the request in force, so the later success still means Ann without
    // naming her.
    ask(MSG_SELF_APPLY_FRIEND, {{"lzdqjwyid", kAnn}});
    EXPECT_EQ(receive(Wire::status(31, 35)), "31 error=friendNumOut");
    EXPECT_EQ(receive(Wire::status(31, 36)), "31 error=friendOutLine");
    EXPECT_EQ(receive(Wire::status(31, 34)), "31 error=isFriend");
    EXPECT_EQ(receive(Wire(31, 113)), "31 friendInfo=role6000000002");
    EXPECT_EQ(lastTip(), "6000000002|我|向Ann发送了好友请求|0");
    EXPECT_EQ(ann().getFriendType(), 3);

    // An agreement from an unknown id is dropped without a post.
    EXPECT_EQ(receive(textReply(46, "8")), "");
    EXPECT_EQ(receive(textReply(46, "6000000002")), "46 roleInfo=role6000000002");
    EXPECT_EQ(lastTip(), "6000000002|Ann|同意我加他为好友|0");
    EXPECT_EQ(ann().getFriendType(), 1);
    EXPECT_TRUE(model.friendMessageInfos.at(0)->getStatus() == 4 &&
                model.friendMessageInfos.at(1)->getStatus() == 5);
}

TEST_F(SocialDecoder, BeingAskedToBeFriends) {
    EXPECT_EQ(receive(Wire(45, 61).i64(13, kAnn).text(21, "Ann")), "45 friendInfo=role6000000002");
    // The requests are kept in order of arrival, so Ann has index 0 and Bob index 1.
    EXPECT_EQ(receive(Wire(45, 61).i64(13, kBob).text(21, "bob__0")), "45 friendInfo=role7000000003");
    EXPECT_EQ(lastTip(), "7000000003|游客bob|向你发送了好友申请|45");
    EXPECT_EQ(model.getRoleInfoByID(kBob)->getFriendType(), 2);
    const auto statuses = [this] {
        std::vector<int> all;
        for (const auto& message : model.friendMessageInfos) all.push_back(message->getStatus());
        return all;
    };

    // The answer names the new friend, whose own request is marked whatever place the client gave for it.
    ask(MSG_SELF_AGREE_FRIEND, {{"lzdqjwyid", kBob}, {"messageIndex", 0}});
    EXPECT_EQ(receive(textReply(32, "7000000003")), "32");
    EXPECT_EQ(lastTip(), "7000000003|我|答应了好友游客bob的请求|0");
    EXPECT_EQ(statuses(), (std::vector{1, 3}));

    // A refusal stays on this client, so the server can still make the friendship; the record follows it.
    model.friendMessageInfos[0]->setStatus(FRIEND_MSG_I_REFUSED);
    ask(MSG_SELF_AGREE_FRIEND, {{"lzdqjwyid", kAnn}, {"messageIndex", -1}});
    EXPECT_EQ(receive(textReply(32, "6000000002")), "32");
    EXPECT_EQ(statuses(), (std::vector{3, 3}));
    EXPECT_EQ(model.getFriendNum(), 2);
    EXPECT_EQ(receive(textReply(32, "8")), "");
}

TEST_F(SocialDecoder, Gifts) {
    const int price = model.getGiftPrice(3);
    ask(MSG_SELF_GIFT, {{"roleID", kAnn}, {"giftID", 3}});
    EXPECT_EQ(receive(Wire::status(35, 16)), "35 lackMoney=lackMoney");
    // The price is taken on success alone; the refusal before leaves no trace in the coins.
    EXPECT_EQ(receive(Wire::status(35, 0)), "35 roleInfo=role6000000002");
    EXPECT_EQ(gains(), coins(-price, -price));

    // The server's gift ids are the client's plus 10,100, so 10103 is gift 3.
    const Wire fromBob = Wire(36, 73).text(13, "Bob").i64(53, kBob).i64(61, kAnn).i32(69, 10103);
    EXPECT_EQ(receive(fromBob), "36 giftID=3 shouID=6000000002 songID=7000000003");
    // The own gift and Bob's make two prices for Ann. A gift to someone else adds no gift message.
    EXPECT_TRUE(ann().getTotalGiftPrice() == 2 * price && model.giftMessageInfos.empty());
    // Of these ids just 10103 is a known gift; 10099 would be -1 and 10120 would be 20. The others
    // must not cost Bob coins, so he pays for two gifts in all.
    for (int serverId : {10099, 10120, -1, 10103}) receive(Wire(fromBob).i64(61, kMe).i32(69, serverId));
    EXPECT_EQ(lastTip(), "7000000003|Bob|给你送了礼物|0");
    EXPECT_TRUE(model.totalGiftPrice == price && model.giftMessageInfos.size() == 1);
    EXPECT_EQ(seat(4).getPlayerJB(), 40'000 - 2 * price);
}

TEST_F(SocialDecoder, PrivateChat) {
    ask(MSG_IS_ON_LINE, {{"roleID", kAnn}});
    EXPECT_EQ(receive(textReply(49, "0")), "49 roleInfo=role6000000002");
    EXPECT_EQ(ann().getOnLine(), ROLE_OUT_LINE);
    // The text fills all 150 bytes from 21 to the end. A message also marks Ann as online, against
    // the earlier answer.
    receive(Wire(51, 171).i64(13, kAnn).text(21, std::string(150, 'x')));
    EXPECT_EQ(ann().getChatInfos().at(0)->getContent(), std::string(150, 'x'));
    EXPECT_TRUE(ann().getOnLine() == ROLE_ON_LINE && model.getFriendNum() == 0);
    // Bob has no role yet. His message creates one and raises the friend count, which Ann's did
    // not.
    EXPECT_EQ(receive(Wire(51, 171).i64(13, kBob)), "51 roleInfo=role7000000003");
    EXPECT_EQ(model.getFriendNum(), 1);
}

TEST_F(SocialDecoder, Proposing) {
    // The proposal takes 5,201,314 coins at once, and they are back after reply 95.
    receive(Wire::status(88, 0));
    EXPECT_EQ(gains(), coins(-5'201'314, -5'201'314));
    EXPECT_EQ(BaseUtil::getMarryType(), 1);
    receive(Wire(92, 13));
    EXPECT_EQ(BaseUtil::getMarryType(), 2);
    receive(Wire::status(95, 0));
    EXPECT_EQ(gains(), coins(0, 0));
    EXPECT_EQ(BaseUtil::getMarryType(), 0);

    receive(Wire(91, 65).text(13, "ann__0").i64(53, kAnn));
    EXPECT_TRUE(model.lblcharqjwyid == kAnn && BaseUtil::getMarryType() == 3);
    receive(Wire(94, 13));
    EXPECT_EQ(lastTip(), "|游客ann|同您离婚了|0");
    EXPECT_TRUE(model.lblcharqjwyid == kNoUser && BaseUtil::getMarryType() == 0);
}

TEST_F(SocialDecoder, BeingProposedTo) {
    const Wire proposal = Wire(89, 65).text(13, "Ann").i64(53, kAnn);
    receive(proposal);
    EXPECT_EQ(lastTip(), "6000000002|Ann|带着5201314的戒指向您发送了结婚申请！|89");
    // Without an answer given first, reply 90 posts nothing.
    EXPECT_EQ(receive(Wire(90, 113)), "");
    ask(MSG_ANSWER_QIU_HUN, {{"iMode", 1}});
    // The choice decides the accepted form: mode 1 wants the bare result and gives error 99 for
    // the long form, while mode 0 succeeds with the long one.
    EXPECT_EQ(receive(Wire(90, 113)), "90 error=99 iMode=1");
    EXPECT_EQ(receive(Wire::status(90, 0)), "90 iMode=1");
    EXPECT_EQ(model.qiuHunQjwyid, kNoUser);

    receive(proposal);
    ask(MSG_ANSWER_QIU_HUN, {{"iMode", 0}});
    // An error keeps the proposal open, so the next reply can still marry Ann. Her name comes from
    // the proposal, as the reply itself is blank.
    EXPECT_EQ(receive(Wire::status(90, 32)), "90 error=32 iMode=0");
    EXPECT_EQ(receive(Wire(90, 113)), "90 iMode=0");
    EXPECT_TRUE(model.lblcharqjwyid == kAnn && model.sblCharName == "Ann" && BaseUtil::getMarryType() == 4);
    // Reply 93 ends the marriage at a price of 1,000,000 coins.
    receive(Wire::status(93, 0));
    EXPECT_EQ(gains(), coins(-1'000'000, -1'000'000));
    EXPECT_EQ(model.lblcharqjwyid, kNoUser);
}

}  // namespace
}  // namespace jinhua::test
