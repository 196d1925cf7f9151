/*
 * Takes two players from a proposal with a deposit to marriage and divorce. A row in `proposal`
 * stands for a deposit that is still held, so whatever deletes the row also decides where the
 * deposit goes: back to the proposer, or spent on the wedding. Marriage itself is the pair of
 * `spouse` fields, which are always set and cleared together. Proposals survive a logout because
 * they are in the database.
 */
#include "server/social/Marriages.h"

#include "server/social/Board.h"
#include "server/social/Company.h"
#include "server/social/Requests.h"
#include "server/wire/Decimal.h"

namespace server {
namespace {

constexpr int kNotMarried = 2;
constexpr int kOffline = 32;
constexpr int kProposedToday = 34;
constexpr int kVipTooLow = 48;
constexpr int kNoDeposit = 52;
constexpr int kSameSex = 57;
constexpr int kAlreadyMarried = 58;
constexpr int kEngaged = 59;
constexpr int kNoProposal = 60;
constexpr int kStillWaiting = 61;

// One constant for taking and for returning the deposit, so the sums match. A change also applies
// to deposits already paid, since the row does not store the amount.
constexpr Amount kDeposit = {.coins = 5'201'314};
constexpr Amount kDivorcePrice = {.coins = 1'000'000};
constexpr int kLowestVipLevel = 2;
constexpr int64_t kAnswerSeconds = 60;

}  // namespace

Marriages::Marriages(World& world, Ledger& ledger) : world_(world), ledger_(ledger) {
    // The key allows one row per proposer, so an old proposal has to be removed before a new one
    // is stored.
    world.database().run(
        "CREATE TABLE IF NOT EXISTS proposal (proposer PRIMARY KEY, partner, time, refused)");

    world.handleWithStatus(MSG_QIU_HUN, 113, std::bind_front(&Marriages::propose, this));
    world.handle(MSG_ANSWER_QIU_HUN, 22, std::bind_front(&Marriages::answer, this));
    world.handleWithStatus(MSG_LIN_HUI_QIU_HUN_YA_JIN, kHeadSize, std::bind_front(&Marriages::reclaim, this));
    world.handleWithStatus(MSG_SELF_LI_HUN, 113, std::bind_front(&Marriages::divorce, this));
}

int Marriages::propose(Account& player, const Reader& in) {
    Account* partner = findOnline(world_, parseDecimal<PlayerId>(in.text(13, 100)).value_or(kNobody));
    const std::string todaysProposal = "proposal " + std::to_string(world_.today());
    if (!partner) return kOffline;
    if (player.spouse != kNobody || partner->spouse != kNobody) return kAlreadyMarried;
    if (partner->sex == player.sex) return kSameSex;
    if (player.vipLevel < kLowestVipLevel) return kVipTooLow;
    if (isEngaged(player) || isEngaged(*partner)) return kEngaged;
    // Only looked up here and claimed after the payment, so that a failed payment does not use up
    // the day's proposal.
    if (ledger_.hasClaimed(player, todaysProposal)) return kProposedToday;
    if (!charge(player, kDeposit)) return kCannotAfford;

    ledger_.claim(player, todaysProposal);
    // Removes the row of an earlier proposal, without which the insert below would hit the primary
    // key. The old deposit returns only after the new one is paid, so it cannot help to pay for
    // it.
    returnDeposit(player);
    world_.database().run("INSERT INTO proposal VALUES (?, ?, ?, 0)",
                          {player.id, partner->id, world_.seconds()});
    world_.send(*partner, pushAbout(MSG_OTHER_QIU_HUN, player));
    respondIfComputer(world_, *partner, request::answerProposal(player.id, request::Answer::Accept));
    return kOk;
}

void Marriages::answer(Account& player, const Reader& in) {
    Account* proposer = world_.accounts().find(in.i64(13));
    const std::optional<Proposal> proposal = proposalBy(in.i64(13));
    // The player may have married someone else while this proposal was still stored, hence the
    // check of `spouse`.
    if (!proposer || !proposal || proposal->to != player.id || proposal->refused ||
        player.spouse != kNobody) {
        return world_.sendStatus(player, in.code(), kNoProposal);
    }
    if (in.u8(21) != static_cast<int>(request::Answer::Accept)) {
        world_.database().run("UPDATE proposal SET refused = 1 WHERE proposer = ?", {proposer->id});
        world_.send(*proposer, Writer(MSG_OTHER_REFUSE_QIU_HUN));
        // A computer proposer gets its deposit back at once. A person's stays with the refused row
        // until the player reclaims it, proposes again or marries.
        if (proposer->computer) returnDeposit(*proposer);
        return world_.sendStatus(player, in.code(), kOk);
    }
    // The row is untouched, so the player can accept again once the proposer is back. A refusal
    // does not need the proposer online.
    if (!world_.isOnline(*proposer)) return world_.sendStatus(player, in.code(), kOffline);
    world_.send(player, Writer(in.code()).text(13, 100, std::to_string(proposer->id)));
    wed(*proposer, player);
}

void Marriages::wed(Account& proposer, Account& player) {
    proposer.spouse = player.id;
    player.spouse = proposer.id;
    // The proposer's deposit is spent, while a proposal the other player once made is paid back.
    // Neither keeps a row, which is why `answer` need not check whether the proposer is married.
    discardProposalBy(proposer.id);
    returnDeposit(player);
    world_.send(proposer, pushAbout(MSG_OTHER_AGREE_QIU_HUN, player));
    announce(world_, BoardEvent::Wedding, proposer.displayName() + "和" + player.displayName());
}

int Marriages::reclaim(Account& player, const Reader&) {
    const std::optional<Proposal> proposal = proposalBy(player.id);
    if (!proposal) return kNoDeposit;
    // The deposit is locked while an answer is awaited, and free after a refusal or when the time
    // is up.
    if (proposal->waiting) return kStillWaiting;
    discardProposalBy(player.id);
    credit(player, kDeposit);
    return kOk;
}

int Marriages::divorce(Account& player, const Reader&) {
    // Found among all accounts, so an offline spouse can be divorced too. Only the player who asks
    // pays.
    Account* spouse = world_.accounts().find(player.spouse);
    if (!spouse) return kNotMarried;
    if (!charge(player, kDivorcePrice)) return kCannotAfford;
    player.spouse = kNobody;
    spouse->spouse = kNobody;
    world_.send(*spouse, Writer(MSG_OTHER_LI_HUN));
    return kOk;
}

std::optional<Marriages::Proposal> Marriages::proposalBy(PlayerId proposer) {
    const auto rows =
        world_.database().query("SELECT partner, refused, time FROM proposal WHERE proposer = ?", {proposer});
    if (rows.empty()) return std::nullopt;
    const SqlRow& row = rows.front();
    const bool refused = row[1].number != 0;
    // Waiting is worked out at each reading and not stored. A proposal made at second 1000 waits
    // up to 1059 and no longer at 1060; a refusal ends the wait at once.
    return Proposal{row[0].number, refused, !refused && world_.seconds() < row[2].number + kAnswerSeconds};
}

/// On either side of a proposal that is waiting for its answer.
bool Marriages::isEngaged(const Account& player) {
    const auto rows =
        world_.database().query("SELECT proposer FROM proposal WHERE ? IN (proposer, partner)", {player.id});
    // A player may be the partner in several rows, since expired ones stay, so each has to be
    // looked at.
    for (const SqlRow& row : rows) {
        const std::optional<Proposal> proposal = proposalBy(row[0].number);
        if (proposal && proposal->waiting) return true;
    }
    return false;
}

void Marriages::discardProposalBy(PlayerId proposer) {
    world_.database().run("DELETE FROM proposal WHERE proposer = ?", {proposer});
}

/// Once a player proposes again or marries, the client no longer offers to take an earlier deposit back.
void Marriages::returnDeposit(Account& player) {
    // Does nothing without a stored proposal, so callers need not check first.
    if (!proposalBy(player.id)) return;
    discardProposalBy(player.id);
    ledger_.grant(player, kDeposit);
}

}  // namespace server
