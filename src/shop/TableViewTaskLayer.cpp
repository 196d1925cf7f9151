#include "shop/TableViewTaskLayer.h"

#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/start/LoadingLayer.h"
#include "shop/GameShop.h"
#include "social/selfInformationPanel.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_BOARD = 1;
enum BoardTag { TAG_BACK = 1, TAG_LIST, TAG_DAILY_TAB, TAG_SYSTEM_TAB, TAG_COINS, TAG_DIAMONDS };
enum RowTag { TAG_PLATE = 1, TAG_STATUS, TAG_DETAIL, TAG_REWARD, TAG_NAME };

constexpr int kPriorityOfLists = 0;
constexpr float kTextWidth = 298;  // up to the reward
constexpr int kPhotoTaskIndex = 0;
constexpr int kPurchaseTaskIndex = 1;

constexpr const char* kDailyTab = "renwu_richangrenwu.png";
constexpr const char* kSystemTab = "renwu_xitongrenwu.png";

Label* initLabel(Node& row, const std::string& text, Vec2 position, RowTag tag) {
    return addLabel(&row, text, regular(20), position, tag, anchor::kBottomLeft);
}

}  // namespace

TableViewTaskLayer::TableViewTaskLayer() : Panel(kPriorityOfLists) {
    Sprite* const board = addSprite(this, "renwu_mianban.jpg", BaseUtil::screenCentre(), TAG_BOARD);
    addBackButton(board, TAG_BACK, [this] { close(); });
    dailyTab_ = addButton(board, kDailyTab, {670, 578}, TAG_DAILY_TAB, press::none(),
                          [this] { showPage(TASK_PAGE_RICHANG); });
    systemTab_ = addButton(board, kSystemTab, {854, 578}, TAG_SYSTEM_TAB, press::none(),
                           [this] { showPage(TASK_PAGE_XITONG); });
    balances_ = Balances(board, 136, TAG_COINS, TAG_DIAMONDS);

    const TableView::Source rows{
        .cellSize = {930, 120},
        .count = [this] { return static_cast<int>(tasks_.size()); },
        .fill = [this](TableViewCell& row, int index) { fillRow(row, *tasks_[index]); },
        .touched = [this](TableViewCell& row) { tableCellTouched(*tasks_[row.index()]); },
    };
    taskTable_ = board->add(TableView::create({960, 540}, rows), TAG_LIST);
    showPage(TASK_PAGE_RICHANG);
}

void TableViewTaskLayer::showPage(TaskPage page) {
    taskPage_ = page;
    dailyTab_->setPicture(page == TASK_PAGE_RICHANG ? downPicture(kDailyTab) : kDailyTab);
    systemTab_->setPicture(page == TASK_PAGE_XITONG ? downPicture(kSystemTab) : kSystemTab);
    refresh();
    taskTable_->scrollTo(0);
}

void TableViewTaskLayer::refresh() {
    const ControlCenter& model = controlCenter();
    tasks_.clear();
    for (const Ref<TaskInfo>& task : taskPage_ == TASK_PAGE_RICHANG ? model.dailyTasks : model.systemTasks) {
        if (!task->getIsHide()) tasks_.push_back(task);
    }
    taskTable_->reloadData();
    balances_.refresh();
}

void TableViewTaskLayer::fillRow(Node& row, const TaskInfo& task) {
    const int index = task.getTaskIndex();
    const bool paysCoins = task.getCoinReward() >= 1;
    row.setTag(index);
    addSprite(&row, paysCoins ? "renwu_mianban_kuang.jpg" : "renwu_mianban_kuang2.jpg", {16, 0}, TAG_PLATE,
              anchor::kBottomLeft);
    initLabel(row, std::to_string(paysCoins ? task.getCoinReward() : task.getDuiHuanReward()), {530, 40},
              TAG_REWARD);
    initLabel(row, task.getName(), {120, 60}, TAG_NAME)->setMaxWidth(kTextWidth);
    initLabel(row, task.getDetail(), {120, 30}, TAG_DETAIL)->setMaxWidth(kTextWidth);

    constexpr Vec2 kStatusPosition{850, 50};
    if (task.getStatus() == TASK_LINGQU) {
        addMenuButton(
            &row, "renwu_anniu_lingqu.png", "renwu_anniu_lingqu_down.png", kStatusPosition,
            [this, index] { GetTaskCoin(index); }, TAG_STATUS);
    } else {
        initLabel(row, task.getStatus() == TASK_YILINGQU ? "已完成" : task.getProcess(), kStatusPosition,
                  TAG_STATUS);
    }
}

void TableViewTaskLayer::GetTaskCoin(int taskIndex) {
    const int code = taskPage_ == TASK_PAGE_RICHANG ? MSG_DAILY_TASK_INFO : MSG_SYSTEM_TASK_INFO;
    controlCenter().lastTaskCode = code;
    if (LobbyLayer* const lobby = hosts::runningLobby()) lobby->reqTaskInfo(code, taskIndex);
}

void TableViewTaskLayer::tableCellTouched(const TaskInfo& task) {
    if (taskPage_ != TASK_PAGE_XITONG || task.getStatus() != TASK_WEIKAISHI) return;
    switch (task.getTaskIndex()) {
        case kPhotoTaskIndex:
            if (LobbyLayer* const host = hosts::runningLobby()) {
                host->add(selfInformationPanel::create(), lobby::TAG_OWN_PROFILE);
            }
            break;
        case kPurchaseTaskIndex: hosts::openLobbyShop(SHOP_OPEN_ZUANSHI); break;
        case kRegisterTaskIndex: LoadingLayer::goTo(SCENE_REGISTER, 0.5f); break;
        default: return;
    }
    removeFromParent();
}

void TableViewTaskLayer::close() {
    if (LobbyLayer* const lobby = hosts::runningLobby()) {
        lobby->upDataSelfInfoCount();
        lobby->TaskCount();
    }
    removeFromParent();
}

}  // namespace jinhua
