/*
 * Calls the functions that Java reports to and reads from PlatformProbe what the hooks and
 * observers received after a frame.
 */
#include "platform/JavaCallbacks.h"

#include <gtest/gtest.h>

#include "platform/JavaBridge.h"
#include "platform/PlatformProbe.h"

namespace jinhua {
namespace {

using Events = PlatformProbe::Events;

TEST(JavaCallbacks, EveryPayCodeEndsThePurchaseAndTwoDoMore) {
    const std::pair<int, Events> cases[] = {
        {0, {"purchase ended"}}, {100, {"purchase ended", "left table"}}, {101, {"purchase ended", "5000:"}}};
    for (const auto& [code, events] : cases) {
        PlatformProbe probe;
        probe.charge.buying = true;
        EXPECT_EQ(CpayCallBack(code), code);
        EXPECT_EQ(probe.frame(), events);
        EXPECT_FALSE(probe.charge.buying);
    }
}

TEST(JavaCallbacks, OnlyTheTwoShareEventsArePosted) {
    PlatformProbe probe;
    // Events 1 and 2 go out under 10000 and 11000, carrying the second argument, here event + 1; 0
    // and 3 leave no trace.
    for (int event = 0; event <= 3; ++event) QQCallBacK(event, event + 1, "");
    EXPECT_EQ(probe.frame(), (Events{"10000:2", "11000:3"}));
}

TEST(JavaCallbacks, ALongPathIsCutAfterAWholeCharacter) {
    PlatformProbe probe;
    // 126 letters and two characters of three bytes make 132 bytes; 129 are kept, so the cut falls
    // between the characters and not inside the second.
    stringCallBackToC(std::string(126, 'a') + "照片");
    EXPECT_EQ(probe.frame(), Events{"picked " + std::string(126, 'a') + "照"});
}

TEST(JavaCallbacks, TheBridgeIsHarmlessWithoutHostOrHooks) {
    EXPECT_EQ(jniGetDeviceWYID(), "");
    EXPECT_FALSE(jnicurrentNetworkTypeIsWifi());
    EXPECT_EQ(getPathFromC(), "");
    CpayCallBack(100);
    stringCallBackToC("picture.png");
    EXPECT_NO_THROW(engine::runScheduler(0));
}

}  // namespace
}  // namespace jinhua
