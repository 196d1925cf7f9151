/*
 * Reads the ranking replies. Names, ids and values all come as length-prefixed texts, and a row
 * counts only when each of its parts can be read.
 */
#include "net/WebRanking.h"

#include <charconv>

#include "net/WebText.h"
#include "net/decoder/Route.h"

namespace jinhua {
namespace {

/// A text that is one decimal number and nothing else.
template <class Number>
std::optional<Number> readDecimal(WebTextReader& in) {
    const std::string digits = in.text().value_or("");
    const char* const end = digits.data() + digits.size();
    Number value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // "12a" stops before the end, an empty text has no digits, and a number too large for the type
    // reports an error: all three give nothing. A minus sign is accepted.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<WebRankRow> readRow(WebTextReader& in) {
    // The leading field is skipped; if it is broken, the reads after it fail too.
    in.number();
    const auto name = in.text();
    const auto id = readDecimal<int64_t>(in);
    const auto sex = readDecimal<int>(in);
    const auto value = readDecimal<int64_t>(in);
    if (!name || !id || !sex || !value) return std::nullopt;
    return WebRankRow{decoder::keptDisplayName(*name), *id, *sex, *value};
}

}  // namespace

std::vector<WebRankRow> readWebRanking(std::string_view body) {
    return readWebList(body, readRow);
}

std::optional<std::string> readWebRankNotice(std::string_view body) {
    return WebTextReader(body).text();
}

}  // namespace jinhua
