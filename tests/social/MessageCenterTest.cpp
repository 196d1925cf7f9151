/*
 * Tests the message centre, whose tabs list friend requests, likes, gifts and system news, and the
 * banner that offers answers to the same friend requests. Most messages arrive from computer
 * players through the server, while addRequest writes straight into the client's list to build
 * cases that would be slow or odd to produce. Both the rows and the banner change the request's
 * status and the friend type, so the tests check the two together with the messages sent. Rows
 * keep their own request, and the tests shift or shorten the list under them to prove it.
 */
#include "social/MessageCenter.h"

#include "FriendsGame.h"

namespace jinhua::test {
namespace {

using namespace engine;
namespace request = server::request;

constexpr const char* kAddFriend = "xinxizhongxin_anniu_jiahaoyou.png";
constexpr const char* kRow = "xinxizhongxin_mianban_kuang.jpg";

class Messages : public FriendsGame {
protected:
    void open() {
        // Tips still waiting would bring up further banners, whose buttons use the same pictures
        // as the rows.
        dropTips();
        tapPicture("xinxi_norm.png");
        ASSERT_NE(find<MessageCenter>(), nullptr);
    }
    void openTab(const std::string& name) {
        tapPicture("xinxizhongxin_xuanxiang_anniu_" + name + ".png");
        EXPECT_NE(sprite("xinxizhongxin_xuanxiang_anniu_" + name + "_down.png"), nullptr);
    }
    void addRequest(int64_t id, const std::string& name, FriendMessageStatus status) {
        // Neither the server nor the limit on the list's length takes part here, so a test can add
        // ids, names and counts that would not arrive otherwise.
        const Ref<FriendMessageInfo> message = FriendMessageInfo::create();
        message->setRoleID(id);
        message->setRoleName(name);
        message->setStatus(status);
        controlCenter().friendMessageInfos.push_back(message);
    }
    /// The answers that the rows offer, leaving out the banner's.
    std::vector<Sprite*> answers(const std::string& picture) const {
        std::vector<Sprite*> found = sprites(picture);
        // Climbs from each sprite to its parents until it meets the message centre or runs out of
        // nodes. Sprites that run out lie outside the centre, such as the banner's buttons, and
        // are dropped.
        std::erase_if(found, [](const Node* node) {
            while (node && !dynamic_cast<const MessageCenter*>(node)) node = node->parent();
            return !node;
        });
        return found;
    }
    FriendType friendTypeOf(int index) {
        // Needs a record of the player on the client, as the result is not checked for null.
        return controlCenter().getRoleInfoByID(other(index))->getFriendType();
    }
    /// A row's number stands between its photo and its text, and its text on the row's middle.
    void expectRowsInOrder() {
        int rows = 0;
        for (Node* node : shownNodes()) {
            auto* const number = dynamic_cast<Label*>(node);
            // The tag 123 picks the number labels out of all the nodes shown.
            if (!number || number->tag() != 123) continue;
            ++rows;
            const Rect numberBox = number->worldBox();
            // Child 1 of the number's parent is the row's panel. With the panel's left edge at
            // 100, the number may start at 182 at the earliest.
            const Rect row = number->parent()->child(1)->worldBox();
            EXPECT_GE(numberBox.x, row.x + 82) << number->text();
            for (Node* beside : number->parent()->child(1)->children()) {
                if (auto* const text = dynamic_cast<Label*>(beside)) {
                    EXPECT_LE(numberBox.right(), text->worldBox().x) << text->text();
                    EXPECT_NEAR(text->worldBox().y, row.centre().y, 0.01) << text->text();
                }
            }
        }
        // Without this the check would pass on a list that shows no rows at all.
        EXPECT_GT(rows, 0);
    }
};

TEST_F(Messages, EachTabListsItsOwnNews) {
    enterLobby();
    open();
    EXPECT_TRUE(lobbyIsWaiting());
    EXPECT_TRUE(sprites(kRow).empty());
    screenshot("messages-empty");
    tapPicture(kClose);
    EXPECT_EQ(find<MessageCenter>(), nullptr);
    EXPECT_FALSE(lobbyIsWaiting());

    fetchPhotoOf(0);
    for (const int from : {0, 1, 2}) arrives(from, request::like(me()));
    arrives(3, request::gift(me(), 0));
    // Clears what the lobby may have added by now, so that the tab holds just the two messages
    // below.
    controlCenter().systemMessageInfos.clear();
    controlCenter().addSystemMessage("欢迎来到牌桌");
    std::string essay;
    // Thirty times eleven characters make 330, which still have to fit into the height of one row.
    for (int i = 0; i < 30; ++i) essay += "今晚维护，请提前下线。";
    controlCenter().addSystemMessage(essay);

    open();
    openTab("zan");
    EXPECT_EQ(sprites(kRow).size(), 3U);
    EXPECT_TRUE(shows(nameOf(2) + "给你点赞了"));
    screenshot("messages-likes");
    openTab("liwu");
    EXPECT_EQ(sprites(kRow).size(), 1U);
    EXPECT_TRUE(shows(nameOf(3) + "给你送礼物了"));
    screenshot("messages-gifts");
    openTab("xitongxiaoxi");
    EXPECT_TRUE(shows("欢迎来到牌桌"));
    EXPECT_LE(label(essay)->height(), sprite(kRow)->height());
    screenshot("messages-system");
    openTab("haoyouqingqiu");
    // Likes, gifts and system news must not leak into the requests, of which there were none.
    EXPECT_TRUE(sprites(kRow).empty());
}

TEST_F(Messages, ARequestIsAcceptedOrSilentlyRefusedByItsOwnRow) {
    enterLobby();
    wait(2);
    for (const int from : {0, 1, 2}) {
        fetchPhotoOf(from);
        arrives(from, request::askFriend(me()));
        dropTips();
    }
    open();
    screenshot("messages-requests");
    // The rows that the list is built with offer 加好友, and rows drawn again in its cells 同意.
    EXPECT_EQ(answers(kAddFriend).size(), 3U);
    EXPECT_TRUE(answers(kAgree).empty());

    // The middle row is chosen on purpose: an answer sent for the first or the last request would
    // show up as a wrong id.
    tap(answers(kAddFriend).at(1));
    settle();
    ASSERT_EQ(sent(MSG_SELF_AGREE_FRIEND).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_AGREE_FRIEND)[0].i64(13), other(1));
    EXPECT_TRUE(shows("我同意了" + nameOf(1) + "为好友"));
    EXPECT_EQ(friendTypeOf(1), FRIEND_YES);
    EXPECT_TRUE(answers(kAddFriend).empty());
    EXPECT_EQ(answers(kAgree).size(), 2U);
    screenshot("messages-requests-reused");

