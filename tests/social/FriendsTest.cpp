/*
 * Drives the friends list and the chat window from the lobby and the table, with computer players
 * as friends. A test befriends players on the server, waits until the client counts them, opens
 * the list and goes on to the chat from there. Results are read from three places: what is on
 * screen, the messages the client sent, and the lines recorded in each friend's role info.
 * openChatWithFriends builds on openListWithFriends, and a friend has to be selected before a line
 * can be sent.
 */
#include "FriendsGame.h"
#include "server/Lounge.h"
#include "social/ChatLayer.h"
#include "social/GiftShop.h"
#include "social/QueryFriend.h"
#include "social/playerInformationPanel.h"
#include "toolkit/BaseDraw.h"

namespace jinhua::test {
namespace {

using namespace engine;
namespace request = server::request;

constexpr const char* kChatButton = "ingame_haoyou_anniu_liaotian.png";
constexpr const char* kSend = "ingame_haoyou_liaotian_fasong.png";
constexpr const char* kOffline = "该好友已下线，无法接收到您的信息！";
constexpr const char* kCannotChat = "暂时无法和该好友聊天！";

class FriendsAndChat : public FriendsGame {
protected:
    void befriend(int64_t id) {
        server().withLounge([id](server::Lounge& lounge) { lounge.friends.befriend(me(), id); });
    }
    /// The friends are the computer players 1, 2 and so on.
    void openListWithFriends(int count) {
        enterLobby();
        for (int index = 1; index <= count; ++index) befriend(other(index));
        wait(2);
        ASSERT_EQ(controlCenter().getFriendNum(), count);
        // The loop stops one short of the count: with six friends the photos of 1 to 5 are fetched
        // here, and the last friend's is not.
        for (int index = 1; index < count; ++index) fetchPhotoOf(index);
        openFromMoreMenu("friends_norm.png");
        ASSERT_NE(find<QueryFriend>(), nullptr);
    }
    void openChatWithFriends(int count) {
        openListWithFriends(count);
        tapPicture(kChatButton);
        ASSERT_NE(find<ChatLayer>(), nullptr);
    }
    void select(int index) {
        tapText(nameOf(index));
        settle();
    }
    void say(const std::string& text) {
        enter(find<EditBox>(), text);
        tapAndSettle(kSend);
    }
    /// The lobby lays the dimmer behind the friends list, and the list takes it away.
    bool friendsDimmerShown() const {
        return find<LobbyLayer>()->childAs<BaseFillRect>(lobby::TAG_LOBBY_QUERY_FRIEND_DIM) != nullptr;
    }
    std::vector<std::string> linesWith(int index) {
        std::vector<std::string> lines;
        // The friend's role info is used without a null check, so this must not be called once a
        // test has erased that record. Lines the friend wrote are skipped.
        for (const auto& line : controlCenter().getRoleInfoByID(other(index))->getChatInfos()) {
            if (line->getRoleID() == me()) lines.push_back(line->getContent());
        }
        return lines;
    }
};

TEST_F(FriendsAndChat, WithoutFriendsTheListIsEmptyAndThereIsNobodyToTalkTo) {
    openListWithFriends(0);
    EXPECT_TRUE(lobbyIsWaiting());
    EXPECT_TRUE(friendsDimmerShown());
    EXPECT_EQ(sprite(kChatButton), nullptr);
    screenshot("friends-empty");
    tapPicture(kClose);
    EXPECT_EQ(find<QueryFriend>(), nullptr);
    EXPECT_FALSE(lobbyIsWaiting());
    EXPECT_FALSE(friendsDimmerShown());

    // An empty list has no chat button, so the window is laid on the lobby directly.
    find<LobbyLayer>()->add(ChatLayer::create(), lobby::TAG_CHAT_LAYER);
    // With an empty box the tap gives no hint. The hint to choose a friend needs some text first.
    tapAndSettle(kSend);
    EXPECT_FALSE(shows("发言前"));
    say("有人吗");
    EXPECT_TRUE(shows("发言前，请先选择好友！"));
    EXPECT_TRUE(sent(MSG_SELF_CHAT).empty());
    screenshot("chat-empty");
    tap({480, 500});
    EXPECT_EQ(find<ChatLayer>(), nullptr);
}

TEST_F(FriendsAndChat, AFriendsSexIsShownOnlyOnceTheProfileHasToldIt) {
    openListWithFriends(1);
    EXPECT_EQ(sprite("ziliao_nv.png"), nullptr);
    tapPicture(kClose);

    // Friendship alone does not tell the client the sex. Asking for the profile does, and the
    // reopened list then shows the man's icon, as odd players are men.
    find<LobbyLayer>()->reqOnLineRoleInfo(other(1));
    ASSERT_NE(waitFor<playerInformationPanel>(), nullptr);
    wait(0.3f);
    tapPicture("gerentarenziliao_guanbi.png");
    openFromMoreMenu("friends_norm.png");
    EXPECT_NE(sprite("ziliao_nan.png"), nullptr);
}

TEST_F(FriendsAndChat, AGiftGoesToTheFriendOfItsRow) {
    openListWithFriends(6);
    screenshot("friends-full");
    // The third gift button belongs to player 3, because the friends start at player 1.
    tap(sprites("ingame_haoyou_anniu_liwu.png").at(2));
    ASSERT_NE(find<GiftShop>(), nullptr);
    EXPECT_EQ(find<GiftShop>()->receiverName, nameOf(3));
    tapPicture("langman_1.png");
    screenshot("friends-gift");
    tapAndSettle("liwushangcheng_anniu_zengsong.png");
    ASSERT_EQ(sent(MSG_SELF_GIFT).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_GIFT)[0].i64(13), other(3));
    EXPECT_TRUE(balancesAgree());
}

TEST_F(FriendsAndChat, LinesGoBothWaysWithAPauseBetweenTheOwnOnes) {
    openChatWithFriends(5);
    EXPECT_EQ(find<QueryFriend>(), nullptr);
    EXPECT_FALSE(lobbyIsWaiting());
    EXPECT_FALSE(friendsDimmerShown());
    select(2);
    EXPECT_EQ(sent(MSG_IS_ON_LINE).at(0).i64(13), other(2));

    say("晚上来两把？");
    ASSERT_EQ(sent(MSG_SELF_CHAT).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_CHAT)[0].i64(13), other(2));
    EXPECT_EQ(sent(MSG_SELF_CHAT)[0].text(21, 150), "晚上来两把？");
    EXPECT_EQ(find<EditBox>()->text(), "");
    EXPECT_NE(sprite("qipao_01.png"), nullptr);

