#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The pop-up that offers the reward for today's login, on a calendar of seven days in a row.
class EverydayReward : public Panel {
public:
    EverydayReward();
    static engine::Ref<EverydayReward> create() { return engine::make<EverydayReward>(); }
};

}  // namespace jinhua