    // Refusing is settled on the client alone, so the count of sent answers stays at one.
    tap(sprites(kRefuse).at(0));
    EXPECT_TRUE(shows("我拒绝" + nameOf(0) + "为好友"));
    EXPECT_EQ(friendTypeOf(0), FRIEND_NONE);
    EXPECT_EQ(sent(MSG_SELF_AGREE_FRIEND).size(), 1U);

    // The server turns the acceptance down because there are too many friends. The answer has been
    // sent, but the row keeps asking and can be used again.
    replaceNext(MSG_SELF_AGREE_FRIEND, Wire::status(MSG_SELF_AGREE_FRIEND, RESULT_TOO_MANY_FRIENDS));
    tap(answers(kAgree).at(0));
    settle();
    ASSERT_EQ(sent(MSG_SELF_AGREE_FRIEND).size(), 2U);
    EXPECT_EQ(sent(MSG_SELF_AGREE_FRIEND)[1].i64(13), other(2));
    EXPECT_TRUE(shows("玩家" + nameOf(2) + "申请你为好友"));
    EXPECT_EQ(answers(kAgree).size(), 1U);
}

TEST_F(Messages, ARowAnswersItsOwnRequestAfterTheFullListHasForgottenOlderOnes) {
    enterLobby();
    for (int i = 0; i < 2; ++i) addRequest(9'000'000 + i, "旧友", FRIEND_MSG_I_AGREED);
    arrives(0, request::askFriend(me()));
    // Two old entries, the request of player 0 and 97 more make 100, which is the most the list
    // keeps.
    for (int i = 2; i < 99; ++i) addRequest(9'000'000 + i, "旧友", FRIEND_MSG_I_AGREED);
    open();
    // The two new requests push out the two oldest while the list is open, and player 0 moves from
    // index 2 to index 0. A row that remembered its index would now answer for somebody else.
    for (const int from : {1, 2}) arrives(from, request::askFriend(me()));
    ASSERT_EQ(controlCenter().friendMessageInfos.size(), 100U);

    tap(sprites(kAddFriend).at(0));
    settle();
    const FriendMessageInfo& first = *controlCenter().friendMessageInfos.front();
    EXPECT_EQ(first.getRoleID(), other(0));
    EXPECT_EQ(first.getStatus(), FRIEND_MSG_I_AGREED);
    EXPECT_EQ(friendTypeOf(0), FRIEND_YES);
}

TEST_F(Messages, ARowStillAnswersARequestThatTheListHasForgotten) {
    enterLobby();
    arrives(0, request::askFriend(me()));
    open();
    // A reference, so the erase below changes the client's own list and not a copy.
    auto& requests = controlCenter().friendMessageInfos;
    requests.erase(requests.begin());  // as a full list forgets its oldest
    tap(sprite(kAddFriend));
    settle();
    ASSERT_EQ(sent(MSG_SELF_AGREE_FRIEND).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_AGREE_FRIEND)[0].i64(13), other(0));
    EXPECT_EQ(friendTypeOf(0), FRIEND_YES);
}

