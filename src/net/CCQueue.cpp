/*
 * Commands are appended at the back and taken out by id from wherever they stand, the others
 * keeping their order. Every method holds the mutex for its whole run, so two threads cannot take
 * the same command.
 */
#include "net/CCQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace jinhua {
namespace {

auto hasId(int id) {
    return [id](const CmdBase& command) { return command.getParas().cmdId == id; };
}

}  // namespace

void CCQueue::addCMD(CmdBase command) {
    const std::scoped_lock lock(mutex_);
    commands_.push_back(std::move(command));
}

std::vector<CmdBase> CCQueue::getCmd(int id) {
    const std::scoped_lock lock(mutex_);
    std::vector<CmdBase> taken;
    std::copy_if(commands_.begin(), commands_.end(), std::back_inserter(taken), hasId(id));
    // The copies are made first, under the same lock, so no command added in between is erased
    // unseen.
    std::erase_if(commands_, hasId(id));
    return taken;
}

std::optional<CmdBase> CCQueue::getOneCmd(int id) {
    const std::scoped_lock lock(mutex_);
    const auto found = std::find_if(commands_.begin(), commands_.end(), hasId(id));
    if (found == commands_.end()) return std::nullopt;
    // Moved out first, since the erase ends the element's life.
    CmdBase taken = std::move(*found);
    commands_.erase(found);
    return taken;
}

size_t CCQueue::size() const {
    const std::scoped_lock lock(mutex_);
    return commands_.size();
}

}  // namespace jinhua
