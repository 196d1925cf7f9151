#pragma once

#include <deque>
#include <map>
#include <optional>

#include "server/bets/SpinTable.h"
#include "server/bets/Winnings.h"
#include "server/table/Move.h"

namespace server {

/// One machine for everybody: 16 seconds of bets, a spin from the table, and the next round once the clients
/// have shown its result. It stands still while nobody is there.
///
/// A client may come in without a request (see `Options::fruitMachine`), so a player counts as being here for
/// as long as the scene keeps asking for the round's state.
class FruitMachine {
public:
    FruitMachine(World& world, const ComputerSettings& computers, std::vector<Spin> spins);

    /// False for a row that the table does not have.
    bool stackRow(int row);

private:
    using Bets = std::array<int, kFruits>;

    struct Visitor {
        int64_t hereUntil = 0;
        int64_t uninvitedUntil = 0;
        int64_t silentUntil = 0;
    };

    struct Result {
        int row = 0;
        std::string bestName;
        int64_t bestWin = 0;
    };

    void visit(const Account& player);
    bool isHere(const Account& player);
    void invite();
    void startRound();
    int bet(Account& player, int fruit);
    void computerBet();
    int drawRow();
    void spin();
    void sendState(const Account& player);
    void sendResult(const Account& player);
    int chat(const Account& player, const std::string& line);

    World& world_;
    const ComputerSettings& computers_;
    std::vector<Spin> spins_;
    Winnings winnings_;
    Timer roundTimer_;
    Timer computerTimer_;
    Timer invitationTimer_;
    int64_t roundStart_ = 0;
    std::map<PlayerId, Bets> bets_;
    /// Present from the spin to the round's end.
    std::optional<Result> result_;
    std::map<PlayerId, Visitor> visitors_;
    std::deque<int> stacked_;
};

}  // namespace server
