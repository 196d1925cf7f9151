#include "net/ODSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <future>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "net/MessageHead.h"
#include "net/Tcp.h"

namespace jinhua {
namespace {

/// One for the process: the link has one connection at a time.
std::atomic<bool> pipeBroken = false;

/// Writes to the link raise no signal; they find a peer that is gone by their error. A broken pipe elsewhere
/// in the process says nothing of the link, and must not end the game either.
void ignorePipeSignal(int /*signal*/) {}

void catchSigpipe() {
    struct sigaction action {};
    action.sa_handler = ignorePipeSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

std::optional<std::string> lookUp(const std::string& host) {
    const addrinfo wanted{0, AF_INET, SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    char dotted[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted,
              sizeof dotted);
    freeaddrinfo(found);
    return dotted;
}

}  // namespace

bool ODSocket::Create(int domain, int type, int protocol) {
    Close();
    descriptor_ = socket(domain, type | SOCK_CLOEXEC, protocol);
    return descriptor_ != -1;
}

bool ODSocket::Connect(const std::string& address, uint16_t port, int limitMs) {
    if (!connectWithin(descriptor_, address, port, limitMs)) return false;
    pipeBroken = false;
    catchSigpipe();
    // Requests are small and often come in pairs; the second must not wait for the first one's receipt.
    return setOption(IPPROTO_TCP, TCP_NODELAY, 1);
}

size_t ODSocket::Send(std::string_view bytes) {
    size_t sent = 0;
    while (sent < bytes.size() && isConnected()) {
        const ssize_t count =
            send(descriptor_, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<size_t>(count);
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else if (count == 0 || errno != EINTR) {
            markClosedByServer();  // reset, or the peer has gone: nothing more can be written
        }
    }
    return sent;
}

ODSocket::Read ODSocket::Recv(std::string& message) {
    if (!fillPendingTo(MessageHead::kSize)) return Read::NothingYet;
    const size_t total = MessageHead::read(pending_).totalLength;
    if (total < MessageHead::kSize || total > kMaxMessageSize) return Read::BadLength;
    if (!fillPendingTo(total)) return Read::NothingYet;
    message = std::exchange(pending_, {});
    return Read::Message;
}

bool ODSocket::fillPendingTo(size_t size) {
    char buffer[kMaxMessageSize];
    while (pending_.size() < size && mayReceiveMore()) {
        const ssize_t count = recv(descriptor_, buffer, size - pending_.size(), MSG_DONTWAIT);
        if (count > 0) {
            pending_.append(buffer, static_cast<size_t>(count));
        } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            break;
        } else {
            streamEnded_ = true;
        }
    }
    return pending_.size() >= size;
}

void ODSocket::Close() {
    pending_.clear();
    streamEnded_ = false;
    const int descriptor = descriptor_.exchange(-1);
    if (descriptor == -1) return;
    engine::log::debug("close socket");
    shutdown(descriptor, SHUT_RDWR);  // a thread that waits for the socket would keep it open
    close(descriptor);
}

template <class T>
bool ODSocket::setOption(int level, int name, const T& value) {
    if (setsockopt(descriptor_, level, name, &value, sizeof value) == 0) return true;
    Close();
    return false;
}

bool ODSocket::SetBufSize(int sendBytes, int recvBytes) {
    return setOption(SOL_SOCKET, SO_SNDBUF, sendBytes) && setOption(SOL_SOCKET, SO_RCVBUF, recvBytes);
}

bool ODSocket::SetTimeOut(int sendMs, int recvMs) {
    return setOption(SOL_SOCKET, SO_RCVTIMEO, timeval{recvMs / 1000, 0}) &&
           setOption(SOL_SOCKET, SO_SNDTIMEO, timeval{sendMs / 1000, 0});
}

bool ODSocket::KeepAlive(int idleSeconds, int intervalSeconds, int probes) {
    return setOption(SOL_SOCKET, SO_KEEPALIVE, 1) && setOption(IPPROTO_TCP, TCP_KEEPIDLE, idleSeconds) &&
           setOption(IPPROTO_TCP, TCP_KEEPINTVL, intervalSeconds) &&
           setOption(IPPROTO_TCP, TCP_KEEPCNT, probes);
}

bool ODSocket::Bind(uint16_t port) {
    const sockaddr_in local{AF_INET, htons(port)};
    return ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
}

bool ODSocket::Listen(int backlog) {
    return listen(descriptor_, backlog) == 0;
}

bool ODSocket::Accept(ODSocket& peer) {
    peer.Close();
    peer.descriptor_ = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
    return peer.descriptor_ != -1;
}

int ODSocket::GetError() {
    return errno;
}

std::optional<std::string> ODSocket::DnsParse(const std::string& host, int limitMs) {
    if (in_addr dotted{}; inet_pton(AF_INET, host.c_str(), &dotted) == 1) return host;

    // The resolver cannot be given a time limit, so a slow one is left behind on a thread of its own.
    std::packaged_task task([host] { return lookUp(host); });
    auto address = task.get_future();
    std::thread resolver(std::move(task));
    if (address.wait_for(std::chrono::milliseconds(limitMs)) != std::future_status::ready) {
        resolver.detach();
        return std::nullopt;
    }
    resolver.join();
    return address.get();
}

bool ODSocket::isConnected() const {
    return descriptor_ != -1 && !pipeBroken;
}

bool ODSocket::isClosedByServer() const {
    return descriptor_ != -1 && pipeBroken;
}

void ODSocket::markClosedByServer() {
    pipeBroken = true;
}

}  // namespace jinhua
