/*
 * Runs a betting round on a fixed clock, whether or not anybody plays: startRound opens the bets,
 * draw settles them at second 120, and the result stands until second 130. drawn_ separates the
 * two phases for bets and for result requests. Each bet raises the shared pool and each win lowers
 * it, and the pool is kept in the database between runs. Computer players have no clock of their
 * own, but are set off by clients that ask for the state.
 */
#include "server/bets/SideBet.h"

#include <algorithm>

#include "server/bets/SideBetRules.h"

namespace server {
namespace {

constexpr int kDrawSecond = 120;
constexpr int kRoundSeconds = 130;
constexpr int64_t kSmallestPool = 800'000;
constexpr int64_t kFullPool = 1'000'000;
constexpr int kBetLimitReached = 62;

/// The own bet goes out as its kind times this, plus the number of bets.
constexpr int kKindFactor = 1'000'000;
constexpr int kNoBet = -1;

/// The computer players mostly back the likely kinds.
constexpr int kComputerKinds[] = {3, 4, 5, 5, 5, 6, 6, 6};

}  // namespace

SideBet::SideBet(World& world, const ComputerSettings& computers)
    : world_(world),
      computers_(computers),
      winnings_(world),
      roundTimer_(world.timers()),
      computerTimer_(world.timers()),
      roundStart_(world.seconds()) {
    world.database().run("CREATE TABLE IF NOT EXISTS side_bet (id INTEGER PRIMARY KEY, pool INTEGER)");
    const std::vector<SqlRow> stored = world.database().query("SELECT pool FROM side_bet");
    // An empty table means a first start, so the pool begins at its minimum.
    pool_ = stored.empty() ? kSmallestPool : stored[0][0].number;

    world.handle(MSG_SSC_INFO, kHeadSize, [this](Account& player, const Reader&) { sendInfo(player); });
    world.handle(MSG_SSC_RESULT, kHeadSize, [this](Account& player, const Reader&) { sendResult(player); });
    world.handleWithStatus(MSG_SSC_SELECT_TYPE, 17,
                           [this](Account& player, const Reader& in) { return bet(player, in.i32(13)); });
    startRound();
}

void SideBet::startRound() {
    // Winners who never asked are told before the round's data goes.
    winnings_.close();
    // The clients run the same clock by themselves, so the rounds keep their rhythm whatever held the server
    // up.
    roundStart_ += (world_.seconds() - roundStart_) / kRoundSeconds * kRoundSeconds;
    bets_.clear();
    betCount_ = 0;
    drawn_.reset();
    roundTimer_.startAt((roundStart_ + kDrawSecond) * kMicrosPerSecond, [this] { draw(); });
}

int SideBet::bet(Account& player, int kind) {
    // A first bet is compared with its own kind and passes; later ones must stay with the kind
    // already chosen.
    const Bet soFar = bets_.contains(player.id) ? bets_[player.id] : Bet{kind, 0};
    if (drawn_) return kBettingClosed;
    if (kind < 1 || kind > std::ssize(kSideBetPayouts) || kind != soFar.kind) return kBadBet;
    // A player's level is also the number of bets allowed per round.
    if (soFar.count >= player.level) return kBetLimitReached;
    if (player.coins < kSideBetPrice) return kCannotAfford;

    player.stake(kSideBetPrice);
    bets_[player.id] = {kind, soFar.count + 1};
    ++betCount_;
    // Only draw stores the pool. After a restart the open round's stakes are therefore missing
    // from it, which fits the refund that Accounts::load makes.
    pool_ += kSideBetPrice;
    // Fires only for the bet that crosses the mark: from 999,000 to 1,002,000 it does, at
    // 1,005,000 no more.
    if (pool_ >= kFullPool && pool_ - kSideBetPrice < kFullPool) world_.events().sideBetPoolFull();
    return kOk;
}

void SideBet::draw() {
    const Cards cards = stacked_.empty() ? Deck().draw(world_.random()) : stacked_.front();
    if (!stacked_.empty()) stacked_.pop_front();
    drawn_ = cards;
    const auto kind = static_cast<int>(kindOf(cards));
    for (const auto& [id, placed] : bets_) {
        Account& player = *world_.accounts().find(id);
        // The index is in range because bet admits only kinds that have a payout. Two bets on kind
        // 6 pay 2 * 3,800 = 7,600 coins for a stake of 6,000.
        const int64_t payout = placed.kind == kind ? placed.count * kSideBetPayouts[kind - 1] : 0;
        winnings_.pay(player, placed.count * kSideBetPrice, payout);
        pool_ -= payout;
        if (payout > 0) world_.events().sideBetWon(player, payout);
    }
    // Wins are paid in full even beyond the pool. It may go below zero in the loop and is lifted
    // to the minimum once, at the end.
    pool_ = std::max(pool_, kSmallestPool);
    world_.database().run("REPLACE INTO side_bet VALUES (1, ?)", {pool_});
    roundTimer_.startAt((roundStart_ + kRoundSeconds) * kMicrosPerSecond, [this] { startRound(); });
}

void SideBet::computerBet() {
    if (Account* player = pickComputerBettor(world_, kSideBetPrice))
        bet(*player, world_.random().pick(kComputerKinds));
}

void SideBet::sendInfo(const Account& player) {
    const auto own = bets_.find(player.id);
    world_.send(player,
                Writer(MSG_SSC_INFO, 50)
                    .u8(13, drawn_.has_value())
                    .i64(14, roundStart_)
                    .i64(22, world_.seconds())
                    .i32(30, own == bets_.end() ? kNoBet : own->second.kind * kKindFactor + own->second.count)
                    .i64(34, betCount_)
                    .i64(42, pool_));
    // An open panel asks every five seconds, so the computer players bet while somebody watches.
    if (computers_.count > 0 && !computerTimer_.pending()) {
        // One bet per start, as computerBet does not start the timer again. The check for a
        // pending one keeps many watchers from speeding up the bets.
        computerTimer_.start(world_.random().between(1, 4), [this] { computerBet(); });
    }
}

void SideBet::sendResult(const Account& player) {
    const Winnings::Claim claim = drawn_ ? winnings_.claim(player) : Winnings::Claim{};
    // Without a draw the verdict says so and no win is claimed.
    world_.send(player, Writer(MSG_SSC_RESULT, 88)
                            .i64(13, roundStart_)
                            .i64(21, world_.seconds())
                            .i64(29, claim.coins)
                            .text(37, 50, drawn_ ? toText(*drawn_) : "")
                            .u8(87, claim.verdict));
}

}  // namespace server
