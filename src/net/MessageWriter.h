#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jinhua {

/// Writes big-endian numbers and texts into a zero-filled message, at offsets from its first byte.
/// A number is cut to the width of its field.
class MessageWriter {
public:
    explicit MessageWriter(std::string& message) : message_(message) {}

    MessageWriter& u8(size_t offset, int64_t value) { return number(offset, 1, value); }
    MessageWriter& u16(size_t offset, int64_t value) { return number(offset, 2, value); }
    MessageWriter& i32(size_t offset, int64_t value) { return number(offset, 4, value); }
    MessageWriter& i64(size_t offset, int64_t value) { return number(offset, 8, value); }
    /// A text may fill its field, without a closing zero; a longer one ends at the last whole character.
    MessageWriter& text(size_t offset, size_t width, std::string_view value);

private:
    MessageWriter& number(size_t offset, size_t width, int64_t value);
    bool holds(size_t offset, size_t width) const;

    std::string& message_;
};

}  // namespace jinhua
