/*
 * Exercises what players do to each other at the table besides playing: faces, phrases, chat,
 * props, gifts, the horn and kicks. The own player's part goes through taps, and the request that
 * leaves the client is then read field by field; what others do is either injected as a message or
 * sent by a computer player through the server. Some actions start a pause during which the next
 * one is refused, so the waits between steps belong to what is tested. Bubbles, gifts and props
 * also end by themselves, which is why several tests look again after a delay.
 */
#include "screens/common/LaBaLayer.h"
#include "server/social/Requests.h"
#include "social/GiftShop.h"
#include "social/playerInformationPanel.h"
#include "support/game/TableGame.h"
#include "table/GameAnimation.h"
#include "table/GameTalk.h"
#include "toolkit/SceneManage.h"

namespace jinhua::test {
namespace {

using namespace engine;

/// The own player sits on seat 0, and four computer players wait on the others.
class TableTalk : public TableGame {
protected:
    // The account can be changed before the player sits down. The wait matters because seats that
    // are still moving in could not be tapped or measured reliably.
    void joinFour(std::function<void(server::Account&)> prepare = {}) {
        sitDown({.computers = 4, .prepare = std::move(prepare)});
        wait(1.5f);  // their entrance
    }
    // Asks the server who sits there, so a test can compare an id in a request with the real
    // player. A seat outside the table throws instead of giving a wrong id.
    server::PlayerId playerOn(int seat) { return server().tableSeats(controlCenter().qjwyid).at(seat); }
    Node* bubble(int seat) { return part(TAG_BUBBLE + seat); }

