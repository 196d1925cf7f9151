#pragma once

#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The six packs of likes (zan) that are for sale once the day's free like is given; each sells once a day.
class BuyZan : public Panel {
public:
    BuyZan();
    static engine::Ref<BuyZan> create() { return engine::make<BuyZan>(); }

    /// Who gets the likes; nothing is sold until it is set.
    int64_t targetId = 0;

private:
    void buy(int mode);

    Sheet sheet_{"BuyZan"};
};

}  // namespace jinhua
