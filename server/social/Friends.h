#pragma once

#include <map>
#include <set>
#include <utility>

#include "server/core/World.h"

namespace server {

/// Friend requests, the list of friends, and private chat between friends.
class Friends {
public:
    explicit Friends(World& world);

    /// Without asking either, and without telling their clients before they next fetch the list.
    void befriend(PlayerId one, PlayerId other);
    /// As the database has them.
    std::set<PlayerId> friendsOf(PlayerId id);

private:
    void sendList(const Account& player, const Reader& in);
    void ask(Account& player, const Reader& in);
    void accept(Account& player, const Reader& in);
    int chat(Account& player, const Reader& in);

    /// Why the two cannot become friends now, or `kOk`. `other` is null when offline.
    int obstacle(const Account& player, const Account* other);

    World& world_;
    /// Who has asked whom. A client refuses in silence, so a request stands until either player leaves.
    std::set<std::pair<PlayerId, PlayerId>> requests_;
    /// The friends that each connected client knows of.
    std::map<PlayerId, std::set<PlayerId>> known_;
};

}  // namespace server
