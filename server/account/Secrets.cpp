/*
 * Turns passwords into salted hashes for storage, checks logins against them and makes random
 * hexadecimal tokens. Hashing and checking share one derivation, so a check repeats it with the
 * stored rounds and salt and compares the whole text.
 */
#include "server/account/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <random>
#include <span>
#include <vector>

namespace server {
namespace {

constexpr size_t kSaltBytes = 16;

std::string hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

/// Empty when the library fails, which then matches no password.
std::string stretch(const std::string& secret, const std::string& salt, int rounds) {
    std::array<unsigned char, 32> hash{};
    if (!PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           rounds, EVP_sha256(), hash.size(), hash.data())) {
        return {};
    }
    return std::to_string(rounds) + "$" + salt + "$" + hex(hash);
}

}  // namespace

std::string md5Hex(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return hex(digest);
}

std::string randomToken(size_t bytes) {
    std::random_device device("/dev/urandom");
    std::vector<unsigned char> token(bytes);
    for (unsigned char& byte : token) byte = static_cast<unsigned char>(device());
    return hex(token);
}

std::string hashPassword(const std::string& passwordMd5, int rounds) {
    // The salt is used as its 32 hexadecimal characters, not as the 16 bytes behind them;
    // passwordMatches cuts out the same 32.
    return stretch(passwordMd5, randomToken(kSaltBytes), rounds);
}

bool passwordMatches(const std::string& stored, const std::string& passwordMd5) {
    int rounds = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), rounds);
    // Text without a leading number leaves 0 here. Using the stored count lets old hashes match
    // after the setting changes.
    if (rounds < 1) return false;
    const std::string expected =
        stretch(passwordMd5, stored.substr(stored.find('$') + 1, 2 * kSaltBytes), rounds);
    // CRYPTO_memcmp reads this many bytes from both, so the lengths must agree first. That also
    // turns down the empty text of a failed derivation.
    return expected.size() == stored.size() &&
           CRYPTO_memcmp(expected.data(), stored.data(), stored.size()) == 0;
}

}  // namespace server
