#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/SocketResponse.h"

namespace jinhua::test {

/// The bytes of one socket message, written or read at offsets from its first byte. It shares no code with
/// the client's own reader and writer.
///
///     Wire(MSG_OTHER_CHAT, 171).i64(13, 42).text(21, "hello")     // what a server sends
///     Wire(sentBytes).i32(14)                                     // a field of a request
class Wire {
public:
    /// A message of `total` bytes, head included, whose body is all zero.
    Wire(int code, size_t total) : bytes_(total, '\0') { u16(0, static_cast<int>(total)).u16(2, code); }
    explicit Wire(std::string_view bytes) : bytes_(bytes) {}
    /// The 14-byte reply that carries only a result.
    static Wire status(int code, int result) { return Wire(code, 14).u8(13, result); }

    Wire& u8(size_t offset, int value) { return put(offset, 1, value); }
    Wire& u16(size_t offset, int value) { return put(offset, 2, value); }
    Wire& i32(size_t offset, int64_t value) { return put(offset, 4, value); }
    Wire& i64(size_t offset, int64_t value) { return put(offset, 8, value); }
    Wire& text(size_t offset, std::string_view value) {
        for (char byte : value) bytes_.at(offset++) = byte;
        return *this;
    }

    int code() const { return u16(2); }
    size_t size() const { return bytes_.size(); }
    int u8(size_t offset) const { return static_cast<int>(get(offset, 1)); }
    int u16(size_t offset) const { return static_cast<int>(get(offset, 2)); }
    int i32(size_t offset) const { return static_cast<int32_t>(get(offset, 4)); }
    int64_t i64(size_t offset) const { return static_cast<int64_t>(get(offset, 8)); }
    /// The field of `width` bytes, up to its first zero.
    std::string text(size_t offset, size_t width) const {
        const std::string field = bytes_.substr(offset, width);
        return field.substr(0, field.find('\0'));
    }

    const std::string& bytes() const { return bytes_; }
    operator SocketResponse() const { return {bytes_}; }

private:
    Wire& put(size_t offset, size_t width, int64_t value) {
        for (size_t i = width; i-- > 0; value >>= 8) bytes_.at(offset + i) = static_cast<char>(value);
        return *this;
    }
    uint64_t get(size_t offset, size_t width) const {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes_.at(offset + i));
        return value;
    }

    std::string bytes_;
};

}  // namespace jinhua::test