TEST_F(Messages, RefusingARepeatedRequestDoesNotEndTheFriendship) {
    enterLobby();
    arrives(0, request::askFriend(me()));
    // The second request makes a second row. The first is accepted and the one left is refused,
    // which must not undo the friendship.
    arrives(0, request::askFriend(me()));
    open();
    tapAndSettle(kAddFriend);
    tapPicture(kRefuse);
    EXPECT_EQ(friendTypeOf(0), FRIEND_YES);
}

TEST_F(Messages, OddRequestsStayInTheirRowsAndALongListBuildsOnlyWhatIsInView) {
    enterLobby();
    // Id 0 gets no row. Of the three requests that still ask, just the one with the long name
    // offers a button.
    addRequest(0, "无号", FRIEND_MSG_ASKED);
    addRequest(7, "", FRIEND_MSG_ASKED);
    // The last byte is not valid UTF-8. The name must be shown all the same, and end before the
    // button begins.
    addRequest(8, "一个名字特别特别长的玩家\xff", FRIEND_MSG_ASKED);
    addRequest(9, "甲", FRIEND_MSG_I_ASKED);
    addRequest(10, "乙", FRIEND_MSG_AGREED);
    for (int i = 0; i < 200; ++i) addRequest(11, "丙", FRIEND_MSG_REFUSED);
    open();
    screenshot("messages-odd");
    EXPECT_FALSE(shows("无号"));
    ASSERT_EQ(sprites(kAddFriend).size(), 1U);
    EXPECT_LT(label("特别长")->worldBox().right(), sprite(kAddFriend)->worldBox().x);
    EXPECT_TRUE(shows("我申请加甲为好友"));
    EXPECT_TRUE(shows("乙同意了你的好友请求"));

    tapPicture(kRefuse);  // of a player without a record
    // Index 2 in the list, although it is the first request with a button: the status must go to
    // the entry behind the row, not to the row's position on screen.
    EXPECT_EQ(controlCenter().friendMessageInfos[2]->getStatus(), FRIEND_MSG_I_REFUSED);

    expectRowsInOrder();
    drag({500, 40}, {500, 440});
    wait(2);
    EXPECT_TRUE(shows("丙拒绝了你的好友请求"));
    expectRowsInOrder();
    // Of 205 entries the table may hold six cells at most, even after scrolling.
    EXPECT_LE(find<MessageCenter>()->childAs<TableView>(9)->children().size(), 6U);
}

TEST_F(Messages, TheBannerAnswersTheRequestThatItShows) {
    enterLobby();
    arrives(0, request::askFriend(me()));
    ASSERT_TRUE(waitForTip("向你发送了好友申请"));
    screenshot("banner-friend");
    // Refusing on the banner sends nothing, just as refusing in a row does.
    tapAndSettle(kRefuse);
    EXPECT_TRUE(sent(MSG_SELF_AGREE_FRIEND).empty());

    arrives(1, request::askFriend(me()));
    ASSERT_TRUE(waitForTip(nameOf(1)));
    tapAndSettle(kAgree);
    EXPECT_TRUE(waitForTip("答应了好友" + nameOf(1) + "的请求"));
    EXPECT_EQ(friendTypeOf(0), FRIEND_NONE);
    EXPECT_EQ(friendTypeOf(1), FRIEND_YES);

    wait(5);
    open();
    // The answers given on the banner have to show in the rows too, as both work on the same
    // requests.
    EXPECT_TRUE(shows("我拒绝" + nameOf(0) + "为好友"));
    EXPECT_TRUE(shows("我同意了" + nameOf(1) + "为好友"));
}

TEST_F(Messages, ARequestThatFollowsAGiftWaitsOnTheBannerForItsAnswer) {
    sitDown();
    const int64_t neighbour = server().tableSeats(me())[1];
    server().sendAs(neighbour, request::gift(me(), 0));
    // A short gap lets the gift arrive first, so the request comes while the gift is still being
    // told.
    wait(0.1f);
    server().sendAs(neighbour, request::askFriend(me()));
    settle();
    ASSERT_TRUE(waitForTip("向你发送了好友申请"));
    screenshot("banner-table");
    wait(20);  // of the 30 s that a question stays
    EXPECT_TRUE(waitForTip("向你发送了好友申请"));
    tapAndSettle(kAgree);
    ASSERT_EQ(sent(MSG_SELF_AGREE_FRIEND).size(), 1U);
    EXPECT_EQ(controlCenter().getRoleInfoByID(neighbour)->getFriendType(), FRIEND_YES);
}

}  // namespace
}  // namespace jinhua::test
