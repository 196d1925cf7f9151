#pragma once

#include "screens/lobby/RoomScreen.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The room choice: four room cards. A player comes here from a table, or when a room has refused them.
class SelectLevel : public RoomScreen {
public:
    SelectLevel();
    static engine::Ref<SelectLevel> create() { return engine::make<SelectLevel>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    /// Shows one of four adverts (guang gao) until its close button is tapped.
    void initGuangGao();

private:
    void tellOfKick();
    void onTooRichAcknowledged() override;

    Sheet sheet_{"SelectLevel"};
};

}  // namespace jinhua
