/*
 * Tests the start of the game, from the version check through the chain of login replies to the
 * lobby, and the ways in which that chain can break. Faults are made by replacing or swallowing
 * single replies, stopping the server, silencing the web server or logging the same device in
 * twice. Nearly every fault has to end in a place from which the player can go on, either the
 * login screen or the panel with the reconnect button. The times in the tests are bounds for
 * toasts and timeouts.
 */
#include "screens/start/PrepareLayer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "screens/lobby/LobbyLayer.h"
#include "screens/start/LoginLayer.h"
#include "support/basics/FakeHttp.h"
#include "support/game/Game.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::test {
namespace {

class StartUp : public Game {
protected:
    ~StartUp() override {
        // The second login keeps its connection after logInElsewhere has returned, so it is closed
        // only with the fixture.
        if (socket_ >= 0) ::close(socket_);
    }

    /// Logs the device's guest in on a connection of its own, as a second start on the same device would.
    /// True once the game server has sent the login record.
    bool logInElsewhere() {
        // Sends one request over a fresh connection and collects the reply. It stops at replySize
        // bytes, when the server closes the connection, or after five seconds. A failed connect
        // gives an empty text, so callers need only compare the size.
        const auto exchange = [this](uint16_t port, const server::Writer& request, size_t replySize) {
            reconnect();
            sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
            std::string reply;
            if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return reply;
            const std::string bytes = request.bytes();
            ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            (void)waitUntil(
                [&] {
                    char chunk[1024];
                    ssize_t count = 0;
                    // The read must not block, because waitUntil has to regain control between
                    // attempts. A reply may also arrive in several pieces, which are joined here.
                    while ((count = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
                        reply.append(chunk, count);
                    // A count of 0 means that the server closed the connection, and -1 that
                    // nothing more is there yet, in which case the wait goes on.
                    return reply.size() >= replySize || count == 0;
                },
                5);
            return reply;
        };
        const std::string device = BaseUtil::UUIDId();
        // The request names a device but no account, which makes this a guest login. The answer
        // has 201 bytes when it succeeds; any other size ends the attempt.
        const std::string ticket =
            exchange(server().ports().master,
                     server::Writer(server::MSG_MASTER_SERVER_LOGIN, 201).text(127, 40, device), 201);
        if (ticket.size() != 201) return false;
        // The master server's answer carries a key in the 45 bytes from offset 82, and the game
        // server expects it at the same place. Passing it as a C string below drops the zero bytes
        // behind it.
        const std::string key = ticket.substr(82, 45);
        const server::Writer login = server::Writer(server::MSG_GAME_SERVER_LOGIN, 171)
                                         .text(82, 45, key.c_str())
                                         .text(127, 40, device);
        // A complete login record has 596 bytes, so a refusal, which is shorter, gives false.
        return exchange(server().ports().game, login, 596).size() == 596;
    }

private:
    // Drops the connection to the master server before the one to the game server is opened, so a
    // single descriptor is all the fixture has to close.
    void reconnect() {
        if (socket_ >= 0) ::close(socket_);
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    }

    int socket_ = -1;
};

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
    // With no answer set, the version check can only run into its timeout.
    support::FakeHttp silence;
    launch();
    ASSERT_TRUE(waitUntil([this] { return label("版本无法检测"); }, 6));
    silence.answer("/version", "9.9.9");  // too late to start an update
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    // Had the late answer been taken up, the newer version would have led to a request for its
    // details.
    EXPECT_TRUE(silence.sent("versionDetail").empty());
}

TEST_F(StartUp, WithoutAServerTheReconnectButtonWorksOnceItIsBack) {
    stopServer();
    launch();
    ASSERT_TRUE(waitUntil([this] { return label("您当前的网络异常，请重新连接"); }));
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);
    screenshot("start-up-reconnect");
    EXPECT_EQ(find<PrepareLayer>()->child(10), sprite("other/tishimianban.png")) << "on no veil";

    // Called for its effect: after stopServer it brings a server up again, which the button can
    // then reach.
    server();
    tapPicture("tishimianban_anniu_4.png");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(StartUp, ALoginThatIsNeverAnsweredEndsInTheReconnectPanel) {
    // An empty substitute swallows the reply, so the client waits for an answer that never comes.
    replaceNext(MSG_MASTER_SERVER_LOGIN, std::nullopt);
    launch();
    ASSERT_TRUE(waitUntil([this] { return label("您当前的网络异常，请重新连接"); }));
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);

