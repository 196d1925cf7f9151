#pragma once

#include <map>

#include "server/core/World.h"

namespace server {

/// The treasure draw: five prizes are shown, and one of them is won. Which card the player picks is only for
/// show.
class TreasureDraw {
public:
    explicit TreasureDraw(World& world);

private:
    struct Prize;

    void deal(Account& player, const Reader& in);
    void pick(Account& player, const Reader& in);

    World& world_;
    /// The prize that waits for each player's pick. A client forgets the deal with its login, and so do we.
    std::map<PlayerId, const Prize*> dealt_;
};

}  // namespace server
