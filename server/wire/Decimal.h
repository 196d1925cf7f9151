#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace server {

/// Nothing unless the whole text is a number that fits the type.
template <typename Number>
std::optional<Number> parseDecimal(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace server
