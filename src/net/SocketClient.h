#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Scheduler.h"
#include "net/ODSocket.h"
#include "net/SocketResponse.h"

namespace jinhua {

class GlobalClient;

/// The link to the master server or the game server, one connection at a time. A thread of its own reads and
/// queues messages, writes what is sent as the socket takes it, and keeps the heartbeat; every frame, one
/// queued message is handed to the decoder. No call on the main thread waits for the network, except the
/// connection switches while they connect. A lost link shows as the message `MSG_CONNECTION_LOST`. The
/// public members are for the main thread.
class SocketClient {
public:
    explicit SocketClient(const GlobalClient& owner);
    ~SocketClient();

    /// Starts the receive thread unless it runs. No connection can be made without it.
    bool createReceiveThread();
    /// Returns when the thread has ended.
    void destroyReceiveThread();

    /// Each makes a fresh connection, or drops the link when it cannot.
    void changeToMasterSocket();
    void changeToGamingSocket();
    /// Ends the connection on purpose; this is not a loss.
    void close();
    /// Drops the link: the connection ends and the loss is all that is left in the queue.
    void reconnect();

    /// Queues the message for the receive thread to write, after those sent before it, and returns at once.
    /// Without a connection the message goes nowhere. A server that leaves more unread than the queue holds
    /// is broken: the link drops.
    void send(std::string_view message);
    /// Like `send`, and callable from the receive thread.
    void sendHeartBreak(std::string_view message);

    /// Runs every frame by itself.
    void dispatchResponseCallbacks();
    /// Forgets the queued messages, except a loss.
    void clearResponseQueue();

    // For driving the link frame by frame, as tests do.

    /// Does the receive thread's work at once: queues the messages that have reached the socket and looks at
    /// the heartbeat clock. Never waits for the network.
    void receiveNow();
    /// Does the receive thread's writing at once, as far as the socket takes the queued messages.
    void sendNow();
    /// Bytes sent but not yet taken by the socket.
    size_t unsentBytes() const;
    /// Queues a message as if it had been received; false when the queue is too full to take it.
    bool queueResponse(SocketResponse response);
    size_t queuedResponses() const;
    /// Shows `tap` every message that is sent, with or without a connection. It is called on the main thread:
    /// at once for a request, in the next frame for a heartbeat.
    void setSendTap(std::function<void(std::string_view message)> tap);
    /// Shows `tap` every message as it leaves the queue. It may change the message, or return false to keep
    /// it from the decoder; with `queueResponse` it can repeat or delay one.
    void setReceiveTap(std::function<bool(SocketResponse& response)> tap) { receiveTap_ = std::move(tap); }

private:
    enum class Server { Master, Game };

    void receive();
    void wakeReceiveThread() const;
    /// False when the queue of messages to write is full.
    bool queueOutgoing(std::string_view message);
    std::optional<SocketResponse> takeResponse();
    void showHeartbeatsToTap();
    void changeTo(Server server, const std::string& host, uint16_t port);

    // These need `socketMutex_` held.
    bool create_socket(const std::string& host, uint16_t port);
    /// True when more messages may be waiting.
    bool receivePass();
    void keepHeartbeat();
    void writeOutgoing();
    bool hasOutgoing() const;
    void restartHeartbeatClock();
    void closeSocket();
    void dropLink();

    const GlobalClient& owner_;

    /// Guards the socket and the members down to the next mutex. It is taken before either of the others, and
    /// never held while waiting for bytes.
    std::mutex socketMutex_;
    ODSocket socket_;
    Server server_ = Server::Master;
    bool connected_ = false;
    int64_t lastHeartbeatTime_ = 0;
    int missedHeartbeats_ = 0;

    /// Guards what waits to be written, down to the next mutex. Taken after `socketMutex_`, and held only for
    /// calls that do not wait, so that the main thread can always queue at once.
    mutable std::mutex outgoingMutex_;
    std::deque<std::string> outgoing_;
    size_t outgoingBytes_ = 0;
    /// How much of the oldest message the socket has taken.
    size_t frontSent_ = 0;
    std::function<void(std::string_view)> sendTap_;
    std::vector<std::string> heartbeatsToTap_;
    /// The queue overran; the receive thread drops the link.
    std::atomic<bool> outgoingOverrun_ = false;

    mutable std::mutex queueMutex_;
    std::deque<SocketResponse> responseQueue_;
    size_t queuedBytes_ = 0;

    std::function<bool(SocketResponse&)> receiveTap_;
    /// An event descriptor that ends the receive thread's wait.
    const int wakeUp_;
    std::atomic<bool> threadRunning_ = false;
    std::thread receiveThread_;
    engine::FrameTask dispatcher_;
};

}  // namespace jinhua
