#pragma once

#include <string>

#include "server/core/Account.h"
#include "server/wire/Wire.h"

namespace server {

enum class Service { Master, Game };

/// One client's link, without its socket: `Network` moves the bytes.
struct Connection {
    Service service = Service::Master;
    /// Set by the game server's login.
    Account* player = nullptr;
    std::string outgoing;
    /// Nothing more is read, and the socket is closed once the current step is over.
    bool closing = false;

    void send(const Writer& message) { outgoing += message.bytes(); }
};

}  // namespace server
