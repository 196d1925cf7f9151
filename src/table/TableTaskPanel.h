#pragma once

#include "model/TaskInfo.h"
#include "screens/common/Panel.h"

namespace jinhua {

/// The card table's small task panel: two daily tasks, with a claim button for each that is finished.
class TableTaskPanel : public Panel {
public:
    struct Host {
        std::function<void(int taskIndex)> claim;
        std::function<void()> close;
    };

    explicit TableTaskPanel(Host host);
    static engine::Ref<TableTaskPanel> create(Host host) {
        return engine::make<TableTaskPanel>(std::move(host));
    }

    void updateCountdowns();

private:
    void addRow(const TaskInfo& task, size_t row);
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    Host host_;
    engine::Sprite* board_;
};

}  // namespace jinhua
