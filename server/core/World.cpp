/*
 * Ties the network, the timers, the accounts and the request handlers into one loop. A message
 * from the network goes to a handler chosen by its code, from one table for logged-in players and
 * another for strangers, and replies gather in the connections until the step writes them. `run`
 * repeats `poll` and sleeps in between without the lock, while other threads enter through
 * `locked`. The maps of connections and tables are keyed by player id and are guarded by that same
 * lock.
 */
#include "server/core/World.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace server {
namespace {

/// A replaced clock may jump, so the loop never sleeps long on what it last read.
constexpr int64_t kLongestWait = toMicros(0.25);

int64_t systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

Options withClock(Options options) {
    // `micros` and the timers call the clock without checking it, so it has to be set before they
    // are built.
    if (!options.clock) options.clock = systemMicros;
    return options;
}

}  // namespace

World::World(Options options)
    : options_(withClock(std::move(options))),
      random_(options_.seed),
      timers_(options_.clock),
      network_({[this](Connection& connection, const Reader& in) { onMessage(connection, in); },
                [this](Connection& connection) { onClosed(connection); }}) {}

std::optional<std::string> World::open() {
    // `listen` writes the chosen port back through the reference, so `ports` shows the real one
    // even when 0 was asked for.
    if (auto error = network_.listen(Service::Master, ports().master)) return error;
    if (auto error = network_.listen(Service::Game, ports().game)) return error;

    std::string path;
    // Without a directory the path stays empty, and the database lives in memory.
    if (!options_.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options_.dataDir, error);
        if (error) return "cannot make " + options_.dataDir + ": " + error.message();
        path = options_.dataDir + "/server.db";
    }
    if (auto error = database_.open(path, options_.syncToDisk)) return error;
    if (!accounts_.load()) return "cannot read the accounts in " + path;
    return std::nullopt;
}

void World::handle(MessageCode code, size_t size, Handler handler) {
    // Registering a code again replaces the earlier handler.
    routes_[code] = {size, std::move(handler)};
}

void World::handleWithStatus(MessageCode code, size_t size, StatusHandler handler) {
    handle(code, size, [this, code, handler = std::move(handler)](Account& player, const Reader& in) {
        sendStatus(player, code, handler(player, in));
    });
}

void World::handleStranger(Service service, MessageCode code, size_t size, StrangerHandler handler) {
    strangerRoutes_[{service, code}] = {size, std::move(handler)};
}

bool World::dispatch(Account& player, const Reader& in) {
    const auto route = routes_.find(in.code());
    // The exact size is checked here, so a handler can read its fixed fields without checking the
    // length itself.
    if (route == routes_.end() || route->second.size != in.size()) return false;
    route->second.handler(player, in);
    return true;
}

// A stranger's unexpected request closes the connection. For a player it depends on the code: a
// known one can only have failed by its size, which closes, while an unknown one is just logged.
void World::onMessage(Connection& connection, const Reader& in) {
    if (connection.player) {
        if (dispatch(*connection.player, in)) return;
    } else {
        const auto route = strangerRoutes_.find({connection.service, in.code()});
        if (route != strangerRoutes_.end() && route->second.size == in.size()) {
            route->second.handler(connection, in);
            return;
        }
    }
    log("unexpected request " + std::to_string(in.code()) + " of " + std::to_string(in.size()) + " bytes");
    // A player's request that this server has no feature for is not worth the player's seat.
    connection.closing = !connection.player || routes_.contains(in.code());
}

void World::logIn(Connection& connection, Account& player) {
    // The two links must agree. If the player were still online, the older connection would keep
    // its `player`, and its closing would log out the new one.
    connection.player = &player;
    connections_[player.id] = &connection;
    log("player " + std::to_string(player.id) + " logged in");
}

