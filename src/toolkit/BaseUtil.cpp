/*
 * Gathers stateless helpers for text, random numbers and time, plus accessors for values kept in
 * the user defaults store. The store is the shared state: the guest id, the registered mark and
 * the network type are written by one function and read by another. Device facts and the cipher
 * come from the Java layer through the jni calls.
 */
#include "toolkit/BaseUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/UserDefault.h"
#include "platform/JavaBridge.h"
#include "toolkit/CCUtil.h"
#include "toolkit/Settings.h"

using namespace engine;

namespace jinhua::BaseUtil {
namespace {

constexpr const char* kUserNameKey = "UserName";
constexpr const char* kUserPasswordKey = "UserPassword";
constexpr const char* kUuidKey = "UUID";
constexpr const char* kRegisterTypeKey = "m_registerType";
constexpr const char* kMarryTypeKey = "m_marryType";
constexpr const char* kWifiKey = "wifi";

constexpr size_t kMaxUuidLength = 39;
// Stored in place of the guest id, this value is what isPlayerRegister tests for.
constexpr const char* kRegisteredUuid = "0";
constexpr size_t kMaxHardwareIdLength = 25;
constexpr const char* kUnknownHardwareId = "wwwwwwwwwwwwww";
constexpr int kServerUtcOffsetHours = 8;

std::tm localTime(int64_t time) {
    const std::time_t seconds = time;
    std::tm fields{};
    // localtime_r writes to the caller's own struct, so calls do not share a static buffer as with
    // localtime.
    localtime_r(&seconds, &fields);
    return fields;
}

void storeText(const char* key, const std::string& text) {
    userDefault::setString(key, text);
    userDefault::flush();
}

void storeNumber(const char* key, int number) {
    userDefault::setInt(key, number);
    userDefault::flush();
}

}  // namespace

bool StrIsNum(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool strIsNULL(std::string_view text) {
    return text.empty() || text == "null" || text == "Null" || text == "NULL";
}

int strToInt(std::string_view text) {
    // Values beyond the int range stop at its ends: 3000000000 becomes 2147483647 and does not
    // wrap.
    return static_cast<int>(std::clamp<int64_t>(CCUtil::changeCCStringToInt64(text), INT_MIN, INT_MAX));
}

float strToFloat(std::string_view text) {
    // strtof needs a terminated string, which a string_view does not promise, hence the copy. Text
    // without a leading number gives 0.
    return std::strtof(std::string(text).c_str(), nullptr);
}

uint32_t randNum() {
    return random::next();
}

int randNum1(int count) {
    return count < 1 ? 0 : random::between(0, count - 1);
}

int randNum2(int low, int high) {
    if (high <= 0 || low < 0) return 0;
    // A high below low is raised to low, so 5 and 3 give 5.
    return random::between(low, std::max(low, high));
}

int mathAbs(int value) {
    // INT_MIN has no positive counterpart in an int, so it is raised by one first and yields
    // INT_MAX.
    return std::abs(std::max(value, -INT_MAX));
}

int64_t CurrTime() {
    return clock::seconds();
}

uint64_t currentTimeNow() {
    return clock::micros() / 1000;
}

int currentTime() {
    return static_cast<int>(clock::micros() % clock::kMicrosPerSecond);
}

std::string get_date_now() {
    const std::tm now = localTime(CurrTime());
    return format("%02d:%02d", now.tm_hour, now.tm_min);
}

std::string get_all_time() {
    const std::tm now = localTime(CurrTime());
    // tm_year counts from 1900 and tm_mon from 0.
    return format("%d%02d%02d%02d%02d%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                  now.tm_min, now.tm_sec);
}

int get_year(int64_t time) {
    // The sum is done in 64 bits so that a huge tm_year cannot overflow an int during the
    // addition.
    return static_cast<int>(localTime(time).tm_year + int64_t{1900});
}

int get_month(int64_t time) {
    return localTime(time).tm_mon + 1;
}

int get_day(int64_t time) {
    return localTime(time).tm_mday;
}

int get_hour(int64_t time) {
    // The remainder is the second of the UTC day: 72000 is hour 20, plus 8 is 28, which wraps to 4
    // in the morning.
    return static_cast<int>((TimeToHour(time % 86400) + kServerUtcOffsetHours) % 24);
}

int get_min(int64_t time) {
    // The offset is whole hours, so minutes need no shift: 7500 % 3600 = 300 gives 5.
    return static_cast<int>(TimeToMin(time % 3600));
}

std::string UUIDId() {
    std::string id = userDefault::getString(kUuidKey);
    // An empty answer from the Java layer is stored as empty, so the next call asks again.
    if (id.empty()) {
        id = jniGetAndroidUUID().substr(0, kMaxUuidLength);
        storeText(kUuidKey, id);
    }
    return id;
}

std::string getHardwareId() {
    const std::string id = jniGetDeviceWYID();
    return id.empty() ? kUnknownHardwareId : id.substr(0, kMaxHardwareIdLength);
}

void setUUIDIdNull() {
    // With no id stored nothing is written, so the device does not count as registered and UUIDId
    // can still fetch one.
    if (!userDefault::getString(kUuidKey).empty()) storeText(kUuidKey, kRegisteredUuid);
}

bool isPlayerRegister() {
    return userDefault::getString(kUuidKey) == kRegisteredUuid;
}

std::string getUserName() {
    return userDefault::getString(kUserNameKey);
}

void setUserName(const std::string& name) {
    storeText(kUserNameKey, name);
}

std::string getUserPassword() {
    return userDefault::getSecret(kUserPasswordKey);
}

void setUserPassword(const std::string& password) {
    userDefault::setSecret(kUserPasswordKey, password);
    userDefault::flush();
}

int getRegisterType() {
    return userDefault::getInt(kRegisterTypeKey);
}

void setRegisterType(int type) {
    storeNumber(kRegisterTypeKey, type);
}

int getMarryType() {
    return userDefault::getInt(kMarryTypeKey);
}

void setMarryType(int type) {
    storeNumber(kMarryTypeKey, type);
}

void checkWifi() {
    // isWifi reads this stored answer and does not ask again, so it is as old as the last call
    // here.
    userDefault::setBool(kWifiKey, jnicurrentNetworkTypeIsWifi());
    userDefault::flush();
}

bool isWifi() {
    return userDefault::getBool(kWifiKey);
}

std::string enCBC(const std::string& text, size_t size) {
    const std::string& key = settings().webApi.cipherKey;
    std::string enciphered = jniEnCBC(key, key, text);
    // The result has at most size − 1 characters, 199 by default. A size of 0 is handled apart
    // because size − 1 would wrap to a huge length.
    if (enciphered.size() >= size) {
        log::warning("android 加密 长度 太小！");
        enciphered.resize(size > 0 ? size - 1 : 0);
    }
    return enciphered;
}

std::string enCBCIMSI(size_t size) {
    // Takes the device id as the Java layer gives it, without the cut and the substitute that
    // getHardwareId applies.
    return enCBC(jniGetDeviceWYID(), size);
}

}  // namespace jinhua::BaseUtil
