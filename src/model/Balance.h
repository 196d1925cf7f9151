#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic on amounts that a server has a say in: it stops at the ends of the type and never wraps.

namespace jinhua {

template <std::signed_integral T>
constexpr T saturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingSub(T a, std::type_identity_t<T> b) {
    T difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// A balance, level or count that a server sends below zero is the server's fault. The game keeps 0, the
/// least that its own arithmetic ever leaves, rather than show a player "-9223372036854775808" coins.
template <std::signed_integral T>
constexpr T atLeastZero(T value) {
    return value < 0 ? 0 : value;
}

/// The rule for coins: a balance that is short is emptied, and the result is false.
constexpr bool takeOrEmpty(int64_t& balance, int64_t amount) {
    const bool enough = balance >= amount;
    balance = enough ? saturatingSub(balance, amount) : 0;
    return enough;
}

/// The rule for diamonds and vouchers: a balance that is short is left alone, and the result is false.
constexpr bool takeOrKeep(int& balance, int amount) {
    if (balance < amount) return false;
    balance = saturatingSub(balance, amount);
    return true;
}

}  // namespace jinhua