void World::logOut(Account& player) {
    const auto found = connections_.find(player.id);
    // Logging out twice is harmless, and the event fires once.
    if (found == connections_.end()) return;
    Connection& connection = *found->second;
    // Cleared so that `onClosed`, which follows when the socket goes, does not log the player out
    // again. Both links are gone before the event, so its listeners find the player offline.
    connection.player = nullptr;
    connection.closing = true;
    connections_.erase(found);
    log("player " + std::to_string(player.id) + " left");
    events_.loggedOut(player);
}

void World::onClosed(Connection& connection) {
    if (connection.player) logOut(*connection.player);
}

std::vector<Account*> World::onlinePeople() const {
    std::vector<Account*> people;
    people.reserve(connections_.size());
    for (const auto& [id, connection] : connections_) people.push_back(connection->player);
    return people;
}

std::vector<Account*> World::computerPlayers() {
    std::vector<Account*> players = accounts_.all();
    // Leaves the computer players, since the test picks those to remove.
    std::erase_if(players, [](const Account* player) { return !player->computer; });
    return players;
}

std::vector<Account*> World::idleComputerPlayers() {
    std::vector<Account*> players = computerPlayers();
    std::erase_if(players, [this](const Account* player) { return tables_.contains(player->id); });
    return players;
}

void World::send(const Account& to, const Writer& message) {
    const auto found = connections_.find(to.id);
    if (found != connections_.end()) found->second->send(message);
}

void World::broadcast(const Writer& message, const Account* except) {
    for (const auto& [id, connection] : connections_) {
        if (connection->player != except) connection->send(message);
    }
}

void World::reportCredit(const Account& to, int64_t coins) {
    // An amount of zero or less is not reported.
    if (coins > 0) send(to, Writer(MSG_HUO_DONG_REWARD).text(13, 100, std::to_string(coins) + ",0"));
}

std::optional<int> World::tableOf(const Account& player) const {
    const auto found = tables_.find(player.id);
    if (found == tables_.end()) return std::nullopt;
    return found->second;
}

void World::setTableOf(const Account& player, std::optional<int> table) {
    if (table) {
        tables_[player.id] = *table;
    } else {
        tables_.erase(player.id);
    }
}

std::vector<Account*> World::tablemates(const Account& player) {
    std::vector<Account*> others;
    const std::optional<int> own = tableOf(player);
    for (const auto& [id, table] : tables_) {
        // An empty `own` equals no table number, so a player who sits nowhere has no tablemates.
        if (table == own && id != player.id) others.push_back(accounts_.find(id));
    }
    return others;
}

void World::locked(const std::function<void()>& work) {
    // The mutex is recursive, so code that already holds the lock may come through here as well.
    const std::lock_guard lock(mutex_);
    work();
    accounts_.commit();
    // The loop may be asleep, and the messages that `work` queued go out in its next step. When no
    // loop runs, they wait for the next `poll`.
    if (running_) network_.wake();
}

void World::poll() {
    const std::lock_guard lock(mutex_);
    const bool heard = network_.receive();
    const bool fired = timers_.fireDue();
    // A step in which nothing was heard or fired has nothing to store.
    if (heard || fired) accounts_.commit();
    network_.flush();
}

void World::run() {
    running_ = true;
    while (!stopped_) {
        // `poll` locks again inside. This outer lock lasts until the sockets are watched and the
        // pause is known, so no other thread can change either in between.
        std::unique_lock lock(mutex_);
        poll();
        network_.watch();
        const int64_t pause = timers_.microsUntilNext().value_or(kLongestWait);
        lock.unlock();
        // An overdue timer gives a negative pause, which becomes 0; one due in 3 seconds is cut to
        // 250,000 micros, after which the clock is read again.
        network_.wait(std::clamp<int64_t>(pause, 0, kLongestWait));
    }
    running_ = false;
}

void World::stop() {
    // Set before the wake, so that the loop sees it on waking. It is not cleared again, so a `run`
    // that starts after `stop` returns at once.
    stopped_ = true;
    network_.wake();
}

void World::log(const std::string& line) const {
    if (options_.verbose) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace server
