/*
 * Keeps every account in memory and writes the changed ones back to the database. Each entry holds
 * a live account, which the program edits directly, and a stored copy of what the database has;
 * commit finds changes by comparing the two. load must run first, since it creates the tables and
 * fills both copies. One list of columns drives the table's definition, the reading and the
 * writing, so these cannot drift apart.
 */
#include "server/core/Accounts.h"

#include <type_traits>

namespace server {
namespace {

constexpr PlayerId kFirstId = 100001;

/// The one list of the account table's columns: calls `visit(name, field)` for each.
template <typename Visit>
void visitColumns(Account& account, Visit visit) {
    // Reading and writing match values to columns by this order alone. The SQL names each column,
    // so lines can be moved without harm to an existing table. The bag and the gift counts have
    // their own tables and are not listed.
    visit("id", account.id);
    visit("computer", account.computer);
    visit("login", account.login);
    visit("password_hash", account.passwordHash);
    visit("device", account.device);
    visit("name", account.name);
    visit("sex", account.sex);
    visit("signature", account.signature);
    visit("contact", account.contact);
    visit("place", account.place);
    visit("admin_level", account.adminLevel);
    visit("coins", account.coins);
    visit("staked", account.staked);
    visit("diamonds", account.diamonds);
    visit("vouchers", account.vouchers);
    visit("level", account.level);
    visit("exp", account.exp);
    visit("vip_level", account.vipLevel);
    visit("vip_end_time", account.vipEndTime);
    visit("charge_total", account.chargeTotal);
    visit("account_flags", account.accountFlags);
    visit("likes", account.likes);
    visit("spouse", account.spouse);
    visit("total_play_count", account.totalPlayCount);
    visit("total_win_count", account.totalWinCount);
    visit("max_win", account.maxWin);
    visit("best_hand_type", account.bestHandType);
    visit("best_hand_cards", account.bestHandCards);
    visit("day", account.daily.day);
    visit("day_flags", account.daily.flags);
    visit("day_task_flags", account.daily.taskFlags);
    visit("day_play_count", account.daily.playCount);
    visit("day_play_count_room2", account.daily.playCountRoom2);
    visit("day_play_count_room3", account.daily.playCountRoom3);
    visit("day_win_count", account.daily.winCount);
    visit("day_win_count_room3", account.daily.winCountRoom3);
    visit("day_win_count_room4", account.daily.winCountRoom4);
    visit("day_win_count_room5", account.daily.winCountRoom5);
    visit("day_relief_count", account.daily.reliefCount);
    visit("day_treasure_draws", account.daily.treasureDraws);
    visit("login_reward_taken", account.daily.loginRewardTaken);
    visit("login_reward_day", account.daily.loginRewardDay);
}

// Text fields become TEXT columns; everything else, including flags and truth values, is kept as
// INTEGER.
template <typename Field>
constexpr bool kIsText = std::is_same_v<Field, std::string>;

struct AccountSql {
    std::string create;
    std::string select;
    std::string replace;
};

const AccountSql& accountSql() {
    // Built once, at the first call, as the columns do not change while the program runs.
    static const AccountSql sql = [] {
        std::string names;
        std::string definitions;
        std::string parameters;
        // Serves only to give the visitor the type of each field; its values are not used.
        Account blank;
        visitColumns(blank, [&]<typename Field>(const std::string& name, Field&) {
            const std::string comma = names.empty() ? "" : ", ";
            names += comma + name;
            definitions += comma + name + (kIsText<Field> ? " TEXT" : " INTEGER");
            parameters += comma + "?";
        });
        return AccountSql{"CREATE TABLE IF NOT EXISTS account (" + definitions + ", PRIMARY KEY (id))",
                          "SELECT " + names + " FROM account",
                          "REPLACE INTO account (" + names + ") VALUES (" + parameters + ")"};
    }();
    return sql;
}

Account accountFrom(const SqlRow& row) {
    Account account;
    // Moves one step per visited field, so the row must come from the select statement of
    // accountSql.
    auto value = row.begin();
    visitColumns(account, [&]<typename Field>(const char*, Field& field) {
        if constexpr (kIsText<Field>) {
            field = value->text;
        } else {
            field = static_cast<Field>(value->number);
        }
        ++value;
    });
    return account;
}

}  // namespace

bool Accounts::load() {
    const bool ready =
        database_.run(accountSql().create) &&
        database_.run("CREATE TABLE IF NOT EXISTS bag (owner, item, count, PRIMARY KEY (owner, item))") &&
        database_.run("CREATE TABLE IF NOT EXISTS gift (owner, kind, count, PRIMARY KEY (owner, kind))") &&
        database_.run("UPDATE account SET coins = coins + staked, staked = 0 WHERE staked != 0") &&
        database_.run(accountSql().select + " LIMIT 0");
    if (!ready) return false;

    for (const SqlRow& row : database_.query(accountSql().select)) {
        const Account account = accountFrom(row);
        entries_[account.id].live = account;
    }
    for (const SqlRow& row : database_.query("SELECT owner, item, count FROM bag")) {
        // Rows whose owner has no account are passed over.
        if (Account* owner = find(row[0].number)) {
            owner->bag[static_cast<int>(row[1].number)] = static_cast<int>(row[2].number);
        }
    }
    for (const SqlRow& row :
         database_.query("SELECT owner, kind, count FROM gift WHERE kind >= 0 AND kind < ?", {kGiftKinds})) {
        if (Account* owner = find(row[0].number))
            owner->giftCounts[row[1].number] = static_cast<int>(row[2].number);
    }
    // Copied only after bags and gifts are in, or the first commit would take every owner of
    // either for changed.
    for (auto& [id, entry] : entries_) entry.stored = entry.live;
    return true;
}

Account& Accounts::create() {
    // One above the highest id: after 100001 and 100005 comes 100006, and gaps are not filled.
    const PlayerId id = entries_.empty() ? kFirstId : entries_.rbegin()->first + 1;
    Account& account = entries_[id].live;
    // The stored copy still has the id kNobody, so the next commit writes the new account even if
    // nothing else is set.
    account.id = id;
    return account;
}

Account* Accounts::find(PlayerId id) {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second.live;
}

Account* Accounts::findIf(const std::function<bool(const Account&)>& matches) {
    // Looks through the accounts one by one and returns the first match, or null at the end.
    for (auto& [id, entry] : entries_) {
        if (matches(entry.live)) return &entry.live;
    }
    return nullptr;
}

std::vector<Account*> Accounts::all() {
    std::vector<Account*> accounts;
    accounts.reserve(entries_.size());
    // These point at the live accounts, so a change made through them is picked up by the next
    // commit.
    for (auto& [id, entry] : entries_) accounts.push_back(&entry.live);
    return accounts;
}

void Accounts::commit() {
    std::vector<Entry*> written;
    for (auto& [id, entry] : entries_) {
        // An account whose write fails is left out of the list and keeps its difference, while the
        // others go on.
        if (entry.live != entry.stored && write(entry)) written.push_back(&entry);
    }
    // After a failure the accounts still differ, so the next commit tries them again.
    if (!database_.commit()) return;
    // Only now does the database hold these values. Copying them before the commit would hide a
    // failed one, and the changes would not be written again.
    for (Entry* entry : written) entry->stored = entry->live;
}

bool Accounts::write(Entry& entry) {
    Account& account = entry.live;
    SqlRow row;
    visitColumns(account, [&](const char*, const auto& field) { row.emplace_back(field); });
    // Replaces the whole row, whichever field changed.
    bool stored = database_.run(accountSql().replace, row);

    if (account.bag != entry.stored.bag) {
        // An item that is used up has no entry in the bag, so writing just the present items would
        // leave its old row behind. The bag is emptied and filled again instead.
        stored &= database_.run("DELETE FROM bag WHERE owner = ?", {account.id});
        for (const auto& [item, count] : account.bag) {
            stored &= database_.run("INSERT INTO bag VALUES (?, ?, ?)", {account.id, item, count});
        }
    }
    for (int kind = 0; kind < kGiftKinds; ++kind) {
        // Gift kinds are fixed and their counts stay in place, so it is enough to write those that
        // differ.
        if (account.giftCounts[kind] == entry.stored.giftCounts[kind]) continue;
        stored &=
            database_.run("REPLACE INTO gift VALUES (?, ?, ?)", {account.id, kind, account.giftCounts[kind]});
    }
    // False if any statement failed; the ones after it were still tried.
    return stored;
}

}  // namespace server
