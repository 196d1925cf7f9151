#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "server/wire/Wire.h"

namespace server {

/// A received message that owns its bytes. An empty one, which reads as zeros, stands for none.
struct Received {
    std::string bytes;

    size_t size() const { return bytes.size(); }
    MessageCode code() const { return Reader(bytes).code(); }
    int u8(size_t offset) const { return Reader(bytes).u8(offset); }
    int u16(size_t offset) const { return Reader(bytes).u16(offset); }
    int32_t i32(size_t offset) const { return Reader(bytes).i32(offset); }
    int64_t i64(size_t offset) const { return Reader(bytes).i64(offset); }
    std::string text(size_t offset, size_t width) const { return Reader(bytes).text(offset, width); }
    /// The result of a 14-byte reply; -1 for any other message.
    int status() const { return size() == kHeadSize + 1 ? u8(kHeadSize) : -1; }
};

/// A bare socket to a server that the test steps by hand.
class TestClient {
public:
    /// `step` polls the server.
    TestClient(uint16_t port, std::function<void()> step);
    TestClient(TestClient&& other) noexcept;
    ~TestClient();

    /// Each sends and lets the server take a step.
    void sendBytes(const std::string& bytes);
    void send(const Writer& request) { sendBytes(request.bytes()); }
    /// Sends a request and takes the reply of the same code; fails the test when there is none.
    Received ask(const Writer& request);
    Received ask(MessageCode code) { return ask(Writer(code)); }

    /// The oldest message of that code, leaving the others waiting.
    std::optional<Received> take(MessageCode code);
    /// The same, but fails the test when there is none.
    Received expect(MessageCode code);
    /// All that has arrived, oldest first.
    std::deque<Received> takeAll();

    void disconnect();
    bool closedByServer();

    /// Set by the fixture's login.
    int64_t id = -1;
    Received loginRecord;

private:
    void read();

    int socket_ = -1;
    std::function<void()> step_;
    std::string incoming_;
    std::deque<Received> inbox_;
    bool closed_ = false;
};

}  // namespace server
