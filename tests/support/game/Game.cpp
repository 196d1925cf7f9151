/*
 * Runs the game client and a local server in one process and carries the traffic between them
 * frame by frame. `launch` builds the host and the application and taps the socket client, and
 * `quit` takes them down while the server keeps running, so a test can start the client again on
 * the same accounts. Both taps and `beforeFrame` share a count of quiet frames, by which `settle`
 * knows that the exchange is over.
 */
#include "support/game/Game.h"

#include "engine/core/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "net/SocketClient.h"
#include "screens/common/QuestionBox.h"
#include "screens/lobby/LobbyLayer.h"
#include "toolkit/SceneManage.h"
#include "toolkit/Settings.h"

namespace jinhua::test {

using namespace engine;

namespace {

constexpr double kHttpPatienceSeconds = 30;  // of real time, on a busy machine
constexpr int kQuietFramesToSettle = 4;

}  // namespace

Game::Game(engine::Size windowSize) : Stage(windowSize) {
    // Comes first, since the lines below copy values out of the settings.
    settings() = {};
    dataDir = folder_.path("client/");
    serverOptions.dataDir = folder_.path("server/");
    serverOptions.assetsDir = files::assetsDir();
    serverOptions.seed = 1;
    serverOptions.clock = clock::micros;
    serverOptions.clientWord = settings().webApi.clientWord;
    serverOptions.guestNameMarker = settings().accounts.guestNameMarker;
    serverOptions.guestPasswordMarker = settings().accounts.guestPasswordMarker;
}

Game::~Game() {
    quit();
}

server::LocalServer& Game::server() {
    if (server_) return *server_;
    server_ = std::make_unique<server::LocalServer>(serverOptions);
    serverHasRun_ = true;
    if (const auto failure = server_->start()) ADD_FAILURE() << *failure;

    // Kept in the options, so that a server made after `stopServer` is given the same ports.
    serverOptions.ports = server_->ports();
    Settings::Servers& servers = settings().servers;
    servers.masterPort = serverOptions.ports.master;
    servers.webPort = serverOptions.ports.web;
    servers.photoPort = serverOptions.ports.photo;
    servers.updateUrl = settings().webUrl();
    return *server_;
}

void Game::stopServer() {
    // Started if need be, so that the settings hold real ports and `launch` finds that a server
    // has run.
    server();
    server_.reset();
}

void Game::launch() {
    quit();
    // Asks whether one has ever run, not whether one runs now: a server that a test stopped stays
    // stopped.
    if (!serverHasRun_) server();
    desktop_ = std::make_unique<DesktopHost>(showQuestionBox, fileChoosers);
    setJavaHost(desktop_.get());
    application_ = std::make_unique<GameApplication>(dataDir);

    // Tapped before the application starts, so that its first messages are noted too.
    socketClient().setSendTap([this](std::string_view message) {
        sent_.emplace_back(message);
        quietFrames_ = 0;
    });
    socketClient().setReceiveTap([this](SocketResponse& response) { return filterReceived(response); });
    application_->applicationDidFinishLaunching();
}

void Game::quit() {
    if (!application_) return;
    // The application goes before the host it may call, and the host is unregistered before it is
    // destroyed.
    application_.reset();
    setJavaHost(nullptr);
    desktop_.reset();
    restartDirector();
    if (server_) server_->poll();
}

void Game::beforeFrame() {
    EXPECT_TRUE(http::waitUntilIdle(kHttpPatienceSeconds));
    // What the last frame sent reaches the server now, not whenever the link's thread gets to it.
    if (application_) socketClient().sendNow();
    if (server_) server_->poll();
    if (application_) socketClient().receiveNow();
    // Counted after the exchange: if a message zeroes the count in the third frame of `settle`,
    // that frame ends at 1 and the sixth reaches 4.
    ++quietFrames_;
}

bool Game::filterReceived(SocketResponse& response) {
    quietFrames_ = 0;
    const auto found = replacements_.lower_bound(Wire(response.data).code());
    // `lower_bound` may stop at a higher code: with only 171 stored, a message of code 170 finds
    // that entry and must pass unchanged.
    if (found == replacements_.end() || found->first != Wire(response.data).code()) return true;
    // Taken out, so it serves one message; an empty one leaves the response alone and gives false.
    const std::optional<Wire> replacement = replacements_.extract(found).mapped();
    if (replacement) response = *replacement;
    return replacement.has_value();
}

void Game::launchToLobby() {
    launch();
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr) << shows("the lobby").message();
}

void Game::enterLobby(const std::function<void(server::Account&)>& prepare) {
    launch();
    if (prepare) {
        // The account exists once the master server has accepted it, and is read by the game-server login.
        ASSERT_TRUE(waitUntil([this] { return controlCenter().qjwyid > 0; }));
        const int64_t id = controlCenter().qjwyid;
        // The client is down while its account is edited, and the second launch logs in to the
        // edited one.
        quit();
        server().editAccount(id, prepare);
        launch();
    }
    // Between the login, which resets them, and the lobby, which reads them.
    forgetSent();
    ASSERT_TRUE(waitUntil([this] { return !sent(MSG_PACKAGES).empty(); })) << shows("the lobby").message();
    controlCenter().firstEnterLobby = false;
    controlCenter().lobbyEnterCount = 2;
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    settle();
    // Leaves the test with only the requests that it causes itself.
    forgetSent();
}

void Game::settle() {
    quietFrames_ = 0;
    EXPECT_TRUE(waitUntil([this] { return quietFrames_ >= kQuietFramesToSettle; }));
}

void Game::goToBackground(float seconds) {
    application_->applicationDidEnterBackground();
    // The server is still polled in these frames.
    wait(seconds);
    application_->applicationWillEnterForeground();
    frame();
}

testing::AssertionResult Game::balancesAgree() {
    const server::Account kept = account();
    const ControlCenter& model = controlCenter();
    const char* const pattern = "%lld coins, %d diamonds, %d vouchers";
    const std::string client = format(pattern, model.getJinBi(), model.getYuanBao(), model.getDuiHuanQuan());
    const std::string server = format(pattern, kept.coins, kept.diamonds, kept.vouchers);
    if (client == server) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the client has " << client << "; the server " << server;
}

std::vector<Wire> Game::sent(int code) const {
    std::vector<Wire> matches;
    for (const Wire& request : sent_) {
        if (request.code() == code) matches.push_back(request);
    }
    return matches;
}

void Game::receive(const Wire& message) {
    socketClient().queueResponse(message);
    // The length is read once, this message included: behind two others it gets three frames.
    for (size_t ahead = socketClient().queuedResponses(); ahead > 0; --ahead) frame();
}

void Game::replaceNext(int code, std::optional<Wire> replacement) {
    replacements_.emplace(code, std::move(replacement));
}

}  // namespace jinhua::test
