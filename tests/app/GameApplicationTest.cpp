/*
 * Sends the game from the lobby to the background and checks its return: the absence is announced
 * and counted as online time, and a long one ends at the connecting screen unless a payment is
 * under way.
 */
#include "platform/ChargeManager.h"
#include "screens/start/PrepareLayer.h"
#include "support/game/Game.h"
#include "toolkit/Notify.h"

namespace jinhua::test {
namespace {

using Background = Game;

TEST_F(Background, TimeAwayCountsAsOnlineAndIsAnnounced) {
    enterLobby();
    int announced = 0;
    engine::Observers observers;
    observers.add(NOTIFY_BACK_ENTER_FRONT,
                  [&](const engine::Value& seconds) { announced = seconds.asInt(); });
    const int online = controlCenter().getOnLineTime();

    goToBackground(40);
    EXPECT_EQ(announced, 40);
    EXPECT_NEAR(controlCenter().getOnLineTime(), online + 40, 1);
    EXPECT_FALSE(controlCenter().getPended());
}

TEST_F(Background, ALongAbsenceLosesTheLinkUnlessAPaymentIsUnderWay) {
    enterLobby();
    // Both absences last 100 seconds, so only this flag can explain the different outcomes.
    chargeManager().buying = true;
    goToBackground(100);
    wait(1);
    EXPECT_EQ(find<PrepareLayer>(), nullptr);

    chargeManager().buying = false;
    goToBackground(100);
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);
    EXPECT_TRUE(shows("您当前的网络异常，请重新连接"));
}

}  // namespace
}  // namespace jinhua::test
