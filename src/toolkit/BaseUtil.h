#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The toolbox that every screen uses: the part of it that needs no node.
namespace jinhua::BaseUtil {

// Text

/// True when every character is a decimal digit, so also for an empty text.
bool StrIsNum(std::string_view text);
/// True for "", "null", "Null" and "NULL".
bool strIsNULL(std::string_view text);
/// The number that the text starts with, after blanks and a sign; 0 when there is none.
int strToInt(std::string_view text);
float strToFloat(std::string_view text);

// Random numbers

uint32_t randNum();
/// Uniform in 0..`count` − 1; 0 when `count` < 1.
int randNum1(int count);
/// Uniform in `low`..`high`, both included; 0 when `high` ≤ 0 or `low` < 0.
int randNum2(int low, int high);
int mathAbs(int value);

// Time; a `time` is in seconds since the epoch.

/// Seconds since the epoch.
int64_t CurrTime();
/// Milliseconds since the epoch.
uint64_t currentTimeNow();
/// The microseconds within the current second.
int currentTime();
/// The local time as "HH:MM".
std::string get_date_now();
/// The local time as "YYYYMMDDHHMMSS".
std::string get_all_time();
/// In the device's time zone; month and day count from 1.
int get_year(int64_t time);
int get_month(int64_t time);
int get_day(int64_t time);
/// In UTC+8, whatever the device's time zone.
int get_hour(int64_t time);
int get_min(int64_t time);
constexpr int64_t TimeToDay(int64_t seconds) {
    return seconds / 86400;
}
constexpr int64_t TimeToHour(int64_t seconds) {
    return seconds / 3600;
}
constexpr int64_t TimeToMin(int64_t seconds) {
    return seconds / 60;
}

// Stored settings; every setter flushes the store.

/// The id under which a guest logs in. The Java layer is asked once, then the store keeps it.
std::string UUIDId();
/// The device id, cut to 25 characters; 14 letters w when the device has none.
std::string getHardwareId();
void setUUIDIdNull();
bool isPlayerRegister();

std::string getUserName();
void setUserName(const std::string& name);
std::string getUserPassword();
/// Stores the password, enciphered.
void setUserPassword(const std::string& password);

/// 1 once an account was registered on this device.
int getRegisterType();
void setRegisterType(int type);

/// The values of `getMarryType`.
enum MarryType {
    MARRY_NONE = 0,
    MARRY_PROPOSED = 1,      ///< The player's proposal waits for an answer.
    MARRY_REFUSED = 2,       ///< It was refused, or expired.
    MARRY_WAS_ACCEPTED = 3,  ///< Married: the other accepted the player's proposal.
    MARRY_HAS_ACCEPTED = 4,  ///< Married: the player accepted a proposal.
};
int getMarryType();
void setMarryType(int type);

/// Asks the Java layer for the network type and stores the answer for `isWifi`.
void checkWifi();
bool isWifi();

// Cipher

constexpr size_t kCipherTextSize = 200;

/// The text through the Java layer's CBC cipher under the cipher key setting, cut to `size` − 1 characters.
std::string enCBC(const std::string& text, size_t size = kCipherTextSize);
/// `enCBC` of the device id.
std::string enCBCIMSI(size_t size = kCipherTextSize);

}  // namespace jinhua::BaseUtil
