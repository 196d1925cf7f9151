/*
 * Shows the table's daily tasks on a small board, each with its progress and its reward, which
 * becomes a button once it can be claimed. The rows are built once, in the constructor; afterwards
 * updateCountdowns changes only the texts of timed tasks. Claiming and closing are left to the
 * host's callbacks, so the panel does not remove itself.
 */
#include "table/TableTaskPanel.h"

#include "screens/common/Screen.h"
#include "table/TaskRules.h"

namespace jinhua {

using namespace engine;

namespace {

struct Row {
    int claimTag;
    float nameY;
    float processY;
    // Shares of the board's height.
    float coinY;
    float voucherY;
    float claimY;
};

// There are two places, so no more than two tasks may reach addRow. The claim tags share the board
// with the countdown labels, whose tags are task indexes.
constexpr Row kRows[] = {
    {10, 154, 124, 11 / 16.f, 10 / 16.f, 5 / 8.f},
    {11, 80, 50, 5 / 16.f, 5 / 16.f, 2 / 8.f},
};

constexpr float kTextX = 30;
constexpr Font kFont = regular(20);

}  // namespace

TableTaskPanel::TableTaskPanel(Host host)
    : host_(std::move(host)), board_(addSprite(this, "zhuomian_renwumianban.png", {830, 244})) {
    const auto tasks = rules::tableTasks(controlCenter().dailyTasks);
    for (size_t row = 0; row < tasks.size(); ++row) addRow(*tasks[row], row);
    // Needs the rows, since it finds the labels by tag.
    updateCountdowns();
}

void TableTaskPanel::addRow(const TaskInfo& task, size_t row) {
    const Row& place = kRows[row];
    const Size board = board_->size();
    const int index = task.getTaskIndex();

    // A timed task shows its countdown in the name's place, and is found again by its index.
    const int nameTag = rules::isRunningTimedTask(task) ? index : kNoTag;
    addLabel(board_, task.getName(), kFont, {kTextX, place.nameY}, nameTag, anchor::kBottomLeft)
        ->setMaxWidth(board.width - kTextX - 16);
    addLabel(board_, task.getProcess(), kFont, {kTextX, place.processY}, kNoTag, anchor::kBottomLeft)
        ->setMaxWidth(80);

    // Coins take precedence: a task that pays both coins and vouchers shows only the coins.
    const bool paysCoins = task.getCoinReward() >= 1;
    addSprite(board_, paysCoins ? "coin-small_960.png" : "choubao_duijiangquan.png",
              {board.width / 2, board.height * (paysCoins ? place.coinY : place.voucherY)}, kNoTag,
              anchor::kBottom)
        ->setScale(paysCoins ? 1 : 0.3f);

    const std::string reward =
        "+" + std::to_string(paysCoins ? task.getCoinReward() : task.getDuiHuanReward());
    const Vec2 rewardAt{board.width * 3 / 4, board.height * place.claimY};
    // Not ready to be claimed: the reward is plain text, and no button is made.
    if (task.getStatus() != TASK_LINGQU) {
        addLabel(board_, reward, kFont, rewardAt, kNoTag, anchor::kBottom)->setMaxWidth(84);
        return;
    }
    // The handler keeps the index, not the task, so a later tap does not rely on a reference into
    // the model.
    Sprite* const claim = addButton(board_, "renwu_tankuang_anniu_lingqu.png", rewardAt, place.claimTag,
                                    press::scale(), [this, index] { host_.claim(index); });
    claim->setAnchor(anchor::kBottom);
    addLabel(claim, reward, kFont, claim->centre() + Vec2(0, 2))->setMaxWidth(84);
}

void TableTaskPanel::updateCountdowns() {
    const ControlCenter& model = controlCenter();
    for (int index = rules::kFirstTimedTask; index <= rules::kLastTimedTask; ++index) {
        // A task missing from the model is passed over.
        if (const TaskInfo* const task = model.dailyTasks.find(index)) {
            setText(board_->childAs<Label>(index), rules::taskCountdown(*task, model.getOnLineTime()));
        }
    }
}

void TableTaskPanel::onTouchEndedElsewhere(const Touch& touch) {
    // Only asks the host to close.
    if (!BaseUtil::PointInSpriteFrame(board_, touch.location)) host_.close();
}

}  // namespace jinhua
