/*
 * Keeps the state of one hand and decides which moves are legal, what they cost and what they
 * change. A caller asks check first and then calls play, which does not check again. Play takes
 * the price, applies the move and passes the turn when the acting seat is done; the caller then
 * asks winner whether the hand is over. Situation runs the possible moves through the same check,
 * so a computer player is offered just what the rules accept.
 */
#include "server/table/Betting.h"

#include <algorithm>

#include "server/wire/MessageCode.h"

namespace server {
namespace {

constexpr int kFirstLookRound = 2;
constexpr int kFirstCompareRound = 3;
constexpr int kFirstAllInRound = 6;
constexpr int kLastRound = 20;

/// The table's limit on an all-in, in single stakes. The client throws a chip for each when the rival
/// answers.
constexpr int64_t kAllInLimit = 200;

}  // namespace

Betting::Betting(const RoomRules& room, const Players& players, int banker)
    : room_(room), players_(players), banker_(banker), acting_(banker), stake_(room.ante) {
    // Starting from the banker in round 0, this one step opens round 1 and gives the first turn to
    // the next seat in play, so the banker acts last in each round.
    passTurn();
}

bool Betting::isIn(int seat) const {
    // The range test comes first because a compare brings its seat number straight from the
    // request.
    return seat >= 0 && seat < kSeats && players_[seat].account && !(players_[seat].flags & kOut);
}

std::vector<int> Betting::rivalsOf(int seat) const {
    std::vector<int> rivals;
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat && isIn(other)) rivals.push_back(other);
    }
    return rivals;
}

std::optional<int> Betting::winner() const {
    // The acting seat is always still in the hand, since play passes the turn on when that seat
    // folds or loses a compare. If it has no rivals, it has won.
    if (!rivalsOf(acting_).empty()) return std::nullopt;
    return acting_;
}

int64_t Betting::pot() const {
    int64_t pot = 0;
    for (const Player& player : players_) pot += player.staked;
    return pot;
}

int Betting::check(int seat, Move move) const {
    if (!isIn(seat))
        return players_[seat].account && move.action == Action::Fold ? kAlreadyFolded : kWrongState;
    // Folding and looking are settled before the turn is tested, so both are open to a seat that
    // is waiting.
    if (move.action == Action::Fold) return kOk;
    if (move.action == Action::Look) {
        return round_ >= kFirstLookRound && !(players_[seat].flags & kLooked) ? kOk : kBadRequest;
    }
    if (seat != acting_) return kNotYourTurn;
    // This has to precede the price: an all-in is priced from the first rival, and checkInTurn
    // makes sure that there is exactly one.
    if (const int refusal = checkInTurn(seat, move)) return refusal;
    return priceOf(seat, move) <= players_[seat].account->coins ? kOk : kCannotAfford;
}

int Betting::checkInTurn(int seat, Move move) const {
    // From the last round on, or after an all-in, nobody can follow, raise or go all in. A compare
    // or a fold is all that is left, which brings the hand to an end.
    const bool open = round_ < kLastRound && !allIn_;
    bool allowed = false;
    switch (move.action) {
        case Action::Follow: allowed = open; break;
        case Action::Raise:
            allowed = open && move.argument > stake_ && std::ranges::count(room_.raises, move.argument) > 0;
            break;
        case Action::AllIn: allowed = open && round_ >= kFirstAllInRound && rivalsOf(seat).size() == 1; break;
        case Action::Compare:
            if (move.argument == seat || !isIn(move.argument)) return kBadSeat;
            allowed = round_ >= kFirstCompareRound;
            break;
        default: break;
    }
    return allowed ? kOk : kBadRequest;
}

int64_t Betting::priceOf(int seat, Move move) const {
    const int64_t coins = players_[seat].account->coins;
    // The stake is kept as the price for a player who has not looked; one who has looked pays
    // double. At a stake of 100, following costs 100 or 200 and comparing 200 or 400.
    const int64_t factor = players_[seat].flags & kLooked ? 2 : 1;
    switch (move.action) {
        case Action::Follow: return factor * stake_;
        case Action::Raise: return factor * move.argument;
        // A player who has run short can always compare, with whatever is left.
        case Action::Compare: return std::min(coins, allIn_.value_or(2 * factor * stake_));
        case Action::AllIn:
            // Capped by both purses, so that the rival can match it. With 50000 and 30000 coins at
            // a stake of 100, the limit of 200 stakes decides and the price is 20000.
            return std::min({coins, players_[rivalsOf(seat).front()].account->coins, kAllInLimit * stake_});
        default: return 0;
    }
}

Betting::Outcome Betting::play(int seat, Move move) {
    Player& player = players_[seat];
    // Priced before the coins are taken, because the prices of a compare and an all-in depend on
    // the coins still held.
    Outcome outcome{.paid = priceOf(seat, move)};
    player.account->stake(outcome.paid);
    player.staked += outcome.paid;
    player.acted = true;

    switch (move.action) {
        case Action::Follow: break;
        case Action::Raise: stake_ = move.argument; break;
        case Action::AllIn: allIn_ = outcome.paid; break;
        case Action::Look: player.flags |= kLooked; break;
        case Action::Fold: player.flags |= kOut; break;
        case Action::Compare: {
            Player& rival = players_[move.argument];
            player.flags |= kAskedCompare;
            rival.flags |= kWasCompared;
            // A lower place is a better hand. On equal places the player who asked for the compare
            // loses.
            outcome.loser = placeOf(player.cards) < placeOf(rival.cards) ? move.argument : seat;
            players_[outcome.loser].flags |= kOut;
            break;
        }
    }
    // A fold out of turn leaves the turn where it is, and looking does not use it up.
    if (seat == acting_ && move.action != Action::Look) passTurn();
    return outcome;
}

/// A round begins whenever the turn moves on past the banker's seat.
void Betting::passTurn() {
    // Steps over every seat, including empty and folded ones, so the round still advances when the
    // banker is out. At least one seat must be in, or the loop would not end.
    do {
        if (acting_ == banker_) ++round_;
        acting_ = (acting_ + 1) % kSeats;
    } while (!isIn(acting_));
}

Situation Betting::situation(int seat) const {
    const Player& player = players_[seat];
    Situation situation{.seat = seat,
                        .round = round_,
                        .stake = stake_,
                        .ante = room_.ante,
                        .coins = player.account->coins,
                        .place = player.flags & kLooked ? placeOf(player.cards) : 0,
                        .rivals = rivalsOf(seat),
                        .facingAllIn = allIn_.has_value(),
                        .allowed = {{Action::Follow}, {Action::Look}, {Action::Fold}, {Action::AllIn}}};
    for (const int raise : room_.raises) situation.allowed.push_back({Action::Raise, raise});
    for (const int rival : situation.rivals) situation.allowed.push_back({Action::Compare, rival});
    // Out of turn, at most looking and folding survive this.
    std::erase_if(situation.allowed, [&](Move move) { return check(seat, move) != kOk; });
    return situation;
}

}  // namespace server
