#pragma once

#include "server/core/World.h"

namespace server {

constexpr size_t kNameFieldWidth = 40;

/// Null for an id that is unknown or offline.
Account* findOnline(World& world, PlayerId id);

/// Lets a computer player send `request` after the moment that a person would need. People decide for
/// themselves.
void respondIfComputer(World& world, Account& player, const Writer& request);

/// The 65-byte push that names another player.
Writer pushAbout(MessageCode code, const Account& other);

}  // namespace server
