/*
 * One test reads a file with every kind of value the reader is expected to know, the other feeds
 * it broken ones. A failed read gives a null value and a log line naming the file, so callers need
 * no exception handling.
 */
#include "engine/services/Plist.h"

#include <gtest/gtest.h>

#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace engine {
namespace {

TEST(PlistTest, ReadsEveryKindAndKeepsTheOrderOfKeys) {
    const support::TempDir dir;
    const Value plist = readPlist(dir.write("good.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist>
        <plist version="1.0"> <!-- a comment -->
        <dict>
            <key>z</key> <string>金 &amp; 花</string>
            <key>a</key> <array> <integer> -5000000000 </integer> <real>0.5</real> <true/> <false/> </array>
            <key>m</key> <dict> </dict>
        </dict>
        </plist>)"));

    std::string keys;
    for (const auto& entry : plist.asDictionary()) keys += entry.first;
    // The order is that of the file; a sorted dictionary would give "amz".
    EXPECT_EQ(keys, "zam");
    EXPECT_EQ(plist["z"].asString(), "金 & 花");
    const Array& items = plist["a"].asArray();
    ASSERT_EQ(items.size(), 4u);
    // Too large for 32 bits, and surrounded by spaces that must be ignored.
    EXPECT_EQ(items[0].asInt64(), -5'000'000'000);
    EXPECT_EQ(items[1].asFloat(), 0.5f);
    EXPECT_TRUE(items[2].asBool());
    EXPECT_FALSE(items[3].asBool());
    EXPECT_EQ(plist["m"].kind(), Value::Kind::Dictionary);
}

TEST(PlistTest, AMalformedFileGivesNullAndIsNamedInTheLog) {
    std::string bottomless;
    // Every array is closed again, so depth is the only thing wrong. A reader that recursed
    // without a limit could run out of stack here.
    for (int i = 0; i < 50'000; ++i) bottomless += "<array>";
    for (int i = 0; i < 50'000; ++i) bottomless += "</array>";

    const support::TempDir dir;
    support::LogCapture log;
    // Among these are a key without a value, a value without a key, digits followed by a letter,
    // an empty number and an unknown element.
    for (const std::string& content : std::vector<std::string>{
             "", "<dict>", "<dict><key>a</key></dict>", "<dict><string>a</string><true/></dict>",
             "<integer>12x</integer>", "<real/>", "<array><colour/></array>", bottomless}) {
        log.clear();
        EXPECT_TRUE(readPlist(dir.write("bad.plist", "<plist>" + content + "</plist>")).isNull())
            << content.substr(0, 50);
        // One message per file, even where several levels of the reader could each complain.
        EXPECT_EQ(log.count("bad.plist"), 1);
    }
    EXPECT_TRUE(readPlist("absent.plist").isNull());
    EXPECT_TRUE(log.contains("absent.plist"));
}

}  // namespace
}  // namespace engine
