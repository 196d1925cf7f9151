/*
 * Steps the model's round clock in small frames and checks which requests it sends by itself. A
 * tap on the socket client notes the code of each message, and run hands those codes over and
 * empties the list. The clock needs sscRunning, counts up to 130 seconds and then starts again
 * near 0.
 */
#include "model/ModelFixture.h"
#include "net/SocketClient.h"

namespace jinhua {
namespace {

using Codes = std::vector<int>;

class SideBetClock : public ModelFixture {
protected:
    SideBetClock() {
        constexpr size_t kLowByteOfCode = 3;
        socketClient().setSendTap(
            [this](std::string_view message) { sent_.push_back(message[kLowByteOfCode]); });
        model.sscRunning = 1;
    }

    /// The codes of the requests made during that time.
    Codes run(int seconds) {
        for (int frame = 0; frame < seconds * 4; ++frame) engine::runScheduler(0.25f);
        return std::exchange(sent_, {});
    }

private:
    Codes sent_;
};

TEST_F(SideBetClock, StandsUntilTheServerHasReportedARound) {
    model.sscRunning = 0;
    model.sscPanelOpen = true;
    EXPECT_EQ(run(200), Codes{});
    EXPECT_EQ(model.sscRoundTime, 0);
}

TEST_F(SideBetClock, TheResultIsAskedOnceInARoundWithABet) {
    EXPECT_EQ(run(130), Codes{});
    EXPECT_EQ(model.sscRoundTime, 130);

    EXPECT_EQ(run(1), Codes{});
    model.selectType = PAIXING_DUIZI;
    model.sscBetCount = 2;
    EXPECT_EQ(run(119), Codes{});
    EXPECT_EQ(run(9), Codes{78});

    model.sscWinType = PAIXING_SANPAI;
    // 129 + 2 = 131 passes the end of the round, so 130 comes off, the time reads 1 and the bet
    // and its result are cleared.
    EXPECT_EQ(run(2), Codes{});
    EXPECT_EQ(model.sscRoundTime, 1);
    EXPECT_EQ(model.selectType + model.sscBetCount + model.sscWinType, 0);
    EXPECT_EQ(model.sscResultState, SSC_RESULT_NONE);
}

TEST_F(SideBetClock, AnOpenPanelRefreshesEveryFiveSecondsOutsideTheResultWindow) {
    model.sscPanelOpen = true;
    model.sscRoundTime = 111;
    // 125 is missing because it lies in the result window that opens after 120.
    EXPECT_EQ(run(25), (Codes{76, 76, 78, 76, 76}));  // at 115, 120, 121, 130 and 5
}

TEST_F(SideBetClock, ALoginInsideTheResultWindowAsksWithoutABet) {
    model.sscRoundTime = 123;
    EXPECT_EQ(run(6), Codes{78});
}

TEST_F(SideBetClock, ALongFrameWrapsWithoutAskingForTheResult) {
    model.sscRoundTime = 100;
    model.updateLogic(152);
    EXPECT_EQ(model.sscRoundTime, 122);
    EXPECT_EQ(run(0), Codes{});

    model.sscRoundTime = 9e18f;  // what a broken server can make of it
    // At this size neighbouring floats are 2^39 apart, so taking off 130 again and again would
    // never change the value.
    run(1);
    EXPECT_LE(model.sscRoundTime, 131);
}

}  // namespace
}  // namespace jinhua
