#include "shop/EverydayReward.h"
#include "shop/ShopTest.h"

namespace jinhua::test {
namespace {

using namespace engine;

class ShopBalances : public ShopTest {
protected:
    /// The coins and the diamonds in the lobby's header, and the vouchers.
    static std::string balances() {
        const LobbyLayer* const layer = hosts::runningLobby();
        return format("%s %s %d", layer->childAs<Label>(lobby::TAG_COINS)->text(),
                      layer->childAs<Label>(lobby::TAG_DIAMONDS)->text(), controlCenter().getDuiHuanQuan());
    }

    /// Back in the lobby, the header has changed to what the server has.
    void expectPaid(const char* what) {
        wait(3);
        const server::Account kept = account();
        EXPECT_EQ(balances(), format("%lld %d %d", kept.coins, kept.diamonds, kept.vouchers)) << what;
        EXPECT_NE(balances(), last_) << what;
        last_ = balances();
    }

    void openFreeCoins(const char* tab) {
        tapPicture("anniu_mianfeijinbi.png");
        wait(0.3f);
        tapPicture(tab);
    }

    std::string last_;
};

TEST_F(ShopBalances, AfterADayOfBuyingAndClaimingTheyAreThoseOfANewLogin) {
    enterLobby([](server::Account& player) {
        player.level = 5;
        player.daily.playCount = 7;
        player.daily.loginRewardTaken = false;
    });
    launchToLobby();
    ASSERT_NE(waitFor<EverydayReward>(), nullptr);
    last_ = balances();
    tapAndSettle("meiridenglu_anniu.png");
    expectPaid("the daily reward");
    tapPicture("gonggao_anniu1.png");  // the notices, which the free coins follow
    wait(1);
    tapPicture("guanbianniu.png");
    wait(1);

    tap(hosts::runningLobby()->child(lobby::TAG_SHOP_BUTTON));
    tapPicture("shangdian_zuanshi11.png");
    tapText("确认支付");
    ASSERT_TRUE(waitUntil([] { return controlCenter().getYuanBao() >= 60; }));
    tapPicture("shangdian_baoxiang.png");
    tapPicture("shangdian_wuping2.png");
    confirm();
    tapPicture("shangdian_daoju.png");
    tap({334, 184});
    confirm();
    EXPECT_EQ(sent(MSG_BUY_GOODS).size(), 2U);
    tapPicture("denglujiemian_fanhui.png");
    expectPaid("diamonds, a chest and a prop");

    tap(hosts::runningLobby()->child(lobby::TAG_TASKS_BUTTON));
    tapAndSettle("renwu_anniu_lingqu.png");
    tapPicture("denglujiemian_fanhui.png");
    expectPaid("a task");

    openFreeCoins("duihuanma_anniu.png");
    tap(find<EditBox>());
    type("JINHUA888");
    tapAndSettle("duihuan_anniu.png");
    expectPaid("a code");

    // The first draw is free, and may win something that is no money; the second is paid for.
    openFreeCoins("choubao_anniu.png");
    for (int draw = 0; draw < 2; ++draw) {
        tapAndSettle("choubao_shishouqianniu.png");
        wait(3);
        tap({485, 300});
        wait(5);
    }
    EXPECT_EQ(sent(MSG_CHOU_BAO_JIE_GUO).size(), 2U);
    tapPicture("guanbianniu.png");
    expectPaid("two treasures");

    launchToLobby();
    EXPECT_EQ(balances(), last_);
}

}  // namespace
}  // namespace jinhua::test
