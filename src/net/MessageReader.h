#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jinhua {

/// Reads big-endian numbers and zero-padded texts at offsets from the first byte of a message or record.
/// It never reads outside the bytes: a field that is not wholly inside is 0 or empty.
class MessageReader {
public:
    explicit MessageReader(std::string_view bytes) : bytes_(bytes) {}

    size_t size() const { return bytes_.size(); }
    bool holds(size_t offset, size_t width) const { return offset <= size() && width <= size() - offset; }

    uint8_t u8(size_t offset) const { return static_cast<uint8_t>(number(offset, 1)); }
    int i8(size_t offset) const { return u8(offset) - (u8(offset) > INT8_MAX ? 256 : 0); }
    uint16_t u16(size_t offset) const { return static_cast<uint16_t>(number(offset, 2)); }
    uint32_t u32(size_t offset) const { return static_cast<uint32_t>(number(offset, 4)); }
    int32_t i32(size_t offset) const { return static_cast<int32_t>(number(offset, 4)); }
    int64_t i64(size_t offset) const { return static_cast<int64_t>(number(offset, 8)); }
    /// Up to the first zero byte or the end of the field.
    std::string text(size_t offset, size_t width) const;

    /// One reader for each whole record of `width` bytes from `offset` on.
    std::vector<MessageReader> records(size_t offset, size_t width) const;

private:
    std::string_view field(size_t offset, size_t width) const;
    uint64_t number(size_t offset, size_t width) const;

    std::string_view bytes_;
};

}  // namespace jinhua
