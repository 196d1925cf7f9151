#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jinhua {

/// A socket client that never blocks once it is connected and needs no thread. Its messages start with their
/// whole length in two little-endian bytes, so it does not speak to the game's servers; `SocketClient` does.
class CGameSocket {
public:
    CGameSocket() = default;
    CGameSocket(const CGameSocket&) = delete;
    CGameSocket& operator=(const CGameSocket&) = delete;
    ~CGameSocket() { Destroy(); }

    /// Connects to a dotted IPv4 address.
    bool Create(const std::string& ip, uint16_t port, int timeoutSeconds, bool keepAlive);
    /// Keeps the bytes for the next `Flush`. When they do not fit even after one, the connection is
    /// destroyed.
    bool SendMsg(std::string_view bytes);
    /// Sends what the socket takes now and keeps the rest. False when the connection is gone.
    bool Flush();
    /// The next whole message, length bytes included. An impossible length discards every byte held.
    std::optional<std::string> ReceiveMsg();
    /// Whether the connection is alive; one that is not is destroyed.
    bool Check();
    void Destroy();

private:
    /// Whether the call that just failed did so for a worse reason than having to wait.
    static bool hasError();
    void closeSocket();
    void topUp();
    size_t nextLength() const;

    int descriptor_ = -1;
    std::string unsent_;
    std::string received_;
};

}  // namespace jinhua
