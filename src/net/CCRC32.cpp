/*
 * Computes the checksum a byte at a time from a table of 256 remainders, which the constructor
 * fills once and nothing changes afterwards.
 */
#include "net/CCRC32.h"

namespace jinhua {

const CCRC32& CCRC32::GetInstance() {
    static const CCRC32 instance;
    return instance;
}

uint32_t CCRC32::Reflect(uint32_t value, int bits) {
    uint32_t mirrored = 0;
    for (int i = 0; i < bits; ++i, value >>= 1) mirrored = mirrored << 1 | (value & 1);
    return mirrored;
}

void CCRC32::Init_CRC32_Table() {
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    for (uint32_t index = 0; index < table_.size(); ++index) {
        // The division runs on mirrored bits and its result is mirrored back, because Get_CRC
        // shifts to the right. Entry 1 becomes 0x77073096.
        uint32_t remainder = Reflect(index, 8) << 24;
        for (int bit = 0; bit < 8; ++bit) remainder = remainder << 1 ^ (remainder >> 31 ? kPolynomial : 0);
        table_[index] = Reflect(remainder, 32);
    }
}

uint32_t CCRC32::Get_CRC(std::string_view data) const {
    uint32_t crc = 0xFFFFFFFF;
    for (char byte : data) crc = crc >> 8 ^ table_[(crc & 0xFF) ^ static_cast<uint8_t>(byte)];
    // Empty data gives 0.
    return crc ^ 0xFFFFFFFF;
}

}  // namespace jinhua
