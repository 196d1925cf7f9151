/*
 * Opens the task panel from the lobby and claims or follows its daily and system tasks. Progress
 * is set in the server's account before login, and the rows, the request and the resulting balance
 * are read back afterwards. A finished task offers a claim button, while tapping an unfinished
 * system task closes the panel and goes to the place where it is done.
 */
#include "screens/common/Hosts.h"
#include "screens/lobby/LobbyLayer.h"
#include "shop/GameShop.h"
#include "shop/TableViewTaskLayer.h"
#include "social/selfInformationPanel.h"
#include "support/game/Game.h"
#include "toolkit/SceneManage.h"

namespace jinhua::test {
namespace {

using namespace engine;

class TaskPanel : public Game {
protected:
    void openTasks() {
        // The button rests while one of the lobby's faces flips.
        ASSERT_TRUE(waitUntil(
            [this] {
                tap(hosts::runningLobby()->child(lobby::TAG_TASKS_BUTTON));
                return find<TableViewTaskLayer>() != nullptr;
            },
            1));
    }
    void openSystemTasks() {
        openTasks();
        tapPicture("renwu_xitongrenwu.png");
    }
    TableView* list() { return find<TableViewTaskLayer>()->childAs<TableView>(1, 2); }
    std::string rowText(int row, int tag) {
        // The row must be in view, as cellAt gives null for one scrolled away. A missing label
        // reads as an empty text.
        const Label* const text = list()->cellAt(row)->childAs<Label>(tag);
        return text ? text->text() : "";
    }
};

TEST_F(TaskPanel, AFinishedDailyTaskIsClaimedOnce) {
    enterLobby([](server::Account& player) {
        // Seven games finish the task for five, while one win leaves the task for three wins at
        // 1/3.
        player.daily.playCount = 7;
        player.daily.winCount = 1;
    });
    const int64_t coins = controlCenter().getJinBi();
    openTasks();
    screenshot("tasks-daily");
    EXPECT_EQ(rowText(0, 5), "对局5局") << "the hidden task before it leaves no gap";
    EXPECT_EQ(rowText(1, 2), "1/3");
    const int64_t reward = std::stoi(rowText(0, 4));

    // An unfinished daily task does nothing when tapped: the panel stays and the one request
    // counted below comes from the claim button.
    tapText("获胜3局");
    tapPicture("renwu_anniu_lingqu.png");
    settle();
    ASSERT_EQ(sent(MSG_DAILY_TASK_INFO).size(), 1U);
    EXPECT_EQ(sent(MSG_DAILY_TASK_INFO)[0].u8(13), 1);
    EXPECT_EQ(rowText(0, 2), "已完成");
    EXPECT_EQ(sprite("renwu_anniu_lingqu.png"), nullptr);
    EXPECT_EQ(find<TableViewTaskLayer>()->childAs<Label>(1, 5)->text(), std::to_string(coins + reward));
    wait(0.7f);
    screenshot("tasks-claimed");
    EXPECT_TRUE(balancesAgree());

    tap(find<TableViewTaskLayer>()->childAs<Node>(1, 1));
    EXPECT_EQ(find<TableViewTaskLayer>(), nullptr);
}

TEST_F(TaskPanel, AVoucherTaskFurtherDownShowsAndPaysVouchers) {
    enterLobby([](server::Account& player) { player.daily.playCount = 100; });
    const TaskInfo* const task = controlCenter().dailyTasks.find(10);
    ASSERT_EQ(task->getCoinReward(), 0);
    openTasks();
    // Rows are 120 points high, so this moves seven of them out at the top and brings row 9 into
    // view.
    list()->scrollTo(7 * 120);
    EXPECT_EQ(list()->cellAt(0), nullptr);
    EXPECT_EQ(list()->cellAt(9)->childAs<Sprite>(1)->picture(), "renwu_mianban_kuang2.jpg");
    EXPECT_EQ(rowText(9, 4), std::to_string(task->getDuiHuanReward()));
    screenshot("tasks-vouchers");

    tapPicture("renwu_anniu_lingqu.png");
    settle();
    EXPECT_EQ(rowText(9, 2), "已完成") << "the list stays where it was";
    EXPECT_EQ(account().vouchers, task->getDuiHuanReward());
    EXPECT_TRUE(balancesAgree());

    tapPicture("renwu_xitongrenwu.png");
    tapPicture("renwu_richangrenwu.png");
    // Changing the page and coming back starts the list at the top again.
    EXPECT_EQ(list()->offset(), 0);
}

TEST_F(TaskPanel, AFinishedSystemTaskIsClaimedAndLeadsNowhere) {
    enterLobby([](server::Account& player) { player.accountFlags |= server::kPhotoUploaded; });
    openSystemTasks();
    screenshot("tasks-system");
    // The task is finished but not claimed, and already its row no longer leads away: the claim
    // button of the same panel is tapped next.
    tapText("上传头像");
    tapPicture("renwu_anniu_lingqu.png");
    settle();
    EXPECT_EQ(sent(MSG_SYSTEM_TASK_INFO).size(), 1U);
    tapText("已完成");
    EXPECT_NE(find<TableViewTaskLayer>(), nullptr);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(TaskPanel, AnUnfinishedSystemTaskLeadsToWhereItIsDone) {
    enterLobby();
    openSystemTasks();
    tapText("上传头像");
    EXPECT_EQ(find<TableViewTaskLayer>(), nullptr);
    ASSERT_NE(find<selfInformationPanel>(), nullptr);
    // The opened panel would cover the lobby's task button, so it is removed before the next
    // round.
    find<selfInformationPanel>()->removeFromParent();

    openSystemTasks();
    tapText("首次钻石购物");
    ASSERT_NE(sprite("shangdian_zuanshi11.png"), nullptr);
    find<GameShop>()->removeFromParent();

    openSystemTasks();
    // Comes last because it leaves the lobby for another scene, which takes a while to appear.
    tapText("注册账号");
    EXPECT_TRUE(waitUntil([] { return SceneManage::getSceneID() == SCENE_REGISTER; }, 5));
}

}  // namespace
}  // namespace jinhua::test
