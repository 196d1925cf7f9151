/*
 * Plays the screens between the lobby and a table in a running game with a test server: the room
 * choice, the page of more games, the user list and the room scene. The fixture's helpers log a
 * player in with a given number of coins and walk to a screen by tapping. The tests then tap on,
 * inject replies, and check the prompts shown, the requests sent and the scene reached. Coins
 * decide most paths, so the amounts sit next to a limit where the limit matters.
 */
#include "screens/lobby/LobbyLayer.h"
#include "screens/lobby/MoreGameLayer.h"
#include "screens/lobby/RoomLayer.h"
#include "screens/lobby/SelectLevel.h"
#include "screens/lobby/Users.h"
#include "screens/start/LoadingLayer.h"
#include "support/game/Game.h"
#include "table/JHLayer.h"

namespace jinhua::test {
namespace {

class RoomChoice : public Game {
protected:
    /// The way there is a room that refuses the player.
    void openRoomChoice(int64_t coins) {
        enterLobby([coins](server::Account& player) { player.coins = coins; });
        // The substitute reply has to be in place before the tap, because the tap leads to the
        // request that it answers.
        replaceNext(MSG_ENTER_ROOM, Wire::status(MSG_ENTER_ROOM, RESULT_WRONG_STATE));
        // The two amounts need different ways in: with 50,000 coins the beginners' tile is tapped,
        // with 500,001 the masters' one.
        tapText(coins > 500'000 ? "大师争霸" : "新手体验");
        ASSERT_NE(waitFor<LoadingLayer>(), nullptr);
        wait(0.1f);
        screenshot("loading");
        ASSERT_NE(waitFor<SelectLevel>(), nullptr);
        controlCenter().send({MSG_EXIT_ROOM}, false);  // the server did seat the player
        settle();
        // From here on sent() holds only what the room choice itself sends, which lets the tests
        // check for no request or for exactly one.
        forgetSent();
    }
    void openMoreGames(int64_t coins) {
        enterLobby([coins](server::Account& player) { player.coins = coins; });
        tapText("更多精彩");
        ASSERT_NE(waitFor<MoreGameLayer>(), nullptr);
    }
};

TEST_F(RoomChoice, TooFewCoinsLeadToTheShopAndEnoughToATable) {
    openRoomChoice(50'000);
    screenshot("room-choice");
    tapPicture("xuanzefangjian_02.png");
    EXPECT_TRUE(shows("去商店领取20万金币吧"));
    screenshot("room-choice-too-few");
    // This room would admit the player, so the empty list of MSG_ENTER_ROOM requests below shows
    // that the prompt keeps touches from the rooms under it.
    tapPicture("xuanzefangjian_01.png");  // covered by the prompt
    tapPicture("tishimianban_anniu_1.png");
    EXPECT_TRUE(sent(MSG_ENTER_ROOM).empty());

    tapPicture("xuanzefangjian_04.png");
    tapPicture("tishimianban_anniu_2.png");
    ASSERT_NE(find<GameShop>(), nullptr);
    // The shop lies over the room choice and has to go before the next picture can be tapped.
    find<GameShop>()->removeFromParent();

    tapPicture("xuanzefangjian_01.png");
    EXPECT_NE(waitFor<JHLayer>(), nullptr);
    EXPECT_EQ(controlCenter().roomType, ROOM_XINSHOU);
}

TEST_F(RoomChoice, TooManyCoinsLetTheServerChoose) {
    // One coin above the 500,000 that openRoomChoice compares with, so this player is too rich for
    // the beginners' room.
    openRoomChoice(500'001);
    tapPicture("xuanzefangjian_01.png");
    EXPECT_TRUE(shows("您已经逃离新手村了"));
    tapPicture("tishimianban_anniu_4.png");
    ASSERT_EQ(sent(MSG_ENTER_ROOM).size(), 1u);
    // Byte 13 of the request holds the room type. ROOM_ANY leaves the choice to the server instead
    // of repeating the room that was tapped.
    EXPECT_EQ(sent(MSG_ENTER_ROOM)[0].u8(13), ROOM_ANY);
    EXPECT_NE(waitFor<JHLayer>(), nullptr);
}

TEST_F(RoomChoice, EachRefusalHasItsPromptAndTheBackButtonLeadsToTheLobby) {
    openRoomChoice(50'000);
    // Two refusals have a text of their own. The third reply is 20 bytes long and no plain status,
    // so it has to end in the general text.
    const std::pair<Wire, const char*> refusals[] = {
        {Wire::status(MSG_ENTER_ROOM, RESULT_ROOM_NOT_ALLOWED), "您的金币不满足进入此房间条件！"},
        {Wire::status(MSG_ENTER_ROOM, RESULT_ROOM_FULL), "当前房间人数已满，请重新选择房间"},
        {Wire(MSG_ENTER_ROOM, 20), "未知错误，请重新选择房间"},
    };
    for (const auto& [reply, text] : refusals) {
        receive(reply);
        EXPECT_TRUE(shows(text));
        tapPicture("tishimianban_anniu_1.png");
        // The prompt has to be closed before the next reply comes, or the next round could find an
        // old one on the screen.
        EXPECT_FALSE(shows(text));
    }

    // The advert is opened by a direct call, and it is closed again before the back button is
    // tapped.
    find<SelectLevel>()->initGuangGao();
    screenshot("room-choice-advert");
    tapPicture("guanbianniu.png");
    tapPicture("denglujiemian_fanhui.png");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(RoomChoice, MoreGamesPagesBySwipesOfFiftyPoints) {
    openMoreGames(999'999);
    screenshot("more-games");
    // A drag of 49 points still counts as a tap on the tile, so its toast appears; the drag of 50
    // points below turns the page instead.
    drag({500, 300}, {451, 300});
    EXPECT_TRUE(shows("即将开启，敬请期待"));
    // Lets the toast disappear, since the check after the next drag expects no text with these
    // words.
    wait(2.1f);

    drag({500, 300}, {450, 300});
    wait(0.4f);
    EXPECT_FALSE(shows("开启"));
    // The marker of the current page stands at x 500 once the second page is in view.
    EXPECT_EQ(sprite("zjm_xuanchuantu_yeshu_xuanzhong.png")->x(), 500);
    tapPicture("gengduo_06.png");
    EXPECT_TRUE(shows("该游戏尚未开启"));
    screenshot("more-games-second-page");

    drag({300, 300}, {600, 300});
    wait(0.4f);
    tapPicture("gengduo_01.png");
    // 999,999 coins are one short of the million with which the next test enters the room through
    // this same tile.
    EXPECT_TRUE(shows("去商店领取100万金币吧"));
    tapPicture("tishimianban_anniu_1.png");
    // The reply comes without a request from this test; the screen has to handle a failed entry
    // whenever it arrives.
    receive(Wire::status(MSG_ENTER_FRUIT_MACHINE, RESULT_FAILED));
    EXPECT_TRUE(shows("出现错误，请重试"));
    tapPicture("denglujiemian_fanhui.png");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(RoomChoice, TheFirstTileIsTheTycoonRoom) {
    openMoreGames(1'000'000);
    tapPicture("gengduo_01.png");
    ASSERT_NE(waitFor<JHLayer>(), nullptr);
    EXPECT_EQ(controlCenter().roomType, ROOM_FUHAO);
}

TEST_F(RoomChoice, TheScreensThatNothingOpensWork) {
    enterLobby();
    // The reference keeps the layer alive until the scene holds it.
    const engine::Ref<Users> users = Users::create();
    users->setUserQueue({"老张", "小桃花"});
    engine::director().pushScene(engine::Scene::holding(users));
    // The first name of the queue gets the smaller y, so the queue is laid out upwards.
    EXPECT_LT(label("老张")->worldBox().y, label("小桃花")->worldBox().y);
    screenshot("users");
    tapText("Back");
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);

    RoomLayer::enterRoomScene();
    ASSERT_NE(waitFor<RoomLayer>(), nullptr);
    screenshot("room-scene");
    tapText("返回大厅");
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    // Each of the scene's two buttons leaves it, so it is entered a second time to try the other
    // one.
    RoomLayer::enterRoomScene();
    ASSERT_NE(waitFor<RoomLayer>(), nullptr);
    tapText("进入牌桌");
    EXPECT_NE(waitFor<JHLayer>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