    void openChat() { tapPicture("btn_chat_norm.png"); }
    // The button is a child of the avatar, so the seat has to be occupied. The short wait lets the
    // panel open before the next tap.
    void openGifts(int seat) {
        tap(table()->childAs<Node>(TAG_AVATAR + seat, TAG_AVATAR_GIFT_BUTTON));
        wait(0.3f);
    }
    // Builds the message that the server would send for another player, with the number of the
    // current table. Without a target seat it is a face or a phrase; with one, a face number
    // stands for a prop thrown at that seat.
    void receiveQuick(int kind, int number, int from, int to = kNoSeat) {
        receive(Wire(MSG_OTHER_KUAI_JIE, 30)
                    .u8(13, kind)
                    .i32(14, number)
                    .i32(18, controlCenter().tableNum)
                    .i32(22, from)
                    .i32(26, to));
    }
    void says(int seat, const std::string& line) {
        receive(
            Wire(MSG_OTHER_TABLE_CHAT, 121).text(13, line).i32(113, controlCenter().tableNum).i32(117, seat));
    }
};

TEST_F(TableTalk, FacesAndPhrasesKeepAPauseOfSixSeconds) {
    // The spoken phrases depend on the player's sex, and the sound expected below is the male one.
    joinFour([](server::Account& me) { me.sex = server::kMale; });
    openChat();
    screenshot("talk-faces");
    tapPicture("game_face3.png");
    settle();
    EXPECT_EQ(find<GameTalk>(), nullptr);
    EXPECT_TRUE(sprite("game_face3.png"));
    EXPECT_TRUE(heard("music/face_2.mp3"));

    const auto sayThirdPhrase = [this] {
        openChat();
        tapPicture("kuaijieyu_anniu.png");
        screenshot("talk-phrases");
        tapText("哎,一手好牌");
        settle();
    };
    // Follows the face at once and is refused. After 6 s both the pause and the bubble are over,
    // and the same phrase goes through.
    sayThirdPhrase();
    EXPECT_TRUE(shows("发送表情太频繁了，请专注游戏，稍后再发"));
    wait(6);
    EXPECT_EQ(bubble(0), nullptr);
    sayThirdPhrase();
    ASSERT_TRUE(shows("哎,一手好牌,天助我也~"));
    EXPECT_EQ(label("哎,一手好牌")->color(), (Color{0, 72, 255}));
    EXPECT_TRUE(heard("music/m_chat_2.mp3"));

    const auto requests = sent(MSG_SELF_KUAI_JIE);
    ASSERT_EQ(requests.size(), 2U);
    // The fields are kind, number and target: the face is kind 1 with number 3, the phrase kind 0
    // with number 9, and -1 says that neither is aimed at a seat.
    EXPECT_EQ(std::tuple(requests[0].u8(13), requests[0].i32(14), requests[0].i32(26)), std::tuple(1, 3, -1));
    EXPECT_EQ(std::tuple(requests[1].u8(13), requests[1].i32(14), requests[1].i32(26)), std::tuple(0, 9, -1));

    receiveQuick(KUAIJIE_YU, 5, 1);
    receiveQuick(KUAIJIE_VIP_BIAOQING, 11, 2);
    // The line is long on purpose, so that the screenshot shows how a bubble copes with it.
    says(3, "这一句话特别特别长，要看看气泡里面到底能不能把它完完整整地装下来");
    receiveQuick(KUAIJIE_BIAOQING, 12, 4);
    screenshot("talk-bubbles");
}

TEST_F(TableTalk, VipFacesNeedTheSecondVipLevelAndNoPause) {
    joinFour();
    openChat();
    tapPicture("VIPbiaoqing_anniu.png");
    screenshot("talk-vip-faces");
    tapPicture("maot_1.png");
    EXPECT_TRUE(shows("VIP2以上用户可用"));
    EXPECT_TRUE(sent(MSG_SELF_KUAI_JIE).empty());

    controlCenter().vipLevel = 2;
    // The pause is started by hand just before the tap. The request goes out all the same, so
    // these faces are not held up by it.
    table()->chatCoolDown.start();
    tapPicture("maot_1.png");
    ASSERT_EQ(sent(MSG_SELF_KUAI_JIE).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_KUAI_JIE)[0].u8(13), 2);
    EXPECT_EQ(sent(MSG_SELF_KUAI_JIE)[0].i32(14), 20);
}

TEST_F(TableTalk, EveryQuickMessagePlaysToItsEndAndUnknownOnesShowNothing) {
    joinFour();
    wait(2);
    // The baseline is taken after 2 more seconds, when the entrance can no longer add or remove
    // children.
    const size_t atRest = table()->children().size();
    for (int number = 1; number <= 20; ++number) {
        receiveQuick(KUAIJIE_VIP_BIAOQING, number, 1);
        ASSERT_NE(bubble(1), nullptr);
        receiveQuick(KUAIJIE_BIAOQING, number, 2);
        // There are 16 faces but 20 VIP faces, so from 17 on seat 2 must stay without a bubble.
        EXPECT_EQ(bubble(2) != nullptr, number <= 16);
        receiveQuick(KUAIJIE_YU, number - 1, 3);
        // Phrases count from 0, so number - 1 runs up to 13 for the 14 that exist.
        EXPECT_EQ(bubble(3) != nullptr, number <= 14);
        receiveQuick(KUAIJIE_BIAOQING, number, 4, 0);
        wait(1.4f);  // every frame of the face, so that a missing one is met
    }
    wait(5);
    // One below the range, one above it and one very large, in each known kind and in the unknown
    // kind 3. The child count must not change, which also proves that everything played in the
    // loop has gone.
    for (const int number : {-1, 21, 1 << 30}) {
        for (const int kind : {0, 1, 2, 3}) receiveQuick(kind, number, 1);
        receiveQuick(KUAIJIE_BIAOQING, number, 1, 2);
    }
    EXPECT_EQ(table()->children().size(), atRest);
}

TEST_F(TableTalk, TheDraftOutlastsThePanelAndTheHistoryListsTheOthers) {
    joinFour();
    openChat();
    tapPicture("liaotian_anniu_fasong.png");
    EXPECT_TRUE(shows("不能发送空消息"));
    wait(2.1f);
    ASSERT_EQ(find<GameTalk>(), nullptr);

    openChat();
    tap(find<EditBox>());
    type("大家好");
    // A tap beside the panel closes it without sending. The text survives, because the panel
    // opened next sends it without anything being typed.
    tap(Vec2{480, 500});
    ASSERT_EQ(find<GameTalk>(), nullptr);
    openChat();
    tapPicture("liaotian_anniu_fasong.png");
    settle();
    ASSERT_EQ(sent(MSG_SELF_TABLE_CHAT).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_TABLE_CHAT)[0].text(13, 108), "大家好");
    EXPECT_TRUE(shows("大家好"));

