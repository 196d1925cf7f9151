/*
 * Puts a time limit on a connect. The descriptor is made non-blocking, the connect is started,
 * `poll` waits for its end, and the old flags come back. The descriptor stays open on failure;
 * closing it is left to the caller.
 */
#include "net/Tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>

namespace jinhua {
namespace {

/// Real time on purpose: this waits for the network, not for the game.
bool becomesWritable(int descriptor, int limitMs) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(limitMs);
    for (int left = limitMs; left >= 0;) {
        pollfd watched{descriptor, POLLOUT, 0};
        const int ready = poll(&watched, 1, left);
        if (ready >= 0 || errno != EINTR) return ready > 0;
        // A signal ends `poll` early, so the wait goes on with what is left until the deadline:
        // interrupted after 300 of 1000 ms, it waits 700 more.
        left = static_cast<int>(duration_cast<milliseconds>(deadline - steady_clock::now()).count());
    }
    return false;
}

// A failed connect makes the socket writable too; only the pending error tells the two apart.
bool hasNoError(int descriptor) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

bool connectWithin(int descriptor, const std::string& address, uint16_t port, int limitMs) {
    sockaddr_in peer{AF_INET, htons(port)};
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return false;

    const int flags = fcntl(descriptor, F_GETFL);
    if (flags == -1 || fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == -1) return false;
    const bool connected =
        connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
        (errno == EINPROGRESS && becomesWritable(descriptor, limitMs) && hasNoError(descriptor));
    // The flags go back after a failure as well.
    return fcntl(descriptor, F_SETFL, flags) != -1 && connected;
}

}  // namespace jinhua
