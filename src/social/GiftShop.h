#pragma once

#include <optional>

#include "screens/common/SwipePanel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// Gives one of the twenty gifts to a player: a romantic (lang man) or a luxury (she hua) one. Its board is
/// centred on its position.
class GiftShop : public SwipePanel {
public:
    explicit GiftShop(int64_t receiverId);
    static engine::Ref<GiftShop> create(int64_t receiverId) { return engine::make<GiftShop>(receiverId); }

    /// `giftId` is a local id.
    static void reqGiveGift(int64_t receiverId, int giftId);
    /// By the place on its tab: in coins, and in units of 10,000 coins. -1 for a place that has no gift.
    static int getLangManGiftPirceNum(int index);
    static int getSheHuaGiftPirceNum(int index);

    void updataCoinAndZuanShi();

    /// A gift that arrives is followed by a request for friendship.
    bool addFriendAfterGift = false;
    std::string receiverName;

private:
    void initLangMan();
    void initSheHua();
    /// Builds the grid of `count` gifts in place of the other tab's, and returns what scrolls in it.
    engine::Node* openTab(int tab, int firstGift, int count);
    void addSlot(engine::Node* grid, int place, int gift);
    void select(int gift);
    void give();
    void respGiveGift(const engine::Value& reply);

    bool ccTouchBegan(const engine::Touch& touch) override;

    Sheet sheet_{"GiftShop"};
    int64_t receiverId_;
    engine::Sprite* board_;
    std::optional<int> selectedGift_;  ///< a local id
};

}  // namespace jinhua
