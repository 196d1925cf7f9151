#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace jinhua {

/// The digest of RFC 1321, in which the servers expect passwords and the web API its client word.
class MD5 {
public:
    /// For feeding piece by piece: `update`, then `finalize`.
    MD5() = default;
    explicit MD5(std::string_view data);

    void update(std::string_view data);
    MD5& finalize();
    /// 32 lowercase hexadecimal digits; empty before `finalize`.
    std::string hexdigest() const;

private:
    static constexpr size_t kBlockSize = 64;

    void transform();

    std::array<uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<uint8_t, kBlockSize> block_{};
    uint64_t length_ = 0;
    bool finalized_ = false;
};

std::string md5(std::string_view data);
std::ostream& operator<<(std::ostream& out, const MD5& digest);

}  // namespace jinhua
