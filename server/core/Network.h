#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/core/Connection.h"

namespace server {

/// The sockets of the master and the game server, and the framing of what arrives on them. Only `wait`
/// blocks. Connections are served oldest first, so the same input always plays out the same way.
class Network {
public:
    struct Listener {
        /// A whole message with a correct checksum.
        std::function<void(Connection&, const Reader&)> onMessage;
        /// The connection is about to be destroyed.
        std::function<void(Connection&)> onClosed;
    };

    explicit Network(Listener listener);
    ~Network();

    /// Listens on the loopback address; a `port` of 0 is replaced by the one chosen.
    /// Returns what went wrong, if anything did.
    std::optional<std::string> listen(Service service, uint16_t& port);

    /// Accepts, reads and hands on all that has arrived. True when the listener was called.
    bool receive();
    /// Writes as much of every connection's `outgoing` as its socket takes.
    void flush();
    /// Has the next `receive` close every connection.
    void dropAll();

    /// Notes what `wait` is to wait for.
    void watch();
    /// Until a watched socket needs attention, `wake` is called or the time is up. Touches no connection, so
    /// it runs outside the world's lock.
    void wait(int64_t micros);
    /// Callable from any thread.
    void wake();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace server
