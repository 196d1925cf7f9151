#include "server/shop/Payments.h"

#include "server/shop/Prices.h"
#include "server/social/Board.h"
#include "server/wire/Decimal.h"

namespace server {
namespace {

constexpr int kNoSuchOrder = 43;
constexpr int kNativePayClosed = 50;

constexpr uint32_t kHasPaid = 1U << 5;
constexpr int kKindDiamonds = 1;
constexpr int64_t kVipSeconds = 30 * World::kSecondsPerDay;
constexpr int kNewsworthyDiamonds = 50;

/// An order number is six letters, the player's id in ten digits or more, and 24 digits of time and chance.
PlayerId payerOf(std::string_view order) {
    constexpr size_t kPrefix = 6, kSuffix = 24, kShortestId = 10, kLongestId = 19;
    if (order.size() < kPrefix + kShortestId + kSuffix || order.size() > kPrefix + kLongestId + kSuffix)
        return kNobody;
    return parseDecimal<PlayerId>(order.substr(kPrefix, order.size() - kPrefix - kSuffix)).value_or(kNobody);
}

}  // namespace

Payments::Payments(World& world) : world_(world) {
    world.database().run("CREATE TABLE IF NOT EXISTS payment (number PRIMARY KEY, owner, yuan, day)");

    world.handle(MSG_JI_FEI_RESULT, kHeadSize, std::bind_front(&Payments::sendReceipt, this));
    world.handle(MSG_JI_FEI, 4017, std::bind_front(&Payments::sendReceipt, this));
    world.handleWithStatus(MSG_IS_OPEN_YDMM, kHeadSize,
                           [](Account&, const Reader&) { return kNativePayClosed; });

    world.events().loggedOut.subscribe([this](const Account& player) { receipts_.erase(player.id); });
    world.events().loggingIn.subscribe([this](Account& player) {
        if (player.vipEndTime > 0 && player.vipEndTime <= world_.seconds()) player.vipLevel = 0;
    });
}

bool Payments::pay(std::string_view service, int item, const std::string& order) {
    const std::optional<int> yuan = paymentPrice(service, item);
    Account* player = world_.accounts().find(payerOf(order));
    Database& database = world_.database();
    if (!yuan || !player || !database.query("SELECT 1 FROM payment WHERE number = ?", {order}).empty() ||
        !database.run("INSERT INTO payment VALUES (?, ?, ?, ?)",
                      {order, player->id, *yuan, world_.today()})) {
        return false;
    }

    const bool first = claimBit(player->accountFlags, kHasPaid);
    const int bonus = paymentBonus(*yuan, first, player->vipLevel);
    player->diamonds += *yuan + bonus;
    player->chargeTotal += *yuan;
    player->vipLevel = std::max(player->vipLevel, vipLevelFor(player->chargeTotal));
    if (player->vipLevel > 0) player->vipEndTime = world_.seconds() + kVipSeconds;

    if (world_.isOnline(*player)) {
        receipts_[player->id].push_back({first, *yuan, bonus, player->vipLevel});
        world_.send(*player, Writer(MSG_JI_FEI_NOTICE));
    }
    if (*yuan >= kNewsworthyDiamonds)
        announce(world_, BoardEvent::Payment, player->displayName(), *yuan + bonus);
    return true;
}

std::map<PlayerId, int64_t> Payments::totals(int64_t firstDay, int64_t lastDay) {
    std::map<PlayerId, int64_t> yuan;
    for (const SqlRow& row : world_.database().query(
             "SELECT owner, yuan FROM payment WHERE day BETWEEN ? AND ?", {firstDay, lastDay})) {
        yuan[row[0].number] += row[1].number;
    }
    return yuan;
}

void Payments::sendReceipt(const Account& player, const Reader& in) {
    std::deque<Receipt>& waiting = receipts_[player.id];
    if (waiting.empty()) return world_.sendStatus(player, in.code(), kNoSuchOrder);
    const Receipt receipt = waiting.front();
    waiting.pop_front();
    world_.send(player, Writer(in.code())
                            .u8(13, receipt.first)
                            .i32(14, receipt.diamonds)
                            .u8(18, receipt.vipLevel)
                            .i32(19, receipt.bonus)
                            .u8(23, kKindDiamonds));
}

}  // namespace server
