#include "net/SocketClient.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "model/ControlCenter.h"
#include "model/GlobalClient.h"
#include "net/MessageHead.h"
#include "toolkit/Settings.h"

namespace jinhua {
using namespace engine;

namespace {

constexpr int kSocketBufferSize = 8192;
constexpr int kSocketTimeOutMs = 1000;
/// How often a quiet link looks at the heartbeat clock.
constexpr int kQuietPassMs = 250;
constexpr int kHeartbeatSeconds = 15;
constexpr int kGiveUpSeconds = 75;
/// A flood must not keep the socket mutex from the main thread.
constexpr int kMessagesPerPass = 64;
/// The main thread takes one message a frame, and none in the background, where the link lasts 75 s at most.
/// A real server stays far below these in that time; one that goes past them floods the link.
constexpr size_t kMostQueuedMessages = 4096;
constexpr size_t kMostQueuedBytes = 4 << 20;
/// A working server reads what it is sent at once: all that waits for it is a few requests in flight, on top
/// of what the kernel's buffers hold. One that leaves this much unread has stopped reading.
constexpr size_t kMostOutgoingMessages = 1024;
constexpr size_t kMostOutgoingBytes = 256 << 10;

std::string bareMessage(const MessageHead& head) {
    std::string message;
    head.write(message);
    return message;
}

SocketResponse lossMessage() {
    return {bareMessage({.totalLength = 0, .msgCode = MSG_CONNECTION_LOST, .headParam = 0})};
}

bool failed(const char* line) {
    log::debug("%s", line);
    return false;
}

}  // namespace

SocketClient::SocketClient(const GlobalClient& owner)
    : owner_(owner),
      wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      dispatcher_([this](float) { dispatchResponseCallbacks(); }) {}

SocketClient::~SocketClient() {
    destroyReceiveThread();
    ::close(wakeUp_);
}

// The receive thread

bool SocketClient::createReceiveThread() {
    if (!threadRunning_.exchange(true)) receiveThread_ = std::thread([this] { receive(); });
    return true;
}

void SocketClient::destroyReceiveThread() {
    if (!threadRunning_.exchange(false)) return;
    wakeReceiveThread();
    receiveThread_.join();
}

void SocketClient::wakeReceiveThread() const {
    eventfd_write(wakeUp_, 1);
}

void SocketClient::receive() {
    while (threadRunning_) {
        pollfd watched[] = {{wakeUp_, POLLIN, 0}, {-1, 0, 0}};
        {
            const std::scoped_lock lock(socketMutex_);
            receivePass();
            if (socket_.mayReceiveMore()) watched[1].events |= POLLIN;
            if (socket_.isConnected() && hasOutgoing()) watched[1].events |= POLLOUT;
            if (watched[1].events != 0) watched[1].fd = socket_.descriptor();
            // The end of the stream is the main thread's to handle, as soon as it may.
            if (connected_ && (socket_.hasStreamEnded() || socket_.isClosedByServer()))
                engine::wakeMainThread();
        }
        // Whoever replaces the socket meanwhile also wakes this wait.
        poll(watched, 2, kQuietPassMs);
        eventfd_t wakeUps = 0;
        if (watched[0].revents != 0) eventfd_read(wakeUp_, &wakeUps);
    }
}

void SocketClient::receiveNow() {
    const std::scoped_lock lock(socketMutex_);
    while (receivePass()) {
    }
}

void SocketClient::sendNow() {
    const std::scoped_lock lock(socketMutex_);
    writeOutgoing();
}

bool SocketClient::receivePass() {
    if (!connected_) return false;
    int count = 0;
    for (; count < kMessagesPerPass; ++count) {
        SocketResponse response;
        const ODSocket::Read read = socket_.Recv(response.data);
        if (read == ODSocket::Read::NothingYet) break;
        if (read == ODSocket::Read::BadLength) {
            log::warning("the server sent a message of an impossible length; dropping the link");
            dropLink();
            return false;
        }
        if (response.data.size() == MessageHead::kSize && response.msgCode() == MSG_HEART_BREAK) {
            log::debug("----------------心跳回来-------------------------");
            restartHeartbeatClock();
        }
        if (!queueResponse(std::move(response))) {
            log::warning("the server sends more than the game can take; dropping the link");
            dropLink();
            return false;
        }
    }
    if (server_ == Server::Game) keepHeartbeat();
    if (!connected_) return false;
    if (outgoingOverrun_.exchange(false)) {
        log::warning("the server has stopped reading what the game sends; dropping the link");
        dropLink();
        return false;
    }
    writeOutgoing();
    return count == kMessagesPerPass;
}

void SocketClient::keepHeartbeat() {
    const int64_t quiet = clock::seconds() - lastHeartbeatTime_;
    if (quiet >= kGiveUpSeconds) {
        dropLink();
    } else if (quiet >= kHeartbeatSeconds * (missedHeartbeats_ + 1) &&
               !owner_.getControlCenter()->getPended()) {
        ++missedHeartbeats_;
        sendHeartBreak(bareMessage({MessageHead::kSize, MSG_HEART_BREAK}));
        log::debug("----------------心跳发送-------------------------");
    }
}

void SocketClient::restartHeartbeatClock() {
    lastHeartbeatTime_ = clock::seconds();
    missedHeartbeats_ = 0;
}

// Connections

void SocketClient::changeToMasterSocket() {
    changeTo(Server::Master, settings().servers.masterHost, settings().servers.masterPort);
}

void SocketClient::changeToGamingSocket() {
    const ControlCenter& model = *owner_.getControlCenter();
    changeTo(Server::Game, model.getGameServerIP(), model.getGameServerPort());
}

void SocketClient::changeTo(Server server, const std::string& host, uint16_t port) {
    const std::scoped_lock lock(socketMutex_);
    closeSocket();
    server_ = server;
    if (!create_socket(host, port)) dropLink();
    wakeReceiveThread();
}

bool SocketClient::create_socket(const std::string& host, uint16_t port) {
    if (!threadRunning_) return false;
    if (!socket_.Create(AF_INET, SOCK_STREAM, 0)) return failed("test---- create_socket--> Create fail");
    if (!socket_.SetBufSize(kSocketBufferSize, kSocketBufferSize)) {
        return failed("test---- buffer_socket--> set fail");
    }
    const auto address = server_ == Server::Master ? ODSocket::DnsParse(host) : host;
    if (!address) log::debug("域名解释出错");
    if (!address || !socket_.Connect(*address, port)) return failed("test---- create_socket--> Connect fail");
    if (!socket_.SetTimeOut(kSocketTimeOutMs, kSocketTimeOutMs)) {
        return failed("test---- create_socket--> SetTimeOut fail");
    }
    connected_ = true;
    restartHeartbeatClock();
    return true;
}

void SocketClient::close() {
    const std::scoped_lock lock(socketMutex_);
    closeSocket();
}

void SocketClient::closeSocket() {
    socket_.Close();
    // What was sent for this connection means nothing to the next one.
    const std::scoped_lock lock(outgoingMutex_);
    outgoing_.clear();
    outgoingBytes_ = 0;
    frontSent_ = 0;
    outgoingOverrun_ = false;
    wakeReceiveThread();
}

void SocketClient::reconnect() {
    const std::scoped_lock lock(socketMutex_);
    dropLink();
}

void SocketClient::dropLink() {
    connected_ = false;
    closeSocket();
    const std::scoped_lock lock(queueMutex_);
    responseQueue_ = {lossMessage()};
    queuedBytes_ = responseQueue_.front().data.size();
    engine::wakeMainThread();
}

// Sending

void SocketClient::send(std::string_view message) {
    if (message.empty()) return log::debug("test---- send-->error");
    if (sendTap_) sendTap_(message);
    if (!queueOutgoing(message)) wakeReceiveThread();
}

void SocketClient::sendHeartBreak(std::string_view message) {
    if (message.empty()) return log::debug("test---- heartsend-->error");
    {
        const std::scoped_lock lock(outgoingMutex_);
        if (sendTap_) heartbeatsToTap_.emplace_back(message);
    }
    queueOutgoing(message);
}

bool SocketClient::queueOutgoing(std::string_view message) {
    if (!socket_.isConnected()) return true;
    const std::scoped_lock lock(outgoingMutex_);
    if (outgoingOverrun_) return false;
    if (outgoing_.size() >= kMostOutgoingMessages || outgoingBytes_ + message.size() > kMostOutgoingBytes) {
        outgoing_.clear();
        outgoingBytes_ = 0;
        frontSent_ = 0;
        outgoingOverrun_ = true;
        return false;
    }
    outgoing_.emplace_back(message);
    outgoingBytes_ += message.size();
    // The first in line may go out at once; later ones wait until the socket has taken it.
    if (outgoing_.size() == 1) wakeReceiveThread();
    return true;
}

void SocketClient::writeOutgoing() {
    const std::scoped_lock lock(outgoingMutex_);
    while (!outgoing_.empty() && socket_.isConnected()) {
        const std::string_view rest = std::string_view(outgoing_.front()).substr(frontSent_);
        const size_t taken = socket_.Send(rest);
        frontSent_ += taken;
        outgoingBytes_ -= taken;
        if (taken < rest.size()) return;  // the rest goes when the socket has room again
        outgoing_.pop_front();
        frontSent_ = 0;
    }
}

bool SocketClient::hasOutgoing() const {
    const std::scoped_lock lock(outgoingMutex_);
    return !outgoing_.empty();
}

size_t SocketClient::unsentBytes() const {
    const std::scoped_lock lock(outgoingMutex_);
    return outgoingBytes_;
}

void SocketClient::setSendTap(std::function<void(std::string_view)> tap) {
    const std::scoped_lock lock(outgoingMutex_);
    sendTap_ = std::move(tap);
    heartbeatsToTap_.clear();
}

void SocketClient::showHeartbeatsToTap() {
    std::unique_lock lock(outgoingMutex_);
    const std::vector<std::string> heartbeats = std::exchange(heartbeatsToTap_, {});
    lock.unlock();
    for (const std::string& heartbeat : heartbeats) sendTap_(heartbeat);
}

// The queue

void SocketClient::dispatchResponseCallbacks() {
    if (sendTap_) showHeartbeatsToTap();
    if (auto response = takeResponse(); response && (!receiveTap_ || receiveTap_(*response))) {
        owner_.getControlCenter()->postResponse(*response);
    }
    // One message a frame: those still waiting keep the frames coming.
    if (queuedResponses() > 0) engine::wakeMainThread();
    if (socket_.isClosedByServer()) {
        log::debug("信号断了");
        reconnect();
    } else if (socket_.hasStreamEnded() && queuedResponses() == 0) {
        // The end of the stream is a lost connection once what came before it has been decoded. A master
        // server that hangs up after its reply is no loss: decoding the reply has closed the socket.
        const std::scoped_lock lock(socketMutex_);
        if (!socket_.hasStreamEnded()) return;
        log::debug("the server has closed the connection");
        dropLink();
    }
}

bool SocketClient::queueResponse(SocketResponse response) {
    const std::scoped_lock lock(queueMutex_);
    if (responseQueue_.size() >= kMostQueuedMessages ||
        queuedBytes_ + response.data.size() > kMostQueuedBytes) {
        return false;
    }
    queuedBytes_ += response.data.size();
    responseQueue_.push_back(std::move(response));
    engine::wakeMainThread();
    return true;
}

size_t SocketClient::queuedResponses() const {
    const std::scoped_lock lock(queueMutex_);
    return responseQueue_.size();
}

std::optional<SocketResponse> SocketClient::takeResponse() {
    const std::scoped_lock lock(queueMutex_);
    if (responseQueue_.empty()) return std::nullopt;
    SocketResponse oldest = std::move(responseQueue_.front());
    responseQueue_.pop_front();
    queuedBytes_ -= oldest.data.size();
    return oldest;
}

void SocketClient::clearResponseQueue() {
    const std::scoped_lock lock(queueMutex_);
    const bool lost =
        std::any_of(responseQueue_.begin(), responseQueue_.end(),
                    [](const SocketResponse& queued) { return queued.msgCode() == MSG_CONNECTION_LOST; });
    responseQueue_.clear();
    if (lost) responseQueue_.push_back(lossMessage());
    queuedBytes_ = lost ? responseQueue_.front().data.size() : 0;
}

}  // namespace jinhua
