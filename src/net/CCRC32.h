#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace jinhua {

/// The CRC-32 of zlib and PKZIP, which a message's head carries for its body.
class CCRC32 {
public:
    static const CCRC32& GetInstance();
    /// The lowest `bits` bits of `value` in mirrored order; the higher ones are dropped.
    static uint32_t Reflect(uint32_t value, int bits);

    uint32_t Get_CRC(std::string_view data) const;

private:
    CCRC32() { Init_CRC32_Table(); }
    void Init_CRC32_Table();

    std::array<uint32_t, 256> table_{};
};

}  // namespace jinhua
