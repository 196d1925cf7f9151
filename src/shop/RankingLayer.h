#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The five cards from which a ranking is chosen. It closes itself.
class RankingLayer : public Panel {
public:
    static engine::Ref<RankingLayer> create() { return engine::make<RankingLayer>(); }
};

}  // namespace jinhua
