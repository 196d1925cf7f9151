/*
 * A single thread accepts connections one after another, reads one request from each and picks the
 * answer by its path. Tests talk to it through real sockets and ask for the last request seen,
 * which is the only changing text shared between the threads and is guarded by a mutex. The
 * destructor stops the thread and waits for it.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace support {

/// A web server on a free port that answers each path with literal bytes, then hangs up.
/// A path that it does not know gets no answer at all: the connection just stays open.
/// The replies to the `trickled` paths go out a byte at a time, 30 bytes a second, holding up the others;
/// those to the `endless` paths are chunked bodies that go on, as fast as the client takes them, until it
/// hangs up.
class TinyServer {
public:
    // The port in the address is left at zero, so the system picks a free one, and getsockname
    // reads it back. The thread starts last, when the port is known and the socket listens;
    // clients may connect at once, as the system queues them until they are accepted.
    explicit TinyServer(std::map<std::string, std::string> replies,
                        std::map<std::string, std::string> trickled = {}, std::set<std::string> endless = {})
        : replies_(std::move(replies)), trickled_(std::move(trickled)), endless_(std::move(endless)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, plain, size) != 0 || listen(listener_, 16) != 0) std::abort();
        getsockname(listener_, plain, &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The flag ends a running trickle or flood, and shutting the listener down makes the blocked
    // accept return an error, which ends the loop. The listener is closed only after the join, so
    // the thread never works with a descriptor that has been closed and perhaps given out again.
    ~TinyServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    static std::string ok(const std::string& body) {
        return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    uint16_t port() const { return static_cast<uint16_t>(port_); }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string lastRequest() const {
        const std::lock_guard lock(mutex_);
        return lastRequest_;
    }

private:
    // Tells whether the head and all of the announced body have arrived. The field name is matched
    // with exactly this spelling; without it the body counts as empty. With a length of 10, the
    // request is whole once it has 14 bytes from the start of the blank line's marker: 4 for the
    // marker and 10 of body.
    static bool isWhole(const std::string& request) {
        const std::string lengthField = "Content-Length: ";
        const size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos) return false;
        const size_t field = request.find(lengthField);
        // A field that is not found has position npos, which is larger than any headEnd and so
        // gives 0; a match inside the body is ruled out likewise.
        const size_t length =
            field < headEnd ? std::stoul(request.substr(field + lengthField.size(), 20)) : 0;
        return request.size() >= headEnd + 4 + length;
    }

    // Collects pieces until the request is whole, or the client closes or fails; what came until
    // then is still recorded and returned.
    std::string receive(int connection) {
        std::string request;
        char buffer[4096];
        while (!isWhole(request)) {
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            request.append(buffer, count);
        }
        const std::lock_guard lock(mutex_);
        return lastRequest_ = request;
    }

    void serve() {
        // Keeps unanswered connections open until the server stops, since closing one would tell
        // the client that no reply is coming.
        std::vector<int> stalled;
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            const std::string request = receive(connection);
            // In "GET /ok HTTP/1.1" the first space is at 3, so the path starts at 4 and runs to
            // the space at 7.
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            if (const auto slow = trickled_.find(path); slow != trickled_.end()) {
                trickle(connection, slow->second);
                continue;
            }
            if (endless_.contains(path)) {
                flood(connection);
                continue;
            }
            const auto reply = replies_.find(path);
            if (reply == replies_.end()) {
                stalled.push_back(connection);
                continue;
            }
            // Without MSG_NOSIGNAL, a client that has hung up would raise SIGPIPE, which by
            // default ends the whole test process.
            send(connection, reply->second.data(), reply->second.size(), MSG_NOSIGNAL);
            close(connection);
        }
        for (const int connection : stalled) close(connection);
    }

    /// Until the client or this server gives up.
    void trickle(int connection, const std::string& reply) const {
        for (const char byte : reply) {
            // Both conditions are checked for every byte, so a stop takes effect after at most one
            // pause and one send.
            if (stopping_ || send(connection, &byte, 1, MSG_NOSIGNAL) != 1) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
        close(connection);
    }

    void flood(int connection) const {
        const std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        // Chunk sizes are written in hexadecimal: 10000 stands for the 65536 bytes that follow.
        const std::string chunk = "10000\r\n" + std::string(0x10000, 'z') + "\r\n";
        bool open = send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        while (open && !stopping_) open = send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
        close(connection);
    }

    // These tables never change after construction, so the thread reads them without the lock.
    const std::map<std::string, std::string> replies_;
    const std::map<std::string, std::string> trickled_;
    const std::set<std::string> endless_;
    std::atomic<bool> stopping_ = false;
    const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    mutable std::mutex mutex_;
    std::string lastRequest_;
    // Declared last, so every member that the thread uses is set up before it.
    std::thread thread_;
};

}  // namespace support
