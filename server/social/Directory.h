#pragma once

#include "server/core/World.h"

namespace server {

/// Who is there: the faces of the lobby, a player's profile, and the count of players online.
class Directory {
public:
    explicit Directory(World& world);

private:
    void sendFaces(const Account& player, const Reader& in);
    void sendProfile(const Account& player, const Reader& in);

    World& world_;
};

}  // namespace server
