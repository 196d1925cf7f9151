/*
 * Covers the command queue, which hands commands out by id, and the plain game socket against a
 * real listener on this machine. Sending and receiving go through buffers, so the tests poll with
 * nextMessage and call Flush themselves.
 */
#include <gtest/gtest.h>

#include "net/CCQueue.h"
#include "net/CGameSocket.h"
#include "net/Loopback.h"

namespace jinhua::test {
namespace {

using namespace std::string_literals;

TEST(CCQueue, TakesCommandsByIdInOrder) {
    CCQueue queue;
    int order = 0;
    for (int id : {1, 2, 1, 3, 3}) {
        CmdBase command;
        command.setParas(id, order++, 0, "a\0b"s);
        queue.addCMD(command);
    }
    const auto ones = queue.getCmd(1);
    ASSERT_EQ(ones.size(), 2u);
    EXPECT_EQ(ones[1].getParas().first, 2);
    EXPECT_EQ(ones[1].getParas().buffers[0], "a\0b"s);
    EXPECT_FALSE(queue.getOneCmd(1));
    EXPECT_EQ(queue.getOneCmd(3)->getParas().first, 3);
    queue.deteleCmd(2);
    EXPECT_EQ(queue.size(), 1u);
}

class CGameSocketTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(client.Create("127.0.0.1", server.port(), 5, true) && server.accept());
    }
    std::string nextMessage() {
        std::optional<std::string> message;
        // On a timeout the empty string comes back, and the comparison in the test fails.
        eventually([&] { return (message = client.ReceiveMsg()).has_value(); });
        return message.value_or("");
    }

    Loopback server;
    CGameSocket client;
};

TEST_F(CGameSocketTest, FramesByLittleEndianLengthAndDiscardsNonsense) {
    // The length counts its own two bytes: 4 is the header and ab. The message of 5 that follows
    // has only three of its bytes yet.
    server.write("\4\0ab\5\0c"s);
    EXPECT_EQ(nextMessage(), "\4\0ab"s);
    EXPECT_FALSE(client.ReceiveMsg());
    // The bytes de complete the message. The next length is 0x4001 = 16,385, which is refused
    // together with the bytes behind it.
    server.write("de\1\x40junk"s);
    EXPECT_EQ(nextMessage(), "\5\0cde"s);
    EXPECT_FALSE(client.ReceiveMsg());
    server.write("\3\0f"s);
    EXPECT_EQ(nextMessage(), "\3\0f"s);

    server.hangUp();
    EXPECT_TRUE(eventually([&] { return !client.Check(); }));
}

TEST_F(CGameSocketTest, SendsOnFlushAndGivesUpOnWhatCannotFit) {
    // The text has 16 characters, one more than the longest dotted IPv4 address. The open
    // connection stays usable after the refusal.
    EXPECT_FALSE(client.Create("127.000.000.0001", server.port(), 5, false));
    EXPECT_TRUE(client.SendMsg("abc"));
    EXPECT_TRUE(server.isQuiet());
    EXPECT_TRUE(client.Flush());
    EXPECT_EQ(server.read(3), "abc");
    EXPECT_FALSE(client.SendMsg(std::string(8193, 'x')));
    EXPECT_TRUE(server.seesTheEnd());
}

}  // namespace
}  // namespace jinhua::test
