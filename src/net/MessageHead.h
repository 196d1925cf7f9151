#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace jinhua {

/// The bytes in front of every socket message, in both directions.
struct MessageHead {
    static constexpr size_t kSize = 13;

    /// Of the whole message, head included.
    size_t totalLength = 0;
    int msgCode = 0;
    uint32_t headParam = 1;
    uint8_t headFlag = 0;

    /// What is missing from `message` reads as 0. The checksum is never looked at.
    static MessageHead read(std::string_view message);
    /// Writes the head, with the checksum of the body, over the start of `message`.
    void write(std::string& message) const;
};

constexpr size_t kMaxMessageSize = 8192;
/// A head and one result byte.
constexpr size_t kStatusReplySize = MessageHead::kSize + 1;
/// The field of a player's name, wherever a message has one.
constexpr size_t kNameWidth = 40;
/// The field of a signature, a contact text or a place.
constexpr size_t kProfileTextWidth = 65;

}  // namespace jinhua
