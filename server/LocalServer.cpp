/*
 * Builds the server's parts behind one pointer and gives tests and the benchmark a way into them.
 * `start` opens the world first and then, under the world's lock, builds the features. The helpers
 * for tests take the same lock through `withWorld` or `withLounge`, do their work inside and carry
 * results out in locals. Those about one player go through `editAccount`, which skips the work for
 * an unknown id, so the local's first value is then the answer.
 */
#include "server/LocalServer.h"

#include "server/Lounge.h"
#include "server/account/ComputerAccounts.h"
#include "server/account/Logins.h"
#include "server/account/Profiles.h"
#include "server/bets/FruitMachine.h"
#include "server/bets/SideBet.h"
#include "server/core/Plist.h"
#include "server/core/World.h"
#include "server/table/CardRooms.h"

namespace server {
namespace {

// Ids stay usable after the lock is released, while the account pointers should not leave it.
std::vector<PlayerId> idsOf(const std::vector<Account*>& players) {
    std::vector<PlayerId> ids;
    ids.reserve(players.size());
    for (const Account* player : players) ids.push_back(player->id);
    return ids;
}

}  // namespace

/// The world, then the features, which need an open world and end before it.
struct LocalServer::Parts {
    explicit Parts(Options options) : world(std::move(options)) {}

    // Stops at the first failure and returns its text. The lounge comes last, so a failure in the
    // games or the rule book leaves it unbuilt, and `withLounge` then does nothing.
    std::optional<std::string> startFeatures() {
        createComputerAccounts(world.accounts());
        logins.emplace(world);
        profiles.emplace(world);
        if (auto error = startGames()) return error;

        std::optional<RuleBook> rules = RuleBook::load(world.options().assetsDir);
        if (!rules) return "cannot read the tasks and gift prices in " + world.options().assetsDir;
        // `emplace` returns the new lounge, so its web server opens at once and the outcome of
        // that becomes the outcome of the start.
        return lounge.emplace(world, std::move(*rules)).web.open();
    }

    std::optional<std::string> startGames() {
        const std::string levelsPath = world.assetPath("exp.plist");
        // An unreadable file becomes an empty list, so it ends in the same error as a file without
        // entries.
        const Plist levelList = readPlist(levelsPath).value_or(Plist{});
        std::vector<int> levels;
        for (const Plist& level : levelList.items) levels.push_back(level.number());
        if (levels.empty()) return "cannot read " + levelsPath;

        const std::string spinsPath = world.assetPath("refer_sgj_zj.csv");
        std::vector<Spin> spins = readSpinTable(spinsPath);
        if (spins.empty()) return "cannot read " + spinsPath;

        // Both tables are read before the first game is built, so a bad file leaves no game
        // behind.
        rooms.emplace(world, computers, std::move(levels));
        sideBet.emplace(world, computers);
        fruitMachine.emplace(world, computers, std::move(spins));
        return std::nullopt;
    }

