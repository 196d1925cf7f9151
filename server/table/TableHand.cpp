/*
 * Runs a hand from the deal to the payout. `deal` creates `hand_` and gives the clients time to
 * show it, `openBetting` starts the first turn, and from then on each move goes through `play`,
 * whether it comes from a request, a computer player or the turn's timer. When `play` finds a
 * winner, `settle` takes `hand_` away and leaves `win_`, which lasts until the next deal.
 * `takeUnclaimedWin` gives out the payout once, and `announceWin` tells the others once.
 */
#include <utility>

#include "server/table/Pace.h"
#include "server/table/Progress.h"
#include "server/table/Table.h"

namespace server {
namespace {

/// The house's share of what the winner takes from the others.
constexpr int64_t kFeePercent = 5;
/// A win counts as this many stakes towards the next level.
constexpr int kWinExp = 5;

}  // namespace

void Table::deal() {
    StackedDeal stacked;
    if (!house_.stackedDeals.empty()) {
        stacked = std::move(house_.stackedDeals.front());
        house_.stackedDeals.pop_front();
    }
    Deck deck;
    // Stacked cards leave the deck before anyone draws, so that no card is dealt twice.
    for (const auto& [seat, cards] : stacked.hands) deck.remove(cards);

    Betting::Players players;
    std::vector<int> dealtIn;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].status != kReady) continue;
        seats_[seat].status = kPlaying;
        ++seats_[seat].player->totalPlayCount;
        const Cards cards = stacked.hands.contains(seat) ? stacked.hands[seat] : deck.draw(world_.random());
        players[seat] = {seats_[seat].player, cards, room_.ante};
        dealtIn.push_back(seat);
    }
    // `win_` has room for one win, so the last one is finished before it is dropped: an unclaimed
    // payout is reported, and `announceWin` also cancels its timer, which would otherwise find
    // `win_` null.
    if (win_) {
        announceWin();
        world_.reportCredit(*win_->player, takeUnclaimedWin(*win_->player));
        win_.reset();
    }
    // The random pick is made even when the banker is stacked, so `dealtIn` needs a seat in either
    // case.
    hand_ = std::make_unique<Betting>(room_, players, stacked.banker.value_or(world_.random().pick(dealtIn)));
    phase_ = Phase::Dealing;
    computerTimer_.cancel();
    // For five players this is 3.1 + 5 * 0.6 = 6.1 s, so the timer opens the betting after 10.1 s.
    const double shown = pace::kShuffle + pace::kDealPerPlayer * static_cast<double>(dealtIn.size());
    schedule(phaseTimer_, shown + pace::kDealGrace, &Table::openBetting);
}

void Table::dealSeen(Account& player) {
    const int seat = seatOf(player);
    if (phase_ == Phase::Dealing) {
        seats_[seat].awaitsStart = true;
        proceed();
    } else if (hand_) {
        // This reply makes the client forget the moves so far, so a snapshot follows it.
        tell(seat, startMessage());
        tell(seat, snapshot(MSG_TABLE_INFO, seat));
    } else {
        world_.sendStatus(player, MSG_GAMING_ROOM, kWrongState);
        tell(seat, snapshot(MSG_TABLE_INFO, seat));
    }
}

void Table::openBetting() {
    phase_ = Phase::Betting;
    // The turn starts first, because the messages below carry its seconds.
    startTurn();
    for (int seat = 0; seat < kSeats; ++seat) {
        // Both marks are cleared even for a seat without a person, so that none is left for the
        // next deal. Whoever has not reported the deal as seen gets a snapshot instead of the
        // start message.
        const bool awaitsStart = std::exchange(seats_[seat].awaitsStart, false);
        const bool awaitsSnapshot = std::exchange(seats_[seat].awaitsSnapshot, false);
        if (!seats_[seat].hasPerson()) continue;
        if (awaitsStart) tell(seat, startMessage());
        if (awaitsSnapshot || !awaitsStart) tell(seat, snapshot(MSG_TABLE_INFO, seat));
    }
}

void Table::startTurn() {
    deadline_ = world_.micros() + toMicros(pace::kTurn);
    schedule(phaseTimer_, pace::kTimeOut, &Table::timeOut);
    computerTimer_.cancel();
    if (seats_[hand_->acting()].hasComputer()) {
        const double thought = world_.random().between(1, 2.6);
        // `play` starts `compareShown_` before it comes here, so a computer player also waits out
        // the 4 s of a compare.
        schedule(computerTimer_, thought + (compareShown_.pending() ? pace::kCompare : 0),
                 &Table::moveComputer);
    }
}

void Table::timeOut() {
    play(hand_->acting(), {Action::Fold});
}

bool Table::isBetting(const Account& player) const {
    return phase_ == Phase::Betting && hand_->isIn(seatOf(player));
}

void Table::act(Account& player, Move move) {
    const int seat = seatOf(player);
    // Stands during a deal, for a seat that is not playing, and between hands once the rest is
    // over.
    int result = kWrongState;
    if (phase_ == Phase::Betting && seats_[seat].status == kPlaying) {
        result = hand_->check(seat, move);
    } else if (!hand_ && world_.micros() < restUntil_) {
        // A tap that crossed the hand's end. "Wrong state" would have the client cut its showing of the win
        // short.
        result = kAlreadyFolded;
    }
    if (result != kOk) {
        refuse(seat, move, result);
        return;
    }
    play(seat, move);
    proceed();
}

void Table::refuse(int seat, Move move, int result) {
    Writer reply = moveMessage(MSG_SELF_ACTION, seat, move, {});
    tell(seat, reply.u8(13, result));
    // The client allows one stake a turn, and only this result lets its player choose again.
    const bool ownTurn = phase_ == Phase::Betting && hand_->acting() == seat;
    if (ownTurn && (result == kCannotAfford || result == kBadRequest)) tell(seat, reply.u8(13, kBadSeat));
}

