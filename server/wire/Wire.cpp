/*
 * Lays out socket messages and reads them back as byte strings with fields at fixed offsets.
 * Writer takes its fields in any order, but the length and checksum go in only when bytes() is
 * called; Reader is the counterpart over a borrowed view.
 */
#include "server/wire/Wire.h"

#include <array>

namespace server {
namespace {

constexpr size_t kCrcOffset = 9;

constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit) remainder = (remainder >> 1) ^ (remainder & 1 ? 0xEDB88320 : 0);
        table[byte] = remainder;
    }
    return table;
}();

}  // namespace

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) crc = (crc >> 8) ^ kCrcTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF];
    return ~crc;
}

std::string_view cutText(std::string_view text, size_t size) {
    // Past this check text[size] exists, so the loop can look at the first byte to be dropped.
    // Cutting "a" plus one three-byte character to 3 bytes steps back over two continuation bytes
    // and keeps 1.
    if (text.size() <= size) return text;
    while (size > 0 && (static_cast<uint8_t>(text[size]) & 0xC0) == 0x80) --size;
    return text.substr(0, size);
}

bool Reader::crcMatches() const {
    return size() >= kHeadSize && number(kCrcOffset, 4) == crc32(message_.substr(kHeadSize));
}

std::string Reader::text(size_t offset, size_t width) const {
    if (offset >= size()) return {};
    const std::string_view field = message_.substr(offset, width);
    return std::string(field.substr(0, field.find('\0')));
}

uint64_t Reader::number(size_t offset, size_t width) const {
    // Subtracting, rather than adding offset and width, cannot wrap around. A field that is only
    // partly there reads as 0.
    if (offset > size() || width > size() - offset) return 0;
    uint64_t value = 0;
    for (const char byte : message_.substr(offset, width)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

Writer::Writer(MessageCode code, size_t size) : message_(size, '\0') {
    // The checksum field ends at byte 13, so even a smaller size grows to a full head, which
    // bytes() relies on.
    u16(2, code).i32(4, 1).i32(kCrcOffset, 0);
}

Writer& Writer::text(size_t offset, size_t width, std::string_view value) {
    if (size() < offset + width) message_.resize(offset + width);
    std::string field(cutText(value, width));
    field.resize(width);
    message_.replace(offset, width, field);
    return *this;
}

Writer& Writer::number(size_t offset, size_t width, int64_t value) {
    if (size() < offset + width) message_.resize(offset + width);
    auto rest = static_cast<uint64_t>(value);
    // Fills from the last byte back: 258 in two bytes becomes 1, 2. Higher bits that do not fit
    // are dropped.
    for (size_t i = width; i-- > 0; rest >>= 8) message_[offset + i] = static_cast<char>(rest & 0xFF);
    return *this;
}

std::string Writer::bytes() const {
    Writer sealed = *this;
    sealed.u16(0, static_cast<int64_t>(size()));
    sealed.i32(kCrcOffset, crc32(std::string_view(message_).substr(kHeadSize)));
    return std::move(sealed.message_);
}

Writer statusMessage(MessageCode code, int result) {
    return Writer(code).u8(kHeadSize, result);
}

}  // namespace server
