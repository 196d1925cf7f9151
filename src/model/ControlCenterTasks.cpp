/*
 * Builds the daily and system task lists and keeps each task's progress, status and reward in step
 * with the model. `initTask` creates the tasks from property lists and reads counters and flag
 * words as they stand, so those must be filled in first. Afterwards `updateTaskProcess` records an
 * event in that state and then recounts the tasks of that type. `updateTaskReward` pays a finished
 * task and sets its claimed bit, from which a later `initTask` restores the claimed status.
 */
#include "engine/core/Format.h"
#include "engine/services/Plist.h"
#include "model/Balance.h"
#include "model/ControlCenter.h"
#include "model/LevelRules.h"
#include "platform/JavaBridge.h"

namespace jinhua {
namespace {

/// The daily tasks from this index on keep their claimed bit in `dayTaskFlags`.
constexpr int kFirstTaskOfSecondFlagWord = 20;
/// The one version that offers a reward for upgrading.
constexpr std::string_view kUpgradeTaskVersion = "1.0.5";
/// The `serverType2` of the welfare task that is for VIPs only.
constexpr int kWelfareNeedsVip = 1;

// The keys must be "0", "1", "2" and so on without gaps, because the loop stops at the number of
// entries. With keys 0, 1 and 3 the size is 3: index 2 is null and skipped, and key 3 is not
// reached.
std::vector<engine::Ref<TaskInfo>> readTaskFile(const std::string& file) {
    const engine::Value entries = engine::readPlist(file);
    std::vector<engine::Ref<TaskInfo>> tasks;
    for (int index = 0; index < std::ssize(entries.asDictionary()); ++index) {
        const engine::Value& entry = entries[std::to_string(index)];
        if (entry.isNull()) continue;

        TaskInfo* task = tasks.emplace_back(TaskInfo::create());
        task->setTaskIndex(index);
        task->setName(entry["name"].asString());
        task->setDetail(entry["detail"].asString());
        task->setCoinReward(entry["coinReward"].asInt64());
        task->setDuiHuanReward(entry["duiHuanReward"].asInt());
        task->setType(entry["tp"].asInt());
        task->setTargetCount(entry["targetCount"].asInt());
        task->setChangCi(entry["changCi"].asInt());
        task->setPrevID(entry["prevId"].asInt());
        task->setServerType(entry["serverType"].asInt());
        task->setServerType2(entry["serverType2"].asInt());
    }
    return tasks;
}

/// These are claimed elsewhere than on the task panel.
bool isHiddenDailyType(int type) {
    return type == DAILY_TASK_UNUSED || type == DAILY_TASK_FREE || type == DAILY_TASK_TIMED ||
           type == DAILY_TASK_WELFARE || type == DAILY_TASK_SHARE;
}

// With a target of 5, a count of 3 gives "3/5" and `TASK_WEIKAISHI`, and a count of 5 gives
// `TASK_LINGQU`. A claimed task gets the new text but keeps its status, so a recount cannot make
// it payable again.
void setProgress(TaskInfo& task, int count) {
    task.setCurCount(count);
    task.setProcess(engine::format("%d/%d", count, task.getTargetCount()));
    if (task.getStatus() != TASK_YILINGQU)
        task.setStatus(count >= task.getTargetCount() ? TASK_LINGQU : TASK_WEIKAISHI);
}

/// The server numbers all hands from the best down: 52 three of a kind, 48 straight flushes, 1096 flushes, …
uint32_t handFlag(int handType) {
    if (handType < 1) return 0;
    if (handType <= 52) return flagBit(0);
    // The limits are running totals of the hand counts: 52, then 52 + 48 = 100, then 100 + 1096 =
    // 1196. Hand 60 is therefore a straight flush and gives bit 2.
    if (handType <= 100) return flagBit(2);
    if (handType <= 1196) return flagBit(4);
    return 0;
}

void countOne(int& counter) {
    counter = saturatingAdd(counter, 1);
}

}  // namespace

void ControlCenter::initTask() {
    const auto store = [this](TaskList& tasks, TaskInfo* task, int count) {
        const bool claimed =
            (claimedFlags(tasks, task->getTaskIndex()) & flagBit(task->getServerType())) != 0;
        // This has to come before `setProgress`, which leaves a claimed status alone but would
        // otherwise derive a new one from the count.
        if (claimed) task->setStatus(TASK_YILINGQU);
        setProgress(*task, count);
        tasks.put(task);
    };

    for (TaskInfo* task : readTaskFile("dailyTask.plist")) {
        task->setIsHide(isHiddenDailyType(task->getType()));
        // On-line tasks start at 0 whatever `onLineTime` holds; an update with that event type
        // brings in the real count.
        store(dailyTasks, task, task->getType() == DAILY_TASK_ON_LINE ? 0 : dailyTaskCount(*task));
    }
    for (TaskInfo* task : readTaskFile("systemTask.plist")) {
        const bool upgrade = task->getType() == SYSTEM_TASK_UPGRADE;
        // The version is asked for only when the task is an upgrade task. In another version the
        // task does not enter the list at all.
        if (upgrade && jniGetAndroidVersionName() != kUpgradeTaskVersion) continue;
        task->setIsHide(upgrade);
        store(systemTasks, task, systemTaskCount(*task));
    }
}

// Nothing is stored per task: the count is worked out anew from the model, either as a counter or
// as 0 or 1 for a condition. A room without a counter of its own, such as `ROOM_GAOJI` for plays,
// gives 0.
int ControlCenter::dailyTaskCount(const TaskInfo& task) const {
    const int room = task.getChangCi();
    const int argument = task.getServerType2();
    switch (task.getType()) {
        case DAILY_TASK_FREE:
        case DAILY_TASK_SHARE: return 1;
        case DAILY_TASK_PLAY:
            if (room == ROOM_CHUJI) return dayPlayCountRoom2;
            if (room == ROOM_ZHONGJI) return dayPlayCountRoom3;
            return room == ROOM_ANY ? dayPlayCount : 0;
        case DAILY_TASK_WIN:
            if (room == ROOM_ZHONGJI) return dayWinCountRoom3;
            if (room == ROOM_GAOJI) return dayWinCountRoom4;
            if (room == ROOM_FUHAO) return dayWinCountRoom5;
            return room == ROOM_ANY ? dayWinCount : 0;
        case DAILY_TASK_TIMED: return timeTaskCanGet(argument) ? 1 : 0;
        // The argument is a bit number that must match what `handFlag` sets: 0, 2 or 4.
        case DAILY_TASK_HAND: return (dayTaskFlags & flagBit(argument)) != 0 ? 1 : 0;
        // The `||` binds before the `?:`, so a task with another argument counts 1 for everybody,
        // and the VIP one needs a `vipLevel` above 0.
        case DAILY_TASK_WELFARE: return argument != kWelfareNeedsVip || vipLevel > 0 ? 1 : 0;
        case DAILY_TASK_ON_LINE: return onLineTime >= static_cast<float>(argument) ? 1 : 0;
        default: return 0;
    }
}

int ControlCenter::systemTaskCount(const TaskInfo& task) const {
    if (task.getType() == SYSTEM_TASK_UPGRADE) return 1;
    // The numeric order of the types matters here: those above `SYSTEM_TASK_UPGRADE` depend on the
    // account login, those below it on a bit of `accountFlags`. A `serverType2` of 3, for example,
    // tests `kAccountFlagGoodsBought`.
    if (task.getType() > SYSTEM_TASK_UPGRADE) return isAccountLogin ? 1 : 0;
    return (accountFlags & flagBit(task.getServerType2())) != 0 ? 1 : 0;
}

// Gives a reference so that `initTask` can read the word and `updateTaskReward` can set a bit in
// it. The list is recognised by its address, so callers must pass the member itself and not a
// copy. Daily index 19 uses `dayFlags`, 20 uses `dayTaskFlags`; the latter also holds the hand and
// share bits, which claimed bits must not reuse.
uint32_t& ControlCenter::claimedFlags(const TaskList& tasks, int index) {
    if (&tasks == &systemTasks) return accountFlags;
    return index < kFirstTaskOfSecondFlagWord ? dayFlags : dayTaskFlags;
}

void ControlCenter::updateTaskProcess(TaskList& tasks, int event, int argument) {
    const bool daily = &tasks == &dailyTasks;
    if (daily) {
        // The event is recorded before the loop because `dailyTaskCount` reads the very counters
        // and flags that change here.
        noteDailyEvent(event, argument);
    } else if (event == SYSTEM_TASK_PHOTO) {
        accountFlags |= kAccountFlagPhotoUploaded;
    } else if (event == SYSTEM_TASK_BUY) {
        accountFlags |= kAccountFlagGoodsBought;
    }

    for (TaskInfo* task : tasks) {
        if (task->getType() != event) continue;
        const int count = daily ? dailyTaskCount(*task) : 1;
        if (count != task->getCurCount()) setProgress(*task, count);
    }
}

// A win in `ROOM_ZHONGJI` raises both `dayWinCount` and `dayWinCountRoom3`, so it counts for the
// general task and the room's task. Types that end in `default` have nothing to record; the caller
// still recounts them.
void ControlCenter::noteDailyEvent(int event, int argument) {
    switch (event) {
        case DAILY_TASK_PLAY:
            countOne(dayPlayCount);
            if (roomType == ROOM_CHUJI) countOne(dayPlayCountRoom2);
            if (roomType == ROOM_ZHONGJI) countOne(dayPlayCountRoom3);
            break;
        case DAILY_TASK_WIN:
            countOne(dayWinCount);
            if (roomType == ROOM_ZHONGJI) countOne(dayWinCountRoom3);
            if (roomType == ROOM_GAOJI) countOne(dayWinCountRoom4);
            if (roomType == ROOM_FUHAO) countOne(dayWinCountRoom5);
            break;
        case DAILY_TASK_HAND: dayTaskFlags |= handFlag(argument); break;
        case DAILY_TASK_WELFARE: updateWelfareTasks(); break;
        default: break;
    }
}

// Writes the current reward into the task, where `updateTaskReward` later finds the amount to pay.
// Level 10 gives 10 * 500 = 5000 coins. Either task may be absent from the list.
void ControlCenter::updateWelfareTasks() {
    if (TaskInfo* task = dailyTasks.find(kLevelRewardTaskIndex)) {
        task->setCoinReward(rules::levelDailyReward(level));
        task->setName(engine::format("等级达到%d级,可领取%lld金币", level, task->getCoinReward()));
    }
    if (TaskInfo* task = dailyTasks.find(kVipRewardTaskIndex)) {
        task->setCoinReward(rules::vipDailyReward(vipLevel));
        task->setName(engine::format("当前为VIP%d,可领取%lld金币", vipLevel, task->getCoinReward()));
    }
}

void ControlCenter::updateTaskReward(TaskList& tasks, int index) {
    TaskInfo* task = tasks.find(index);
    if (!task || task->getStatus() != TASK_LINGQU) return;

    // From here on a second call for this index stops at the check above, so the reward is paid
    // once.
    task->setStatus(TASK_YILINGQU);
    addJinBiAndSeat(task->getCoinReward());
    addDuiHuanQuan(task->getDuiHuanReward());
    claimedFlags(tasks, index) |= flagBit(task->getServerType());
}

int ControlCenter::getVisableTaskNum(const TaskList& tasks) const {
    return tasks.countIf([](const TaskInfo& task) { return !task.getIsHide(); });
}

}  // namespace jinhua
