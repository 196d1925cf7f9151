#include "Channel.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace jinhua::test {

namespace {

constexpr timeval kPatience = {.tv_sec = 200, .tv_usec = 0};

/// The kind, the number and the size of the text.
using Head = std::array<int, 3>;

/// Repeats a `send` or a `recv` until all the bytes are through.
template <class Call>
bool transfer(Call call, int socket, char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t done = call(socket, bytes, size, MSG_NOSIGNAL);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

}  // namespace

Channel::Channel(int socket) : socket_(socket) {
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
}

Channel::~Channel() {
    close(socket_);
}

void Channel::send(const Message& message) const {
    const Head head = {static_cast<int>(message.kind), message.number, static_cast<int>(message.text.size())};
    std::string bytes = std::string(reinterpret_cast<const char*>(head.data()), sizeof head) + message.text;
    transfer(::send, socket_, bytes.data(), bytes.size());  // the next `receive` tells of a broken link
}

std::optional<Channel::Message> Channel::receive() const {
    Head head{};
    if (!transfer(::recv, socket_, reinterpret_cast<char*>(head.data()), sizeof head)) return std::nullopt;
    Message message{static_cast<Kind>(head[0]), head[1], std::string(static_cast<size_t>(head[2]), '\0')};
    if (!transfer(::recv, socket_, message.text.data(), message.text.size())) return std::nullopt;
    return message;
}

}  // namespace jinhua::test
