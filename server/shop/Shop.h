#pragma once

#include "server/core/World.h"

namespace server {

/// Chests and props, the VIP gift packs, and the exchange of vouchers for prizes.
class Shop {
public:
    explicit Shop(World& world);

private:
    void giveVipPacks(Account& player, const Reader& in);
    void openPack(Account& player, const Reader& in);
    int exchange(Account& player, const Reader& in);

    World& world_;
};

}  // namespace server
