// The test program, which is also the second client that its tests start.

#include <gtest/gtest-spi.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include "Pair.h"
#include "engine/core/Random.h"

namespace jinhua::test {
namespace {

using Kind = Channel::Kind;

/// Passes each failed check to the test, in the other process.
class FailureRelay : public testing::ScopedFakeTestPartResultReporter {
public:
    // The base class's result array may be null because the override below replaces the one method
    // that would append to it. Checks that fail in other threads are not intercepted.
    explicit FailureRelay(const Channel& channel)
        : ScopedFakeTestPartResultReporter(INTERCEPT_ONLY_CURRENT_THREAD, nullptr), channel_(channel) {}

    void ReportTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) channel_.send({Kind::Failure, 0, testing::PrintToString(result)});
    }

private:
    const Channel& channel_;
};

class SecondClient : public Client {
public:
    /// Obeys until the test closes the channel.
    void TestBody() override {
        engine::random::seed(2);
        const FailureRelay relay(channel_);
        while (const std::optional<Channel::Message> message = channel_.receive()) {
            std::string answer;
            // Set before obey() runs, because beforeFrame() reads it in the frames that the order
            // draws. Any other message asks for a single frame, answered with an empty text.
            leads_ = message->kind == Kind::Order;
            if (leads_) {
                answer = obey(static_cast<Order>(message->number), message->text);
            } else {
                frame();
            }
            channel_.send({Kind::Done, 0, answer});
        }
    }

private:
    void beforeFrame() override {
        // While this client leads, it announces each frame and blocks until the other side
        // answers, so neither runs ahead. When it follows, the other side sets the pace and
        // announcing would cross its messages.
        if (leads_) {
            channel_.send({Kind::Frame});
            channel_.receive();
        }
        Client::beforeFrame();
    }

    Channel channel_{STDIN_FILENO};
    bool leads_ = false;
};

}  // namespace
}  // namespace jinhua::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2 || std::string_view(argv[1]) != jinhua::test::kSecondClientArgument) return RUN_ALL_TESTS();

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    jinhua::test::SecondClient().TestBody();
    // No test is running here, so gtest files failures outside the relay's lifetime under the ad
    // hoc result.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}
