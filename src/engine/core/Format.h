#pragma once

#include <string>
#include <type_traits>

namespace engine {
namespace detail {

std::string formatPlain(const char* pattern, ...);

inline const char* plainArgument(const std::string& text) {
    return text.c_str();
}
template <class T>
requires std::is_scalar_v<T> T plainArgument(T value) {
    return value;
}

}  // namespace detail

/// printf into a string. "%s" also takes a `std::string`; a 64-bit number needs "%lld".
template <class... Args>
std::string format(const char* pattern, const Args&... args) {
    return detail::formatPlain(pattern, detail::plainArgument(args)...);
}

}  // namespace engine
