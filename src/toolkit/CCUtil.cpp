/*
 * Converts ids to and from text, takes lists and length-prefixed names apart, makes folders and
 * detects a change of day. The text functions keep no state; isDayPass keeps its state in the user
 * defaults, where the time is stored as text through the two number converters.
 */
#include "toolkit/CCUtil.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/services/UserDefault.h"
#include "toolkit/BaseUtil.h"

using namespace engine;

namespace jinhua::CCUtil {
namespace {

constexpr std::string_view kGuestSuffix = "__0";
constexpr const char* kFirstLoginKey = "first-deng-lu";
constexpr const char* kLoginTimeKey = "deng-lu-time";

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// All three parts are needed: the 5th of two different months has the same day number.
bool sameLocalDay(int64_t a, int64_t b) {
    using namespace BaseUtil;
    return get_day(a) == get_day(b) && get_month(a) == get_month(b) && get_year(a) == get_year(b);
}

}  // namespace

std::string changeInt64ToCCString(int64_t value) {
    return std::to_string(value);
}

int64_t changeCCStringToInt64(std::string_view text) {
    // The copy supplies the closing zero that strtoll needs and a view does not promise. Numbers
    // out of range end up at the nearest int64_t limit.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

std::vector<std::string> strJGSplit(std::string_view text, char separator) {
    // Starting with one field keeps the result one longer than the number of separators, as
    // strJGCount expects: "1||3" gives "1", "" and "3".
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

int strJGCount(std::string_view text, char separator) {
    return static_cast<int>(std::count(text.begin(), text.end(), separator)) + 1;
}

std::optional<std::string> strJGGetInfo(std::string_view text, char separator, int n, size_t size) {
    // A `size` of 0 is refused because `size - 1` would wrap round to the largest value and cut
    // nothing.
    if (n < 1 || n > strJGCount(text, separator) || size == 0) return std::nullopt;
    return strJGSplit(text, separator)[n - 1].substr(0, size - 1);
}

std::optional<std::string> strGetName(std::string_view data, int index) {
    // After this cut no length byte can be 0, so each step moves forward by at least two bytes.
    // For the bytes 2 'a' 'b' 1 'c', index 1 gives "c".
    data = data.substr(0, data.find('\0'));
    for (int entry = 0; !data.empty(); ++entry) {
        // Without the cast, lengths above 127 could turn negative where char is signed.
        const size_t length = static_cast<unsigned char>(data.front());
        // The length byte itself takes one place, so with 4 bytes left an entry can hold at most
        // 3.
        if (length >= data.size()) break;
        if (entry == index) return std::string(data.substr(1, length));
        data.remove_prefix(1 + length);
    }
    return std::nullopt;
}

std::string changeName(std::string_view name) {
    // A name that is nothing but the suffix stays as it is.
    if (name.size() <= kGuestSuffix.size() || !name.ends_with(kGuestSuffix)) return std::string(name);
    name.remove_suffix(kGuestSuffix.size());
    return std::string("游客").append(name);
}

std::string trim(std::string_view text) {
    return std::string(text);
}

CreateDirResult createDir(const std::string& path) {
    // A folder that appears between this check and mkdir is reported as created, not as existing.
    if (isFolder(path)) {
        log::debug("目录存在");
        return DIR_EXISTED;
    }
    // The user's file-creation mask applies: updates are unpacked here, so nobody else may write to it.
    if (::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && isFolder(path))) {
        log::debug("创建成功");
        return DIR_CREATED;
    }
    log::warning("创建失败 %s", path);
    return DIR_FAILED;
}

bool isDayPass(int64_t now) {
    // Both old values must be read before the lines below overwrite them.
    const bool firstCall = userDefault::getBool(kFirstLoginKey, true);
    const int64_t last = changeCCStringToInt64(userDefault::getString(kLoginTimeKey));
    userDefault::setBool(kFirstLoginKey, false);
    userDefault::setString(kLoginTimeKey, changeInt64ToCCString(now));
    userDefault::flush();
    // The first call has no earlier time to compare with and gives false. Only equality of days
    // counts, so a clock set back to another day gives true.
    return !firstCall && !sameLocalDay(last, now);
}

}  // namespace jinhua::CCUtil
