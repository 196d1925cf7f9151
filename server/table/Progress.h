#pragma once

#include <vector>

#include "server/core/Account.h"
#include "server/table/Cards.h"

/// What playing adds to an account beside coins. The client keeps the same counts by the same rules, so a
/// task that it shows as finished is finished here too.
namespace server {

/// A VIP gets a point more for each VIP level, as the shop promises.
/// `levels` holds the experience that fills each level, from level 1 on.
void gainExperience(Account& player, int exp, const std::vector<int>& levels);

/// The player has been shown the own cards: they count for the best hand and for the day's hand tasks.
void noteCardsSeen(Account& player, const Cards& cards);
void noteHandPlayed(Account& player, int roomType);
void noteHandWon(Account& player, int roomType, int64_t payout);

}  // namespace server
