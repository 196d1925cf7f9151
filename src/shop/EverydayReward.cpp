#include "shop/EverydayReward.h"

namespace jinhua {

EverydayReward::EverydayReward() : Panel(std::nullopt) {}

}  // namespace jinhua
