/*
 * Checks that broken web text yields the records before the damage and that a reader, once failed,
 * stays failed.
 */
#include "net/WebText.h"

#include <gtest/gtest.h>

namespace jinhua {
namespace {

TEST(WebText, TheBoardEndsAtItsFirstBrokenRecord) {
    const std::string good = "00020006你好00100000";
    const std::vector<WebBoardLine> lines = {{2, "你好"}, {10, ""}};
    for (const char* tail :
         {"", "000", "0003", "00030005abcd", "0003-001a", "00x30001a00030001a", "0003 001a"}) {
        EXPECT_EQ(readWebBoard(good + tail), lines) << tail;
    }
    EXPECT_TRUE(readWebBoard("").empty());
}

TEST(WebText, AFailedReadFailsEveryLaterOne) {
    WebTextReader in("0012abcd0001");
    EXPECT_EQ(in.number(), 12);
    EXPECT_EQ(in.rest(), "abcd0001");
    // abcd is no number; from then on the 0001 behind it and even a read of zero bytes must fail.
    EXPECT_FALSE(in.number());
    EXPECT_FALSE(in.number());
    EXPECT_FALSE(in.bytes(0));
    EXPECT_TRUE(in.failed() && in.atEnd());
}

}  // namespace
}  // namespace jinhua
