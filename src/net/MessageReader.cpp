/*
 * Every access goes through `field`, whose bounds check turns a misfit into an empty view, and so
 * into 0 or an empty text.
 */
#include "net/MessageReader.h"

namespace jinhua {

std::string MessageReader::text(size_t offset, size_t width) const {
    const std::string_view padded = field(offset, width);
    return std::string(padded.substr(0, padded.find('\0')));
}

std::vector<MessageReader> MessageReader::records(size_t offset, size_t width) const {
    std::vector<MessageReader> readers;
    // `width` must not be 0, or `offset` would never advance. With 25 bytes, offset 1 and width
    // 10, records start at 1 and 11.
    for (; holds(offset, width); offset += width) readers.emplace_back(field(offset, width));
    return readers;
}

std::string_view MessageReader::field(size_t offset, size_t width) const {
    return holds(offset, width) ? bytes_.substr(offset, width) : std::string_view();
}

uint64_t MessageReader::number(size_t offset, size_t width) const {
    uint64_t value = 0;
    for (char byte : field(offset, width)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

}  // namespace jinhua
