#pragma once

#include <functional>
#include <vector>

#include "server/core/Account.h"

namespace server {

/// Listeners are the features, which live as long as the world does.
template <typename... Arguments>
class Event {
public:
    void subscribe(std::function<void(Arguments...)> listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Arguments... arguments) const {
        for (const auto& listener : listeners_) listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

/// A settled hand. The balances and the counts of hands played and won are already up to date.
struct HandResult {
    struct Stake {
        Account* player;
        int64_t coins;
    };

    int roomType = 0;
    /// Everyone who was dealt in, also those who have left.
    std::vector<Stake> stakes;
    Account* winner = nullptr;
    /// What the winner was paid: the pot, own stake included, less the fee.
    int64_t payout = 0;
    int64_t fee = 0;
};

struct Events {
    /// The last chance to change what the login record will say.
    Event<Account&> loggingIn;
    /// The login record is on its way, and pushes may follow it.
    Event<Account&> loggedIn;
    /// The player is offline already.
    Event<Account&> loggedOut;
    Event<const HandResult&> handFinished;
    /// A winner of the side bet, and the coins won.
    Event<Account&, int64_t> sideBetWon;
    /// The side bet's pool has just grown past a million.
    Event<> sideBetPoolFull;
};

}  // namespace server
