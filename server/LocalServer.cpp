#include "server/LocalServer.h"

#include "server/Lounge.h"
#include "server/account/ComputerAccounts.h"
#include "server/account/Logins.h"
#include "server/account/Profiles.h"
#include "server/core/World.h"

namespace server {
namespace {

std::vector<PlayerId> idsOf(const std::vector<Account*>& players) {
    std::vector<PlayerId> ids;
    ids.reserve(players.size());
    for (const Account* player : players) ids.push_back(player->id);
    return ids;
}

}  // namespace

/// The world, then the features, which need an open world and end before it.
struct LocalServer::Parts {
    explicit Parts(Options options) : world(std::move(options)) {}

    std::optional<std::string> startFeatures() {
        createComputerAccounts(world.accounts());
        logins.emplace(world);
        profiles.emplace(world);

        std::optional<RuleBook> rules = RuleBook::load(world.options().assetsDir);
        if (!rules) return "cannot read the tasks and gift prices in " + world.options().assetsDir;
        return lounge.emplace(world, std::move(*rules)).web.open();
    }

    World world;
    std::optional<Logins> logins;
    std::optional<Profiles> profiles;
    std::optional<Lounge> lounge;
};

LocalServer::LocalServer(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

LocalServer::~LocalServer() = default;

std::optional<std::string> LocalServer::start() {
    std::optional<std::string> error = parts_->world.open();
    if (!error) parts_->world.locked([&] { error = parts_->startFeatures(); });
    return error;
}

Ports LocalServer::ports() const {
    return parts_->world.ports();
}

void LocalServer::poll() {
    parts_->world.poll();
}

void LocalServer::run() {
    parts_->world.run();
}

void LocalServer::stop() {
    parts_->world.stop();
}

std::vector<PlayerId> LocalServer::onlinePeople() {
    std::vector<PlayerId> ids;
    withWorld([&](World& world) { ids = idsOf(world.onlinePeople()); });
    return ids;
}

std::vector<PlayerId> LocalServer::computerPlayers() {
    std::vector<PlayerId> ids;
    withWorld([&](World& world) { ids = idsOf(world.computerPlayers()); });
    return ids;
}

Account LocalServer::account(PlayerId id) {
    Account copy;
    editAccount(id, [&](const Account& account) { copy = account; });
    return copy;
}

void LocalServer::editAccount(PlayerId id, const std::function<void(Account&)>& edit) {
    withWorld([&](World& world) {
        if (Account* account = world.accounts().find(id)) edit(*account);
    });
}

void LocalServer::sendAs(PlayerId id, const Writer& request) {
    const std::string bytes = request.bytes();
    editAccount(id, [&](Account& player) { parts_->world.dispatch(player, Reader(bytes)); });
}

void LocalServer::dropConnections() {
    withWorld([](World& world) { world.dropConnections(); });
}

void LocalServer::withWorld(const std::function<void(World&)>& work) {
    parts_->world.locked([&] { work(parts_->world); });
}

void LocalServer::withLounge(const std::function<void(Lounge&)>& work) {
    parts_->world.locked([&] {
        if (parts_->lounge) work(*parts_->lounge);
    });
}

}  // namespace server
