#pragma once

#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The settings: five switches, none of which outlasts the run.
class GameSet : public Panel {
public:
    GameSet();
    static engine::Ref<GameSet> create() { return engine::make<GameSet>(); }

private:
    /// `turningOff` runs while the flag is still set.
    void addSwitch(int tag, float y, bool& flag, PressLook look, std::function<void()> turningOff = {});

    Sheet sheet_{"GameSet"};
};

}  // namespace jinhua
