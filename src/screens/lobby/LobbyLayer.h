#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The lobby: where a player arrives after the login, and from where every room and panel is reached.
class LobbyLayer : public Panel {
public:
    static engine::Ref<LobbyLayer> create() { return engine::make<LobbyLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create(), 1); }
};

}  // namespace jinhua
