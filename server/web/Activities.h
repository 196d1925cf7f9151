#pragma once

#include "server/shop/Ledger.h"
#include "server/web/Http.h"

namespace server {

/// The activities of the web API: their list, their pages, their pictures and their prizes.
class Activities {
public:
    Activities(World& world, Ledger& ledger) : world_(world), ledger_(ledger) {}

    HttpReply list(const HttpRequest& request) const;
    HttpReply page(const HttpRequest& request);
    HttpReply claimPrize(const HttpRequest& request);
    static bool servesPicture(std::string_view path);
    /// The addresses that the list and the pages give out; "not found" for any other.
    HttpReply picture(const HttpRequest& request) const;

private:
    World& world_;
    Ledger& ledger_;
};

}  // namespace server
