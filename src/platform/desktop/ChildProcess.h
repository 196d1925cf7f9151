#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace jinhua {

/// A program, which is looked for on PATH, and its arguments. No shell reads them.
using Command = std::vector<std::string>;

struct ProcessOutcome {
    /// -1 when a signal ended it.
    int exitStatus = -1;
    std::string output;
};

/// Waits for `command` to end, and kills it when `stop` is requested. Nothing when it cannot be started.
std::optional<ProcessOutcome> runProcess(Command command, const std::stop_token& stop);

}  // namespace jinhua
