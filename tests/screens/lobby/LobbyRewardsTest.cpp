/*
 * Follows the coins and pop-ups that the lobby hands out: the daily reward, notices, a holiday
 * gift, task rewards, badges, redeem codes and the nickname dialog. Claims start from the layer,
 * go to the test server and change the client's model when the reply comes in, so `settle` stands
 * between a claim and its checks. After several payments the balances are compared. The pop-ups
 * depend on one another's closing and on flags for the first entry, which is why the order of
 * steps and the number of lobbies built matter.
 */
#include "engine/core/Clock.h"
#include "screens/lobby/LobbyFixture.h"
#include "screens/lobby/LobbyPopups.h"
#include "screens/lobby/SetNameLayer.h"
#include "server/social/Requests.h"
#include "shop/EverydayReward.h"

namespace jinhua::test {
namespace {

using namespace engine;
using namespace lobby;

class LobbyRewards : public LobbyFixture {
protected:
    // Meets the conditions of more rewards than a new account does. The VIP time ends 86'400
    // seconds, one day, after the start of the test's clock, so it is still valid during the test.
    static void makeVeteran(server::Account& account) {
        account.level = 10;
        account.vipLevel = 2;
        account.vipEndTime = kStartTime + 86'400;
    }

    /// As the free-coins panel does it, which first works out the rewards for the level and for a VIP.
    void claimAll() {
        controlCenter().updateTaskProcess(controlCenter().dailyTasks, DAILY_TASK_WELFARE, 0);
        layer().reqAllCoins();
        // Claims follow one another, so this has to last until the whole chain has ended and not
        // just until its first reply.
        settle();
    }

