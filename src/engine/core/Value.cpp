/*
 * Holds a value under a kind tag and converts it when read. Each reader switches on the tag and
 * falls back to zero, an empty text or a static empty collection, which lets lookups be chained
 * through missing keys. Arrays and dictionaries sit behind a shared pointer to const, so copying a
 * value does not copy its elements. Dictionary keeps its entries in a plain vector and finds keys
 * by linear search.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Format.h"

namespace engine {

Value::Value() = default;
Value::Value(double number) : kind_(Kind::Real), real_(number) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text ? text : "")) {}
Value::Value(Array array) : kind_(Kind::Array), collection_(std::make_shared<Array>(std::move(array))) {}
Value::Value(Dictionary dictionary)
    : kind_(Kind::Dictionary), collection_(std::make_shared<Dictionary>(std::move(dictionary))) {}
// A null object becomes the Null kind, so isNull covers it.
Value::Value(Object* object) : kind_(object ? Kind::Object : Kind::Null), object_(object) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamping happens in 64 bits, before the narrowing: the integer 3000000000 gives 2147483647
    // instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(asInt64(), Limits::min(), Limits::max()));
}

int64_t Value::asInt64() const {
    constexpr double kLargest = 9e18;
    switch (kind_) {
        case Kind::Integer: return integer_;
        // The limit lies just below 2^63, so the cast stays defined. NaN and the infinities fail
        // the comparison and give 0.
        case Kind::Real: return std::abs(real_) < kLargest ? static_cast<int64_t>(real_) : 0;
        // Reads leading digits only: "12px" gives 12, and "px" gives 0.
        case Kind::Text: return std::strtoll(text_.c_str(), nullptr, 10);
        default: return 0;
    }
}

float Value::asFloat() const {
    switch (kind_) {
        case Kind::Integer: return static_cast<float>(integer_);
        case Kind::Real: return static_cast<float>(real_);
        case Kind::Text: return std::strtof(text_.c_str(), nullptr);
        default: return 0;
    }
}

std::string Value::asString() const {
    switch (kind_) {
        case Kind::Integer: return std::to_string(integer_);
        // Keeps six significant digits: 1234567.0 becomes "1.23457e+06".
        case Kind::Real: return format("%g", real_);
        default: return text_;
    }
}

const Array& Value::asArray() const {
    static const Array kNone;
    // A moved-from value keeps its kind but loses its collection, hence the check of both.
    return kind_ == Kind::Array && collection_ ? *static_cast<const Array*>(collection_.get()) : kNone;
}

const Dictionary& Value::asDictionary() const {
    static const Dictionary kNone;
    return kind_ == Kind::Dictionary && collection_ ? *static_cast<const Dictionary*>(collection_.get())
                                                    : kNone;
}

const Value& Value::operator[](std::string_view key) const {
    return asDictionary()[key];
}

bool Value::contains(std::string_view key) const {
    return asDictionary().contains(key);
}

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    // For a repeated key the last value wins at the first one's place: a=1, b=2, a=3 gives a=3,
    // b=2.
    for (const auto& [key, value] : entries) set(key, value);
}

// Returns size() for a missing key, which callers must check before indexing.
size_t Dictionary::indexOf(std::string_view key) const {
    size_t index = 0;
    while (index < size() && entries_[index].first != key) ++index;
    return index;
}

void Dictionary::set(std::string_view key, Value value) {
    if (const size_t index = indexOf(key); index < size()) {
        entries_[index].second = std::move(value);
    } else {
        entries_.emplace_back(key, std::move(value));
    }
}

void Dictionary::erase(std::string_view key) {
    if (const size_t index = indexOf(key); index < size()) entries_.erase(entries_.begin() + index);
}

// The reference into the entries holds only until the dictionary next changes.
const Value& Dictionary::operator[](std::string_view key) const {
    static const Value kNull;
    const size_t index = indexOf(key);
    return index < size() ? entries_[index].second : kNull;
}

bool Dictionary::contains(std::string_view key) const {
    return indexOf(key) < size();
}

}  // namespace engine