    // This line follows the first at once and is held back, but it stays in the box. After the
    // pause a bare tap on send is enough to deliver it.
    say("快点");
    EXPECT_TRUE(shows("信息发送太频繁，请稍等片刻！"));
    EXPECT_EQ(sent(MSG_SELF_CHAT).size(), 1U);
    wait(4.5f);
    EXPECT_NE(sprite("qipao_02.png"), nullptr);
    tapAndSettle(kSend);
    EXPECT_EQ(sent(MSG_SELF_CHAT).size(), 2U);
    EXPECT_FALSE(shows("信息发送太频繁"));
    screenshot("chat-lines");

    // Player 2 is selected here, so a line from player 1 must wait out of sight until that friend
    // is chosen.
    arrives(1, request::chat(me(), "别人的悄悄话"));
    EXPECT_FALSE(shows("别人的悄悄话"));
    select(1);
    EXPECT_TRUE(shows("别人的悄悄话"));
    EXPECT_FALSE(shows("快点"));
}

TEST_F(FriendsAndChat, TheNewestOfTenLinesIsInViewAndOnlyATouchEndingOffTheBoardClosesTheWindow) {
    openChatWithFriends(1);
    select(1);
    for (int line = 1; line <= 11; ++line)
        arrives(1, request::chat(me(), "第" + std::to_string(line) + "句"));
    EXPECT_TRUE(shows("第11句"));
    find<ChatLayer>()->childAs<TableView>(8)->scrollTo(0);
    EXPECT_TRUE(shows("第2句"));
    EXPECT_FALSE(shows("第1句"));

    // The end point decides: a drag that ends at 390 leaves the window open, and one that ends at
    // 500 closes it.
    drag({600, 120}, {600, 390});
    ASSERT_NE(find<ChatLayer>(), nullptr);
    drag({600, 200}, {600, 500});
    EXPECT_EQ(find<ChatLayer>(), nullptr);
}

