/*
 * Checks the helpers for reading numbers from text, random draws, time, stored settings and device
 * ids. Plain functions are tested directly; the rest run in a fixture with a fixed time zone, a
 * settings store in a temporary directory and a fake Java side. Time zone, clock and store belong
 * to the whole process, so the fixture puts them back at the end. Reopening the store stands for
 * an app restart and shows what was really saved.
 */
#include "toolkit/BaseUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/services/Files.h"
#include "engine/services/UserDefault.h"
#include "support/basics/FakeJavaHost.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"
#include "toolkit/CCUtil.h"
#include "toolkit/Settings.h"

using namespace engine;

namespace jinhua::BaseUtil {
namespace {

TEST(BaseUtilTest, TextsAreReadByTheirNumericStart) {
    // Leading blanks and a sign are accepted, and reading stops at the first other character. A
    // leading zero does not mean octal, so 010 is 10, and a number that is too large ends at
    // INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"", 0},   {"Null", 0}, {"12ab", 12}, {" -7\r", -7},
        {"+3", 3}, {"010", 10}, {"x1", 0},    {"99999999999999999999", INT_MAX}};
    for (const auto& [text, value] : cases) EXPECT_EQ(strToInt(text), value) << text;
    EXPECT_EQ(strToFloat("-1.5s"), -1.5f);
    EXPECT_EQ(strToFloat("NULL"), 0);
    // An empty text passes as a number, while a sign does not.
    EXPECT_TRUE(StrIsNum(""));
    EXPECT_TRUE(StrIsNum("0123456789"));
    EXPECT_FALSE(StrIsNum("-1"));
    EXPECT_TRUE(strIsNULL("null"));
    EXPECT_FALSE(strIsNULL("nULL"));
}

TEST(BaseUtilTest, RandomRangesIncludeBothEnds) {
    // The fixed seed makes the 200 draws repeatable, so a set lacking a value is a real failure
    // and not bad luck.
    random::seed(1);
    const auto drawn = [](auto draw) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(draw());
        return seen;
    };
    EXPECT_EQ(drawn([] { return randNum2(2, 5); }), (std::set{2, 3, 4, 5}));
    EXPECT_EQ(drawn([] { return randNum1(3); }), (std::set{0, 1, 2}));
    // A negative lower bound and an empty range all yield 0. With the bounds reversed, as in 9 and
    // 3, the first one comes back.
    EXPECT_EQ(drawn([] { return randNum2(-1, 10) + randNum2(0, 0) + randNum1(0); }), std::set{0});
    EXPECT_EQ(randNum2(5, 5), 5);
    EXPECT_EQ(randNum2(9, 3), 9);
}

/// A device five hours behind UTC, with a store of its own.
class BaseUtilOnADeviceTest : public testing::Test {
protected:
    BaseUtilOnADeviceTest() {
        // This zone has no summer time, so the offset is five hours on any date.
        setenv("TZ", "EST5", 1);
        tzset();
        restart();
    }
    ~BaseUtilOnADeviceTest() override {
        userDefault::close();
        clock::useSystem();
        unsetenv("TZ");
        tzset();
    }
    void restart() { userDefault::open(dir.path()); }
    std::string onDisk() const {
        // Writes may still be pending, and reading before they finish could return the old
        // contents.
        files::finishWriting();
        return files::read(dir.path("user-defaults.txt")).value_or("");
    }

    static constexpr int64_t kNewYear = 1'704'078'245;  // 2024-01-01 03:04:05 UTC

    support::TempDir dir;
    FakeJavaHost java;
};

