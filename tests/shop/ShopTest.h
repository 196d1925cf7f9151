#pragma once

#include "screens/common/Hosts.h"
#include "screens/lobby/LobbyLayer.h"
#include "shop/GameShop.h"
#include "support/game/Game.h"

namespace jinhua::test {

class ShopTest : public Game {
protected:
    /// From the lobby's button: on the diamonds page.
    void enterShop(const std::function<void(server::Account&)>& prepare = {}) {
        enterLobby(prepare);
        tap(hosts::runningLobby()->child(lobby::TAG_SHOP_BUTTON));
        ASSERT_NE(find<GameShop>(), nullptr);
    }

    void tapAndSettle(const std::string& picture) {
        tapPicture(picture);
        settle();
    }
    void confirm() { tapAndSettle("shangdian_annniu_queding.png"); }

    void swipe(engine::Vec2 from, engine::Vec2 to) {
        drag(from, to);
        wait(0.3f);
    }

    /// Hands the shop a reply that carries only a result.
    void answer(int code, int result) { receive(Wire::status(code, result)); }
};

}  // namespace jinhua::test
