/*
 * Keeps one non-blocking TCP connection with a buffer for each direction. SendMsg only queues
 * bytes unless the queue is full, so Flush must be called to get them out. ReceiveMsg hands out
 * one message a call and reads from the socket only when it holds less than a whole one. A failed
 * send, or a close or error that Check finds, ends in Destroy, which empties both buffers; after
 * that, Create has to connect again.
 */
#include "net/CGameSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "net/Tcp.h"

namespace jinhua {
namespace {

constexpr size_t kLongestAddress = 15;
constexpr size_t kSendCapacity = 8192;
constexpr size_t kReceiveCapacity = 65'536;
constexpr size_t kLengthWidth = 2;
constexpr size_t kLongestMessage = 16'384;
constexpr linger kLinger{1, 500};

}  // namespace

bool CGameSocket::Create(const std::string& ip, uint16_t port, int timeoutSeconds, bool keepAlive) {
    // Returns before Destroy, so an address that is too long leaves the present connection alone.
    if (ip.size() > kLongestAddress) return false;
    Destroy();
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int keepAliveOption = keepAlive ? 1 : 0;
    // The clamp keeps the milliseconds within an int. If socket() failed, the first setsockopt
    // fails on -1 and the rest is skipped.
    const bool connected =
        setsockopt(descriptor_, SOL_SOCKET, SO_KEEPALIVE, &keepAliveOption, sizeof keepAliveOption) == 0 &&
        connectWithin(descriptor_, ip, port, std::clamp(timeoutSeconds, 0, INT_MAX / 1000) * 1000) &&
        setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &kLinger, sizeof kLinger) == 0;
    if (!connected) closeSocket();
    return connected;
}

bool CGameSocket::SendMsg(std::string_view bytes) {
    const auto fits = [&] { return unsent_.size() + bytes.size() <= kSendCapacity; };
    // A full queue gets one Flush, and fits() then measures again. If there is still no room, the
    // connection is dropped.
    if (descriptor_ == -1 || (!fits() && !(Flush() && fits()))) {
        Destroy();
        return false;
    }
    unsent_ += bytes;
    return true;
}

bool CGameSocket::Flush() {
    if (descriptor_ == -1) return false;
    const ssize_t count = send(descriptor_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        // The system may take only part of the bytes; the rest waits for the next Flush.
        unsent_.erase(0, static_cast<size_t>(count));
    } else if (hasError()) {
        Destroy();
    }
    return descriptor_ != -1;
}

std::optional<std::string> CGameSocket::ReceiveMsg() {
    if (received_.size() < kLengthWidth || received_.size() < nextLength()) topUp();
    if (received_.size() < kLengthWidth) return std::nullopt;
    const size_t length = nextLength();
    // With such a length the start of the next message is unknown, so all held bytes go, but the
    // connection stays.
    if (length == 0 || length > kLongestMessage) {
        received_.clear();
        return std::nullopt;
    }
    if (received_.size() < length) return std::nullopt;
    // The length counts its own two bytes, which stay at the front of the message.
    std::string message = received_.substr(0, length);
    received_.erase(0, length);
    return message;
}

size_t CGameSocket::nextLength() const {
    // Low byte first: 0x10 0x27 is 0x2710, or 10000.
    return static_cast<uint8_t>(received_[0]) | static_cast<uint8_t>(received_[1]) << 8;
}

void CGameSocket::topUp() {
    if (!Check()) return;
    const size_t held = received_.size();
    // Grown so that recv can write behind the held bytes, then cut back to what came. ReceiveMsg
    // calls this with less than one message held, at most 65534 bytes, so there is always room.
    received_.resize(kReceiveCapacity);
    const ssize_t count = recv(descriptor_, received_.data() + held, kReceiveCapacity - held, 0);
    received_.resize(held + static_cast<size_t>(std::max<ssize_t>(count, 0)));
}

bool CGameSocket::Check() {
    if (descriptor_ == -1) return false;
    char byte = 0;
    const ssize_t count = recv(descriptor_, &byte, 1, MSG_PEEK);
    // The peek leaves the byte for the real read. A count of 0 means that the peer has closed,
    // while EAGAIN only means that nothing has come yet.
    if (count == 0 || (count < 0 && hasError())) Destroy();
    return descriptor_ != -1;
}

void CGameSocket::Destroy() {
    closeSocket();
    unsent_.clear();
    received_.clear();
}

void CGameSocket::closeSocket() {
    if (descriptor_ != -1) close(descriptor_);
    descriptor_ = -1;
}

bool CGameSocket::hasError() {
    return errno != EAGAIN && errno != EINPROGRESS;
}

}  // namespace jinhua
