#include "screens/start/PrepareLayer.h"

#include "screens/lobby/LobbyLayer.h"
#include "support/basics/FakeHttp.h"
#include "support/game/Game.h"

namespace jinhua::test {
namespace {

using StartUp = Game;

TEST_F(StartUp, AFirstLaunchReachesTheLobbyAsAGuest) {
    launch();
    EXPECT_TRUE(shows("Loading..."));
    wait(0.5f);
    EXPECT_TRUE(shows("目前是最新版本 V1.1.1"));
    screenshot("start-up");

    ASSERT_NE(waitFor<LobbyLayer>(1.5f), nullptr);
    EXPECT_FALSE(controlCenter().isAccountLogin);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(StartUp, AWebServerThatNeverAnswersDoesNotStopTheLogin) {
    support::FakeHttp silence;
    launch();
    ASSERT_TRUE(waitUntil([this] { return label("版本无法检测"); }, 6));
    silence.answer("/version", "9.9.9");  // too late to start an update
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    EXPECT_TRUE(silence.sent("versionDetail").empty());
}

TEST_F(StartUp, WithoutAServerTheReconnectButtonWorksOnceItIsBack) {
    stopServer();
    launch();
    ASSERT_TRUE(waitUntil([this] { return label("您当前的网络异常，请重新连接"); }));
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);
    screenshot("start-up-reconnect");

    server();
    tapPicture("tishimianban_anniu_4.png");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(StartUp, ALoginThatIsNeverAnsweredEndsInTheReconnectPanel) {
    replaceNext(MSG_MASTER_SERVER_LOGIN, std::nullopt);
    launch();
    ASSERT_TRUE(waitUntil([this] { return label("您当前的网络异常，请重新连接"); }));
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);

    // The last answer of a login that is over leads to no lobby without a link.
    engine::postNotification(MSG_PACKAGES, engine::Dictionary{});
    wait(1);
    tapPicture("tishimianban_anniu_4.png");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(StartUp, ASpinnerThatNothingAnswersEndsInTheReconnectPanel) {
    enterLobby();
    replaceNext(MSG_IP_AND_PORT, std::nullopt);
    controlCenter().send({MSG_IP_AND_PORT}, true);  // the master server has no heartbeat
    EXPECT_TRUE(waitUntil([this] { return find<PrepareLayer>(); }, 90));
    EXPECT_TRUE(shows("您当前的网络异常，请重新连接"));
}

TEST_F(StartUp, AFailedStepShowsItsToastAndStopsTheChain) {
    for (const int step : {MSG_IP_AND_PORT, MSG_GAME_SERVER_LOGIN}) {
        replaceNext(step, Wire::status(step, RESULT_SERVER_FULL));
        launch();
        wait(3);
        EXPECT_TRUE(shows("登陆失败，请退出游戏重登！")) << step;
        screenshot("start-up-failed");
        wait(5);
        EXPECT_FALSE(shows("登陆失败"));
        EXPECT_NE(find<PrepareLayer>(), nullptr);
    }
}

}  // namespace
}  // namespace jinhua::test
