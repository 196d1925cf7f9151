/*
 * Plays the daily login reward through from login to payout, refusal or dismissal. Each case first
 * sets the day and the untaken reward in the server's account, then logs in again and meets the
 * panel in the lobby. The claim is then checked against the client's balance and the texts on
 * screen.
 */
#include "shop/EverydayReward.h"

#include "screens/common/Hosts.h"
#include "support/game/Game.h"

namespace jinhua::test {
namespace {

using namespace engine;

class DailyReward : public Game {
protected:
    /// Logs in on that day of the week of rewards, counted from 0, with its reward still to take.
    void logInOnDay(int day) {
        // The lobby is needed here just to learn the account's id. The edit comes after quit() so
        // that the next login starts from it.
        if (!hosts::runningLobby()) enterLobby();
        const int64_t id = controlCenter().qjwyid;
        quit();
        server().editAccount(id, [day](server::Account& player) {
            player.daily.loginRewardTaken = false;
            player.daily.loginRewardDay = day;
        });
        launchToLobby();
        ASSERT_NE(waitFor<EverydayReward>(), nullptr);
        settle();
    }
    void claim() {
        tapPicture("meiridenglu_anniu.png");
        settle();
    }
};

TEST_F(DailyReward, PaysWhatTodaysCardShows) {
    for (const auto& [day, coins] : {std::pair{0, 500}, {3, 1500}, {6, 5000}}) {
        SCOPED_TRACE(day);
        logInOnDay(day);
        screenshot(format("daily-reward-%d", day + 1));
        const Sprite* const today = sprite(format("meiridenglu_0%d_down.png", day + 1));
        ASSERT_NE(today, nullptr);
        EXPECT_EQ(today->childAs<Label>(kNoTag)->text(), std::to_string(coins));
        // Days count from 0 and pictures from 1: day 3 looks for card 04 and expects three taken
        // marks, for days 0 to 2.
        EXPECT_EQ(std::ssize(sprites("meiridenglu_yilingqu.png")), day);

        const int64_t before = controlCenter().getJinBi();
        claim();
        EXPECT_EQ(find<EverydayReward>(), nullptr);
        EXPECT_TRUE(shows(std::to_string(before + coins)));
        EXPECT_TRUE(balancesAgree());
    }
}

TEST_F(DailyReward, ARefusalClosesItWithItsText) {
    for (const auto& [result, text] : {std::pair{56, "领取失败,已经领取过"}, {2, "领取失败,请重试"}}) {
        logInOnDay(0);
        // Must be set before the claim, whose reply it replaces.
        replaceNext(MSG_EVERYDAY_REWARD, Wire::status(MSG_EVERYDAY_REWARD, result));
        claim();
        EXPECT_EQ(find<EverydayReward>(), nullptr);
        EXPECT_TRUE(shows(text));
    }
}

TEST_F(DailyReward, ClosingItClaimsNothing) {
    logInOnDay(0);
    tapPicture("meiridenglu_chacha.png");
    settle();
    EXPECT_EQ(find<EverydayReward>(), nullptr);
    EXPECT_FALSE(account().daily.loginRewardTaken);
}

}  // namespace
}  // namespace jinhua::test