    // The last answer of a login that is over leads to no lobby without a link.
    engine::postNotification(MSG_PACKAGES, engine::Dictionary{});
    // Gives a wrongly opened lobby time to appear. The button tapped next exists only if the panel
    // is still there.
    wait(1);
    tapPicture("tishimianban_anniu_4.png");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(StartUp, ASpinnerThatNothingAnswersEndsInTheReconnectPanel) {
    enterLobby();
    replaceNext(MSG_IP_AND_PORT, std::nullopt);
    controlCenter().send({MSG_IP_AND_PORT}, true);  // the master server has no heartbeat
    // The bound is generous because the game itself has to notice the missing answer.
    EXPECT_TRUE(waitUntil([this] { return find<PrepareLayer>(); }, 90));
    EXPECT_TRUE(shows("您当前的网络异常，请重新连接"));
}

TEST_F(StartUp, ALoginElsewhereEndsThisOneWithALostLink) {
    enterLobby();
    // Uses the same device id as the running game, so the server sees one guest logging in twice
    // and the newer login wins.
    ASSERT_TRUE(logInElsewhere());
    ASSERT_TRUE(waitUntil([this] { return label("您当前的网络异常，请重新连接"); }, 90));
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);
    tapPicture("tishimianban_anniu_4.png");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(StartUp, EveryStopOfTheChainLeadsToALoginOrAReconnect) {
    constexpr const char* kQuitAndRestart = "登陆失败，请退出游戏重登！";
    constexpr const char* kTryAgain = "登陆失败，请重试";
    // One broken reply, the toast it has to cause, and where the player ends up: on the login
    // screen if true, at the reconnect panel if false.
    struct Case {
        Wire reply;
        const char* toast;
        bool toLoginScreen;
    };
    // The cases follow the order of the chain. Only faults of the master server's login lead to
    // the login screen; the rest lead to the reconnect panel. Sizes are checked as well as
    // statuses: 200 and 595 bytes are each one short of the full answers of 201 and 596.
    const Case cases[] = {
        {Wire::status(MSG_IP_AND_PORT, RESULT_SERVER_FULL), kQuitAndRestart, false},
        {Wire(MSG_IP_AND_PORT, 20), kQuitAndRestart, false},
        {Wire::status(MSG_MASTER_SERVER_LOGIN, RESULT_WRONG_PASSWORD), "您的账号密码输入有误", true},
        {Wire::status(MSG_MASTER_SERVER_LOGIN, RESULT_ACCOUNT_FROZEN), "您的账号已被冻结", true},
        {Wire::status(MSG_MASTER_SERVER_LOGIN, RESULT_TOO_MANY_ACCOUNTS), "您的注册数量已达到最大", true},
        {Wire::status(MSG_MASTER_SERVER_LOGIN, RESULT_SERVER_FULL), kTryAgain, true},
        {Wire(MSG_MASTER_SERVER_LOGIN, 200), kTryAgain, true},
        {Wire::status(MSG_GAME_SERVER_LOGIN, RESULT_WRONG_PASSWORD), kQuitAndRestart, false},
        {Wire::status(MSG_GAME_SERVER_LOGIN, RESULT_STILL_ONLINE), kQuitAndRestart, false},
        {Wire(MSG_GAME_SERVER_LOGIN, 595), kQuitAndRestart, false},
        {Wire::status(MSG_SSC_INFO, RESULT_OK), kQuitAndRestart, false},
        {Wire(MSG_SSC_INFO, 50).i32(30, -2), kQuitAndRestart, false},
        {Wire::status(MSG_PACKAGES, RESULT_SERVER_FULL), kQuitAndRestart, false},
        {Wire(MSG_PACKAGES, 13 + 12), kQuitAndRestart, false},
    };
    for (const auto& [reply, toast, toLoginScreen] : cases) {
        SCOPED_TRACE(testing::Message() << "reply " << reply.code() << " of " << reply.size() << " bytes");
        // Has to precede launch(), which runs the whole chain. It affects a single reply, so the
        // reconnect at the end of the round succeeds.
        replaceNext(reply.code(), reply);
        launch();
        ASSERT_TRUE(waitUntil([&] { return label(toast); }, 10));
        if (reply.code() == MSG_IP_AND_PORT) screenshot("start-up-failed");
        // Just before the five seconds of the toast are over, it must still be readable and not
        // yet be joined by the reconnect panel.
        wait(4.9f);
        EXPECT_TRUE(shows(toast));
        EXPECT_FALSE(label("您当前的网络异常"));
        if (toLoginScreen) {
            EXPECT_NE(waitFor<LoginLayer>(1), nullptr);
            // On the login screen there is no reconnect button to try; the next case starts with a
            // launch of its own.
            continue;
        }
        ASSERT_TRUE(waitUntil([this] { return label("您当前的网络异常，请重新连接"); }, 1));
        ASSERT_NE(waitFor<PrepareLayer>(1), nullptr);
        EXPECT_FALSE(label(toast));
        tapPicture("tishimianban_anniu_4.png");
        EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
    }
}

}  // namespace
}  // namespace jinhua::test
