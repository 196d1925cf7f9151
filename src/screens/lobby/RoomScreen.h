#pragma once

#include <array>

#include "screens/common/Panel.h"
#include "shop/GameShop.h"

namespace jinhua {

/// What the room choice and the more-games screen share: the starry backdrop, and the way into a room with
/// its coin checks, refusals and prompts.
class RoomScreen : public Panel {
public:
    void reminderWordShowForOneSecond(const std::string& text);

protected:
    /// One of the ten stars on the backdrop.
    struct Twinkle {
        float scale;
        float period;
        float loopScale;
    };

    /// The four prompts take the tags from `firstPromptTag` on, and the shop the one after them.
    RoomScreen(const std::array<Twinkle, 10>& stars, int firstPromptTag, ShopOpenMode shopPage);

    /// Asks for the room, or says why the player's coins do not suit it.
    void chooseRoom(int roomType);
    void reqEnterRoom(int roomType);
    /// The player has acknowledged having too many coins for a room.
    virtual void onTooRichAcknowledged() {}

private:
    void respEnterRoom(const engine::Value& reply);
    void initCoinNotEnoughPrompt(int roomType);
    void initCoinTooEnoughPrompt(int roomType);
    void initPlayerTooEnoughPrompt();
    void initErrorPrompt();

    int firstPromptTag_;
    ShopOpenMode shopPage_;
};

}  // namespace jinhua