    // The task indexes in the order in which they were sent, so that a test can check the sequence
    // as well as the set.
    std::vector<int> claimedTasks() const {
        std::vector<int> indexes;
        for (const Wire& claim : sent(MSG_DAILY_TASK_INFO)) indexes.push_back(claim.u8(13));
        return indexes;
    }
};

TEST_F(LobbyRewards, TheFirstEntryGoesFromTheDailyRewardByTheNoticesToTheFreeCoins) {
    launchToLobby();
    wait(1);
    ASSERT_NE(find<NoticePopup>(), nullptr);
    screenshot("lobby-first-entry");
    // The daily reward lies on top and must catch this tap, so the notice behind it stays.
    tapPicture("gonggao_anniu1.png");
    ASSERT_NE(find<NoticePopup>(), nullptr) << "the daily reward covers its button";

    // A counted reference keeps the reward alive, so it can still be asked whether it is in the
    // scene even if it had been taken out.
    const Ref<EverydayReward> reward = find<EverydayReward>();
    ASSERT_TRUE(reward);
    // Called twice because the second call meets the light of the first. Clearing that by tag
    // could hit the reward, which has the same one.
    layer().initBtnAnimationLight({480, 320});
    layer().initBtnAnimationLight({480, 320});
    wait(1);
    EXPECT_TRUE(reward->isInScene()) << "the touch light shares its tag";
    EXPECT_EQ(sprite("other/texiao_guang.png"), nullptr);
    // With the reward gone the notice can be reached: a tap on its middle leaves it open, and its
    // button closes it and opens the free coins.
    reward->removeFromParent();

    EXPECT_TRUE(shows("欢迎来到炸金花"));
    screenshot("lobby-notices");
    tap({480, 300});
    ASSERT_NE(find<NoticePopup>(), nullptr);
    tapPicture("gonggao_anniu1.png");
    EXPECT_EQ(find<NoticePopup>(), nullptr);
    EXPECT_NE(layer().child(TAG_LOBBY_FREE_COIN), nullptr);

    // The second lobby shows the activities and the third nothing of the kind. Over all three the
    // notices are requested only once.
    reenter();
    EXPECT_NE(layer().child(TAG_ACTIVITIES), nullptr);
    reenter();
    wait(1);
    EXPECT_EQ(layer().child(TAG_ACTIVITIES), nullptr);
    EXPECT_EQ(sent(MSG_SYSTEM_GONG_GAO).size(), 1u);
}

TEST_F(LobbyRewards, OnNationalDayItsGiftFollowsTheNoticesAndPaysOnce) {
    constexpr int64_t kOctoberThird = 1'790'994'600;
    // The clock moves by a difference and not to a date, hence the subtraction. It has to happen
    // before the lobby is built.
    clock::advance(static_cast<double>(kOctoberThird - kStartTime));
    enterLobby();
    claimAll();
    // Stands in for the arrival of the notices; the gift appears only after the tap that follows.
    postNotification(MSG_SYSTEM_GONG_GAO, Dictionary{});
    tap(kNowhere);
    wait(3);
    ASSERT_NE(sprite("guoqingdalibao.png"), nullptr);
    screenshot("lobby-national-day");
    tap(kNowhere);
    EXPECT_EQ(sprite("guoqingdalibao.png"), nullptr);

    // The same request twice: the first is paid, the second is told that the player has already
    // taken part.
    for (const char* answer : {"恭喜您获得", "您已经参加过本次活动"}) {
        layer().reqGuoQingReward();
        settle();
        EXPECT_TRUE(shows(answer));
    }
    EXPECT_TRUE(balancesAgree());
}

TEST_F(LobbyRewards, ClaimingAllTakesOneTaskAfterTheOtherAndStopsAtARefusal) {
    enterLobby(makeVeteran);
    claimAll();
    EXPECT_EQ(claimedTasks(), (std::vector{12, 18, 19}));
    EXPECT_FALSE(layer().checkCanReqAllCoins());
    EXPECT_TRUE(balancesAgree());
    EXPECT_TRUE(shows(std::to_string(account().coins)));
    EXPECT_TRUE(heard("music/movemonney.mp3"));
    wait(0.6f);
    screenshot("lobby-coin-rain");
    wait(2);
    // The rain is on screen at 0.6 seconds and must have cleared itself away two seconds later.
    EXPECT_EQ(layer().child(TAG_FIRST_RAIN_COIN), nullptr);

    // Marks two paid tasks as claimable in the client alone. The server refuses 12, and the chain
    // must then stop without asking for 18 and without a rain of coins.
    for (const int index : {12, 18}) controlCenter().dailyTasks.find(index)->setStatus(TASK_LINGQU);
    forgetSent();
    claimAll();
    EXPECT_EQ(claimedTasks(), std::vector{12});
    EXPECT_EQ(layer().child(TAG_FIRST_RAIN_COIN), nullptr);
}

TEST_F(LobbyRewards, TwoSystemTasksHaveRequestsOfTheirOwn) {
    enterLobby();
    // All three calls name the same message, but only index 1 is sent with it. The other two each
    // become a request of their own kind.
    for (const int index : {1, 2, 3}) layer().reqTaskInfo(MSG_SYSTEM_TASK_INFO, index);
    ASSERT_EQ(sent(MSG_SYSTEM_TASK_INFO).size(), 1u);
    EXPECT_EQ(sent(MSG_SYSTEM_TASK_INFO)[0].u8(13), 1);
    EXPECT_EQ(sent(MSG_UPGRADE_TASK_INFO).size(), 1u);
    EXPECT_EQ(sent(MSG_REGISTER_TASK_INFO).size(), 1u);
}

TEST_F(LobbyRewards, BadgesCountWhatWaits) {
    enterLobby([](server::Account& account) { account.daily.playCount = 1000; });
    const int waiting = layer().TaskCount();
    ASSERT_GT(waiting, 0);
    EXPECT_EQ(badgeOn(TAG_TASKS_BUTTON), std::to_string(waiting));

    tapPicture("xinxi_norm.png");
    // Opening the message centre is what marks the messages as seen; the panel is removed at once
    // because it is not needed further.
    layer().removeChild(TAG_LOBBY_MESSAGE_CENTER);
    // The count is the total and need not be 0 here; the badge is empty because nothing is new.
    // One like later it shows that total plus one.
    const int seen = layer().MessageCount();
    EXPECT_EQ(badgeOn(TAG_MESSAGES_BUTTON), "");

    server().sendAs(server().computerPlayers()[0], server::request::like(controlCenter().qjwyid));
    settle();
    layer().MessageCount();
    EXPECT_EQ(badgeOn(TAG_MESSAGES_BUTTON), std::to_string(seen + 1));

    // A full list forgets its oldest message for each new one, which still counts as news.
    auto& likes = controlCenter().zanMessageInfos;
    // Fills the list to 100 with the like received above, which must exist for `back` to be valid.
    // The next like pushes the oldest out, so the total is seen + 100 both before and after;
    // comparing totals would miss the news, and yet the badge must appear.
    likes.resize(100, likes.back());
    tapPicture("xinxi_norm.png");
    layer().removeChild(TAG_LOBBY_MESSAGE_CENTER);
    server().sendAs(server().computerPlayers()[1], server::request::like(controlCenter().qjwyid));
    settle();
    ASSERT_EQ(likes.size(), 100u);
    layer().MessageCount();
    EXPECT_EQ(badgeOn(TAG_MESSAGES_BUTTON), std::to_string(seen + 100));
}

TEST_F(LobbyRewards, ARedeemCodeIsAnsweredByAToast) {
    enterLobby();
    layer().initGetFreeCoinLayer();
    const std::pair<int, const char*> refusals[] = {{2, "兑奖劵不存在或已领取，请重试"},
                                                    {12, "兑奖太频繁了，休息一分钟再来"},
                                                    {5, "未知错误，请联系客服"}};
    for (const auto& [error, toast] : refusals) {
        // Fed in as a reply without a request, so each refusal can be tried in turn. None may
        // close the panel; only the accepted code below does.
        receive(Wire::status(MSG_JIANG_QUAN, error));
        EXPECT_TRUE(shows(toast));
    }
    EXPECT_NE(layer().child(TAG_LOBBY_FREE_COIN), nullptr);

    layer().reqJiangQuan("JINHUA888", 0);
    wait(0.5f);
    EXPECT_TRUE(shows("成功兑换8888金币，请注意查收"));
    EXPECT_EQ(layer().child(TAG_LOBBY_FREE_COIN), nullptr);
    EXPECT_TRUE(balancesAgree());
    screenshot("lobby-toast");
}

TEST_F(LobbyRewards, TheNicknameDialogStaysUntilTheServerAcceptsAName) {
    enterLobby();
    server().editAccount(controlCenter().qjwyid, [](server::Account& account) { account.login = "lee"; });
    // Both flags must be set before `reenter`, because the dialog is opened for the lobby built
    // from them.
    controlCenter().isAccountLogin = true;
    controlCenter().firstEnterLobby = true;
    reenter();
    wait(1);
    // The notices wait for the name: while the dialog is open they have not even been requested.
    EXPECT_TRUE(sent(MSG_SYSTEM_GONG_GAO).empty());
    screenshot("set-name");

    tap(kNowhere);
    // Confirming without a name sends nothing, just as a touch beside the dialog does not close
    // it.
    tapPicture("shezhimingzi_anniu_queding.png");
    EXPECT_TRUE(sent(MSG_MODIFY_USER_INFO).empty());
    EXPECT_NE(sprite("other/tankuang_weikaifang.png"), nullptr);

    tap(find<EditBox>());
    // Seven characters are typed, and the account ends up with the first six.
    type("七个字的好名字");
    tap(sprites("shezhixingbie_weixuanzhong.png").front());
    const std::pair<int, const char*> refusals[] = {
        {3, "有非法字符存在"}, {30, "该角色名已经存在"}, {31, "昵称太长"}, {5, "存入数据库出错"}};
    for (const auto& [error, toast] : refusals) {
        receive(Wire::status(MSG_MODIFY_USER_INFO, error));
        EXPECT_TRUE(shows(toast));
    }
    wait(2.1f);
    screenshot("set-name-filled");

    tapPicture("shezhimingzi_anniu_queding.png");
    settle();
    EXPECT_EQ(find<SetNameLayer>(), nullptr);
    EXPECT_EQ(account().name, "七个字的好名");
    EXPECT_EQ(account().sex, SEX_MALE);
    EXPECT_EQ(layer().childAs<Label>(TAG_NAME)->text(), "七个字的好名");
    // The notices held back so far follow as soon as the name is accepted.
    EXPECT_NE(find<NoticePopup>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
