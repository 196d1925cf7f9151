#pragma once

#include <string>
#include <string_view>

#include "server/core/World.h"

namespace server {

/// Well-formed UTF-8 without control characters.
bool isPrintable(std::string_view text);

/// A player's own nickname, sex and profile texts, and the list of the bag.
class Profiles {
public:
    explicit Profiles(World& world);

private:
    int modify(Account& player, const Reader& in);
    int rename(Account& player, const Reader& in);
    void sendBag(const Account& player);
    int checkName(const Account& player, const std::string& name);

    World& world_;
};

}  // namespace server
