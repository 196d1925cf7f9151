/*
 * Picks tasks out of a TaskList by status and index, and formats the time left on a timed one. The
 * row picker and the blink check share isClaimable, while the row picker and both timed-task
 * functions share isInProgress. The returned pointers are those that TaskList::find gave, not
 * copies.
 */
#include "table/TaskRules.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace jinhua::rules {

namespace {

bool isClaimable(const TaskInfo& task) {
    return !task.getIsHide() && task.getStatus() == TASK_LINGQU;
}

bool isInProgress(const TaskInfo& task) {
    return task.getStatus() == TASK_WEIKAISHI;
}

}  // namespace

std::vector<const TaskInfo*> tableTasks(const TaskList& tasks) {
    constexpr size_t kRows = 2;
    std::vector<const TaskInfo*> rows;
    // The order of the predicates is the priority: tasks in progress get just the rows that
    // claimable ones left free.
    for (const auto wanted : {isClaimable, isInProgress}) {
        for (int index = 0; index <= std::ssize(tasks) && rows.size() < kRows; ++index) {
            const TaskInfo* const task = tasks.find(index);
            if (task && wanted(*task)) rows.push_back(task);
        }
    }
    return rows;
}

bool hasTaskToClaim(const TaskList& tasks) {
    return tasks.countIf([](const TaskInfo& task) { return task.getTaskIndex() > 0 && isClaimable(task); }) >
           0;
}

bool isRunningTimedTask(const TaskInfo& task) {
    return task.getTaskIndex() >= kFirstTimedTask && task.getTaskIndex() <= kLastTimedTask &&
           isInProgress(task);
}

const TaskInfo* runningTimedTask(const TaskList& tasks) {
    for (int index = kFirstTimedTask; index <= kLastTimedTask; ++index) {
        const TaskInfo* const task = tasks.find(index);
        if (task && isInProgress(*task)) return task;
    }
    return nullptr;
}

std::string taskCountdown(const TaskInfo& task, int secondsOnLine) {
    // 600 seconds required and 75 online leave 525, shown as 08:45; past the goal it stays at
    // 00:00.
    const int left = std::max(task.getServerType2() - secondsOnLine, 0);
    return engine::format("%02d:%02d", left / 60, left % 60);
}

}  // namespace jinhua::rules
