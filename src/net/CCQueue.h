#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "net/CmdBase.h"

namespace jinhua {

/// Commands that wait to be taken by their id, oldest first. Usable from any thread.
class CCQueue {
public:
    void addCMD(CmdBase command);
    /// Takes out every command with the id.
    std::vector<CmdBase> getCmd(int id);
    /// Takes out the oldest command with the id.
    std::optional<CmdBase> getOneCmd(int id);
    void deteleCmd(int id) { getCmd(id); }
    size_t size() const;

private:
    mutable std::mutex mutex_;
    std::vector<CmdBase> commands_;
};

}  // namespace jinhua
