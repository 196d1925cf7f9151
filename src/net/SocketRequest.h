#pragma once

#include "engine/core/Value.h"
#include "net/MessageCode.h"

namespace jinhua {

/// What a screen asks to have sent: `controlCenter().send({MSG_SELF_ACTION, {{"iActionMode", 1}}}, false)`.
/// A parameter that is not set goes out as 0 or as an empty text; ids may be numbers or decimal texts.
struct SocketRequest {
    int msgCode = MSG_UNSET;
    engine::Dictionary params;
};

}  // namespace jinhua
