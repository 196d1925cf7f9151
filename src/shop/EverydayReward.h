#pragma once

#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The pop-up that offers the reward for today's login, on a calendar of seven days in a row.
class EverydayReward : public Panel {
public:
    EverydayReward();
    static engine::Ref<EverydayReward> create() { return engine::make<EverydayReward>(); }

private:
    void reqEverydayReward();
    void respEverydayReward(const engine::Value& reply);

    Sheet sheet_{"EverydayReward"};
};

}  // namespace jinhua
