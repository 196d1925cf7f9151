/*
 * The CBC functions are checked against a published example, and sealing against every one-bit
 * change tried and every shortening. Failures come back as empty optionals, which the tests read
 * as false.
 */
#include "engine/services/Cipher.h"

#include <gtest/gtest.h>

namespace engine::cipher {
namespace {

TEST(CipherTest, CbcMatchesTheExampleOfFips81) {
    const std::string key = *fromHex("0123456789ABCDEF");
    const std::string iv = *fromHex("1234567890abcdef");
    const std::string plain = "Now is the time for all ";
    const std::string enciphered = encryptCbc(key, iv, plain).value();

    EXPECT_EQ(toHex(enciphered.substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    // The 24 characters fill three blocks of 8 exactly, and the padding still adds a fourth.
    EXPECT_EQ(enciphered.size(), 32u) << "a whole block of padding follows";
    EXPECT_EQ(decryptCbc(key, iv, enciphered), plain);
    EXPECT_EQ(decryptCbc(key, iv, encryptCbc(key, iv, "").value()), "");
    // 31 bytes are not a whole number of blocks.
    EXPECT_FALSE(decryptCbc(key, iv, enciphered.substr(1)));
    EXPECT_FALSE(encryptCbc("short", iv, plain));
}

TEST(CipherTest, ASealOpensOnlyUnchangedAndWithItsKeyAndLabel) {
    const std::string key = randomBytes(kSealKeyBytes);
    const std::string sealed = seal(key, "secret", "label").value();
    EXPECT_EQ(unseal(key, sealed, "label"), "secret");
    // Sealing the same text twice must not give the same bytes.
    EXPECT_NE(seal(key, "secret", "label"), sealed);
    EXPECT_FALSE(unseal(key, sealed, "other"));
    EXPECT_FALSE(unseal(randomBytes(kSealKeyBytes), sealed, "label"));

    // Flips the lowest bit of each byte in turn and cuts the seal at each length, from nothing to
    // one byte short.
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_FALSE(unseal(key, changed, "label")) << i;
        EXPECT_FALSE(unseal(key, sealed.substr(0, i), "label")) << i;
    }
}

TEST(CipherTest, OnlyPairsOfDigitsAreHex) {
    // An odd count, a letter past f, and a sign and a space that lenient number parsers would let
    // through.
    for (const char* text : {"abc", "0g", "-1", " 1"}) EXPECT_FALSE(fromHex(text)) << text;
}

}  // namespace
}  // namespace engine::cipher
