#pragma once

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "model/Balance.h"
#include "model/ControlCenter.h"
#include "net/MessageHead.h"
#include "net/MessageReader.h"
#include "net/ResultCode.h"
#include "toolkit/CCUtil.h"

/// What the files of the decoder share: the shape of their tables, and the handlers that many codes use.
namespace jinhua::decoder {

namespace log = engine::log;
using engine::Dictionary;

/// The keys to post; the code is added unless "messageCode" names another notification. Nothing posts
/// nothing.
using Reply = std::optional<Dictionary>;
using StatusHandler = Reply (*)(int result, ControlCenter& model);
using DataHandler = Reply (*)(const MessageReader& in, ControlCenter& model);

/// The total lengths `least`, `least + step`, and so on.
struct Lengths {
    size_t least = 0;
    size_t step = 0;

    constexpr bool contain(size_t length) const {
        return length == least || (length > least && step != 0 && (length - least) % step == 0);
    }
};
constexpr Lengths exactly(size_t length) {
    return {length, 0};
}
constexpr Lengths atLeast(size_t length) {
    return {length, 1};
}
constexpr Lengths records(size_t width, size_t leastCount) {
    return {MessageHead::kSize + width * leastCount, width};
}
constexpr Lengths kAnyLength = atLeast(0);

/// How the messages of one code are decoded. A form without a handler is a wrong length.
struct Route {
    MessageCode code;
    /// For the form that is one result byte.
    StatusHandler onStatus = nullptr;
    Lengths dataLengths;
    DataHandler onData = nullptr;
    /// Without one, a message of a wrong length posts nothing.
    DataHandler onWrongLength = nullptr;
    /// Runs first, whatever the form.
    void (*always)(ControlCenter& model) = nullptr;
};

std::span<const Route> accountRoutes();
std::span<const Route> seatRoutes();
std::span<const Route> actionRoutes();
std::span<const Route> socialRoutes();
std::span<const Route> marriageRoutes();
std::span<const Route> boardRoutes();
std::span<const Route> rewardRoutes();
std::span<const Route> betRoutes();

/// A reply with no keys of its own.
inline Reply posted() {
    return Dictionary();
}
inline Reply error(int result) {
    return Dictionary{{"error", result}};
}

/// For a message that cannot be: these log `fault`, and post nothing or `RESULT_BAD_CONTENT`.
Reply dropped(const MessageReader& in, const char* fault);
Reply badContent(const MessageReader& in, const char* fault);

// Handlers

Reply justPost(const MessageReader& in, ControlCenter& model);
Reply badLength(const MessageReader& in, ControlCenter& model);
Reply ignoreResult(int result, ControlCenter& model);
Reply reportResult(int result, ControlCenter& model);
/// A result byte is signed, except in the replies that use this.
Reply reportUnsigned(int result, ControlCenter& model);

/// Books a success; reports every result.
template <void (*book)(ControlCenter&)>
Reply bookAndReport(int result, ControlCenter& model) {
    if (result == RESULT_OK) book(model);
    return error(result);
}

/// Books and posts a success; a failure posts nothing.
template <void (*book)(ControlCenter&)>
Reply bookOrDrop(int result, ControlCenter& model) {
    if (result != RESULT_OK) return std::nullopt;
    book(model);
    return posted();
}

// Values from the wire

/// The server's rank of a hand that it does not show.
constexpr int kNoHandType = -1;

constexpr int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// Seconds for one of the model's clocks, within what its readers can turn back into an `int`.
constexpr float clockSeconds(int64_t seconds) {
    constexpr int64_t kLimit = 2'000'000'000;
    return static_cast<float>(std::clamp(seconds, -kLimit, kLimit));
}

/// The number in a body that is 100 bytes of decimal text.
int64_t decimalBody(const MessageReader& in);
/// The display form of a name, as long as the model keeps it.
std::string keptDisplayName(std::string_view name);
GiftCounts readGiftCounts(const MessageReader& in, size_t offset);

// Changes to the model

RoleInfo& knownOrNewRole(int64_t id, ControlCenter& model);

template <class T>
void increment(T& counter) {
    counter = saturatingAdd(counter, 1);
}

}  // namespace jinhua::decoder
