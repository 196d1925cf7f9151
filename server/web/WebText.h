#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Writes a reply of the web API: numbers of four decimal digits, and texts led by their length in bytes.
class WebText {
public:
    WebText& number(size_t value) {
        const std::string digits = std::to_string(std::min(value, kMaxNumber));
        bytes_.append(kDigits - digits.size(), '0').append(digits);
        return *this;
    }

    WebText& text(std::string_view value) {
        value = value.substr(0, kMaxNumber);
        number(value.size());
        bytes_ += value;
        return *this;
    }

    const std::string& bytes() const { return bytes_; }

private:
    static constexpr size_t kDigits = 4;
    static constexpr size_t kMaxNumber = 9999;

    std::string bytes_;
};

}  // namespace server
