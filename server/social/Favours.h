/*
 * Both requests charge the player before they raise the other account's likes or gift counts;
 * `rules_` prices the gifts.
 */
#pragma once

#include "server/core/World.h"
#include "server/shop/RuleBook.h"

namespace server {

/// Likes and gifts.
class Favours {
public:
    Favours(World& world, const RuleBook& rules);

private:
    int like(Account& player, const Reader& in);
    int give(Account& player, const Reader& in);

    World& world_;
    const RuleBook& rules_;
};

}  // namespace server
