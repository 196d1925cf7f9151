#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "server/core/World.h"
#include "server/table/Betting.h"

namespace server {

/// Refuses a kick, or a face that is kept for VIPs.
constexpr int kVipTooLow = 48;

/// A deal that is not left to chance; what it does not name still is.
struct StackedDeal {
    std::map<int, Cards> hands;
    std::optional<int> banker;
};

/// What all tables share.
struct House {
    World& world;
    const ComputerSettings& computers;
    /// The experience that fills each level.
    std::vector<int> levels;
    std::deque<StackedDeal> stackedDeals;
};

/// One card table: its seats, the flow of its hands, and what its players are told.
///
/// The client works out whose turn it is and when a hand ends from the moves that it sees, and it cannot take
/// a change of seats while it animates a deal or a compare. So every way out of a hand is shown as a plain
/// fold, and a player who leaves during such an animation stays on the others' screens until it is over.
class Table {
public:
    Table(House& house, const RoomRules& room, int number);

    const RoomRules& room() const { return room_; }
    int number() const { return number_; }

    // Seats (TableSeats.cpp). Whoever is passed as `player` sits here, except for `sitDown`.

    int peopleCount() const;
    /// The clients are animating, so nobody may sit down just now.
    bool busy() const { return phase_ == Phase::Dealing || compareShown_.pending(); }
    /// By seat, null for a free one.
    std::array<Account*, kSeats> occupants() const;
    int seatOf(const Account& player) const;

    /// At a table with fewer than five people: frees a seat if none is free. False while the table is busy.
    bool makeRoom();
    /// Only after `makeRoom`.
    void sitDown(Account& player);
    /// Returns the coins that the player's client has yet to add: an ante given back, or a win not asked for.
    int64_t leave(Account& player);
    void getReady(Account& player);
    int kick(Account& player, PlayerId target, int seat);
    void requestSnapshot(Account& player);
    /// The head of a snapshot, up to the own seat.
    Writer seatsMessage(MessageCode code, size_t size, int ownSeat) const;
    /// To everyone here but the one on `seat`.
    void tellOthers(int seat, const Writer& message);

    // The hand (TableHand.cpp).

    /// The player's client has finished dealing on screen.
    void dealSeen(Account& player);
    void act(Account& player, Move move);
    void claimWin(Account& player);
    int showCards(const Account& player);
    bool isBetting(const Account& player) const;

    // The computer players (TableComputers.cpp).

    /// A person has written a line, to which one of them replies.
    void answerChat();

private:
    enum class Phase { Idle, Countdown, Dealing, Betting };
    /// As on the wire.
    enum SeatStatus { kSeated = 0, kReady = 1, kPlaying = 2 };
    enum SeatNews { kSatDown = 0, kGotReady = 1, kLeft = 2, kKicked = 3 };

    struct Seat {
        Account* player = nullptr;
        SeatStatus status = kSeated;
        /// Has left, which the others learn when the table is no longer busy.
        bool gone = false;
        /// Requests that came during the deal, and are answered when the betting opens.
        bool awaitsStart = false;
        bool awaitsSnapshot = false;

        bool hasPerson() const { return player && !gone && !player->computer; }
        bool hasComputer() const { return player && !gone && player->computer; }
    };

    /// The last hand's end, kept until the next deal.
    struct Win {
        Account* player;
        int seat;
        Cards cards;
        int64_t pot;
        int64_t payout;
        /// The winner's client has added the payout; the others have been told.
        bool claimed = false;
        bool announced = false;
    };

    // TableSeats.cpp
    int countSeats(const std::function<bool(const Seat&)>& matches) const;
    int take(Account& player);
    void announceArrival(int seat);
    int64_t release(int seat);
    Seat clear(int seat);
    void vacate(int seat);
    void updateCountdown();
    /// Ends every entry into the table, by a request or a timer: does what the change has made due.
    void proceed();
    void schedule(Timer& timer, double seconds, void (Table::*step)());

    // TableHand.cpp
    void deal();
    void openBetting();
    void startTurn();
    void timeOut();
    void refuse(int seat, Move move, int result);
    void play(int seat, Move move);
    void settle(int winnerSeat);
    void announceWin();
    int64_t takeUnclaimedWin(const Account& player);

    // TableComputers.cpp
    int computersWanted() const;
    bool lacksComputer() const;
    int seatComputer();
    int leastMissedComputer() const;
    std::function<void()> nextChore();
    void scheduleChore();
    void doChore();
    void moveComputer();
    void replyToChat();

    // TableMessages.cpp
    int tableStatus() const;
    int64_t secondsLeft() const;
    int64_t shownCoins(const Seat& seat) const;
    Writer snapshot(MessageCode code, int ownSeat) const;
    Writer seatNews(SeatNews news, int seat, const Seat& who) const;
    Writer startMessage() const;
    Writer moveMessage(MessageCode code, int seat, Move move, Betting::Outcome outcome) const;
    void tell(int seat, const Writer& message);

    House& house_;
    World& world_;
    const RoomRules& room_;
    int number_;
    std::array<Seat, kSeats> seats_;
    Phase phase_ = Phase::Idle;
    /// Present while dealing and betting.
    std::unique_ptr<Betting> hand_;
    std::unique_ptr<Win> win_;
    /// When the countdown or the turn ends on the players' clocks.
    int64_t deadline_ = 0;
    /// Until when the computer players hold still, because the clients show a win or a kick.
    int64_t restUntil_ = 0;

    /// Ends the countdown, the wait for the deal, or the turn.
    Timer phaseTimer_;
    Timer compareShown_;
    Timer announcement_;
    Timer computerTimer_;
    Timer chatTimer_;
};

/// A line of table chat, as the others get it.
Writer tableChatMessage(int table, int seat, const std::string& text);

}  // namespace server
