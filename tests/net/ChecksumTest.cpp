/*
 * Checks CRC-32 and MD5 against known digests, including empty input and input fed in pieces.
 */
#include <gtest/gtest.h>

#include "net/CCRC32.h"
#include "net/MD5.h"

namespace jinhua {
namespace {

TEST(Checksum, Crc32MatchesThePublishedVectors) {
    const CCRC32& crc = CCRC32::GetInstance();
    EXPECT_EQ(crc.Get_CRC(""), 0u);
    EXPECT_EQ(crc.Get_CRC("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc.Get_CRC(std::string(32, '\xFF')), 0xFF6CAB0Bu);
    // Only the low 8 bits are mirrored, so bit 8 of the input is dropped.
    EXPECT_EQ(CCRC32::Reflect(0x1FF, 8), 0xFFu);
}

TEST(Checksum, Md5MatchesTheVectorsOfItsRfc) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");

    MD5 pieces;
    // This makes 80 bytes in tens, so the seventh piece crosses the 64-byte block.
    for (int i = 0; i < 8; ++i) pieces.update("1234567890");
    EXPECT_EQ(pieces.hexdigest(), "");
    EXPECT_EQ(pieces.finalize().hexdigest(), "57edf4a22be3c955ac49da2e2107b67a");
}

}  // namespace
}  // namespace jinhua
