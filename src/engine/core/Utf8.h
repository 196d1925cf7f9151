#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The characters of `text`; each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// The number of characters.
size_t length(std::string_view text);
/// The first `count` characters.
std::string_view firstCharacters(std::string_view text, size_t count);
/// The longest start of `text` that fits into `bytes` and ends on a whole character.
std::string_view fitBytes(std::string_view text, size_t bytes);

}  // namespace engine::utf8