TEST_F(BaseUtilOnADeviceTest, DatesAreLocalButTaskHoursAreUtcPlusEight) {
    // The clock takes microseconds. Five hours before 03:04:05 UTC is 22:04:05 on the last day of
    // 2023.
    clock::setManual(kNewYear * 1'000'000 + 678'901);
    EXPECT_EQ(get_all_time(), "20231231220405");
    EXPECT_EQ(get_date_now(), "22:04");
    EXPECT_EQ(std::tuple(get_year(kNewYear), get_month(kNewYear), get_day(kNewYear)),
              std::tuple(2023, 12, 31));
    // 3 + 8 gives hour 11. Below, 57,600 seconds are 16:00 UTC, and 16 + 8 wraps round to 0.
    EXPECT_EQ(std::pair(get_hour(kNewYear), get_min(kNewYear)), std::pair(11, 4));
    EXPECT_EQ(get_hour(57'600), 0);
    // Milliseconds are cut, not rounded: 678,901 microseconds become 678. The other call returns
    // only the microseconds within the second.
    EXPECT_EQ(currentTimeNow(), 1'704'078'245'678u);
    EXPECT_EQ(currentTime(), 678'901);
}

TEST_F(BaseUtilOnADeviceTest, ADayPassesAtLocalMidnight) {
    constexpr int kHour = 3600;
    // The first call has no earlier day to compare with and so reports none passed. Local time is
    // 22:04, an hour later it is still the same day, and two hours later it is 00:04 on the next.
    // The restart in between shows that the day is stored. After 23 hours it is 21:04 on that new
    // day.
    EXPECT_FALSE(CCUtil::isDayPass(kNewYear));
    EXPECT_FALSE(CCUtil::isDayPass(kNewYear + kHour));
    restart();
    EXPECT_TRUE(CCUtil::isDayPass(kNewYear + 2 * kHour));
    EXPECT_FALSE(CCUtil::isDayPass(kNewYear + 23 * kHour));
}

TEST_F(BaseUtilOnADeviceTest, EverySetterReachesTheDiskAtOnce) {
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { setUserName("lee"); }, "\nUserName=lee\n"},
        {[] { setUserPassword("hunter2"); }, "\nUserPassword="},
        {[] { setRegisterType(1); }, "\nm_registerType=1\n"},
        {[] { setMarryType(MARRY_WAS_ACCEPTED); }, "\nm_marryType=3\n"},
        {checkWifi, "\nwifi=1\n"},
    };
    for (const auto& [set, line] : cases) {
        set();
        // The line breaks around the text make it match a whole line, not the end of a longer key.
        EXPECT_NE(onDisk().find(line), std::string::npos) << line;
    }
    EXPECT_EQ(onDisk().find("hunter2"), std::string::npos);
    restart();
    EXPECT_EQ(std::tuple(getUserName(), getUserPassword(), getRegisterType(), getMarryType(), isWifi()),
              std::tuple("lee", "hunter2", 1, 3, true));
}

TEST_F(BaseUtilOnADeviceTest, DeviceIdsAreCutAndTheGuestIdIsAskedForOnce) {
    java.answers["GetAndroidUUID"] = std::string(50, 'u');
    EXPECT_EQ(UUIDId(), std::string(39, 'u'));
    restart();
    // The id now comes from the store, which is why Java has been asked just once in all.
    EXPECT_EQ(UUIDId(), std::string(39, 'u'));
    EXPECT_EQ(java.callsOf("GetAndroidUUID").size(), 1u);

    java.answers["GetDeviceWYID"] = std::string(50, 'd');
    EXPECT_EQ(getHardwareId(), std::string(25, 'd'));
    // The hardware id is asked for on each call, and an empty answer is replaced by fourteen
    // letters w.
    java.answers["GetDeviceWYID"] = "";
    EXPECT_EQ(getHardwareId(), std::string(14, 'w'));
}

TEST_F(BaseUtilOnADeviceTest, TheCipherGetsTheKeyTwiceAndALongResultIsCut) {
    const support::LogCapture log;
    EXPECT_EQ(enCBCIMSI(), "cbc(test-device)");
    const Array arguments = java.callsOf("encode").at(0);
    EXPECT_EQ(arguments.at(0).asString(), settings().webApi.cipherKey);
    EXPECT_EQ(arguments.at(1).asString(), settings().webApi.cipherKey);

    // The limit includes a closing zero byte: the six characters fit into 7, but a limit of 6
    // leaves five and logs the message once.
    EXPECT_EQ(enCBC("7", 7), "cbc(7)");
    EXPECT_EQ(enCBC("7", 6), "cbc(7");
    EXPECT_EQ(log.count("android 加密 长度 太小！"), 1);
}

}  // namespace
}  // namespace jinhua::BaseUtil
