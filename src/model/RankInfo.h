#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "model/GameTypes.h"

namespace jinhua {

/// One row of a ranking.
class RankInfo : public engine::Object {
public:
    static engine::Ref<RankInfo> create() { return engine::make<RankInfo>(); }

    std::string name;  ///< in its display form
    int64_t rankValue = 0;
    int64_t qjwyid = 0;  ///< user id
    int sex = SEX_FEMALE;
    int extraFlag = 0;
};

}  // namespace jinhua