    controlCenter().getPlayerInfoBySeat(2)->vipLevel = 3;
    // The lines go round the four other seats, starting with seat 2, since 1 + 1 % 4 = 2.
    for (int line = 1; line <= 7; ++line) says(1 + line % 4, "第" + std::to_string(line) + "句");
    wait(4.1f);
    says(2, "最后一句");
    wait(3.1f);
    openChat();
    screenshot("talk-history");
    // Sending has used up the draft, so the box is empty now.
    EXPECT_EQ(find<EditBox>()->text(), "");
    EXPECT_TRUE(shows("[" + controlCenter().getPlayerInfoBySeat(2)->getName() + "]:"));
    EXPECT_TRUE(shows("[Vip3]:"));
    ASSERT_TRUE(shows("最后一句"));
    // The newest line stands in a fixed place, and older ones move on until they leave the view,
    // as the first one has. The player's own line is not listed at all.
    EXPECT_EQ(label("最后一句")->y(), 480);
    EXPECT_FALSE(shows("第1句"));
    EXPECT_FALSE(shows("大家好"));
}

TEST_F(TableTalk, AChatLinesBreaksShowInTheBubbleAndAsSpacesInTheHistory) {
    joinFour();
    says(3, "上一行\n下一行");
    // The text is the one child of the bubble without a tag.
    const Label* const inBubble = table()->childAs<Label>(TAG_BUBBLE + 3, kNoTag);
    ASSERT_NE(inBubble, nullptr);
    EXPECT_EQ(inBubble->text(), "上一行\n下一行");
    EXPECT_LE(inBubble->height(), part(TAG_BUBBLE + 3)->height());
    screenshot("talk-two-lines");
    wait(3.1f);
    openChat();
    EXPECT_TRUE(shows("上一行 下一行"));
    // The stored line keeps its break. Only the list in the panel replaces it with a space, so the
    // entry must not be changed when it is shown.
    EXPECT_EQ(table()->tableChatList.back().text, "上一行\n下一行");
}

TEST_F(TableTalk, TheHistoryKeepsTheNewestHundredLines) {
    joinFour();
    for (int line = 1; line <= 130; ++line) says(1, "第" + std::to_string(line) + "句");
    const auto& history = table()->tableChatList;
    ASSERT_EQ(history.size(), 100U);
    // Of 130 lines the oldest 30 are dropped, so the list begins with the 31st.
    EXPECT_EQ(history.front().text, "第31句");
    EXPECT_EQ(history.back().text, "第130句");
}

TEST_F(TableTalk, APropFliesToItsTargetButAGunStays) {
    joinFour();
    openGifts(3);
    screenshot("props");
    tapPicture("daoju__5.png");
    wait(0.7f);
    EXPECT_EQ(find<GameAnimation>(), nullptr);
    ASSERT_EQ(sent(MSG_SELF_KUAI_JIE).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_KUAI_JIE)[0].i32(14), DAOJU_SHOUQIANG);
    EXPECT_EQ(sent(MSG_SELF_KUAI_JIE)[0].i32(26), 3);
    EXPECT_TRUE(heard("music/shouqiang.mp3"));
    // The gun appears at the own seat and the holes at the target, seat 3, at the same time;
    // nothing travels between them.
    EXPECT_EQ(part(TAG_PROP_SHOUQIANG)->position(), (Vec2{358, 160}));
    EXPECT_EQ(part(TAG_PROP_SHOUQIANG_HOLES)->position(), (Vec2{874, 430}));

    receiveQuick(KUAIJIE_BIAOQING, DAOJU_JIDAN, 4, 1);
    receiveQuick(KUAIJIE_BIAOQING, DAOJU_AK, 2, 4);
    wait(0.6f);
    // The egg has flown from seat 4 and lies at seat 1 after 0.6 s.
    EXPECT_EQ(part(TAG_PROP_JIDAN)->position(), (Vec2{90, 246}));
    screenshot("props-playing");

    // The pause that the gun started is still running, and the props of others have not changed
    // that. No second request leaves.
    openGifts(1);
    tapPicture("daoju__1.png");
    EXPECT_TRUE(shows("发送表情太频繁了"));
    EXPECT_EQ(sent(MSG_SELF_KUAI_JIE).size(), 1U);
}

