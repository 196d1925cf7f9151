/*
 * Checks the helpers that convert 64-bit ids, take packed texts apart, recognise guest names and
 * create directories. Nothing carries over from one test to the next. Failures come back as an
 * empty result or a code, so the tests try the positions just outside the valid range as well.
 */
#include "toolkit/CCUtil.h"

#include <gtest/gtest.h>

#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace jinhua::CCUtil {
namespace {

using namespace std::string_view_literals;

TEST(CCUtilTest, IdsKeepAllSixtyFourBits) {
    EXPECT_EQ(htonll2(0x0102030405060708), 0x0807060504030201u);
    EXPECT_EQ(changeCCStringToInt64(changeInt64ToCCString(INT64_MIN)), INT64_MIN);
    // The value is 2^32 + 1, which would shrink to 1 in 32 bits. The blank before it and the text
    // from the bar on are ignored.
    EXPECT_EQ(changeCCStringToInt64(" 4294967297|5"), 4'294'967'297);
}

TEST(CCUtilTest, FieldsCountFromOneAndMayBeEmpty) {
    EXPECT_EQ(strJGSplit("|a||", '|'), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(strJGCount("", '|'), 1);
    EXPECT_EQ(strJGCount("a|b|c", '|'), 3);
    EXPECT_EQ(strJGGetInfo("a|b|c", '|', 2), "b");
    EXPECT_EQ(strJGGetInfo("a|b|c", ',', 1), "a|b|c");
    // The size of 5 includes a closing zero byte, so four characters remain.
    EXPECT_EQ(strJGGetInfo("a|longer", '|', 2, 5), "long");
    EXPECT_FALSE(strJGGetInfo("a|b|c", '|', 4));
    EXPECT_FALSE(strJGGetInfo("a|b|c", '|', 0));
}

TEST(CCUtilTest, ARunOfNamesEndsWithItsDataOrAZeroByte) {
    EXPECT_EQ(strGetName("\3abc\2xy", 0), "abc");
    EXPECT_EQ(strGetName("\3abc\2xy", 1), "xy");
    // The length byte 0xC8 is 200 and has to be read as unsigned.
    EXPECT_EQ(strGetName("\xC8" + std::string(200, 'n'), 0), std::string(200, 'n'));
    EXPECT_FALSE(strGetName("\3abc\2xy", 2));
    EXPECT_FALSE(strGetName("\3abc\2xy", -1));
    EXPECT_FALSE(strGetName("\3abc\3xy", 1));
    // The view literal keeps the zero byte inside the text; reading stops there and never reaches
    // b.
    EXPECT_FALSE(strGetName("\1a\0\1b"sv, 2));
}

TEST(CCUtilTest, OnlyANameBeforeTheGuestSuffixMakesAGuest) {
    EXPECT_EQ(changeName("lee__0"), "游客lee");
    for (const char* name : {"__0", "lee__01", "lee_0", ""}) EXPECT_EQ(changeName(name), name);
}

TEST(CCUtilTest, CreateDirTellsNewFromOldFromImpossible) {
    const support::TempDir dir;
    const support::LogCapture log;
    EXPECT_EQ(createDir(dir.path("photo/")), 0);
    EXPECT_EQ(createDir(dir.path("photo/")), 1);
    EXPECT_EQ(createDir(dir.path("no/parent")), -1);
    EXPECT_EQ(createDir(dir.write("file", "")), -1);
}

}  // namespace
}  // namespace jinhua::CCUtil
