#pragma once

#include <vector>

#include "engine/widgets/TableView.h"
#include "model/TaskInfo.h"
#include "screens/common/Panel.h"
#include "shop/Balances.h"

namespace jinhua {

/// The lobby's list of daily and system tasks. The lobby sends the claims and hears their replies.
class TableViewTaskLayer : public Panel {
public:
    TableViewTaskLayer();
    static engine::Ref<TableViewTaskLayer> create() { return engine::make<TableViewTaskLayer>(); }

    /// Shows the tasks and the balances as the model has them now; for after a claim.
    void refresh();

private:
    enum TaskPage {
        TASK_PAGE_RICHANG = 1,  ///< daily
        TASK_PAGE_XITONG = 2,   ///< system
    };

    void showPage(TaskPage page);
    void fillRow(engine::Node& row, const TaskInfo& task);
    void GetTaskCoin(int taskIndex);
    /// Leads from an unfinished system task to where it is done.
    void tableCellTouched(const TaskInfo& task);
    void close();

    TaskPage taskPage_ = TASK_PAGE_RICHANG;
    /// The page's tasks that are not hidden.
    std::vector<engine::Ref<TaskInfo>> tasks_;
    engine::TableView* taskTable_;
    engine::Sprite* dailyTab_;
    engine::Sprite* systemTab_;
    Balances balances_;
};

}  // namespace jinhua
