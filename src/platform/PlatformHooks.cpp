/*
 * Holds the one set of hooks, created on first use.
 */
#include "platform/PlatformHooks.h"

namespace jinhua {

PlatformHooks& platformHooks() {
    static PlatformHooks hooks;
    return hooks;
}

}  // namespace jinhua
