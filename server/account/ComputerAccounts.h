#pragma once

#include "server/core/Accounts.h"

namespace server {

/// Gives a new database its computer players. They have no login, so nobody can play as one.
void createComputerAccounts(Accounts& accounts);

}  // namespace server
