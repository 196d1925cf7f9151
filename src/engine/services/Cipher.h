#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ciphers over raw bytes. Callable from any thread.
namespace engine::cipher {

/// Bytes that nobody can guess, for keys and ids. Empty when the system has none to give.
std::string randomBytes(size_t count);

constexpr size_t kSealKeyBytes = 32;

/// Authenticated encryption (AES-256-GCM) with a fresh nonce. The `label` is not part of the result, but
/// `unseal` needs the same one. Nothing when the key has the wrong size.
std::optional<std::string> seal(std::string_view key, std::string_view plain, std::string_view label);
/// Nothing when the key or the label is another, or the bytes were changed.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed, std::string_view label);

/// DES in CBC mode with PKCS #5 padding; `key` and `iv` have 8 bytes each, or nothing is returned.
/// Far too weak for secrets: it is here because the web API speaks it.
std::optional<std::string> encryptCbc(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> decryptCbc(std::string_view key, std::string_view iv, std::string_view enciphered);

/// Two lowercase digits for each byte.
std::string toHex(std::string_view bytes);
/// Takes digits of either case; nothing for any other text.
std::optional<std::string> fromHex(std::string_view digits);

}  // namespace engine::cipher
