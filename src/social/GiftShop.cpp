#include "social/GiftShop.h"

namespace jinhua {

GiftShop::GiftShop(int64_t) {}

}  // namespace jinhua
