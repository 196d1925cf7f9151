/*
 * Formats in two passes, one to measure the text and one to write it.
 */
#include "engine/core/Format.h"

#include <cstdarg>
#include <cstdio>

namespace engine::detail {

std::string formatPlain(const char* pattern, ...) {
    va_list measuring;
    va_list writing;
    va_start(measuring, pattern);
    // Measuring uses up its argument list, so writing needs its own copy.
    va_copy(writing, measuring);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, writing);
    va_end(writing);
    va_end(measuring);
    return text;
}

}  // namespace engine::detail
