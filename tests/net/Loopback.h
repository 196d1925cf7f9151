#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace jinhua::test {

constexpr int kPatienceMs = 10'000;

/// Asks again and again, in real time, until `condition` holds; false when it never does.
template <class Condition>
bool eventually(Condition condition) {
    for (int waited = 0; waited < kPatienceMs; ++waited) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

/// The server's end of one loopback connection at a time, on a free port.
class Loopback {
public:
    explicit Loopback(int backlog = 8) {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const int bufferSize = 4096;  // small, so that a server which stops reading soon holds the client up
        setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0) std::abort();
        listen(listener_, backlog);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;
    ~Loopback() {
        hangUp();
        close(listener_);
    }

    uint16_t port() const { return port_; }
    void refuseConnections() const { shutdown(listener_, SHUT_RDWR); }

    bool accept() {
        hangUp();
        if (!readable(listener_, kPatienceMs)) return false;
        peer_ = ::accept(listener_, nullptr, nullptr);
        const int on = 1;
        return setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
    }
    void write(std::string_view bytes) const { send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Fewer bytes only when the client closes, or stays silent for too long.
    std::string read(size_t count) const {
        std::string bytes(count, '\0');
        size_t filled = 0;
        while (filled < count && readable(peer_, kPatienceMs)) {
            const ssize_t got = recv(peer_, bytes.data() + filled, count - filled, 0);
            if (got <= 0) break;
            filled += static_cast<size_t>(got);
        }
        return bytes.substr(0, filled);
    }
    /// Sends `bytes` over and over until `most` bytes are out or the client hangs up; how many went out.
    size_t flood(std::string_view bytes, size_t most) const {
        const int bufferSize = 64 << 10;  // a fixed kernel buffer, so that nearly all of it is the client's
        setsockopt(peer_, SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
        size_t sent = 0;
        while (sent < most && writable(peer_, kPatienceMs)) {
            const size_t from = sent % bytes.size();
            const ssize_t count =
                send(peer_, bytes.data() + from, bytes.size() - from, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && errno != EAGAIN) break;
            if (count > 0) sent += static_cast<size_t>(count);
        }
        return sent;
    }
    bool isQuiet() const { return !readable(peer_, 20); }
    bool seesTheEnd() const { return readable(peer_, kPatienceMs) && read(1).empty(); }

    void hangUp() {
        if (peer_ != -1) close(peer_);
        peer_ = -1;
    }
    void reset() {
        const linger abortive{1, 0};
        setsockopt(peer_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        hangUp();
    }

private:
    static bool readable(int descriptor, int limitMs) {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, limitMs) > 0;
    }
    static bool writable(int descriptor, int limitMs) {
        pollfd watched{descriptor, POLLOUT, 0};
        return poll(&watched, 1, limitMs) > 0;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int peer_ = -1;
    uint16_t port_ = 0;
};

}  // namespace jinhua::test
