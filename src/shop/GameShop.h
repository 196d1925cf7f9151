#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The page on which the shop opens. Any other number shows the frame and the tabs alone.
enum ShopOpenMode : int {
    SHOP_OPEN_BAOXIANG = 0,  ///< treasure chests
    SHOP_OPEN_ZUANSHI = 1,   ///< diamonds
    SHOP_OPEN_VIP = 4,
};

/// The full-screen shop: diamonds, chests, props, the voucher exchange and VIP. It closes itself.
class GameShop : public Panel {
public:
    explicit GameShop(int mode);
    static engine::Ref<GameShop> create(int mode) { return engine::make<GameShop>(mode); }
};

}  // namespace jinhua
