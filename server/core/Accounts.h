#pragma once

#include <functional>
#include <map>
#include <vector>

#include "server/core/Account.h"
#include "server/core/Database.h"

namespace server {

/// Every account, people and computer players alike, held in memory. An `Account&` stays valid for as long as
/// the server runs.
class Accounts {
public:
    explicit Accounts(Database& database) : database_(database) {}

    /// Reads the stored accounts and gives back the stakes that were left unsettled.
    bool load();

    /// A blank account under the next free id.
    Account& create();

    Account* find(PlayerId id);
    Account* findIf(const std::function<bool(const Account&)>& matches);
    /// In the order of their ids.
    std::vector<Account*> all();

    /// Writes the accounts that differ from their stored state, and commits the database.
    void commit();

private:
    struct Entry {
        Account live;
        Account stored;
    };

    bool write(Entry& entry);

    Database& database_;
    std::map<PlayerId, Entry> entries_;
};

}  // namespace server
