/*
 * Speaks the server's binary protocol over a loopback socket, in the same thread that steps the
 * server. Sending runs the step callback, so a reply can be waiting by the time it is looked for.
 * Reading never blocks: bytes collect in one buffer, are cut into whole messages and queue in the
 * inbox, from which callers pick by code or take everything.
 */
#include "server/TestClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace server {

TestClient::TestClient(uint16_t port, std::function<void()> step)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), step_(std::move(step)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Leaves -1 in the source, whose destructor would otherwise close the descriptor that now belongs
// here.
TestClient::TestClient(TestClient&& other) noexcept
    : id(other.id),
      loginRecord(std::move(other.loginRecord)),
      socket_(std::exchange(other.socket_, -1)),
      step_(std::move(other.step_)),
      incoming_(std::move(other.incoming_)),
      inbox_(std::move(other.inbox_)),
      closed_(other.closed_) {}

TestClient::~TestClient() {
    if (socket_ >= 0) close(socket_);
}

void TestClient::sendBytes(const std::string& bytes) {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    step_();
}

Received TestClient::ask(const Writer& request) {
    const std::string bytes = request.bytes();
    sendBytes(bytes);
    return expect(Reader(bytes).code());
}

std::optional<Received> TestClient::take(MessageCode code) {
    read();
    const auto found = std::find_if(inbox_.begin(), inbox_.end(),
                                    [code](const Received& message) { return message.code() == code; });
    if (found == inbox_.end()) return std::nullopt;
    Received message = std::move(*found);
    inbox_.erase(found);
    return message;
}

Received TestClient::expect(MessageCode code) {
    const std::optional<Received> message = take(code);
    EXPECT_TRUE(message) << "no message " << code << " for player " << id;
    // The failed check does not end the test, so an empty message stands in rather than an
    // exception.
    return message.value_or(Received{});
}

std::deque<Received> TestClient::takeAll() {
    read();
    return std::exchange(inbox_, {});
}

void TestClient::disconnect() {
    close(std::exchange(socket_, -1));
    step_();
}

bool TestClient::closedByServer() {
    read();
    return closed_;
}

void TestClient::read() {
    char chunk[4096];
    ssize_t count = 0;
    while ((count = recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) incoming_.append(chunk, count);
    // Zero means the peer has shut down; -1 with any error but a reset, such as nothing waiting,
    // leaves the connection open. Once set, the flag stays.
    closed_ |= count == 0 || errno == ECONNRESET;

    while (incoming_.size() >= kHeadSize) {
        const size_t size = Reader(incoming_).declaredSize();
        // A declared size of 0 would erase nothing and loop for ever. The assertion returns from
        // this function, leaving the bytes unparsed.
        ASSERT_TRUE(size >= kHeadSize && size <= kMaxMessageSize) << "a message of " << size << " bytes";
        // The start of a message waits here until a later read brings the rest.
        if (size > incoming_.size()) break;
        inbox_.push_back({incoming_.substr(0, size)});
        incoming_.erase(0, size);
    }
}

}  // namespace server
