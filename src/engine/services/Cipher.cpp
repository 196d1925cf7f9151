/*
 * Encrypts and decrypts through OpenSSL's EVP calls, and converts bytes to and from hexadecimal.
 * `seal` and `unseal` use AES-256-GCM with a label that is authenticated but not stored; the CBC
 * pair shares one helper. Both go through `Pass`, which remembers a failed step, so callers can
 * chain steps and look at the result once. Failures come back as an empty optional, or as an empty
 * string from `randomBytes`.
 */
#include "engine/services/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <climits>
#include <memory>

namespace engine::cipher {
namespace {

// A sealed text is nonce, tag and body in that order, 28 bytes longer than the plain text: 5 bytes
// become 33.
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
constexpr size_t kCbcBytes = 8;

// The values are those that `EVP_CipherInit_ex` takes for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// One run of a cipher. After a step has failed, the later ones do nothing and there is no result.
class Pass {
public:
    // OpenSSL gets bare pointers here, so the caller must have checked the lengths of key and iv.
    Pass(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view iv)
        : ok_(context_ &&
              EVP_CipherInit_ex(context_.get(), kind, nullptr, bytesOf(key), bytesOf(iv), direction) == 1) {}

    void authenticate(std::string_view label) {
        int count = 0;
        // A null output makes OpenSSL take the bytes as associated data, which must go in before
        // the text.
        ok_ = ok_ && (label.empty() ||
                      EVP_CipherUpdate(context_.get(), nullptr, &count, bytesOf(label), label.size()) == 1);
    }

    // `tag` must already have its full length. It is set before `run` when decrypting and fetched
    // after it when encrypting.
    bool exchangeTag(int request, std::string& tag) {
        return ok_ = ok_ && EVP_CIPHER_CTX_ctrl(context_.get(), request, tag.size(), tag.data()) == 1;
    }

    std::optional<std::string> run(std::string_view input) {
        // OpenSSL counts in int, and the output needs room for one more block.
        if (!ok_ || input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) return std::nullopt;
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        // Empty input skips the update, but the final call still runs: it writes the padding block
        // in CBC, and checks the tag when GCM decrypts.
        ok_ = (input.empty() || EVP_CipherUpdate(context_.get(), writableBytesOf(output), &body,
                                                 bytesOf(input), input.size()) == 1) &&
              EVP_CipherFinal_ex(context_.get(), writableBytesOf(output) + body, &tail) == 1;
        if (!ok_) return std::nullopt;
        output.resize(body + tail);
        return output;
    }

private:
    // Must be declared before `ok_`, whose initialiser uses it.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free};
    bool ok_;
};

std::optional<std::string> runCbc(Direction direction, std::string_view key, std::string_view iv,
                                  std::string_view input) {
    if (key.size() != kCbcBytes || iv.size() != kCbcBytes) return std::nullopt;
    // Triple DES with one key three times is single DES, which OpenSSL itself keeps in an optional module.
    const std::string tripled = std::string(key).append(key).append(key);
    return Pass(EVP_des_ede3_cbc(), direction, tripled, iv).run(input);
}

}  // namespace

std::string randomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (count > INT_MAX || RAND_bytes(writableBytesOf(bytes), count) != 1) bytes.clear();
    return bytes;
}

std::optional<std::string> seal(std::string_view key, std::string_view plain, std::string_view label) {
    // GCM must not repeat a nonce under one key, so each call draws a new one and stores it with
    // the text.
    const std::string nonce = randomBytes(kNonceBytes);
    if (key.size() != kSealKeyBytes || nonce.empty()) return std::nullopt;

    Pass pass(EVP_aes_256_gcm(), kEncrypt, key, nonce);
    pass.authenticate(label);
    const auto body = pass.run(plain);
    std::string tag(kTagBytes, '\0');
    // The tag exists only once `run` has finished.
    if (!body || !pass.exchangeTag(EVP_CTRL_GCM_GET_TAG, tag)) return std::nullopt;
    return nonce + tag + *body;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed, std::string_view label) {
    // Shorter input would make `substr` throw or cut the nonce or tag short; exactly 28 bytes is a
    // sealed empty text.
    if (key.size() != kSealKeyBytes || sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;

    Pass pass(EVP_aes_256_gcm(), kDecrypt, key, sealed.substr(0, kNonceBytes));
    std::string tag(sealed.substr(kNonceBytes, kTagBytes));
    // A failure here needs no check, because `run` then gives nothing.
    pass.exchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    // A label other than the one given to `seal` fails the tag check in `run`.
    pass.authenticate(label);
    return pass.run(sealed.substr(kNonceBytes + kTagBytes));
}

std::optional<std::string> encryptCbc(std::string_view key, std::string_view iv, std::string_view plain) {
    return runCbc(kEncrypt, key, iv, plain);
}

std::optional<std::string> decryptCbc(std::string_view key, std::string_view iv,
                                      std::string_view enciphered) {
    return runCbc(kDecrypt, key, iv, enciphered);
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    // The high half comes first: 0x2F becomes "2f".
    for (const unsigned char byte : bytes) digits += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return digits;
}

std::optional<std::string> fromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* pair = digits.begin(); pair != digits.end(); pair += 2) {
        unsigned char byte = 0;
        // Both characters must be consumed: "4g" stops after the 4 and is refused. Capital digits
        // are accepted too.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace engine::cipher