    World world;
    ComputerSettings computers;
    // Optionals, because `Parts` exists from the server's constructor on, but a feature can be
    // built only after `open` has succeeded. Members are destroyed from the bottom up: the lounge
    // with its web server first, the world last.
    std::optional<Logins> logins;
    std::optional<Profiles> profiles;
    std::optional<CardRooms> rooms;
    std::optional<SideBet> sideBet;
    std::optional<FruitMachine> fruitMachine;
    std::optional<Lounge> lounge;
};

LocalServer::LocalServer(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

// Defined here, where `Parts` is complete; `unique_ptr` could not delete it from the header.
LocalServer::~LocalServer() = default;

std::optional<std::string> LocalServer::start() {
    std::optional<std::string> error = parts_->world.open();
    if (!error) parts_->world.locked([&] { error = parts_->startFeatures(); });
    return error;
}

Ports LocalServer::ports() const {
    return parts_->world.ports();
}

void LocalServer::poll() {
    parts_->world.poll();
}

void LocalServer::run() {
    parts_->world.run();
}

void LocalServer::stop() {
    parts_->world.stop();
}

std::vector<PlayerId> LocalServer::onlinePeople() {
    std::vector<PlayerId> ids;
    withWorld([&](World& world) { ids = idsOf(world.onlinePeople()); });
    return ids;
}

std::vector<PlayerId> LocalServer::computerPlayers() {
    std::vector<PlayerId> ids;
    withWorld([&](World& world) { ids = idsOf(world.computerPlayers()); });
    return ids;
}

Account LocalServer::account(PlayerId id) {
    Account copy;
    // The copy is made under the lock, so the caller can read it without one.
    editAccount(id, [&](const Account& account) { copy = account; });
    return copy;
}

// The reference is meant for the length of `edit` alone: kept longer, it would reach the account
// without the lock.
void LocalServer::editAccount(PlayerId id, const std::function<void(Account&)>& edit) {
    withWorld([&](World& world) {
        if (Account* account = world.accounts().find(id)) edit(*account);
    });
}

void LocalServer::sendAs(PlayerId id, const Writer& request) {
    // A named copy, so that the bytes outlive the reader that is made from them.
    const std::string bytes = request.bytes();
    editAccount(id, [&](Account& player) { parts_->world.dispatch(player, Reader(bytes)); });
}

void LocalServer::dropConnections() {
    withWorld([](World& world) { world.dropConnections(); });
}

void LocalServer::setComputerPlayers(const ComputerSettings& settings) {
    withWorld([&](World&) { parts_->computers = settings; });
}

std::array<PlayerId, kSeats> LocalServer::tableSeats(PlayerId id) {
    std::array<PlayerId, kSeats> ids{};
    // An unknown player, a player without a table and a free seat all leave `kNobody`; with no
    // table the loop below ends at once.
    ids.fill(kNobody);
    editAccount(id, [&](const Account& player) {
        const Table* table = parts_->rooms->tableOf(player);
        for (int seat = 0; table && seat < kSeats; ++seat) {
            if (const Account* occupant = table->occupants()[seat]) ids[seat] = occupant->id;
        }
    });
    return ids;
}

bool LocalServer::kickByComputer(PlayerId id) {
    bool kicked = false;
    editAccount(id, [&](const Account& victim) {
        for (Account* kicker : parts_->world.tablemates(victim)) {
            if (!kicker->computer) continue;
            // The kicker gets one card and at least the victim's VIP level: 0 against 3 becomes 3,
            // while 5 against 3 stays 5. Nothing here takes the level back.
            ++kicker->bag[kKickCard];
            kicker->vipLevel = std::max(kicker->vipLevel, victim.vipLevel);
            Table& table = *parts_->rooms->tableOf(victim);
            kicked = table.kick(*kicker, id, table.seatOf(victim)) == kOk;
            // The first computer player found is the only one to try, even if the table refuses
            // its kick.
            return;
        }
    });
    return kicked;
}

bool LocalServer::stackDeal(const std::map<int, std::string>& hands, std::optional<int> banker) {
    if (banker && (*banker < 0 || *banker >= kSeats)) return false;
    StackedDeal deal{.banker = banker};
    for (const auto& [seat, text] : hands) {
        // Nothing is stacked until all the hands have been parsed, so one bad text leaves the
        // coming deals unchanged.
        const std::optional<Cards> cards = parseCards(text);
        if (!cards) return false;
        deal.hands[seat] = *cards;
    }
    withWorld([&](World&) { parts_->rooms->stackDeal(deal); });
    return true;
}

bool LocalServer::stackSideBetHand(const std::string& cards) {
    const std::optional<Cards> hand = parseCards(cards);
    if (hand) withWorld([&](World&) { parts_->sideBet->stackHand(*hand); });
    return hand.has_value();
}

bool LocalServer::stackFruitMachineRow(int row) {
    bool stacked = false;
    // The fruit machine itself judges whether the row exists, so the answer has to come out of the
    // lock.
    withWorld([&](World&) { stacked = parts_->fruitMachine->stackRow(row); });
    return stacked;
}

void LocalServer::withWorld(const std::function<void(World&)>& work) {
    parts_->world.locked([&] { work(parts_->world); });
}

// Unlike `withWorld`, this may skip `work` without a word, when the start failed before the lounge
// was built.
void LocalServer::withLounge(const std::function<void(Lounge&)>& work) {
    parts_->world.locked([&] {
        if (parts_->lounge) work(*parts_->lounge);
    });
}

}  // namespace server
