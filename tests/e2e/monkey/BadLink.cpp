/*
 * Hooks into both directions of the client's socket. Sent messages are only noted. Received ones
 * are noted too, and with `faultEvery` set some are held back, repeated or damaged. While it is 0,
 * sound messages are collected by code for `echo` to replay later, and `step` delivers whatever is
 * still held.
 */
#include "e2e/monkey/BadLink.h"

#include "model/GlobalClient.h"
#include "net/MessageCode.h"
#include "net/MessageHead.h"
#include "net/SocketClient.h"
#include "support/basics/Wire.h"

namespace jinhua::test {

namespace {

constexpr int kLongestDelayFrames = 60;
constexpr size_t kTrafficKept = 60;

}  // namespace

void BadLink::attach() {
    // What was held belonged to the connection of the earlier launch.
    held_.clear();
    socketClient().setSendTap([this](std::string_view message) { note('>', Wire(message).code()); });
    socketClient().setReceiveTap([this](SocketResponse& message) { return pass(message); });
}

void BadLink::step() {
    ++frame_;
    // The map is sorted by due frame, so looking at its first entry is enough.
    while (!held_.empty() && (held_.begin()->first <= frame_ || faultEvery == 0)) {
        socketClient().queueResponse(std::move(held_.extract(held_.begin()).mapped()));
    }
}

void BadLink::echo() {
    if (lastByCode_.empty()) return;
    SocketResponse message = std::next(lastByCode_.begin(), dice_.below(lastByCode_.size()))->second;
    if (dice_.oneIn(2)) corrupt(message.data);
    socketClient().queueResponse(std::move(message));
    ++faults_;
}

void BadLink::note(char mark, int code) {
    traffic_.push_back(mark + std::to_string(code));
    if (traffic_.size() > kTrafficKept) traffic_.pop_front();
}

std::string BadLink::lastTraffic() const {
    std::string text;
    for (const std::string& entry : traffic_) text += " " + entry;
    return text;
}

bool BadLink::pass(SocketResponse& message) {
    note('<', message.msgCode());
    // Only sound messages are kept, and none of the login, which would end the connection.
    if (faultEvery == 0 && message.msgCode() > MSG_GAME_SERVER_LOGIN &&
        message.msgCode() != MSG_CONNECTION_LOST) {
        lastByCode_[message.msgCode()] = message;
    }
    if (faultEvery == 0 || message.msgCode() == MSG_CONNECTION_LOST || !dice_.oneIn(faultEvery)) return true;
    ++faults_;
    // `note` has just added this message, so the last entry is its own.
    traffic_.back()[0] = '!';
    // Kind 0 passes now and comes again later, 1 comes only later, and 2 and 3 are damaged. What
    // is held is due 1 to 60 frames from now.
    const int kind = dice_.below(4);
    if (kind < 2) {
        held_.emplace(frame_ + 1 + dice_.below(kLongestDelayFrames), message);
        return kind == 0;  // repeated, or only delayed
    }
    // A damaged address would send the client to whatever else listens on this machine or its network.
    if (message.msgCode() != MSG_IP_AND_PORT) corrupt(message.data);
    return true;
}

// Leaves the head as it is except for the length, so that the damage reaches the decoders of the
// body.
void BadLink::corrupt(std::string& bytes) {
    constexpr size_t kHead = MessageHead::kSize;
    const size_t body = bytes.size() - kHead;
    if (body == 0) return;
    if (dice_.oneIn(8)) {
        // A body of 10 bytes ends up with 0 to 17, any extra ones being zeros. The length in the
        // head is then made to match.
        bytes.resize(kHead + dice_.below(body + 8));
        bytes = Wire(bytes).u16(0, static_cast<int>(bytes.size())).bytes();
        return;
    }
    for (int blots = 1 + dice_.below(3); blots > 0; --blots) {
        // Results, seats and counts come first.
        const size_t at = kHead + dice_.below(dice_.oneIn(2) ? body : std::min<size_t>(body, 16));
        const int values[] = {0, 1, 5, 0x7f, 0x80, 0xff, dice_.below(16), dice_.below(256)};
        // Two times in three a single byte is overwritten, otherwise up to 8, cut off at the end
        // of the message.
        const size_t length = std::min<size_t>(dice_.oneIn(3) ? 1 + dice_.below(8) : 1, bytes.size() - at);
        bytes.replace(at, length, length, static_cast<char>(dice_.pick(values)));
    }
}

}  // namespace jinhua::test
