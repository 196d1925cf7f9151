/*
 * Implements the reader that the web replies share. Each read takes its bytes off the front of the
 * unread rest, and the first failure empties that rest for good.
 */
#include "net/WebText.h"

#include <utility>

#include "toolkit/BaseUtil.h"

namespace jinhua {

std::optional<int> WebTextReader::number() {
    constexpr size_t kFieldDigits = 4;
    const auto digits = bytes(kFieldDigits);
    // Four digits also cap a text at 9999 bytes.
    if (!digits || !BaseUtil::StrIsNum(*digits)) return fail();
    return BaseUtil::strToInt(*digits);
}

std::optional<std::string> WebTextReader::bytes(size_t length) {
    if (failed_ || length > rest_.size()) return fail();
    std::string taken(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return taken;
}

std::optional<std::string> WebTextReader::text() {
    const auto length = number();
    return length ? bytes(static_cast<size_t>(*length)) : std::nullopt;
}

std::nullopt_t WebTextReader::fail() {
    failed_ = true;
    // Emptying the rest makes `atEnd` true, which is what ends the loop in `readWebBoard` after a
    // broken record.
    rest_ = {};
    return std::nullopt;
}

std::vector<WebBoardLine> readWebBoard(std::string_view body) {
    std::vector<WebBoardLine> lines;
    WebTextReader in(body);
    while (!in.atEnd()) {
        const auto kind = in.number();
        auto text = in.text();
        if (kind && text) lines.push_back({*kind, std::move(*text)});
    }
    return lines;
}

}  // namespace jinhua
