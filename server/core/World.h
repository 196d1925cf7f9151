#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Options.h"
#include "server/core/Accounts.h"
#include "server/core/Database.h"
#include "server/core/Events.h"
#include "server/core/Network.h"
#include "server/core/Random.h"
#include "server/core/Timers.h"

namespace server {

/// What all features share: the accounts, who is online, the clock, and the table of request handlers.
/// A feature is a class that takes the world in its constructor and registers its handlers and listeners
/// there. Handlers, timers and listeners run under the world's lock; any other code goes through `locked`.
class World {
public:
    explicit World(Options options);

    /// Takes the two socket ports and opens the database. Returns what went wrong, if anything did.
    std::optional<std::string> open();

    const Options& options() const { return options_; }
    /// The ports in use. Whoever opens one notes it here.
    Ports& ports() { return options_.ports; }
    std::string assetPath(const std::string& name) const { return options_.assetsDir + "/" + name; }

    Database& database() { return database_; }
    Accounts& accounts() { return accounts_; }
    Random& random() { return random_; }
    Timers& timers() { return timers_; }
    Events& events() { return events_; }

    int64_t micros() const { return options_.clock(); }
    int64_t seconds() const { return micros() / kMicrosPerSecond; }
    /// Days since the epoch. The game's day begins at midnight, UTC+8.
    int64_t today() const { return (seconds() + kUtcOffsetSeconds) / kSecondsPerDay; }
    static constexpr int64_t kUtcOffsetSeconds = 8 * 3600;
    static constexpr int64_t kSecondsPerDay = 24 * 3600;

    /// A request of a player who is logged in. One of another `size`, head included, closes the connection.
    using Handler = std::function<void(Account& player, const Reader& in)>;
    void handle(MessageCode code, size_t size, Handler handler);
    /// The same for a request whose whole reply is the result that the handler returns.
    using StatusHandler = std::function<int(Account& player, const Reader& in)>;
    void handleWithStatus(MessageCode code, size_t size, StatusHandler handler);
    /// A request that comes before the login.
    using StrangerHandler = std::function<void(Connection& connection, const Reader& in)>;
    void handleStranger(Service service, MessageCode code, size_t size, StrangerHandler handler);
    /// Runs a request as if `player` had sent it; false when no handler takes it.
    bool dispatch(Account& player, const Reader& in);

    /// Makes `connection` the player's. It must be a stranger's, and the player offline.
    void logIn(Connection& connection, Account& player);
    /// Takes the player offline, if a connection is the player's, and closes it once the current step is
    /// over.
    void logOut(Account& player);
    /// Computer players always are.
    bool isOnline(const Account& player) const { return player.computer || connections_.contains(player.id); }
    /// The people who are connected, in the order of their ids.
    std::vector<Account*> onlinePeople() const;
    std::vector<Account*> computerPlayers();
    /// Those that sit at no table.
    std::vector<Account*> idleComputerPlayers();

    /// Nothing is sent to a computer player or to someone offline.
    void send(const Account& to, const Writer& message);
    void sendStatus(const Account& to, MessageCode code, int result) {
        send(to, statusMessage(code, result));
    }
    void broadcast(const Writer& message, const Account* except = nullptr);
    /// Has the client add, without showing anything, coins that the account was paid and that no reply will
    /// tell it of.
    void reportCredit(const Account& to, int64_t coins);

    /// The number of the card table that the player sits at.
    std::optional<int> tableOf(const Account& player) const;
    void setTableOf(const Account& player, std::optional<int> table);
    /// The others at the player's table.
    std::vector<Account*> tablemates(const Account& player);

    /// Runs `work` under the lock, from any thread, and stores what it changed.
    void locked(const std::function<void()>& work);

    /// One step without blocking: reads and handles, fires the due timers, stores, and only then writes.
    void poll();
    /// Steps whenever there is something to do, until `stop`.
    void run();
    /// Callable from any thread.
    void stop();
    void dropConnections() { network_.dropAll(); }

    /// A line on standard error, when the server is verbose.
    void log(const std::string& line) const;

private:
    template <typename Function>
    struct Route {
        size_t size;
        Function handler;
    };

    void onMessage(Connection& connection, const Reader& in);
    void onClosed(Connection& connection);

    Options options_;
    std::recursive_mutex mutex_;
    std::atomic<bool> running_ = false;
    std::atomic<bool> stopped_ = false;
    Database database_;
    Accounts accounts_{database_};
    Random random_;
    Timers timers_;
    Events events_;
    Network network_;
    std::map<MessageCode, Route<Handler>> routes_;
    std::map<std::pair<Service, MessageCode>, Route<StrangerHandler>> strangerRoutes_;
    std::map<PlayerId, Connection*> connections_;
    std::map<PlayerId, int> tables_;
};

}  // namespace server