TEST_F(FriendsAndChat, WhatIsRecordedIsWhatWasSentAndToWhom) {
    openChatWithFriends(2);
    select(1);
    std::string fiftyCharacters;
    for (int i = 0; i < 10; ++i) fiftyCharacters += "祝你好运来";
    // The server's answer is withheld so that it can be delivered below, after both the selected
    // friend and the text in the box have changed. The record must still hold the old text under
    // the old friend.
    replaceNext(MSG_SELF_CHAT, std::nullopt);
    // Five characters ten times over fill the box to its limit of fifty, so the tail is cut off
    // before sending.
    say(fiftyCharacters + "放不下的尾巴");
    arrives(2, request::chat(me(), "在吗"));  // any message takes the spinner away
    enter(find<EditBox>(), "后来写的");
    select(2);

    receive(Wire::status(MSG_SELF_CHAT, RESULT_OK));
    EXPECT_EQ(linesWith(1), std::vector{fiftyCharacters});
    EXPECT_TRUE(linesWith(2).empty());
    select(1);
    screenshot("chat-long");
}

TEST_F(FriendsAndChat, ALineThatCannotArriveIsKeptInTheBoxAndNotRecorded) {
    openChatWithFriends(1);
    select(1);
    for (const auto& [result, message] :
         {std::pair{RESULT_PLAYER_OFFLINE, kOffline}, {RESULT_FAILED, kCannotChat}}) {
        replaceNext(MSG_SELF_CHAT, Wire::status(MSG_SELF_CHAT, result));
        say("你好");
        EXPECT_TRUE(shows(message));
        EXPECT_EQ(find<EditBox>()->text(), "你好");
        wait(3);
    }
    EXPECT_TRUE(linesWith(1).empty());

    // Emptying the log makes the last check of this test cover just the sends from here on.
    forgetSent();
    // The reply "0" marks the friend as offline. The next send is then refused by the client
    // itself, and no chat message goes out.
    replaceNext(MSG_IS_ON_LINE, Wire(MSG_IS_ON_LINE, 113).text(13, "0"));
    select(1);
    EXPECT_TRUE(shows("离线"));
    EXPECT_FALSE(shows(kCannotChat));
    tapAndSettle(kSend);
    EXPECT_TRUE(shows(kOffline));
    screenshot("chat-offline");

    // Takes the record away while the friend is still selected. Sending has to cope with the
    // missing record and say that chatting is not possible. This comes after linesWith, which
    // needs the record.
    controlCenter().roleInfos.erase(other(1));
    drag({600, 100}, {600, 300});
    tapAndSettle(kSend);
    EXPECT_TRUE(shows(kCannotChat));
    EXPECT_TRUE(sent(MSG_SELF_CHAT).empty());
}

TEST_F(FriendsAndChat, AFriendAtTheTableIsReachedThroughThePlayerPanel) {
    sitDown();
    // Index 1 is used for the seat on the server and again for the avatar tag below, so both must
    // mean the same player.
    const int64_t neighbour = server().tableSeats(me())[1];
    server().sendAs(neighbour, request::askFriend(me()));
    ASSERT_TRUE(waitForTip("向你发送了好友申请"));
    tapAndSettle(kAgree);

    tapPart(TAG_AVATAR + 1);
    ASSERT_NE(waitFor<playerInformationPanel>(), nullptr);
    wait(0.3f);
    tapPicture("gerentarenziliao_anniu4_2.png");
    // At the table the chat window is a child of the table, not of the lobby.
    ASSERT_NE(table()->childAs<ChatLayer>(TAG_CHAT_LAYER), nullptr);
    tapAndSettle("ingame_haoyou_wanjia.png");
    say("这把让让我");
    EXPECT_EQ(sent(MSG_SELF_CHAT).at(0).i64(13), neighbour);
    EXPECT_TRUE(shows("这把让让我"));
    screenshot("chat-table");
}

}  // namespace
}  // namespace jinhua::test
