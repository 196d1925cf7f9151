#pragma once

#include <string>
#include <string_view>

namespace server {

/// In lowercase hexadecimal: the form in which the client sends passwords and its web word.
std::string md5Hex(std::string_view text);

/// `bytes` bytes from the system's generator, in hexadecimal.
std::string randomToken(size_t bytes);

/// What is stored for a password: "rounds$salt$hash", by PBKDF2-HMAC-SHA256. It is taken of the password's
/// MD5, because that is all a login carries.
std::string hashPassword(const std::string& passwordMd5, int rounds);
bool passwordMatches(const std::string& stored, const std::string& passwordMd5);

}  // namespace server
