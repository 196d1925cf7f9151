#include "server/shop/Ledger.h"

namespace server {

Ledger::Ledger(World& world) : world_(world) {
    world.database().run("CREATE TABLE IF NOT EXISTS claim (owner, what, PRIMARY KEY (owner, what))");
    world.database().run("CREATE TABLE IF NOT EXISTS granted (owner, coins, diamonds)");

    world.events().loggingIn.subscribe([this](Account& player) { collect(player); });
    world.handle(MSG_HUO_DONG_REWARD, kHeadSize, [this](Account& player, const Reader&) {
        const Amount amount = collect(player);
        const std::string numbers = std::to_string(amount.coins) + "," + std::to_string(amount.diamonds);
        world_.send(player, Writer(MSG_HUO_DONG_REWARD).text(13, 100, numbers));
    });
}

bool Ledger::hasClaimed(const Account& player, const std::string& what) {
    return !world_.database()
                .query("SELECT 1 FROM claim WHERE owner = ? AND what = ?", {player.id, what})
                .empty();
}

bool Ledger::claim(const Account& player, const std::string& what) {
    return !hasClaimed(player, what) &&
           world_.database().run("INSERT INTO claim VALUES (?, ?)", {player.id, what});
}

void Ledger::grant(Account& player, const Amount& amount) {
    world_.database().run("INSERT INTO granted VALUES (?, ?, ?)", {player.id, amount.coins, amount.diamonds});
    world_.send(player, Writer(MSG_HUO_DONG_NOTICE));
    if (player.computer) collect(player);
}

Amount Ledger::collect(Account& player) {
    Amount total;
    const auto rows =
        world_.database().query("SELECT coins, diamonds FROM granted WHERE owner = ?", {player.id});
    if (rows.empty() || !world_.database().run("DELETE FROM granted WHERE owner = ?", {player.id}))
        return total;
    for (const SqlRow& row : rows) {
        total.coins += row[0].number;
        total.diamonds += static_cast<int>(row[1].number);
    }
    credit(player, total);
    return total;
}

}  // namespace server