TEST_F(TableTalk, AGiftNeedsMoreCoinsThanItCosts) {
    joinFour([](server::Account& me) { me.coins = 100'000; });
    openGifts(2);
    tapPicture("shehualiwu_anniu.png");
    screenshot("gifts-luxury");
    // The price equals the 100000 coins the player has. That is refused, since something must be
    // left after paying, and the refusal happens before a request is sent.
    tapPicture("shehua_11.png");  // costs all there is
    EXPECT_TRUE(shows("抱歉钱不够，请充值后再来"));
    EXPECT_TRUE(sent(MSG_SELF_GIFT).empty());

    wait(2.1f);
    openGifts(2);
    tapPicture("lagmanliwu_anniu.png");
    screenshot("gifts-romantic");
    tapPicture("langman_3.png");
    wait(0.6f);
    ASSERT_EQ(sent(MSG_SELF_GIFT).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_GIFT)[0].i64(13), playerOn(2));
    EXPECT_EQ(sent(MSG_SELF_GIFT)[0].i32(21), 10102);
    EXPECT_TRUE(shows("送礼物成功"));
    // The cheaper gift costs 20000, which leaves 80000 of 100000.
    EXPECT_TRUE(shows("80000"));
    EXPECT_TRUE(coinsOnScreenAgree());
    EXPECT_EQ(part(TAG_GIFT)->position(), (Vec2{90, 430}));
    screenshot("gift-given");
    wait(2.1f);
    EXPECT_EQ(part(TAG_GIFT), nullptr);

    // Here one computer player gives to another, so the picture must appear at seat 4 though the
    // own player has no part in it.
    server().sendAs(playerOn(1), server::request::gift(playerOn(4), 0));
    wait(0.7f);
    ASSERT_TRUE(sprite("langman_1.png"));
    EXPECT_EQ(sprite("langman_1.png")->position(), (Vec2{874, 246}));
}

TEST_F(TableTalk, TheHornsTextBoxLiesOnTheStrip) {
    joinFour([](server::Account& me) { me.level = 3; });
    tapPicture("laba_anniu1.png");
    ASSERT_NE(find<EditBox>(), nullptr);
    // The text box is compared with the strip in world coordinates, since the two need not share a
    // parent.
    EXPECT_TRUE(sprite("laba_mianban.png")->worldBox().contains(find<EditBox>()->worldBox().centre()));
    type("来一起玩");
    screenshot("table-horn");
    key(Key::Return);
    settle();
    ASSERT_EQ(sent(MSG_SELF_LA_BA).size(), 1U);
    // The client puts the name and a full-width colon in front, so they take up room in the 750
    // bytes of the field.
    EXPECT_EQ(sent(MSG_SELF_LA_BA)[0].text(13, 750), controlCenter().name + "：来一起玩");
    EXPECT_EQ(find<LaBaLayer>(), nullptr);
    EXPECT_TRUE(coinsOnScreenAgree());

    tap(Vec2{560, 616});
    EXPECT_TRUE(shows("来一起玩"));
    screenshot("table-horn-list");
}

TEST_F(TableTalk, TheBackKeyDoesNothingAtTheTable) {
    joinFour();
    tapPart(TAG_AVATAR + 1);
    settle();
    ASSERT_NE(find<playerInformationPanel>(), nullptr);

    // The count is taken with the profile open, so the check at the end notices both a panel that
    // was closed and one that was added.
    const size_t nodes = allNodes().size();
    key(Key::Back);
    settle();
    EXPECT_NE(find<playerInformationPanel>(), nullptr);
    EXPECT_NE(table(), nullptr);
    EXPECT_TRUE(sent(MSG_EXIT_ROOM).empty());
    EXPECT_EQ(allNodes().size(), nodes);
}

TEST_F(TableTalk, AKickFromTheProfileClearsTheSeat) {
    joinFour([](server::Account& me) {
        me.bag[server::kKickCard] = 2;
        me.vipLevel = 8;
        // The VIP level counts only until this time, which lies a day after the start of the
        // test's clock.
        me.vipEndTime = kStartTime + 86'400;
    });
    const auto kick = [this](int seat) {
        tapPart(TAG_AVATAR + seat);
        settle();
        ASSERT_NE(find<playerInformationPanel>(), nullptr);
        tapPicture("ingame_haoyou_anniu_qingtalikai.png");
        settle();
    };
    const server::PlayerId victim = playerOn(3);
    kick(3);
    ASSERT_EQ(sent(MSG_SELF_TI_REN).size(), 1U);
    // The request names the player by id and not by seat.
    EXPECT_EQ(sent(MSG_SELF_TI_REN)[0].i64(13), victim);
    wait(1.2f);
    screenshot("kick");
    wait(1);
    // Somebody else may already have sat down there, so only the absence of the old player is
    // certain.
    EXPECT_NE(table()->seatLayouts[3].playerId, victim);
    EXPECT_EQ(part(TAG_KICK_CARD), nullptr);
    EXPECT_EQ(table()->myTiRenKaCount(), 1);

    // One card is left, so it is the pause after the first kick that stops this one, and no
    // request is sent.
    kick(1);
    EXPECT_TRUE(shows("等会儿~踢人太频繁了"));
    EXPECT_EQ(sent(MSG_SELF_TI_REN).size(), 1U);
}

TEST_F(TableTalk, KickingTheLastPlayerWhoIsNotReadyStartsTheDeal) {
    sitDown({.prepare = [](server::Account& me) {
        me.bag[server::kKickCard] = 1;
        me.vipLevel = 8;
        me.vipEndTime = kStartTime + 86'400;
    }});
    getReady();
    const auto isReady = [](int seat) {
        return controlCenter().getPlayerInfoBySeat(seat)->status == SEAT_READY;
    };
    // The test needs the moment when just one of the two computer players is ready; kicking the
    // other must then be enough to start the hand.
    ASSERT_TRUE(waitUntil([&] { return isReady(1) || isReady(2); }));
    const int laggard = isReady(1) ? 2 : 1;
    ASSERT_FALSE(isReady(laggard));

    table()->reqSelfTiRen(playerOn(laggard), laggard);
    settle();
    ASSERT_TRUE(waitUntil([] { return part(TAG_SHUFFLE); }, 5));
    ASSERT_TRUE(waitForOwnTurn());
    screenshot("kick-then-deal");
    EXPECT_FALSE(part(cardTag(laggard, 0))->isVisible());
    // The seats are 1 and 2, so 3 - laggard is the one that stayed. Only that one is dealt cards,
    // though the kicked player was at the table a moment before.
    EXPECT_TRUE(part(cardTag(3 - laggard, 0))->isVisible());
    EXPECT_TRUE(coinsOnScreenAgree());
    act(TAG_BTN_FOLD);
    waitForNextHand();
    EXPECT_TRUE(coinsOnScreenAgree());
}

TEST_F(TableTalk, ARefusedKickSaysWhyAndStartsNoPause) {
    joinFour();
    // The id is above 32 bits and has to reach the request uncut.
    constexpr int64_t kWideId = 5'000'000'123;
    for (const auto& [result, text] : {std::pair{32, "踢人失败，被踢的人不在线"},
                                       {47, "踢人失败，游戏中不能踢"},
                                       {36, "踢人失败，被踢的人不在线"},
                                       {48, "踢人失败，vip等级比对方低"}}) {
        // The next reply to a kick is replaced by the given refusal. The four kicks follow each
        // other directly, and all four are sent, because a refused one starts no pause.
        replaceNext(MSG_SELF_TI_REN, Wire::status(MSG_SELF_TI_REN, result));
        table()->reqSelfTiRen(kWideId, 1);
        settle();
        EXPECT_TRUE(shows(text));
    }
    ASSERT_EQ(sent(MSG_SELF_TI_REN).size(), 4U);
    EXPECT_EQ(sent(MSG_SELF_TI_REN)[0].i64(13), kWideId);
}

TEST_F(TableTalk, AKickedPlayerLeavesTheTableAndLearnsWhoDidIt) {
    joinFour();
    ASSERT_TRUE(server().kickByComputer(controlCenter().qjwyid));
    wait(1);
    // The name is kept in the model, since it is needed after the table and its seats are gone.
    EXPECT_EQ(controlCenter().kickerName,
              controlCenter().getPlayerInfoBySeat(table()->kickerSeat)->getName());
    EXPECT_TRUE(waitUntil([] { return SceneManage::getSceneID() == SCENE_SELECT_LEVEL; }, 10));
    // The flag has to fall with the table, or the next one would take its frames for loaded.
    EXPECT_FALSE(controlCenter().tableFramesLoaded);
}

TEST_F(TableTalk, TheSpareBoardsCanBeShown) {
    joinFour();
    // These boards are opened by calling them directly, as are the confirmation and the horn list
    // below.
    table()->initTalkBg();
    EXPECT_TRUE(shows("聊天框"));
    screenshot("spare-talk-board");
    table()->initBuyQueRen(6);
    EXPECT_TRUE(shows("亲爱的玩家，您是否确定花费6元购买？"));
    screenshot("spare-confirmation");

    openChat();
    controlCenter().addReceiveBoardInfo(BOARD_GONG_GAO, "今晚维护", false);
    find<GameTalk>()->initLaBaBg();
    ASSERT_TRUE(shows("今晚维护"));
    // The notice could also be on a label elsewhere at the table, so its ancestor is checked as
    // well as its text.
    EXPECT_NE(label("今晚维护")->ancestor<GameTalk>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
