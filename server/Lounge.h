#pragma once

#include "server/shop/Ledger.h"
#include "server/shop/Payments.h"
#include "server/shop/Rewards.h"
#include "server/shop/Shop.h"
#include "server/shop/Tasks.h"
#include "server/shop/TreasureDraw.h"
#include "server/social/Board.h"
#include "server/social/Directory.h"
#include "server/social/Favours.h"
#include "server/social/Friends.h"
#include "server/social/Marriages.h"
#include "server/social/Rankings.h"
#include "server/web/Activities.h"
#include "server/web/Photos.h"
#include "server/web/UpdateSite.h"
#include "server/web/WebServer.h"

namespace server {

/// The features that a player meets away from the games: company, shopping, rewards and the web services.
struct Lounge {
    Lounge(World& theWorld, RuleBook theRules) : world(theWorld), rules(std::move(theRules)) {}

    World& world;
    const RuleBook rules;

    Ledger ledger{world};
    Shop shop{world};
    Payments payments{world};
    Tasks tasks{world, rules};
    Rewards rewards{world, ledger};
    TreasureDraw treasureDraw{world};

    Board board{world};
    Directory directory{world};
    Friends friends{world};
    Favours favours{world, rules};
    Marriages marriages{world, ledger};
    Rankings rankings{world, rules, payments};

    Photos photos{world};
    Activities activities{world, ledger};
    UpdateSite updates{world.options().dataDir};
    /// Last, so that its threads end before anything that they call.
    WebServer web{world, *this};
};

}  // namespace server
