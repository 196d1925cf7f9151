#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/wire/MessageCode.h"

/// The socket format: a 13-byte head (length, code, two unused fields, CRC-32 of the body) and a body of
/// big-endian integers and zero-filled texts. Offsets count from the first byte of the head.
namespace server {

constexpr size_t kHeadSize = 13;
constexpr size_t kMaxMessageSize = 8192;

uint32_t crc32(std::string_view bytes);

/// The longest start of `text` that fits `size` bytes without splitting a UTF-8 character.
std::string_view cutText(std::string_view text, size_t size);

/// Reads the fields of a message that it does not own. Whatever lies beyond the end reads as zero.
class Reader {
public:
    explicit Reader(std::string_view message) : message_(message) {}

    size_t size() const { return message_.size(); }
    MessageCode code() const { return static_cast<MessageCode>(u16(2)); }
    size_t declaredSize() const { return u16(0); }
    bool crcMatches() const;

    int u8(size_t offset) const { return static_cast<int>(number(offset, 1)); }
    int u16(size_t offset) const { return static_cast<int>(number(offset, 2)); }
    int32_t i32(size_t offset) const { return static_cast<int32_t>(number(offset, 4)); }
    int64_t i64(size_t offset) const { return static_cast<int64_t>(number(offset, 8)); }
    /// The field up to its first zero byte.
    std::string text(size_t offset, size_t width) const;

private:
    uint64_t number(size_t offset, size_t width) const;

    std::string_view message_;
};

/// Lays out a message. It starts zero-filled at `size` and grows to hold a field written beyond that.
class Writer {
public:
    explicit Writer(MessageCode code, size_t size = kHeadSize);

    size_t size() const { return message_.size(); }

    Writer& u8(size_t offset, int64_t value) { return number(offset, 1, value); }
    Writer& u16(size_t offset, int64_t value) { return number(offset, 2, value); }
    Writer& i32(size_t offset, int64_t value) { return number(offset, 4, value); }
    Writer& i64(size_t offset, int64_t value) { return number(offset, 8, value); }
    /// A text that is too long for the field is cut between two characters.
    Writer& text(size_t offset, size_t width, std::string_view value);

    /// The whole message, with its length and checksum filled in.
    std::string bytes() const;

private:
    Writer& number(size_t offset, size_t width, int64_t value);

    std::string message_;
};

/// The 14-byte reply that carries only a result.
Writer statusMessage(MessageCode code, int result);

}  // namespace server
