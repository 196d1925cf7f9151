#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "model/RecordMap.h"

namespace jinhua {

enum TaskStatus : int {
    TASK_NONE = 0,
    TASK_LINGQU = 1,     ///< finished, can be claimed
    TASK_WEIKAISHI = 2,  ///< not finished
    TASK_YILINGQU = 3,   ///< claimed
};

/// The kinds of daily task. An event of `ControlCenter::updateTaskProcess` has the number of the kind it
/// moves.
enum DailyTaskType : int {
    DAILY_TASK_UNUSED = -1,  ///< keeps an index free
    DAILY_TASK_FREE = 0,
    DAILY_TASK_PLAY = 1,
    DAILY_TASK_WIN = 2,
    DAILY_TASK_TIMED = 3,
    DAILY_TASK_HAND = 4,     ///< be dealt a hand of some strength
    DAILY_TASK_WELFARE = 5,  ///< the level and VIP rewards
    DAILY_TASK_ON_LINE = 6,
    DAILY_TASK_SHARE = 7,
};

/// The kinds, and events, of the once-only system tasks.
enum SystemTaskType : int {
    SYSTEM_TASK_PHOTO = 0,
    SYSTEM_TASK_BUY = 1,
    SYSTEM_TASK_UPGRADE = 2,
    SYSTEM_TASK_REGISTER = 3,
};

/// The entries of the task files that the code knows by index.
constexpr int kLevelRewardTaskIndex = 18;
constexpr int kVipRewardTaskIndex = 19;
/// The daily welfare, in the order in which it is listed and claimed.
constexpr int kWelfareTaskIndexes[] = {12, kLevelRewardTaskIndex, kVipRewardTaskIndex};
constexpr int kTimedTaskIndexes[] = {13, 14, 15, 16, 17};
constexpr int kShareQQTaskIndex = 32;
constexpr int kShareQzoneTaskIndex = 33;
constexpr int kRegisterTaskIndex = 3;  ///< in the system file

/// One daily or system task.
class TaskInfo : public engine::Object {
public:
    static engine::Ref<TaskInfo> create() { return engine::make<TaskInfo>(); }

    int64_t key() const { return taskIndex_; }
    /// The index in the task file.
    int getTaskIndex() const { return taskIndex_; }
    void setTaskIndex(int value) { taskIndex_ = value; }
    /// A `DailyTaskType` or a `SystemTaskType`.
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }
    /// The `RoomType` in which hands count, 0 for any.
    int getChangCi() const { return changCi_; }
    void setChangCi(int value) { changCi_ = value; }
    int getPrevID() const { return prevID_; }
    void setPrevID(int value) { prevID_ = value; }
    /// The task's bit in the flag word of the claimed tasks.
    int getServerType() const { return serverType_; }
    void setServerType(int value) { serverType_ = value; }
    /// By kind: a time window, a flag bit, seconds online.
    int getServerType2() const { return serverType2_; }
    void setServerType2(int value) { serverType2_ = value; }

    TaskStatus getStatus() const { return status_; }
    void setStatus(TaskStatus value) { status_ = value; }
    int getCurCount() const { return curCount_; }
    void setCurCount(int value) { curCount_ = value; }
    int getTargetCount() const { return targetCount_; }
    void setTargetCount(int value) { targetCount_ = value; }
    bool getIsNew() const { return isNew_; }
    void setIsNew(bool value) { isNew_ = value; }
    /// Not listed on the task panel.
    bool getIsHide() const { return isHide_; }
    void setIsHide(bool value) { isHide_ = value; }

    const std::string& getName() const { return name_; }
    void setName(std::string text) { name_ = std::move(text); }
    const std::string& getDetail() const { return detail_; }
    void setDetail(std::string text) { detail_ = std::move(text); }
    /// The progress as "3/10".
    const std::string& getProcess() const { return process_; }
    void setProcess(std::string text) { process_ = std::move(text); }
    int64_t getCoinReward() const { return coinReward_; }
    void setCoinReward(int64_t value) { coinReward_ = value; }
    /// Exchange vouchers.
    int getDuiHuanReward() const { return duiHuanReward_; }
    void setDuiHuanReward(int value) { duiHuanReward_ = value; }

private:
    int taskIndex_ = 0;
    int type_ = 0;
    int changCi_ = 0;
    int prevID_ = 0;
    int serverType_ = 0;
    int serverType2_ = 0;
    TaskStatus status_ = TASK_NONE;
    int curCount_ = 0;
    int targetCount_ = 0;
    bool isNew_ = false;
    bool isHide_ = false;
    std::string name_;
    std::string detail_;
    std::string process_;
    int64_t coinReward_ = 0;
    int duiHuanReward_ = 0;
};

/// Tasks by their index in the file.
using TaskList = RecordMap<TaskInfo>;

}  // namespace jinhua
