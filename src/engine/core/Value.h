#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Dictionary;
class Value;
using Array = std::vector<Value>;

/// A boxed value: nothing, a number, a text, an array, a dictionary or an object.
///
/// Reading never fails. Numbers and texts convert into each other, and anything that is missing or of
/// another kind reads as 0, "", empty or null, so `reply["error"].asInt()` is always safe.
class Value {
public:
    enum class Kind { Null, Integer, Real, Text, Array, Dictionary, Object };

    Value();
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> Value(T number) : Value() {
        kind_ = Kind::Integer;
        integer_ = static_cast<int64_t>(number);
    }
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Array array);
    Value(Dictionary dictionary);
    Value(Object* object);
    template <class T>
    Value(const Ref<T>& object) : Value(static_cast<Object*>(object.get())) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    /// Clamped to the range of `int`.
    int asInt() const;
    int64_t asInt64() const;
    bool asBool() const { return asInt64() != 0; }
    float asFloat() const;
    std::string asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    template <class T>
    T* asObject() const {
        return dynamic_cast<T*>(object_.get());
    }

    /// Shorthands for `asDictionary()[key]` and `asDictionary().contains(key)`.
    const Value& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;

private:
    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::shared_ptr<const void> collection_;  // immutable once boxed, so copies share it
    Ref<Object> object_;
};

/// Values by text key, in the order in which the keys were first set.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries);

    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    /// The null value for a key that is not there.
    const Value& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    size_t indexOf(std::string_view key) const;

    std::vector<Entry> entries_;
};

}  // namespace engine
