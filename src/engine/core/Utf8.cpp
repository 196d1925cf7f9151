/*
 * Converts between UTF-8 and code points and cuts UTF-8 at character borders. Reading goes through
 * one decoder that takes the front of the text and tells how many bytes to advance, so decoding,
 * counting and cutting agree on where a character ends, even in malformed input.
 */
#include "engine/core/Utf8.h"

namespace engine::utf8 {
namespace {

struct Character {
    char32_t code;
    size_t bytes;
};

// The text must not be empty. A fault uses up one byte only, so what follows is read afresh: E2 82
// 41 gives U+FFFD twice, then A.
Character firstOf(std::string_view text) {
    constexpr Character kInvalid{0xFFFD, 1};
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const size_t bytes = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (bytes == 0 || bytes > text.size()) return kInvalid;

    char32_t code = lead & (0xFF >> (bytes + 1));
    for (size_t i = 1; i < bytes; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return kInvalid;
        code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses longer forms than needed: C0 80 decodes to 0, below the 0x80 where two bytes begin.
    return code < kSmallest[bytes] || code > 0x10FFFF || surrogate ? kInvalid : Character{code, bytes};
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [code, bytes] = firstOf(text);
        characters += code;
        text.remove_prefix(bytes);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        // Each limit passed adds a byte: 0x20AC passes two, giving E2 82 AC.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(kLeads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

size_t length(std::string_view text) {
    return decode(text).size();
}

std::string_view firstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += firstOf(text.substr(end)).bytes;
    return text.substr(0, end);
}

std::string_view fitBytes(std::string_view text, size_t bytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + firstOf(text.substr(end)).bytes;
        // With three bytes allowed, an "a" before a three-byte character stays alone, as the next
        // end would be 4.
        if (next > bytes) break;
        end = next;
    }
    return text.substr(0, end);
}

}  // namespace engine::utf8
