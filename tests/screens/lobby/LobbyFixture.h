#pragma once

#include "screens/common/Hosts.h"
#include "screens/lobby/LobbyLayer.h"
#include "support/game/Game.h"
#include "toolkit/SceneManage.h"

namespace jinhua::test {

class LobbyFixture : public Game {
protected:
    /// On the lobby, but on none of its buttons and beside every pop-up.
    static constexpr engine::Vec2 kNowhere = {950, 10};

    static LobbyLayer& layer() { return *hosts::runningLobby(); }

    /// Builds the lobby anew from the model as it now is.
    void reenter() {
        SceneManage::SWitchToScene(SCENE_LOBBY, ANIM_NONE, 0);
        frame();
    }

    /// The count on a menu button; empty without a badge.
    static std::string badgeOn(lobby::Tag button) {
        const engine::Label* const count = layer().childAs<engine::Label>(button, 1, engine::kNoTag);
        return count ? count->text() : "";
    }
};

}  // namespace jinhua::test
