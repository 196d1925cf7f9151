#pragma once

#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The help: customer service (ke fu), the rules and the user agreement, each on a page of its own.
class GameHelp : public Panel {
public:
    GameHelp();
    static engine::Ref<GameHelp> create() { return engine::make<GameHelp>(); }

private:
    void initKeFuLayer();
    void initRuleLayer();
    void initCompanyAgreementLayer();

    Sheet sheet_{"GameHelp"};
};

}  // namespace jinhua
