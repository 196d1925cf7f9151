#pragma once

#include <array>
#include <optional>

#include "server/core/Account.h"
#include "server/table/Cards.h"
#include "server/table/Move.h"
#include "server/table/RoomRules.h"

namespace server {

/// Why a move is refused, beside `kCannotAfford`.
constexpr int kWrongState = 15;
constexpr int kBadRequest = 17;
constexpr int kBadSeat = 18;
constexpr int kNotYourTurn = 19;
constexpr int kAlreadyFolded = 21;

/// The rules of one hand, from the deal to the last player left. It knows neither time nor messages.
class Betting {
public:
    /// Bits of `Player::flags`, as the snapshot sends them.
    enum Flag { kLooked = 1, kOut = 2, kAskedCompare = 4, kWasCompared = 8 };

    struct Player {
        Account* account = nullptr;
        Cards cards;
        /// Starts as the ante, which was staked on getting ready.
        int64_t staked = 0;
        int flags = 0;
        bool acted = false;
    };
    /// By seat; a seat without an account is not dealt in.
    using Players = std::array<Player, kSeats>;

    struct Outcome {
        int64_t paid = 0;
        /// The seat that lost a compare.
        int loser = 0;
    };

    Betting(const RoomRules& room, const Players& players, int banker);

    /// `kOk`, or why that seat may not make the move now.
    int check(int seat, Move move) const;
    /// Makes a move that `check` allows, and takes its price from the player's coins.
    Outcome play(int seat, Move move);
    Situation situation(int seat) const;

    const Players& players() const { return players_; }
    bool isIn(int seat) const;
    /// The last player left, once there is only one.
    std::optional<int> winner() const;
    int banker() const { return banker_; }
    int acting() const { return acting_; }
    int round() const { return round_; }
    int stake() const { return stake_; }
    int64_t pot() const;

private:
    int checkInTurn(int seat, Move move) const;
    int64_t priceOf(int seat, Move move) const;
    std::vector<int> rivalsOf(int seat) const;
    void passTurn();

    const RoomRules& room_;
    Players players_;
    int banker_;
    int acting_;
    int round_ = 0;
    int stake_;
    /// What the player who went all in paid, which the rival has to match.
    std::optional<int64_t> allIn_;
};

}  // namespace server
