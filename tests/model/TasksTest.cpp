/*
 * Follows daily and system tasks from loading to the paid reward. initTask builds the lists from
 * the data files and from flags and counters in the model, updateTaskProcess moves tasks on when
 * an event comes, and updateTaskReward pays and records the claim. Claims outlast logInAgain,
 * which resets the model and builds the lists anew. A task goes from TASK_WEIKAISHI to TASK_LINGQU
 * when its reward can be claimed, and to TASK_YILINGQU once it has been.
 */
#include <stdexcept>

#include "model/ModelFixture.h"

namespace jinhua {
namespace {

class Tasks : public ModelFixture {
protected:
    /// The first daily task of that kind, room and argument.
    TaskInfo& daily(int type, int room = ROOM_ANY, int argument = 0) const {
        for (TaskInfo* task : model.dailyTasks) {
            if (task->getType() == type && task->getChangCi() == room && task->getServerType2() == argument)
                return *task;
        }
        // Throws so that a test stops here rather than follow a missing task.
        throw std::out_of_range("no such task in the file");
    }
    void report(int event, int argument = 0) { model.updateTaskProcess(model.dailyTasks, event, argument); }
    void logInAgain() {
        model.changeIDInit();
        model.initTask();
    }
};

TEST_F(Tasks, TheFilesHoldWhatTheScreensRelyOn) {
    java.answers["GetAndroidVersionName"] = "1.0.5";
    model.initTask();
    // Asserted first, because the lookups by index below need these entries.
    ASSERT_EQ(model.dailyTasks.size(), 34u);
    ASSERT_EQ(model.systemTasks.size(), 4u);
    const auto task = [&](int index) { return model.dailyTasks.find(index); };

    for (const int index : {12, 18, 32, 33}) {
        EXPECT_TRUE(task(index)->getIsHide() && task(index)->getStatus() == TASK_LINGQU) << index;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(task(13 + i), &daily(DAILY_TASK_TIMED, ROOM_ANY, i));
        EXPECT_EQ(task(27 + i)->getType(), DAILY_TASK_ON_LINE);
        // For i = 0 this also compares with task 26, whose value must be below that of task 27.
        EXPECT_GT(task(27 + i)->getServerType2(), task(26 + i)->getServerType2());
    }
    // Online time stops counting after an hour, so a longer task could not be finished.
    EXPECT_LE(task(31)->getServerType2(), 3600);
    for (const auto& [index, bit] : {std::pair{32, 15}, {33, 16}}) {
        EXPECT_EQ(task(index)->getServerType(), bit);
        EXPECT_EQ(task(index)->getCoinReward(), 3000);
    }
    for (const TaskInfo* system : model.systemTasks) EXPECT_EQ(system->getType(), system->getTaskIndex());
}

TEST_F(Tasks, EveryClaimHasABitOfItsOwnAndSurvivesALogin) {
    java.answers["GetAndroidVersionName"] = "1.0.5";
    // Bits that belong to other features are set beforehand, so a task sharing one of them would
    // start as already claimed.
    model.dayFlags = 0x0800007f;      // like packs and the free draw
    model.dayTaskFlags = 0x00000015;  // hands dealt
    model.accountFlags = 0x0000ff2b;  // profile events and VIP gifts
    model.initTask();

    for (TaskList* tasks : {&model.dailyTasks, &model.systemTasks}) {
        for (int index = 0; index < std::ssize(*tasks); ++index) {
            // The claims of earlier rounds stay set as well, so two tasks that share a bit are
            // caught here too.
            ASSERT_NE(tasks->find(index)->getStatus(), TASK_YILINGQU)
                << "the bit of task " << index << " is taken";
            tasks->find(index)->setStatus(TASK_LINGQU);
            model.updateTaskReward(*tasks, index);
            logInAgain();
            EXPECT_EQ(tasks->find(index)->getStatus(), TASK_YILINGQU) << index;
        }
    }
}

TEST_F(Tasks, HandsCountInTheirRoomAndARewardIsPaidOnce) {
    model.dayWinCount = 1;
    model.initTask();
    const TaskInfo& anywhere = daily(DAILY_TASK_WIN);
    const PlayerInfo* seat = sit(kOwnID, 0);
    EXPECT_EQ(anywhere.getProcess(), "1/3");

    model.roomType = ROOM_GAOJI;
    report(DAILY_TASK_PLAY);
    report(DAILY_TASK_WIN);
    // Two of three wins so far, so the claim must pay nothing.
    model.updateTaskReward(model.dailyTasks, anywhere.getTaskIndex());
    EXPECT_EQ(model.getJinBi(), 0);

    model.roomType = ROOM_ZHONGJI;
    report(DAILY_TASK_PLAY);
    report(DAILY_TASK_WIN);
    EXPECT_EQ(daily(DAILY_TASK_PLAY).getCurCount(), 2);
    EXPECT_EQ(daily(DAILY_TASK_PLAY, ROOM_ZHONGJI).getCurCount(), 1);
    EXPECT_EQ(daily(DAILY_TASK_WIN, ROOM_ZHONGJI).getCurCount(), 1);
    EXPECT_EQ(daily(DAILY_TASK_WIN, ROOM_GAOJI).getCurCount(), 1);
    EXPECT_EQ(daily(DAILY_TASK_WIN, ROOM_FUHAO).getCurCount(), 0);

    // The first claim pays. Index 200 is not in the list and the third claim finds the reward
    // taken, and the wins reported in between must not open it again.
    for (const int index : {anywhere.getTaskIndex(), 200, anywhere.getTaskIndex()}) {
        model.updateTaskReward(model.dailyTasks, index);
        report(DAILY_TASK_WIN);
    }
    EXPECT_EQ(model.getJinBi(), anywhere.getCoinReward());
    EXPECT_EQ(seat->getPlayerJB(), anywhere.getCoinReward());
}

TEST_F(Tasks, AHandFinishesTheTaskOfItsType) {
    // The hand numbers run on from class to class: 1 to 52 are the triples, 53 to 100 the 48
    // straight flushes and 101 to 1196 the 1096 flushes. They set bits 0, 2 and 4, which gives
    // flags of 1, 4 and 16.
    const std::pair<int, uint32_t> cases[] = {{-1, 0},  {0, 0},    {1, 1},     {52, 1},  {53, 4},
                                              {100, 4}, {101, 16}, {1196, 16}, {1197, 0}};
    for (const auto& [handType, flags] : cases) {
        // Cleared before the login, since the flags of the row before would otherwise carry over.
        model.dayTaskFlags = 0;
        logInAgain();
        report(DAILY_TASK_HAND, handType);
        EXPECT_EQ(model.dayTaskFlags, flags) << handType;
        EXPECT_EQ(daily(DAILY_TASK_HAND, ROOM_ANY, 2).getStatus() == TASK_LINGQU, flags == 4) << handType;
    }
}

TEST_F(Tasks, ATimedRewardLapsesWithItsWindow) {
    setClock(kMidnight + int64_t{12} * 3600);
    model.initTask();
    EXPECT_EQ(model.dailyTasks.find(14)->getStatus(), TASK_LINGQU);

    setClock(kMidnight + int64_t{15} * 3600);
    report(DAILY_TASK_TIMED);
    EXPECT_EQ(model.dailyTasks.find(14)->getStatus(), TASK_WEIKAISHI);
    EXPECT_EQ(model.dailyTasks.find(15)->getStatus(), TASK_LINGQU);
}

TEST_F(Tasks, WelfareFollowsLevelAndVip) {
    model.initTask();
    const TaskInfo* level = model.dailyTasks.find(18);
    const TaskInfo* vip = model.dailyTasks.find(19);
    EXPECT_EQ(vip->getStatus(), TASK_WEIKAISHI);

    model.level = 12;
    model.vipLevel = 3;
    report(DAILY_TASK_WELFARE);
    EXPECT_EQ(level->getName(), "等级达到12级,可领取6000金币");
    EXPECT_EQ(vip->getName(), "当前为VIP3,可领取20000金币");
    EXPECT_EQ(vip->getStatus(), TASK_LINGQU);

    model.vipLevel = 200;
    report(DAILY_TASK_WELFARE);
    EXPECT_EQ(vip->getCoinReward(), 160'000);
}

TEST_F(Tasks, OnlineTimeFinishesTasksAndStopsAfterAnHour) {
    model.initTask();
    const TaskInfo* last = model.dailyTasks.find(31);
    model.updateLogic(100);
    model.countOnLineTime = true;
    // 3599.5 shows as 3600 by rounding, but the task goes by the exact time and stays shut for
    // another half second.
    model.updateLogic(3599.5f);
    EXPECT_EQ(model.getOnLineTime(), 3600);
    EXPECT_EQ(last->getStatus(), TASK_WEIKAISHI);

    model.updateLogic(0.5f);
    EXPECT_EQ(last->getStatus(), TASK_LINGQU);
    // This frame crosses the hour and is still counted in full, to 3610.25. Counting ends with it,
    // so the 100 seconds after it are not added.
    model.updateLogic(10.25f);
    model.updateLogic(100);
    EXPECT_EQ(model.getOnLineTime(), 3610);
    EXPECT_FALSE(model.countOnLineTime);
}

TEST_F(Tasks, SystemTasksRememberTheirEvents) {
    model.updateTaskProcess(model.systemTasks, SYSTEM_TASK_REGISTER,
                            0);  // registering comes before any login
    model.initTask();
    EXPECT_EQ(model.systemTasks.find(2), nullptr);
    EXPECT_EQ(model.getVisableTaskNum(model.systemTasks), 3);

    for (const int index : {0, 1, 3}) {
        EXPECT_EQ(model.systemTasks.find(index)->getStatus(), TASK_WEIKAISHI);
        model.updateTaskProcess(model.systemTasks, index, 0);
        EXPECT_EQ(model.systemTasks.find(index)->getStatus(), TASK_LINGQU);
    }
    EXPECT_EQ(model.accountFlags, 9u);
    // An event for the system list must not be counted as a hand played.
    EXPECT_EQ(model.dayPlayCount, 0);

    model.isAccountLogin = true;
    logInAgain();
    for (const TaskInfo* task : model.systemTasks) EXPECT_EQ(task->getStatus(), TASK_LINGQU);
}

}  // namespace
}  // namespace jinhua
