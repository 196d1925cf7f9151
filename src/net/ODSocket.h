#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jinhua {

/// One IPv4 TCP socket that is read message by message. Its owner does the locking; only `descriptor`,
/// `isConnected`, `isClosedByServer` and `hasStreamEnded` may be asked from any thread at any time.
class ODSocket {
public:
    enum class Read { Message, NothingYet, BadLength };

    static constexpr int kConnectLimitMs = 3000;

    explicit ODSocket(int descriptor = -1) : descriptor_(descriptor) {}
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;
    ~ODSocket() { Close(); }

    bool Create(int domain, int type, int protocol);
    /// Connects to a dotted address, or gives up after `limitMs`. From then on SIGPIPE no longer ends the
    /// process.
    bool Connect(const std::string& address, uint16_t port, int limitMs = kConnectLimitMs);
    /// How many bytes the socket took at once. Never waits: a write that finds the peer gone marks the
    /// connection as closed by the server.
    size_t Send(std::string_view bytes);
    /// Takes the next whole message if it has arrived. Never waits: the start of a message is kept until the
    /// rest follows.
    Read Recv(std::string& message);
    void Close();

    /// These close the socket when they fail.
    bool SetBufSize(int sendBytes, int recvBytes);
    /// Rounded down to whole seconds.
    bool SetTimeOut(int sendMs, int recvMs);
    bool KeepAlive(int idleSeconds, int intervalSeconds, int probes);

    bool Bind(uint16_t port);
    bool Listen(int backlog);
    /// Waits for a peer and hands its connection to `peer`.
    bool Accept(ODSocket& peer);
    /// The `errno` of the last call that failed on this thread.
    static int GetError();
    /// The first IPv4 address of a host, dotted; nothing when there is none within `limitMs`.
    static std::optional<std::string> DnsParse(const std::string& host, int limitMs = kConnectLimitMs);

    int descriptor() const { return descriptor_; }
    bool isConnected() const;
    /// A write has found that the peer is gone.
    bool isClosedByServer() const;
    void markClosedByServer();
    /// False once the peer has ended the stream; waiting for such a socket would return at once, for ever.
    bool mayReceiveMore() const { return descriptor_ != -1 && !streamEnded_; }
    /// The peer has closed the connection: nothing more will arrive on it.
    bool hasStreamEnded() const { return descriptor_ != -1 && streamEnded_; }

private:
    template <class T>
    bool setOption(int level, int name, const T& value);
    bool fillPendingTo(size_t size);

    std::atomic<int> descriptor_;
    std::string pending_;
    std::atomic<bool> streamEnded_ = false;
};

}  // namespace jinhua
