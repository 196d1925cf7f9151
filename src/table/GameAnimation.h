#pragma once

#include "table/TabbedPanel.h"

namespace jinhua {

/// The card table's panel of props to throw at one seat, and of gifts to buy for the player on it.
class GameAnimation : public TabbedPanel {
public:
    explicit GameAnimation(int targetSeat);
    static engine::Ref<GameAnimation> create(int seat) { return engine::make<GameAnimation>(seat); }

    /// A luxury (she hua) gift's price in units of 10,000 coins, and a romantic (lang man) one's in coins;
    /// -1 for an index outside the list.
    static int getSheHuaGiftPirceNum(int index);
    static int getLangManGiftPirceNum(int index);

    void reminderWordShowForOneSecond(const std::string& text);

private:
    void initPage(engine::Node* page, int giftTab) override;
    engine::Sprite* addBox(engine::Node* page, int index, engine::Vec2 position, Buttons::Callback action);
    void addGift(engine::Node* page, int index, int y, int giftId, const std::string& price);
    void sendGift(int giftId);

    int targetSeat_;
};

}  // namespace jinhua
