#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Byte order, ids, the lists inside message bodies, names and folders.
namespace jinhua::CCUtil {

/// Host to network order and back: both reverse the eight bytes.
constexpr uint64_t htonll2(uint64_t value) {
    return __builtin_bswap64(value);
}
constexpr uint64_t ntohll2(uint64_t value) {
    return htonll2(value);
}

std::string changeInt64ToCCString(int64_t value);
/// The number that the text starts with, after blanks and a sign; 0 when there is none.
int64_t changeCCStringToInt64(std::string_view text);

/// The fields of a list such as "1|2|3" (JG, jian ge, is the separator). An empty text has one, empty, field.
std::vector<std::string> strJGSplit(std::string_view text, char separator);
int strJGCount(std::string_view text, char separator);
/// Field `n`, counted from 1 and cut to `size` − 1 bytes; nothing when there are fewer fields.
std::optional<std::string> strJGGetInfo(std::string_view text, char separator, int n,
                                        size_t size = std::string::npos);
/// Entry `index`, counted from 0, of a run of [u8 length][bytes] that ends with the data or at its first
/// zero byte; nothing when the run ends before that entry does.
std::optional<std::string> strGetName(std::string_view data, int index);

/// The name as it is shown: a guest's "lee__0" becomes "游客lee".
std::string changeName(std::string_view name);
/// The text as it is: the private chat sends blanks too.
std::string trim(std::string_view text);

enum CreateDirResult { DIR_FAILED = -1, DIR_CREATED = 0, DIR_EXISTED = 1 };
/// Makes one folder, whose parent must exist.
CreateDirResult createDir(const std::string& path);

/// True when the last call, in this run or an earlier one, was on another local calendar day than `now`.
bool isDayPass(int64_t now);

}  // namespace jinhua::CCUtil
