/*
 * Builds the table's messages and sends them to its seats. Fields lie at fixed byte offsets, many
 * of them in runs of one entry per seat, so no offset or width can change without its neighbours
 * and the client. The builders read the phase, the hand and the deadline as they stand, so a
 * caller changes the state first and builds the message afterwards.
 */
#include <algorithm>

#include "server/table/Table.h"

namespace server {
namespace {

constexpr int kNoHandType = -1;

}  // namespace

Writer tableChatMessage(int table, int seat, const std::string& text) {
    return Writer(MSG_OTHER_TABLE_CHAT).text(13, 100, text).i32(113, table).i32(117, seat);
}

void Table::tell(int seat, const Writer& message) {
    // Free seats, computer players and those who have left get nothing.
    if (seats_[seat].hasPerson()) world_.send(*seats_[seat].player, message);
}

void Table::tellOthers(int seat, const Writer& message) {
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat) tell(other, message);
    }
}

int Table::tableStatus() const {
    return hand_ ? 2 : phase_ == Phase::Countdown ? 1 : 0;
}

/// Of the countdown or the turn. Rounded up, so that no client's clock runs out before the server's.
int64_t Table::secondsLeft() const {
    if (phase_ != Phase::Countdown && phase_ != Phase::Betting) return 0;
    // 24.3 s left are told as 25, and a deadline that has passed as 1.
    return std::max<int64_t>(1, (deadline_ - world_.micros() + kMicrosPerSecond - 1) / kMicrosPerSecond);
}

/// The clients take the ante from a seat's coins when they deal, not when its player gets ready.
int64_t Table::shownCoins(const Seat& seat) const {
    // With an ante of 1000, 49'000 coins are shown as 50'000 while the seat is ready, and as
    // 49'000 once it is playing.
    return seat.player->coins + (seat.status == kReady ? room_.ante : 0);
}

Writer Table::seatsMessage(MessageCode code, size_t size, int ownSeat) const {
    Writer out(code, size);
    for (int seat = 0; seat < kSeats; ++seat) {
        const Account* player = seats_[seat].player;
        // The runs follow each other without gaps: ids in bytes 13 to 52, sexes from 53 to 57, and
        // so on up to 363. A player who has left but still holds the seat is listed too.
        out.i64(13 + 8 * seat, player ? player->id : kNobody);
        if (!player) continue;
        out.u8(53 + seat, player->sex);
        out.text(58 + 40 * seat, 40, player->name);
        out.i32(258 + 4 * seat, player->level);
        out.u8(278 + seat, player->vipLevel);
        out.i64(283 + 8 * seat, shownCoins(seats_[seat]));
        out.i32(323 + 4 * seat, seats_[seat].status);
        // `deal` and `settle` change this status together with the hand, so `hand_` is there for a
        // playing seat.
        if (seats_[seat].status == kPlaying) out.i32(343 + 4 * seat, hand_->players()[seat].flags);
    }
    out.i32(363, tableStatus());
    // A turn's seconds do not go here; `snapshot` has a separate field for them.
    out.i64(367, phase_ == Phase::Countdown ? secondsLeft() : 0);
    out.text(375, 50,
             std::to_string(room_.type) + "," + std::to_string(number_) + "," + std::to_string(ownSeat));
    return out;
}

Writer Table::snapshot(MessageCode code, int ownSeat) const {
    Writer out = seatsMessage(code, 737, ownSeat);
    for (int seat = 0; seat < kSeats; ++seat) {
        const Account* player = seats_[seat].player;
        const Account* spouse = player ? world_.accounts().find(player->spouse) : nullptr;
        // A spouse whose account is not found is told as nobody.
        out.i64(497 + 8 * seat, spouse ? spouse->id : kNobody);
        if (spouse) out.text(537 + 40 * seat, 40, spouse->name);
        if (seats_[seat].status == kPlaying) out.i64(425 + 8 * seat, hand_->players()[seat].staked);
    }
    out.i32(485, hand_ ? hand_->stake() : room_.ante);
    if (hand_)
        out.i32(469, hand_->acting()).i32(473, hand_->round()).i64(477, secondsLeft()).i64(489, hand_->pot());
    return out;
}

// Takes `who` apart from the seat number, so the news can describe a player whom `seats_` no
// longer holds there.
Writer Table::seatNews(SeatNews news, int seat, const Seat& who) const {
    const Account& player = *who.player;
    const Account* spouse = world_.accounts().find(player.spouse);
    Writer out(MSG_PLAYER_INFO, 174);
    out.u16(13, news);
    out.i64(15, player.id);
    out.text(23, 40, player.name);
    out.i32(63, player.level);
    out.u8(67, player.vipLevel);
    out.i64(68, shownCoins(who));
    out.i32(76, who.status);
    out.u8(80, player.sex);
    out.i32(81, number_);
    out.i32(85, tableStatus());
    out.i32(89, seat);
    out.i64(93, phase_ == Phase::Countdown ? secondsLeft() : 0);
    // Unlike in a snapshot, the id goes out even when no such account is found, and the name is
    // then empty.
    out.i64(126, player.spouse);
    out.text(134, 40, spouse ? spouse->name : "");
    return out;
}

// Needs a hand, and a turn already started, or the seconds would be 0 or those of an older
// deadline.
Writer Table::startMessage() const {
    return Writer(MSG_GAMING_ROOM, 34)
        .i32(14, hand_->banker())
        .i32(18, hand_->acting())
        .i32(22, secondsLeft())
        .i32(26, hand_->round())
        .i32(30, number_);
}

/// Without any cards: the caller adds those that the receiver may see.
Writer Table::moveMessage(MessageCode code, int seat, Move move, Betting::Outcome outcome) const {
    const Account& player = *seats_[seat].player;
    Writer out(code, 135);
    out.u8(14, static_cast<int>(move.action));
    out.i32(15, move.argument);
    out.i32(19, number_);
    out.i32(23, seat);
    out.i32(27, outcome.paid);
    out.i32(35, outcome.loser);
    out.i32(39, kNoHandType);
    // A refusal can come after the hand has ended, and these four fields are then not written.
    if (hand_)
        out.i32(31, hand_->stake()).i32(93, hand_->acting()).i64(97, secondsLeft()).i32(114, hand_->round());
    out.i32(119, player.level);
    out.i32(123, player.exp);
    out.i64(127, player.coins);
    return out;
}

}  // namespace server
