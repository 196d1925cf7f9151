/*
 * Computes a digest over input of any length in 64-byte blocks. `update` collects bytes in
 * `block_` and runs `transform` whenever it fills, so only the current block is held. `finalize`
 * sends the padding down the same path, after which `state_` holds the digest.
 */
#include "net/MD5.h"

#include <bit>
#include <cmath>
#include <ostream>

#include "engine/core/Format.h"

namespace jinhua {
namespace {

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const std::array<uint32_t, 64>& sineTable() {
    static const auto table = [] {
        std::array<uint32_t, 64> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            // The sine of i + 1 radians is below 1 in size, so the scaled value fits 32 bits; the
            // cast drops the fraction.
            values[i] =
                static_cast<uint32_t>(std::ldexp(std::fabs(std::sin(static_cast<double>(i + 1))), 32));
        }
        return values;
    }();
    return table;
}

}  // namespace

MD5::MD5(std::string_view data) {
    update(data);
    finalize();
}

void MD5::update(std::string_view data) {
    if (finalized_) return;
    for (char byte : data) {
        block_[length_++ % kBlockSize] = static_cast<uint8_t>(byte);
        if (length_ % kBlockSize == 0) transform();
    }
}

MD5& MD5::finalize() {
    if (finalized_) return *this;
    // Taken before the padding goes through `update`, which advances `length_` too.
    const uint64_t bits = length_ * 8;
    // One 0x80 byte, then zeros until the eight length bytes end a block: 3 bytes of data get 52
    // zeros, as 3 + 1 + 52 + 8 = 64.
    std::string padding = "\x80";
    while ((length_ + padding.size() + sizeof bits) % kBlockSize != 0) padding += '\0';
    for (int shift = 0; shift < 64; shift += 8) padding += static_cast<char>(bits >> shift);
    update(padding);
    // Set only now, because `update` ignores everything once the flag is up.
    finalized_ = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finalized_) return {};
    std::string digits;
    for (uint32_t word : state_) {
        for (int shift = 0; shift < 32; shift += 8) digits += engine::format("%02x", (word >> shift) & 0xFF);
    }
    return digits;
}

void MD5::transform() {
    std::array<uint32_t, 16> words{};
    for (size_t i = 0; i < kBlockSize; ++i) words[i / 4] |= uint32_t{block_[i]} << (i % 4 * 8);

    // These are copies: `state_` must keep its old values for the sums at the end.
    auto [a, b, c, d] = state_;
    for (size_t step = 0; step < 64; ++step) {
        const size_t round = step / 16;
        const uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // Each round visits the 16 words in another order: steps 16, 17 and 18 take words 1, 6 and
        // 11.
        const size_t word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const uint32_t sum = a + mixed[round] + sineTable()[step] + words[word[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

std::string md5(std::string_view data) {
    return MD5(data).hexdigest();
}

std::ostream& operator<<(std::ostream& out, const MD5& digest) {
    return out << digest.hexdigest();
}

}  // namespace jinhua
