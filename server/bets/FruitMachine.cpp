/*
 * Runs a shared betting round as a cycle of two timer steps: startRound opens the bets, spin draws
 * a row and settles them, and then startRound comes again. The presence of result_ is the switch
 * between the phases: it closes the bets and lets players ask for their wins. Requests from the
 * scene mark a player as present through visit, which also wakes a machine that has stopped.
 * Payouts reach the accounts at the spin, while winnings_ remembers which clients still have to be
 * told.
 */
#include "server/bets/FruitMachine.h"

#include <algorithm>
#include <numeric>

#include "server/social/Board.h"

namespace server {
namespace {

constexpr int64_t kBetPrice = 10'000;
constexpr int kSpinSecond = 16;
/// The client asks up to three seconds late, and shows the result for four.
constexpr int kResultShownSeconds = 7;

constexpr double kInvitationSeconds = 2;
// Counted from the last visit or from leaving, so a player who has just left is not pulled back in
// at once.
constexpr double kUninvitedSeconds = 30;
constexpr double kHereSeconds = 5;
/// The client itself waits ten.
constexpr double kChatPauseSeconds = 9;
constexpr int kTooFast = 12;

}  // namespace

FruitMachine::FruitMachine(World& world, const ComputerSettings& computers, std::vector<Spin> spins)
    : world_(world),
      computers_(computers),
      spins_(std::move(spins)),
      winnings_(world),
      roundTimer_(world.timers()),
      computerTimer_(world.timers()),
      invitationTimer_(world.timers()) {
    world.handleWithStatus(MSG_ENTER_FRUIT_MACHINE, kHeadSize, [this](Account& player, const Reader&) {
        if (world_.tableOf(player)) return kBettingClosed;
        visit(player);
        return kOk;
    });
    world.handleWithStatus(MSG_EXIT_FRUIT_MACHINE, kHeadSize, [this](Account& player, const Reader&) {
        Visitor& visitor = visitors_[player.id];
        visitor.hereUntil = 0;
        visitor.uninvitedUntil = world_.micros() + toMicros(kUninvitedSeconds);
        // Whoever leaves will not ask for the result any more, so a win still untold is reported
        // now.
        world_.reportCredit(player, winnings_.claim(player).coins);
        return kOk;
    });
    world.handleWithStatus(MSG_SGJ_SELECT_TYPE, 17, [this](Account& player, const Reader& in) {
        // The visit comes first because it may start a round, which clears the bets; this bet then
        // belongs to the new round.
        visit(player);
        return bet(player, in.i32(13));
    });
    world.handle(MSG_SGJ_INFO, kHeadSize, [this](Account& player, const Reader&) {
        visit(player);
        sendState(player);
    });
    world.handle(MSG_SGJ_RESULT, kHeadSize, [this](Account& player, const Reader&) { sendResult(player); });
    world.handleWithStatus(MSG_SGJ_TABLE_CHAT, 763, [this](Account& player, const Reader& in) {
        return chat(player, in.text(13, 750));
    });
    // A logout also ends the player's presence, so the machine can stop after the last one.
    world.events().loggedOut.subscribe([this](const Account& player) { visitors_.erase(player.id); });
    if (world.options().fruitMachine) invite();
}

bool FruitMachine::stackRow(int row) {
    if (row < 0 || row >= std::ssize(spins_)) return false;
    // Stacked rows are used up in the order they came, one per spin, before chance decides again.
    stacked_.push_back(row);
    return true;
}

void FruitMachine::visit(const Account& player) {
    Visitor& visitor = visitors_[player.id];
    // This has to be set before startRound, which looks for somebody present and would otherwise
    // stop again.
    visitor.hereUntil = world_.micros() + toMicros(kHereSeconds);
    visitor.uninvitedUntil = world_.micros() + toMicros(kUninvitedSeconds);
    if (!roundTimer_.pending()) startRound();
}

bool FruitMachine::isHere(const Account& player) {
    // A player without an entry gets one with zero times here, and so counts as absent.
    return world_.micros() < visitors_[player.id].hereUntil;
}

void FruitMachine::invite() {
    for (const Account* player : world_.onlinePeople()) {
        if (world_.tableOf(*player) || world_.micros() < visitors_[player->id].uninvitedUntil) continue;
        // An unasked reply to the enter request brings the client in. It is repeated at every pass
        // until the client's own requests push uninvitedUntil ahead.
        world_.sendStatus(*player, MSG_ENTER_FRUIT_MACHINE, kOk);
    }
    invitationTimer_.start(kInvitationSeconds, [this] { invite(); });
}

void FruitMachine::startRound() {
    // Closing comes before the check for visitors, so that the last round's winners are told even
    // when the machine then stops.
    winnings_.close();
    bets_.clear();
    result_.reset();
    // Returning without a timer is what stops the machine: visit sees that none is pending and
    // starts the next round.
    if (std::ranges::none_of(world_.onlinePeople(),
                             [this](const Account* player) { return isHere(*player); }))
        return;
    roundStart_ = world_.seconds();
    roundTimer_.startAt((roundStart_ + kSpinSecond) * kMicrosPerSecond, [this] { spin(); });
    computerTimer_.start(world_.random().between(1, 2), [this] { computerBet(); });
}

/// `fruit` counts from 1.
int FruitMachine::bet(Account& player, int fruit) {
    if (result_) return kBettingClosed;
    if (fruit < 1 || fruit > kFruits) return kBadBet;
    if (player.coins < kBetPrice) return kCannotAfford;
    // The price moves from coins to staked and stays there until the spin settles it.
    player.stake(kBetPrice);
    // A player's first bet creates a row of zero counts. Later bets may go on any fruit, and each
    // adds one to its count.
    ++bets_[player.id][fruit - 1];
    return kOk;
}

void FruitMachine::computerBet() {
    // Not starting the timer again ends the chain of computer bets; the next startRound begins a
    // new one.
    if (result_ || computers_.count == 0) return;
    Random& random = world_.random();
    if (Account* player = pickComputerBettor(world_, kBetPrice)) {
        // The smaller of two draws leans towards the common fruits.
        bet(*player, 1 + std::min(random.below(kFruits), random.below(kFruits)));
    }
    computerTimer_.start(random.between(0.3, 1.5), [this] { computerBet(); });
}

int FruitMachine::drawRow() {
    int row = 0;
    if (!stacked_.empty()) {
        row = stacked_.front();
        stacked_.pop_front();
        return row;
    }
    int total = 0;
    for (const Spin& spin : spins_) total += spin.weight;
    // Walks the rows until the ticket falls within a weight. With weights 3, 5 and 2, ticket 6
    // passes row 0, becomes 3 and stops at row 1. A ticket below the total cannot run off the
    // table.
    for (int ticket = world_.random().below(total); ticket >= spins_[row].weight; ++row)
        ticket -= spins_[row].weight;
    return row;
}

void FruitMachine::spin() {
    // Filled before the payouts, which record the best win in it.
    Result& result = result_.emplace(Result{drawRow()});
    const Spin& spin = spins_[result.row];
    for (const auto& [id, bets] : bets_) {
        Account& player = *world_.accounts().find(id);
        // Three bets on a fruit that pays 5 give 10,000 * 15 = 150,000 coins for a stake of
        // 30,000. Bets on other fruits add their own products.
        const int64_t payout =
            kBetPrice * std::inner_product(bets.begin(), bets.end(), spin.pays.begin(), int64_t{0});
        // Losers pass through here too, with a payout of 0, because their stake has to be closed
        // as well.
        winnings_.pay(player, kBetPrice * std::accumulate(bets.begin(), bets.end(), 0), payout);
        // On a tie the lower player id keeps the place. Without any win the name stays empty.
        if (payout > result.bestWin) {
            result.bestName = player.displayName();
            result.bestWin = payout;
        }
    }
    // Counted from the round's start, not from now: with a result second of 20, the next round
    // begins at second 27.
    roundTimer_.startAt((roundStart_ + spin.resultSecond + kResultShownSeconds) * kMicrosPerSecond,
                        [this] { startRound(); });
}

void FruitMachine::sendState(const Account& player) {
    Writer out(MSG_SGJ_INFO, 162);
    out.u8(13, result_.has_value()).i64(14, roundStart_).i64(22, world_.seconds());
    Bets totals{};
    for (const auto& [id, bets] : bets_) {
        for (int fruit = 0; fruit < kFruits; ++fruit) {
            totals[fruit] += bets[fruit];
            // Writes the running sum each time, so the last player's pass leaves the full total.
            // Bets of 2 and 3 write 2, then 5.
            out.i32(82 + 4 * fruit, totals[fruit]);
            if (id == player.id) out.i32(30 + 4 * fruit, bets[fruit]);
        }
    }
    if (result_) out.i32(62, result_->row).text(114, 40, result_->bestName).i64(154, result_->bestWin);
    world_.send(player, out);
}

void FruitMachine::sendResult(const Account& player) {
    // Before the spin the default claim says that nothing is drawn yet. Afterwards the first
    // request gets the coins, and a repeated one gets the win with 0 coins.
    const Winnings::Claim claim = result_ ? winnings_.claim(player) : Winnings::Claim{};
    world_.send(player, Writer(MSG_SGJ_RESULT, 38)
                            .i64(13, roundStart_)
                            .i64(21, world_.seconds())
                            .i64(29, claim.coins)
                            .u8(37, claim.verdict));
}

/// The others in the machine get the line as a horn message, which is what their chat lists show.
int FruitMachine::chat(const Account& player, const std::string& line) {
    if (line.empty()) return kBadBet;
    int64_t& silentUntil = visitors_[player.id].silentUntil;
    if (world_.micros() < silentUntil) return kTooFast;
    // Only a line that goes out starts the pause; one that is refused does not prolong it.
    silentUntil = world_.micros() + toMicros(kChatPauseSeconds);

    const Writer push = linePush(MSG_OTHER_LA_BA, player, signedBy(player, line, ":"));
    for (const Account* other : world_.onlinePeople()) {
        if (other != &player && isHere(*other)) world_.send(*other, push);
    }
    return kOk;
}

}  // namespace server
