#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace jinhua {

class ChargeManager;

/// How the platform layer reaches the model and the screens above it. A hook may be left empty.
struct PlatformHooks {
    /// The payment front whose `buying` the payment callbacks clear.
    std::function<ChargeManager*()> chargeManager;
    /// The own user id, for order numbers.
    std::function<int64_t()> userId;
    /// Leaves the room, if the player sits at the card table.
    std::function<void()> leaveCardTable;
    /// Hands a picked picture to the own profile panel; false when that is not open.
    std::function<bool(const std::string& path)> picturePicked;
    /// The photo folder, ending in "/". The only hook that is also called from other threads.
    std::function<std::string()> headImagePath;
};

/// Set them before the Java layer can call back.
PlatformHooks& platformHooks();

}  // namespace jinhua
