#pragma once

#include "engine/scene/Label.h"
#include "model/GameTypes.h"
#include "screens/common/SwipePanel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class GiftShop;

/// What the own profile and another player's have in common: a layout with the same widgets, and the strip of
/// the gifts received.
class ProfilePanel : public SwipePanel {
protected:
    static constexpr int TAG_LAYOUT = 1;
    static constexpr int TAG_WIDGETS = 100;  ///< in the layout

    /// The tags in both layout files. A widget may be missing, and none is there while the bag is shown.
    enum Widget {
        TAG_PHOTO = 5,
        TAG_COINS = 6,
        TAG_NAME = 7,
        TAG_LEVEL = 8,
        TAG_ID = 9,
        TAG_GIFT_VALUE = 12,
        TAG_DIAMONDS = 13,
        TAG_LIKE_BUTTON = 15,
        TAG_FRIEND_OR_ACCOUNT_BUTTON = 18,
        TAG_SEX = 20,
    };

    struct Identity {
        int64_t id;
        std::string name;
        int sex;
        int level;
        std::optional<std::string> spouseName;
    };

    explicit ProfilePanel(int touchPriority);

    // The layout's actions.
    virtual void TouchEventZan() = 0;
    virtual void giveGift() = 0;
    virtual void moreInfo() = 0;
    virtual void ClosePanel() = 0;

    void addLayout(const std::string& file);
    template <class T>
    T* widget(Widget tag) const {
        return childAs<T>(TAG_LAYOUT, TAG_WIDGETS, tag);
    }
    engine::MenuItem* button(Widget tag) const;

    void showIdentity(const Identity& who);
    void showBalances(int64_t coins, int diamonds);
    /// Fills the strip, which stays scrolled where it was, and writes `value` as what the gifts are worth.
    void showGifts(const GiftCounts& counts, const std::string& value);
    GiftShop* openGiftShop(int64_t receiverId, int tag);

private:
    Sheet sheet_{"PlayerInformation"};
    GiftCounts giftCounts_{};
};

}  // namespace jinhua
