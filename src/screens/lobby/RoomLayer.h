#pragma once

#include "engine/scene/Layer.h"

namespace jinhua {

/// A plain screen between the lobby and the card table. Players go through the room choice instead, so
/// nothing asks for it.
class RoomLayer : public engine::Layer {
public:
    RoomLayer();
    static engine::Ref<RoomLayer> create() { return engine::make<RoomLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    static void enterRoomScene();

private:
    static void backLobbyScene();
    static void enterJHScene();
};

}  // namespace jinhua
