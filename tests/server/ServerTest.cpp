/*
 * Gives the server tests a data folder of their own, a clock they move by hand and clients that
 * log in. Time stands still until jump() or advance() moves it, and both poll the server so that
 * it acts on the new time. logIn() joins the two halves of a login, passing the master's session
 * key on to the game server.
 */
#include "server/ServerTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "server/account/Secrets.h"

namespace server {

ServerTest::ServerTest() : folder_(testing::TempDir() + "jinhua-server-XXXXXX") {
    // mkdtemp() replaces the six X in place, so folder_ holds the real path only after this call.
    EXPECT_NE(mkdtemp(folder_.data()), nullptr);
    options.dataDir = folder_;
    options.assetsDir = JINHUA_SERVER_TEST_ASSETS;
    options.seed = 1;
    options.clock = [this] { return nowMicros.load(); };
    options.clientWord = "word";
}

ServerTest::~ServerTest() {
    // The server keeps its database open in the folder, so it goes first.
    server.reset();
    std::filesystem::remove_all(folder_);
}

void ServerTest::restart() {
    // The old server has to let go of its database before the new one starts; the assignment alone
    // would build the new one first.
    server.reset();
    server = std::make_unique<LocalServer>(options);
    ASSERT_EQ(server->start(), std::nullopt);
}

void ServerTest::advance(double seconds) {
    // advance(10) polls 100 times, where jump(10) polls once, after all ten seconds have passed.
    for (long tenths = std::lround(seconds * 10); tenths > 0; --tenths) jump(0.1);
}

void ServerTest::jump(double seconds) {
    nowMicros += std::llround(seconds * 1e6);
    server->poll();
}

TestClient ServerTest::connect(uint16_t port) {
    // The step reads server at each call, so after a restart() it drives the new one.
    return {port, [this] { server->poll(); }};
}

Received ServerTest::askMaster(const Writer& request) {
    return connect(server->ports().master).ask(request);
}

TestClient ServerTest::loginGuest(const std::string& device) {
    return logIn("", "", device);
}

TestClient ServerTest::loginAccount(const std::string& login, const std::string& password) {
    return logIn(login, password, "");
}

TestClient ServerTest::logIn(const std::string& login, const std::string& password,
                             const std::string& device) {
    const std::string sessionKey = askMaster(masterLoginRequest(login, password, device)).text(82, 45);
    TestClient client = connect(server->ports().game);
    client.loginRecord = client.ask(gameLoginRequest(login, sessionKey, device));
    EXPECT_EQ(client.loginRecord.size(), 596U) << "refused with " << client.loginRecord.status();
    client.id = client.loginRecord.i64(53);
    return client;
}

int ServerTest::registerAccount(const std::string& device, const std::string& login,
                                const std::string& password) {
    return askMaster(
               Writer(MSG_REGISTER, 157).text(17, 40, device).text(57, 56, login).text(113, 40, password))
        .status();
}

Writer ServerTest::masterLoginRequest(const std::string& login, const std::string& password,
                                      const std::string& device) {
    // With an empty login the password is left out, which is how a guest asks for a key.
    return Writer(MSG_MASTER_SERVER_LOGIN, 201)
        .text(17, 65, login)
        .text(82, 45, login.empty() ? "" : md5Hex(password))
        .text(127, 40, device)
        .text(171, 30, "hardware");
}

Writer ServerTest::gameLoginRequest(const std::string& login, const std::string& sessionKey,
                                    const std::string& device) {
    return Writer(MSG_GAME_SERVER_LOGIN, 171)
        .text(17, 65, login)
        .text(82, 45, sessionKey)
        .text(127, 40, device);
}

void ServerTest::setCoins(PlayerId id, int64_t coins) {
    server->editAccount(id, [coins](Account& account) { account.coins = coins; });
}

}  // namespace server
