#include "shop/GameShop.h"

namespace jinhua {

GameShop::GameShop(int) {}

}  // namespace jinhua