void Table::play(int seat, Move move) {
    // Read before the move, which may pass the turn on.
    const bool inTurn = seat == hand_->acting();
    const Betting::Outcome outcome = hand_->play(seat, move);
    const Betting::Player& mover = hand_->players()[seat];
    const bool compared = move.action == Action::Compare;
    if (outcome.paid > 0) gainExperience(*mover.account, room_.exp, house_.levels);
    if (compared) compareShown_.start(pace::kCompare, [this] { proceed(); });
    // A move out of turn leaves the running turn and its clock alone. The messages are built after
    // this, so that they carry the state and the seconds that follow the move.
    if (inTurn) startTurn();

    Writer reply = moveMessage(MSG_SELF_ACTION, seat, move, outcome).u8(118, inTurn);
    const Writer push = moveMessage(MSG_OTHER_ACTION, seat, move, outcome).u8(118, inTurn);
    std::string cards = toText(mover.cards);
    // The mover's cards come first, then the rival's. Only these two players get them; the rest
    // receive the plain push.
    if (compared) cards += "$" + toText(hand_->players()[move.argument].cards);
    if (compared || move.action == Action::Look) {
        noteCardsSeen(*mover.account, mover.cards);
        reply.i32(39, placeOf(mover.cards)).text(43, 50, cards);
    }
    tell(seat, reply);
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat)
            tell(other, compared && other == move.argument ? Writer(push).text(43, 50, cards) : push);
    }
    // Comes last, since `settle` destroys the hand that `mover` refers to.
    if (const std::optional<int> winner = hand_->winner()) settle(*winner);
}

void Table::settle(int winnerSeat) {
    // From here on the table counts as having no hand, while the local pointer keeps the hand's
    // players alive to the end.
    const std::unique_ptr<Betting> hand = std::move(hand_);
    const Betting::Player& winner = hand->players()[winnerSeat];
    // With a pot of 10'000, of which the winner staked 4'000, the fee is 300 and the payout 9'700.
    const int64_t fee = (hand->pot() - winner.staked) * kFeePercent / 100;
    HandResult result{
        .roomType = room_.type, .winner = winner.account, .payout = hand->pot() - fee, .fee = fee};

    for (int seat = 0; seat < kSeats; ++seat) {
        // The accounts come from the hand and not from the seats, so a stake is settled whatever
        // has become of the seat.
        const Betting::Player& player = hand->players()[seat];
        if (!player.account) continue;
        player.account->settle(player.staked, seat == winnerSeat ? result.payout : 0);
        result.stakes.push_back({player.account, player.staked});
        // The hand counts as played only for someone who has acted and has not left.
        const bool stayed = std::exchange(seats_[seat].status, kSeated) == kPlaying && !seats_[seat].gone;
        if (stayed && player.acted) noteHandPlayed(*player.account, room_.type);
    }
    noteHandWon(*winner.account, room_.type, result.payout);
    noteCardsSeen(*winner.account, winner.cards);
    gainExperience(*winner.account, kWinExp * room_.exp, house_.levels);

    win_ = std::make_unique<Win>(Win{winner.account, winnerSeat, winner.cards, hand->pot(), result.payout});
    // A winner who left while a compare was shown will not ask.
    if (seats_[winnerSeat].gone) world_.reportCredit(*winner.account, takeUnclaimedWin(*winner.account));
    phase_ = Phase::Idle;
    phaseTimer_.cancel();
    computerTimer_.cancel();
    // The clients show a compare before the win: the rest then lasts 4 + 3 = 7 s and the
    // announcement comes after 5.8 s, otherwise 3 s and 1.8 s.
    const double compare = compareShown_.pending() ? pace::kCompare : 0;
    restUntil_ = world_.micros() + toMicros(compare + pace::kShowWin);
    schedule(announcement_, compare + pace::kAnnounceWin, &Table::announceWin);
    world_.events().handFinished(result);
}

void Table::claimWin(Account& player) {
    // This also marks the win as claimed, so a second request gets 0 here, as does anyone but the
    // winner.
    if (takeUnclaimedWin(player) == 0) {
        world_.sendStatus(player, MSG_SELF_REWARD, kWrongState);
        return;
    }
    using std::to_string;
    const std::string fields = to_string(win_->pot) + "$" + to_string(win_->payout) + "$" +
                               toText(win_->cards) + "$" + to_string(player.level) + "$" +
                               to_string(player.exp) + "$" + to_string(placeOf(win_->cards));
    world_.send(player, Writer(MSG_SELF_REWARD).text(13, 100, fields));
    announceWin();
}

int64_t Table::takeUnclaimedWin(const Account& player) {
    // `claimed` is set only once the player matches, so another player's request leaves the win
    // open.
    return win_ && win_->player == &player && !std::exchange(win_->claimed, true) ? win_->payout : 0;
}

void Table::announceWin() {
    announcement_.cancel();
    // The timer, the claim and the next deal can each lead here; the first to come tells the
    // others.
    if (std::exchange(win_->announced, true)) return;
    tellOthers(win_->seat, Writer(MSG_OTHER_REWARD, 87)
                               .i32(13, number_)
                               .i32(17, win_->seat)
                               .i32(71, win_->player->level)
                               .i64(79, shownCoins(seats_[win_->seat])));
}

int Table::showCards(const Account& player) {
    if (!win_ || win_->player != &player) return kWrongState;
    const int seat = seatOf(player);
    tellOthers(
        seat,
        Writer(MSG_OTHER_LIANG_PAI, 87).i32(13, number_).i32(17, seat).text(21, 50, toText(win_->cards)));
    return kOk;
}

}  // namespace server
