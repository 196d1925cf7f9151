#pragma once

#include <string>

namespace jinhua {

/// One received message. A plain value, because it is made on the receive thread.
struct SocketResponse {
    /// The bytes of the whole message, head included.
    std::string data;

    /// The `MessageCode` in the head.
    int msgCode() const;
};

}  // namespace jinhua
