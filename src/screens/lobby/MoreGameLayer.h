#pragma once

#include "screens/common/SwipePager.h"
#include "screens/lobby/RoomScreen.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// Two pages of game tiles, of which only the tycoon room is open. The fruit machine has no tile that leads
/// to it: it opens when the server lets the player in while this screen runs.
class MoreGameLayer : public RoomScreen {
public:
    MoreGameLayer();
    static engine::Ref<MoreGameLayer> create() { return engine::make<MoreGameLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    void reqEnterFruitMachine();

private:
    void chooseTile(int number);
    void respEnterFruitMachine(const engine::Value& reply);

    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

    Sheet sheet_{"MoreGame"};
    SwipePager pager_;
};

}  // namespace jinhua
