#pragma once

#include <optional>

#include "server/shop/Ledger.h"

namespace server {

/// Proposals, weddings and divorces. A proposal holds its price as a deposit, which a wedding spends and
/// which the proposer can otherwise take back.
class Marriages {
public:
    Marriages(World& world, Ledger& ledger);

private:
    struct Proposal {
        PlayerId to;
        bool refused;
        /// Neither refused nor older than a minute.
        bool waiting;
    };

    int propose(Account& player, const Reader& in);
    void answer(Account& player, const Reader& in);
    void wed(Account& proposer, Account& player);
    int reclaim(Account& player, const Reader& in);
    int divorce(Account& player, const Reader& in);

    std::optional<Proposal> proposalBy(PlayerId proposer);
    bool isEngaged(const Account& player);
    void discardProposalBy(PlayerId proposer);
    void returnDeposit(Account& player);

    World& world_;
    Ledger& ledger_;
};

}  // namespace server
