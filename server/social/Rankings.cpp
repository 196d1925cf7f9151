/*
 * Ranks accounts by a number and cuts each list to its first twenty rows. Every ranking passes a
 * function to top, which values all accounts, drops those without a positive value, sorts and
 * cuts. Three lists answer a socket request; byPayments and byWinnings return their rows to the
 * caller and add made-up amounts for computer players. Finished hands feed the winnings table that
 * byWinnings reads.
 */
#include "server/social/Rankings.h"

#include <algorithm>

#include "server/shop/Calendar.h"
#include "server/social/Company.h"

namespace server {
namespace {

constexpr int kNoSuchRanking = 2;
constexpr size_t kRows = 20;

enum Kind { ByCoins = 1, ByLevel, ByGifts };

/// Computer players pay nothing, and play only beside people. So that the lists are not empty on a server
/// with one player, each is given a made-up day: a number from 0 to 4 that stays the same all that day.
int64_t zeal(const Account& player, int64_t day) {
    // Player 6 on day 10 gets (42 + 10 * 3) % 5 = 2. The same sum gives the same answer at each
    // call, so nothing has to be stored.
    return player.computer ? (player.id * 7 + day * (1 + player.id % 4)) % 5 : 0;
}

}  // namespace

Rankings::Rankings(World& world, const RuleBook& rules, Payments& payments)
    : world_(world), rules_(rules), payments_(payments) {
    world.database().run("CREATE TABLE IF NOT EXISTS winnings (owner PRIMARY KEY, day, coins)");

    world.handle(MSG_RANK, 14, std::bind_front(&Rankings::send, this));
    world.events().handFinished.subscribe([this](const HandResult& hand) {
        if (!hand.winner) return;
        // One row per player holds a single day. With 300 stored, a payout of 200 makes 500 on the
        // same day, but 200 on a later one, because the old coins then count as 0.
        world_.database().run(
            "INSERT INTO winnings VALUES (?1, ?2, ?3) ON CONFLICT (owner) DO UPDATE "
            "SET coins = ?3 + IIF(day = ?2, coins, 0), day = ?2",
            {hand.winner->id, world_.today(), hand.payout});
    });
}

std::vector<RankRow> Rankings::byPayments(std::string_view period) {
    const int64_t last = world_.today() - (period == "yesterday" ? 1 : 0);
    // On the 15th this is today minus 14, the 1st of the month. Any period but "yesterday" and
    // "month" means today alone.
    const int64_t first = period == "month" ? last + 1 - static_cast<unsigned>(dateOf(last).day()) : last;
    std::map<PlayerId, int64_t> paid = payments_.totals(first, last);
    return top([&](const Account& player) {
        int64_t yuan = paid[player.id];
        for (int64_t day = first; day <= last; ++day) yuan += zeal(player, day) * player.vipLevel * 10;
        return yuan;
    });
}

std::vector<RankRow> Rankings::byWinnings() {
    const int64_t today = world_.today();
    std::map<PlayerId, int64_t> won;
    for (const SqlRow& row :
         world_.database().query("SELECT owner, coins FROM winnings WHERE day = ?", {today})) {
        // Rows of earlier days stay in the table until their owner wins again, so the query has to
        // filter by day.
        won[row[0].number] = row[1].number;
    }
    return top([&](const Account& player) {
        return won[player.id] + zeal(player, today) * player.level * player.level * 170;
    });
}

void Rankings::send(const Account& player, const Reader& in) {
    std::vector<RankRow> rows;
    switch (in.u8(13)) {
        case ByCoins: rows = top(&Account::coins); break;
        case ByLevel: rows = top(&Account::level); break;
        case ByGifts: rows = top([this](const Account& other) { return rules_.giftValue(other); }); break;
        default: return world_.sendStatus(player, MSG_RANK, kNoSuchRanking);
    }
    Writer out(MSG_RANK);
    for (const RankRow& row : rows) {
        const size_t at = out.size();
        out.text(at, kNameFieldWidth, row.player->name).i64(at + 40, row.value).i64(at + 48, row.player->id);
        out.u8(at + 56, row.player->sex).u8(at + 57, row.player->vipLevel);
    }
    world_.send(player, out);
}

/// The older account wins a tie.
std::vector<RankRow> Rankings::top(const std::function<int64_t(const Account&)>& valueOf) {
    std::vector<RankRow> rows;
    for (const Account* player : world_.accounts().all()) {
        if (const int64_t value = valueOf(*player); value > 0) rows.push_back({player, value});
    }
    std::ranges::stable_sort(rows, std::greater(), &RankRow::value);
    // The minimum matters: resizing a shorter list to twenty would append rows with a null player.
    rows.resize(std::min(rows.size(), kRows));
    return rows;
}

}  // namespace server
