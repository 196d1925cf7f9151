#pragma once

#include <cstddef>
#include <vector>

namespace jinhua {

// The lists that a server's pushes lengthen keep only their newest entries, so that no server can grow the
// game without end. Each holds more than a player reads.
constexpr size_t kKeptBoardLines = 60;  ///< as many as the horn panel lists
constexpr size_t kKeptChatLines = 100;
constexpr size_t kKeptMessages = 100;  ///< in each list of the message centre
constexpr size_t kKeptTips = 30;

/// Forgets the oldest entries beyond `kept`, which are the first; gives how many went.
template <class Entry>
size_t keepNewest(std::vector<Entry>& list, size_t kept) {
    if (list.size() <= kept) return 0;
    const size_t dropped = list.size() - kept;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(dropped));
    return dropped;
}

}  // namespace jinhua
