#pragma once

#include <string>
#include <vector>

#include "model/TaskInfo.h"

// Which of the daily tasks the card table shows.

namespace jinhua::rules {

/// The tasks that ask for so many seconds online.
constexpr int kFirstTimedTask = 27;
constexpr int kLastTimedTask = 31;

/// At most two: those that can be claimed, then those in progress.
std::vector<const TaskInfo*> tableTasks(const TaskList& tasks);
/// Whether the task button has something to blink for.
bool hasTaskToClaim(const TaskList& tasks);

bool isRunningTimedTask(const TaskInfo& task);
/// The first one, or null.
const TaskInfo* runningTimedTask(const TaskList& tasks);
/// "08:45".
std::string taskCountdown(const TaskInfo& task, int secondsOnLine);

}  // namespace jinhua::rules
