#include "server/shop/Shop.h"

#include "server/shop/Prices.h"

namespace server {
namespace {

constexpr int kRefused = 2;
constexpr int kNotForSale = 38;

constexpr int kPaidInDiamonds = 1;

/// Bits of `Account::accountFlags`; the packs of the higher levels follow the first.
constexpr uint32_t kBoughtWithDiamonds = 1U << 3;
constexpr uint32_t kFirstVipPackTaken = 1U << 8;

int buy(Account& player, const Reader& in) {
    const std::optional<Goods> goods = findGoods(in.i32(13));
    if (!goods || in.i32(17) != 1) return kNotForSale;
    // The client ticks off its task by the currency that it named, so that has to be the real one.
    const bool inDiamonds = goods->price.diamonds > 0;
    if (inDiamonds != (in.u8(21) == kPaidInDiamonds)) return kNotForSale;
    if (!charge(player, goods->price)) return kCannotAfford;
    credit(player, goods->content);
    if (inDiamonds) player.accountFlags |= kBoughtWithDiamonds;
    return kOk;
}

}  // namespace

Shop::Shop(World& world) : world_(world) {
    world.database().run("CREATE TABLE IF NOT EXISTS exchange (owner, prize, phone, name, qq, time)");

    world.handleWithStatus(MSG_BUY_GOODS, 22, buy);
    world.handle(MSG_VIP_GIFT, kHeadSize, std::bind_front(&Shop::giveVipPacks, this));
    world.handle(MSG_USE_PACKAGE, 25, std::bind_front(&Shop::openPack, this));
    world.handleWithStatus(MSG_IS_OPEN_DUI_HUAN, kHeadSize, [](Account&, const Reader&) { return kOk; });
    world.handleWithStatus(MSG_DUI_HUAN, 92, std::bind_front(&Shop::exchange, this));
}

/// A player who has skipped levels gets their packs too.
void Shop::giveVipPacks(Account& player, const Reader&) {
    std::string packs;
    for (int step = 0; step < std::min(player.vipLevel, kMaxVipLevel); ++step) {
        if (!claimBit(player.accountFlags, kFirstVipPackTaken << step)) continue;
        credit(player, {.items = {kFirstVipPack + step, 1}});
        packs += (packs.empty() ? "" : ",") + std::to_string(kFirstVipPack + step);
    }
    world_.send(player, packs.empty() ? statusMessage(MSG_VIP_GIFT, kRefused)
                                      : Writer(MSG_VIP_GIFT).text(13, 100, packs));
}

void Shop::openPack(Account& player, const Reader& in) {
    const int pack = in.i32(17);
    const std::vector<ItemStack> content = packContent(pack);
    if (content.empty() || !player.useItem(pack)) return world_.sendStatus(player, MSG_USE_PACKAGE, kRefused);

    std::string list;
    for (const ItemStack& items : content) {
        credit(player, {.items = items});
        list += (list.empty() ? "" : "|") + std::to_string(items.item) + "+" + std::to_string(items.count);
    }
    world_.send(player, Writer(MSG_USE_PACKAGE).text(13, 100, list));
}

/// The prizes are real goods, so all that a server can do is to note where they should go.
int Shop::exchange(Account& player, const Reader& in) {
    const int prize = in.i32(13);
    const std::optional<int> price = exchangePrice(prize);
    if (!price) return kNotForSale;
    if (!charge(player, {.vouchers = *price})) return kCannotAfford;
    world_.database().run(
        "INSERT INTO exchange VALUES (?, ?, ?, ?, ?, ?)",
        {player.id, prize, in.text(17, 25), in.text(42, 25), in.text(67, 25), world_.seconds()});
    return kOk;
}

}  // namespace server
