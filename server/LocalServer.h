#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/Options.h"
#include "server/core/Account.h"
#include "server/table/Move.h"
#include "server/wire/Wire.h"

namespace server {

class World;
struct Lounge;

/// The master, game, web, photo and update servers in one, for one machine.
/// Drive it either with `run` on a thread of its own, or with `poll` once a frame.
class LocalServer {
public:
    explicit LocalServer(Options options);
    /// Settles nothing: like a killed server, it leaves the open stakes for the next start to give back.
    ~LocalServer();

    /// Opens the ports and the database; returns what went wrong, if anything did.
    /// Everything below needs a server that has started.
    [[nodiscard]] std::optional<std::string> start();
    Ports ports() const;

    /// Accepts, reads, handles, fires the due timers and writes the replies, without ever blocking.
    void poll();
    void run();
    /// Ends `run`, from any thread.
    void stop();

    // For tests and the benchmark; callable from any thread.

    /// The people who are logged in, oldest account first.
    std::vector<PlayerId> onlinePeople();
    std::vector<PlayerId> computerPlayers();
    /// A copy; a blank account for an unknown id.
    Account account(PlayerId id);
    /// The client is not told: it sees the change at its next login.
    void editAccount(PlayerId id, const std::function<void(Account&)>& edit);
    /// Handles `request` as if that player, who may be a computer player, had sent it.
    void sendAs(PlayerId id, const Writer& request);
    void dropConnections();

    void setComputerPlayers(const ComputerSettings& settings);
    /// Who sits on each seat of the player's table, `kNobody` for a free one. A person who finds a table
    /// empty gets seat 0, and the computer players take the next ones.
    std::array<PlayerId, kSeats> tableSeats(PlayerId id);
    /// A computer player at the same table is given what it takes, and kicks this player; false when refused.
    bool kickByComputer(PlayerId id);

    /// Each of these fixes one coming draw, in the order of the calls, and is false for cards or a row that
    /// do not exist. Cards are written as on the wire, "14,A|13,A|12,A". `hands` is by seat; the seat after
    /// the banker's moves first.
    bool stackDeal(const std::map<int, std::string>& hands, std::optional<int> banker = std::nullopt);
    bool stackSideBetHand(const std::string& cards);
    bool stackFruitMachineRow(int row);

    void withWorld(const std::function<void(World&)>& work);
    /// Reaches photo reviews, friendships, payments and the update on offer.
    void withLounge(const std::function<void(Lounge&)>& work);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
