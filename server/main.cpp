#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/launch/Launch.h"
#include "server/LocalServer.h"

namespace {

constexpr int kPasswordRounds = 200'000;

std::string assetsBesideProgram() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

server::Options serverOptions(const jinhua::launch::Options& launch, bool fruitMachine) {
    const jinhua::Settings::Servers& servers = launch.settings.servers;
    server::Options options;
    options.ports = {servers.masterPort, servers.gamePort, servers.webPort, servers.photoPort};
    options.dataDir = launch.dataDir;
    options.assetsDir = assetsBesideProgram();
    options.fruitMachine = fruitMachine;
    options.clientWord = launch.settings.webApi.clientWord;
    options.guestNameMarker = launch.settings.accounts.guestNameMarker;
    options.guestPasswordMarker = launch.settings.accounts.guestPasswordMarker;
    options.passwordRounds = kPasswordRounds;
    options.syncToDisk = true;
    options.verbose = launch.verbose;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that they reach only the `sigwait` below.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    bool fruitMachine = false;
    const jinhua::launch::Options launch = jinhua::launch::parse(
        {"jinhua-server",
         "The local server of Jin Hua",
         {{"--fruit-machine", "Open the fruit machine for whoever is on the more-games screen",
           &fruitMachine}}},
        argc, argv);
    if (launch.exitStatus) return *launch.exitStatus;

    server::LocalServer server(serverOptions(launch, fruitMachine));
    if (const std::optional<std::string> error = server.start()) {
        std::fprintf(stderr, "jinhua-server: %s\n", error->c_str());
        return 1;
    }
    const server::Ports ports = server.ports();
    std::printf("jinhua-server is listening on 127.0.0.1: master %d, game %d, web %d, photo %d\n",
                ports.master, ports.game, ports.web, ports.photo);
    std::fflush(stdout);

    std::thread loop([&server] { server.run(); });
    int received = 0;
    sigwait(&endSignals, &received);
    server.stop();
    loop.join();
    return 0;
}
