#pragma once

#include "server/core/Account.h"

namespace server {

constexpr int kDoubleCard = 70002;
constexpr int kSwapCard = 70003;
constexpr int kNoCompareCard = 70004;
/// The gift pack of VIP 1; those of the higher levels follow.
constexpr int kFirstVipPack = 50000;

struct ItemStack {
    int item = 0;
    int count = 0;
};

/// A price or a reward. Only a reward has items.
struct Amount {
    int64_t coins = 0;
    int diamonds = 0;
    int vouchers = 0;
    ItemStack items;
};

/// Takes the whole price, or nothing from a player who cannot afford it.
[[nodiscard]] inline bool charge(Account& player, const Amount& price) {
    if (player.coins < price.coins || player.diamonds < price.diamonds || player.vouchers < price.vouchers)
        return false;
    player.coins -= price.coins;
    player.diamonds -= price.diamonds;
    player.vouchers -= price.vouchers;
    return true;
}

inline void credit(Account& player, const Amount& reward) {
    player.coins += reward.coins;
    player.diamonds += reward.diamonds;
    player.vouchers += reward.vouchers;
    if (reward.items.count > 0) player.bag[reward.items.item] += reward.items.count;
}

/// Sets a bit of one of an account's flag words; false when it was set already.
[[nodiscard]] inline bool claimBit(uint32_t& flags, uint32_t mask) {
    if (flags & mask) return false;
    flags |= mask;
    return true;
}

}  // namespace server
