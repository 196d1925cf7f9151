#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace jinhua {

/// Starts purchases for real money, one at a time. The server learns of a payment from the payment service
/// and then tells the client, so nothing is sent or credited here.
class ChargeManager : public engine::Object {
public:
    /// Checks out one of the shop's diamond packs, 0 to 8. Ignored while `buying`.
    void IapBuyManger(int item);
    /// Checks out a quick-buy pack: type 1 costs 6 yuan, 2 costs 18 and 3 costs 2. Ignored while `buying`.
    void WeiPaiIapBuyManger(int type);
    void IapBuySuccessful(int /*item*/) { buying = false; }
    void IapBuyLosing(int /*item*/) { buying = false; }

    /// Six random letters, the user id, the local date and time, and a random number.
    static std::string getOrdeNumber();

    /// The price in yuan of the last purchase started.
    int getChargeCoin() const { return chargeCoin_; }
    void setChargeCoin(int yuan) { chargeCoin_ = yuan; }

    /// Set from the start of a purchase until its payment callback or the next login.
    bool buying = false;

private:
    int chargeCoin_ = 0;
};

}  // namespace jinhua
