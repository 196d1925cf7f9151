#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// Gives one of the twenty gifts to a player. Its board is centred on its position.
class GiftShop : public Panel {
public:
    explicit GiftShop(int64_t receiverId);
    static engine::Ref<GiftShop> create(int64_t receiverId) { return engine::make<GiftShop>(receiverId); }

    /// A gift that arrives is followed by a request for friendship.
    bool addFriendAfterGift = false;
    std::string receiverName;
};

}  // namespace jinhua
