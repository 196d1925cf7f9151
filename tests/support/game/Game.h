#pragma once

#include <map>
#include <optional>

#include "app/GameApplication.h"
#include "model/GlobalClient.h"
#include "platform/desktop/DesktopHost.h"
#include "server/LocalServer.h"
#include "support/Stage.h"
#include "support/basics/TempDir.h"
#include "support/basics/Wire.h"

namespace jinhua::test {

/// The real application on the stage, linked over loopback sockets to a local server in the same process.
/// Both follow the stepped clock, and what one sends in a frame the other has by the next.
class Game : public support::Stage {
public:
    explicit Game(engine::Size windowSize = {960, 640});
    ~Game() override;

    // ---- The two programs

    /// Started on first use; change `serverOptions` before that.
    server::LocalServer& server();
    /// Its ports stay the same when it is started again.
    void stopServer();
    server::Options serverOptions;

    /// Starts the application, and the server if it has never run.
    void launch();
    void quit();
    GameApplication& application() { return *application_; }
    /// The client's data folder; point it elsewhere before a launch to be another player.
    std::string dataDir;
    /// What the desktop host runs to pick a picture.
    std::vector<Command> fileChoosers;

    // ---- Short cuts

    /// Launches, and waits until the lobby has faded in; the pop-ups of a first entry are on their way.
    void launchToLobby();
    /// Launches as a guest whose account `prepare` has changed, into a lobby with no pop-up over it.
    void enterLobby(const std::function<void(server::Account&)>& prepare = {});
    /// Waits until the running scene holds a `T` and takes touches; null if it never does.
    template <class T>
    T* waitFor(float mostSeconds = 20) {
        return waitUntil([this] { return !engine::director().isSwitching() && find<T>(); }, mostSeconds)
                   ? find<T>()
                   : nullptr;
    }
    /// Runs frames until the requests under way have been answered and the answers shown.
    void settle();
    void goToBackground(float seconds);

    /// The own account as the server has it.
    server::Account account() { return server().account(controlCenter().qjwyid); }
    /// Whether the model's coins, diamonds and vouchers are the server's.
    testing::AssertionResult balancesAgree();

    // ---- The wire

    /// The requests of that code, oldest first.
    std::vector<Wire> sent(int code) const;
    void forgetSent() { sent_.clear(); }
    /// Delivers a message as if the server had sent it, and runs frames until it has been handled.
    void receive(const Wire& message);
    /// The next message of that code from the server is swapped for `replacement`, or lost without one.
    void replaceNext(int code, std::optional<Wire> replacement);

protected:
    void beforeFrame() override;

    support::TempDir folder_;

private:
    bool filterReceived(SocketResponse& response);

    std::unique_ptr<server::LocalServer> server_;
    bool serverHasRun_ = false;
    std::unique_ptr<DesktopHost> desktop_;
    std::unique_ptr<GameApplication> application_;
    std::vector<Wire> sent_;
    std::multimap<int, std::optional<Wire>> replacements_;
    int quietFrames_ = 0;
};

}  // namespace jinhua::test
