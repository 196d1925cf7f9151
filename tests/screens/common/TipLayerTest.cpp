/*
 * Puts tips on the lobby's banner and answers them with its buttons. Tips come in two ways:
 * straight into the model's list, or as the result of a request that a computer player sends
 * through the test server. Each test waits for the banner to stand still before it taps, then
 * compares the messages sent, the model's records and what is left on screen. Questions and plain
 * tips share the one banner, so much here turns on which of them a tap belongs to.
 */
#include "screens/common/TipLayer.h"

#include "screens/common/FriendRequests.h"
#include "screens/lobby/LobbyFixture.h"
#include "server/Lounge.h"
#include "server/social/Requests.h"
#include "toolkit/Notify.h"

namespace jinhua::test {
namespace {

using namespace engine;

constexpr const char* kAgree = "xinxizhongxin_anniu_tongyi.png";
constexpr const char* kRefuse = "xinxizhongxin_anniu_jujue.png";

class TipBanner : public LobbyFixture {
protected:
    /// Until the banner has slid in with that text.
    void waitForTip(const std::string& part) {
        // Text alone is not enough: it can be found while the banner is still moving, and a tap
        // would then depend on where the buttons happen to be. A failed ASSERT leaves only this
        // helper, so the calling test runs on after it.
        ASSERT_TRUE(waitUntil([&] { return label(part) && find<TipLayer>()->y() == 640; }, 10)) << part;
    }
    static void queue(const std::string& tip, int type = TIP_PLAIN) {
        controlCenter().addTip({}, "", tip, type);
    }
};

TEST_F(TipBanner, QueuedTipsFollowEachOtherAndAQuestionKeepsItsButtonsUntilTheyAreUsed) {
    enterLobby();
    // The question comes first and the plain tip second, so the later text has to appear while the
    // buttons of the earlier one are still there.
    queue("第一条", TIP_PROPOSAL);
    queue("第二条");
    waitForTip("第一条");
    EXPECT_NE(sprite(kAgree), nullptr);
    // Four seconds are enough for the second tip to follow. The buttons still belong to the first,
    // as the tap below proves: it sends the answer to the proposal.
    wait(4);
    EXPECT_TRUE(shows("第二条"));
    screenshot("tip-notice-over-question");
    tapPicture(kAgree);
    ASSERT_EQ(sent(MSG_ANSWER_QIU_HUN).size(), 1U);
    EXPECT_EQ(sent(MSG_ANSWER_QIU_HUN)[0].u8(21), ANSWER_ACCEPT);
    EXPECT_EQ(sprite(kAgree), nullptr);
    // With the question answered, the plain tip needs nobody to dismiss it and is gone after this
    // wait.
    wait(4.1f);
    EXPECT_FALSE(shows("第二条"));

    queue("第三条", TIP_PROPOSAL);
    queue("第四条");
    postNotification(NOTIFY_TIP_SHOW_AT_ONCE, {});
    // Half a minute is far longer than the plain tip above lasted, yet the question is still on
    // show. The fourth tip must be in place within ten seconds more.
    wait(30);
    EXPECT_TRUE(shows("第三条"));
    waitForTip("第四条");
}

TEST_F(TipBanner, AQuestionAskedTwiceIsAnsweredOnce) {
    enterLobby();
    queue("求婚", TIP_PROPOSAL);
    queue("又求婚", TIP_PROPOSAL);
    waitForTip("求婚");
    // The first text is also a part of the second one, so this is the wait that proves the second
    // question has come.
    waitForTip("又求婚");
    // Two questions are open but there is one pair of buttons, and using it once sends one answer
    // and leaves no button behind.
    EXPECT_EQ(sprites(kAgree).size(), 1U);
    tapPicture(kRefuse);
    EXPECT_EQ(sent(MSG_ANSWER_QIU_HUN).size(), 1U);
    EXPECT_EQ(sprite(kRefuse), nullptr);
}

TEST_F(TipBanner, EachPairOfButtonsAnswersItsOwnFriendRequestAndOnlyTheNewestIsShown) {
    enterLobby();
    const std::vector<int64_t> askers = server().computerPlayers();
    // All these requests bring the same text, so the text cannot tell a new tip from the last one.
    // The emptied list shows that the banner has taken up the new tip; only then is waiting for
    // the text of use.
    const auto showRequestOf = [&](int64_t id) {
        server().sendAs(id, server::request::askFriend(controlCenter().qjwyid));
        settle();
        ASSERT_TRUE(waitUntil([] { return controlCenter().tipInfos.empty(); }));
        waitForTip("向你发送了好友申请");
    };
    const auto friendType = [](int64_t id) { return controlCenter().getRoleInfoByID(id)->getFriendType(); };

    showRequestOf(askers[0]);
    showRequestOf(askers[1]);
    screenshot("tip-friend-request");
    EXPECT_EQ(sprites(kAgree).size(), 1U);
    // This refuses askers[1], the newest. askers[0] stays unanswered while askers[2] asks and is
    // accepted, so the pair left at the end belongs to askers[0].
    tapPicture(kRefuse);
    showRequestOf(askers[2]);
    tapPicture(kAgree);
    settle();
    EXPECT_EQ(sprites(kAgree).size(), 1U);  // those of the first request, which nobody has answered

    EXPECT_EQ(friendType(askers[0]), FRIEND_ASKED_BY_OTHER);
    EXPECT_EQ(friendType(askers[1]), FRIEND_NONE);
    EXPECT_EQ(friendType(askers[2]), FRIEND_YES);
    // Keyed by the asker, so the comparison does not depend on the order in which the model lists
    // its messages.
    std::map<int64_t, FriendMessageStatus> messages;
    for (const auto& message : controlCenter().friendMessageInfos)
        messages[message->getRoleID()] = message->getStatus();
    EXPECT_EQ(messages, (std::map<int64_t, FriendMessageStatus>{{askers[0], FRIEND_MSG_ASKED},
                                                                {askers[1], FRIEND_MSG_I_REFUSED},
                                                                {askers[2], FRIEND_MSG_I_AGREED}}));

    // Another tip has arrived meanwhile, and the buttons of askers[0] must still work while it is
    // on show.
    waitForTip("答应了好友");
    tapPicture(kAgree);
    settle();
    EXPECT_EQ(friendType(askers[0]), FRIEND_YES);
    EXPECT_EQ(sprite(kAgree), nullptr);
}

TEST_F(TipBanner, AgreeingOnTheBannerNeedsNoOpenRequestOnThisClient) {
    enterLobby();
    const int64_t asker = server().computerPlayers()[0];
    server().sendAs(asker, server::request::askFriend(controlCenter().qjwyid));
    waitForTip("向你发送了好友申请");
    // As the message centre's 拒绝 does, which tells the server nothing.
    reqSelfRefuseFriend(*controlCenter().friendMessageInfos.back());
    // The refusal changed this client alone, so agreeing must still send the message, and the
    // server must still make the friendship.
    tapPicture(kAgree);
    settle();

    ASSERT_EQ(sent(MSG_SELF_AGREE_FRIEND).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_AGREE_FRIEND)[0].i64(13), asker);
    EXPECT_EQ(controlCenter().getRoleInfoByID(asker)->getFriendType(), FRIEND_YES);
    EXPECT_EQ(controlCenter().friendMessageInfos.back()->getStatus(), FRIEND_MSG_I_AGREED);
    std::set<int64_t> friends;
    // The list is copied out inside the callback and compared after it, against exactly one
    // friend: this player.
    server().withLounge([&](server::Lounge& lounge) { friends = lounge.friends.friendsOf(asker); });
    EXPECT_EQ(friends, std::set{controlCenter().qjwyid});
}

TEST_F(TipBanner, AProposalIsAcceptedAndADivorceMustBeAffordable) {
    enterLobby([](server::Account& account) { account.sex = server::kFemale; });
    const int64_t suitor = server().computerPlayers()[21];
    server().sendAs(suitor, server::request::propose(controlCenter().qjwyid));
    waitForTip("结婚申请");
    screenshot("tip-proposal");
    tapPicture(kAgree);
    wait(1.2f);
    EXPECT_EQ(account().spouse, suitor);
    EXPECT_FALSE(shows("向您发送了结婚申请"));

    queue("确定离婚吗", TIP_DIVORCE);
    waitForTip("确定离婚吗");
    screenshot("tip-divorce");
    // Cancelling closes the question and must send no divorce request.
    tapPicture("shezhimingzi_anniu_quxiao.png");
    wait(1.2f);
    EXPECT_FALSE(shows("确定离婚吗"));
    EXPECT_TRUE(sent(MSG_SELF_LI_HUN).empty());

    // The purse is emptied in the server's account, so the refusal comes as the reply to a request
    // that really was sent.
    server().editAccount(controlCenter().qjwyid, [](server::Account& account) { account.coins = 0; });
    queue("确定离婚吗", TIP_DIVORCE);
    waitForTip("确定离婚吗");
    tapPicture(kAgree);
    settle();
    // The spouse's id travels as text, not as a number. `at` throws if nothing was sent, which
    // fails the test instead of reading past the end.
    EXPECT_EQ(sent(MSG_SELF_LI_HUN).at(0).text(13, 100), std::to_string(suitor));
    EXPECT_TRUE(shows("您的金币不足无法支付离婚费用"));
}

}  // namespace
}  // namespace jinhua::test
