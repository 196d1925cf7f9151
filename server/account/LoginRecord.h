#pragma once

#include "server/core/Account.h"
#include "server/wire/Wire.h"

namespace server {

/// The reply to the game server's login, from which the client fills its whole model.
Writer loginRecord(const Account& player, const Account* spouse, int64_t nowSeconds);

}  // namespace server
