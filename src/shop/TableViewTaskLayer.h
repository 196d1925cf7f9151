#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The lobby's list of daily and system tasks. The lobby sends the claims and hears their replies.
class TableViewTaskLayer : public Panel {
public:
    TableViewTaskLayer();
    static engine::Ref<TableViewTaskLayer> create() { return engine::make<TableViewTaskLayer>(); }

    /// Shows the tasks and the balances as the model has them now; for after a claim.
    void refresh();
};

}  // namespace jinhua
