/*
 * Overwrites fields in place and never changes the message's size; a field that does not fit is
 * logged and skipped.
 */
#include "net/MessageWriter.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace jinhua {

MessageWriter& MessageWriter::text(size_t offset, size_t width, std::string_view value) {
    const std::string_view fitted = engine::utf8::fitBytes(value, width);
    // Bytes after a short text stay as they were, so the padding relies on the zero fill.
    if (holds(offset, width)) message_.replace(offset, fitted.size(), fitted);
    return *this;
}

MessageWriter& MessageWriter::number(size_t offset, size_t width, int64_t value) {
    if (!holds(offset, width)) return *this;
    // Lowest byte last: 258 in two bytes becomes 1, 2.
    for (size_t i = width; i-- > 0; value >>= 8) message_[offset + i] = static_cast<char>(value);
    return *this;
}

bool MessageWriter::holds(size_t offset, size_t width) const {
    if (offset + width <= message_.size()) return true;
    engine::log::error("a field at %zu does not fit a message of %zu bytes", offset, message_.size());
    return false;
}

}  // namespace jinhua
