/*
 * Runs the seats of one table: people sit down, get ready, leave, kick others or ask for the
 * table's state. Leaving has two steps: release settles the money and marks the seat gone at once,
 * while clear empties it only when the table is not busy. Calls that change seats go on to
 * proceed, which does the postponed work: it ends the deal, vacates gone seats and plans the next
 * chore. When a seat empties or a player gets ready, updateCountdown decides whether a hand
 * starts.
 */
#include <algorithm>
#include <utility>

#include "server/table/Pace.h"
#include "server/table/Table.h"

namespace server {
namespace {

constexpr int kNotOnThatSeat = 32;
constexpr int kNoKickCard = 41;
constexpr int kNotIdle = 47;

}  // namespace

Table::Table(House& house, const RoomRules& room, int number)
    : house_(house),
      world_(house.world),
      room_(room),
      number_(number),
      phaseTimer_(world_.timers()),
      compareShown_(world_.timers()),
      announcement_(world_.timers()),
      computerTimer_(world_.timers()),
      chatTimer_(world_.timers()) {}

int Table::countSeats(const std::function<bool(const Seat&)>& matches) const {
    return static_cast<int>(std::ranges::count_if(seats_, matches));
}

int Table::peopleCount() const {
    return countSeats(&Seat::hasPerson);
}

// A gone seat counts as empty here although its player pointer is still set, so seatOf and kick no
// longer find a released player.
std::array<Account*, kSeats> Table::occupants() const {
    std::array<Account*, kSeats> players{};
    std::ranges::transform(seats_, players.begin(),
                           [](const Seat& seat) { return seat.gone ? nullptr : seat.player; });
    return players;
}

// Gives kSeats for someone not seated here or already released. Callers use the result as an
// index, so they must pass a seated player.
int Table::seatOf(const Account& player) const {
    const auto players = occupants();
    return static_cast<int>(std::ranges::find(players, &player) - players.begin());
}

// Counts raw player pointers, so a gone seat that is not cleared yet still fills the table.
// Vacating the seat in proceed can leave only ready players and deal at once, hence the second
// look at busy.
bool Table::makeRoom() {
    if (!busy() && std::ranges::count(seats_, nullptr, &Seat::player) == 0) {
        release(leastMissedComputer());
        proceed();
    }
    return !busy();
}

void Table::sitDown(Account& player) {
    const int seat = take(player);
    announceArrival(seat);
    // The first person finds the company already there.
    while (peopleCount() == 1 && lacksComputer()) seatComputer();
    tell(seat, snapshot(MSG_ENTER_ROOM, seat));
    proceed();
}

int Table::take(Account& player) {
    const auto seat = static_cast<int>(std::ranges::find(seats_, nullptr, &Seat::player) - seats_.begin());
    seats_[seat] = {&player};
    world_.setTableOf(player, number_);
    return seat;
}

void Table::announceArrival(int seat) {
    tellOthers(seat, seatNews(kSatDown, seat, seats_[seat]));
}

int64_t Table::leave(Account& player) {
    const int64_t owed = release(seatOf(player));
    proceed();
    return owed;
}

/// The player's side of leaving, which never waits.
int64_t Table::release(int seat) {
    Seat& own = seats_[seat];
    own.gone = true;
    world_.setTableOf(*own.player, std::nullopt);
    int64_t owed = takeUnclaimedWin(*own.player);
    // The ante was staked in getReady, so a ready player gets it back as part of what the caller
    // must credit. Going back to kSeated keeps the gone seat out of updateCountdown's count of
    // ready ones.
    if (own.status == kReady) {
        own.status = kSeated;
        own.player->settle(room_.ante, room_.ante);
        owed += room_.ante;
    }
    return owed;
}

/// Frees a released seat and returns who had it.
Table::Seat Table::clear(int seat) {
    // Folding and announcing the win come before the exchange, while the seat still holds the
    // player they concern.
    if (hand_ && hand_->isIn(seat)) play(seat, {Action::Fold});
    if (win_ && win_->seat == seat) announceWin();
    return std::exchange(seats_[seat], {});
}

void Table::vacate(int seat) {
    const Seat former = clear(seat);
    updateCountdown();
    tellOthers(seat, seatNews(kLeft, seat, former));
}

void Table::getReady(Account& player) {
    const int seat = seatOf(player);
    Seat& own = seats_[seat];
    const bool fresh = own.status == kSeated;
    if (hand_ || (fresh && player.coins < room_.leastToPlay)) {
        world_.sendStatus(player, MSG_HAND_UP, hand_ ? kWrongState : kCannotAfford);
        return;
    }
    if (fresh) {
        player.stake(room_.ante);
        own.status = kReady;
        // Counts this seat, so the status must be kReady before. The reply below is built
        // afterwards, to tell the phase and the seconds left that result from it.
        updateCountdown();
        tellOthers(seat, seatNews(kGotReady, seat, own));
    }
    tell(seat, Writer(MSG_HAND_UP, 34)
                   .i32(13, tableStatus())
                   .i64(17, secondsLeft())
                   .i32(25, own.status)
                   .i32(30, fresh ? room_.ante : 0));
    proceed();
}

/// Two ready players start the countdown, and a table where all are ready deals at once.
void Table::updateCountdown() {
    if (hand_) return;
    // With three seated, the second to get ready starts the clock, and the third makes it 3 of 3
    // and deals at once. A clock already running is not restarted, and it is cancelled when fewer
    // than two are ready.
    const int ready = countSeats([](const Seat& seat) { return seat.status == kReady; });
    if (ready < 2) {
        phase_ = Phase::Idle;
        phaseTimer_.cancel();
    } else if (ready == countSeats([](const Seat& seat) { return seat.player != nullptr; })) {
        deal();
    } else if (phase_ == Phase::Idle) {
        phase_ = Phase::Countdown;
        deadline_ = world_.micros() + toMicros(pace::kCountdown);
        // Nothing is pushed at its end: each client deals when its own clock runs out.
        schedule(phaseTimer_, pace::kCountdown, &Table::deal);
    }
}

int Table::kick(Account& player, PlayerId target, int seat) {
    const int ownSeat = seatOf(player);
    Account* victim = seat >= 0 && seat < kSeats && seat != ownSeat ? occupants()[seat] : nullptr;
    // The id is checked along with the seat, as the seat may have changed hands since the client
    // looked.
    if (!victim || victim->id != target) return kNotOnThatSeat;
    if (seats_[seat].status != kSeated || busy()) return kNotIdle;
    if (player.vipLevel < victim->vipLevel) return kVipTooLow;
    // Using the card comes last, so that a kick refused above never gets to it.
    if (!player.useItem(kKickCard)) return kNoKickCard;

    world_.reportCredit(*victim, release(seat));
    const Seat former = clear(seat);
    updateCountdown();
    const Writer news = seatNews(kKicked, seat, former)
                            .u8(101, 1)
                            .i64(102, player.id)
                            .i32(110, ownSeat)
                            .i64(114, target)
                            .i32(122, seat);
    // The victim has been released and the seat emptied, so the two sends below address the victim
    // directly.
    tellOthers(ownSeat, news);
    world_.send(*victim, news);
    world_.send(*victim,
                Writer(MSG_OTHER_TI_REN).i32(13, number_).i32(17, seat).i32(21, ownSeat).i64(25, player.id));

    restUntil_ = world_.micros() + toMicros(pace::kShowKick);
    if (!hand_) computerTimer_.cancel();
    proceed();
    return kOk;
}

void Table::requestSnapshot(Account& player) {
    const int seat = seatOf(player);
    if (phase_ == Phase::Dealing) {
        seats_[seat].awaitsSnapshot = true;
        proceed();
        return;
    }
    world_.reportCredit(player, takeUnclaimedWin(player));
    tell(seat, snapshot(MSG_TABLE_INFO, seat));
}

void Table::proceed() {
    const auto stillDealing = [](const Seat& seat) {
        return seat.hasPerson() && !seat.awaitsStart && !seat.awaitsSnapshot;
    };
    if (phase_ == Phase::Dealing && countSeats(stillDealing) == 0) openBetting();

    if (peopleCount() == 0) {
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seats_[seat].hasComputer()) release(seat);
        }
    }
    // Asks busy before each seat, because vacating one can start a hand; the remaining gone seats
    // then wait for a later call.
    for (int seat = 0; seat < kSeats && !busy(); ++seat) {
        if (seats_[seat].gone) vacate(seat);
    }
    if (!hand_) scheduleChore();
}

void Table::schedule(Timer& timer, double seconds, void (Table::*step)()) {
    timer.start(seconds, [this, step] {
        (this->*step)();
        proceed();
    });
}

}  // namespace server
