/*
 * Gives the about panel its type; the constructor builds all that it shows.
 */
#pragma once

#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class GameAbout : public Panel {
public:
    GameAbout();
    static engine::Ref<GameAbout> create() { return engine::make<GameAbout>(); }

private:
    Sheet sheet_{"GameAbout"};
};

}  // namespace jinhua
