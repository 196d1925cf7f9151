#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

enum FreeCoinPage : int {
    FREE_PAGE_MEIRIFULI = 0,       ///< daily welfare
    FREE_PAGE_ZAIXIANJIANGLI = 1,  ///< online rewards
    FREE_PAGE_DUIHUANMA = 2,       ///< redeem code
    FREE_PAGE_CHOUBAO = 3,         ///< treasure draw
    FREE_PAGE_FENXIANG = 4,        ///< sharing
};

/// The lobby's free-coins panel.
class GetFreeCoinLayer : public Panel {
public:
    explicit GetFreeCoinLayer(int /*tab*/) {}
    static engine::Ref<GetFreeCoinLayer> create(int tab) { return engine::make<GetFreeCoinLayer>(tab); }

    /// After a claim: reloads the list, and calls `everydayUpdata` when no welfare is left to claim.
    void refresh() {}
};

}  // namespace jinhua
