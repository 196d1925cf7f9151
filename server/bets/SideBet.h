#pragma once

#include <deque>
#include <map>
#include <optional>

#include "server/bets/Winnings.h"
#include "server/table/Cards.h"
#include "server/table/Move.h"

namespace server {

/// The bet on the kind of a hand that is drawn every 130 seconds. The first round begins with the server.
/// Bets go into a pool and wins come out of it, at fixed odds; the house keeps the pool from running dry.
class SideBet {
public:
    SideBet(World& world, const ComputerSettings& computers);

    void stackHand(const Cards& cards) { stacked_.push_back(cards); }

private:
    struct Bet {
        int kind = 0;
        int count = 0;
    };

    void startRound();
    void draw();
    int bet(Account& player, int kind);
    void computerBet();
    void sendInfo(const Account& player);
    void sendResult(const Account& player);

    World& world_;
    const ComputerSettings& computers_;
    Winnings winnings_;
    Timer roundTimer_;
    Timer computerTimer_;
    int64_t roundStart_;
    int64_t pool_ = 0;
    int64_t betCount_ = 0;
    std::map<PlayerId, Bet> bets_;
    std::optional<Cards> drawn_;
    std::deque<Cards> stacked_;
};

}  // namespace server
