/*
 * Buys and fails to buy through each page of the shop: diamonds, chests, props and VIP. The cases
 * start from the diamonds page and follow a tap through the confirm panel or checkout to the
 * request, the reply and the balances in the header. Prices are first checked in the client, so
 * several cases change its model and leave the server's account alone. Refusals from the server
 * are handed in directly as replies.
 */
#include <algorithm>

#include "platform/ChargeManager.h"
#include "shop/ShopTest.h"

namespace jinhua::test {
namespace {

using namespace engine;

// Shown for a shortage of coins as well: the prop that costs 2000 coins is refused with this same
// text.
constexpr const char* kShortOfDiamonds = "你的钻石不足，购买失败，请您充值钻石后再进行购买";

class Shop : public ShopTest {
protected:
    // Props lie in two rows of four, 230 points apart. Index 5 is the second in the lower row, at
    // x 104 + 230 = 334 and y 184.
    void tapProp(int index) { tap(Vec2(104 + 230 * (index % 4), index < 4 ? 410 : 184)); }
    /// The coins and the diamonds in the shop's own header.
    std::string header() {
        // The shop has to be open. The result reads like "1000 60", coins first.
        const GameShop* const shop = find<GameShop>();
        return shop->childAs<Label>(4)->text() + " " + shop->childAs<Label>(5)->text();
    }
};

TEST_F(Shop, DiamondsFromTheCheckoutBuyAChestAPropAndTheVipGift) {
    enterShop([](server::Account& player) {
        player.coins = 1000;
        player.diamonds = 0;
    });
    screenshot("shop-diamonds");
    tapPicture("shangdian_zuanshi11.png");
    EXPECT_TRUE(shows("订单金额：30元"));
    screenshot("shop-checkout");
    tapText("确认支付");
    // The payment arrives some time after the tap, so the header is polled for up to five seconds.
    // 30 yuan bring 60 diamonds here.
    ASSERT_TRUE(waitUntil([this] { return header() == "1000 60"; }, 5)) << "the first payment counts twice";

    tapPicture("shangdian_baoxiang.png");
    screenshot("shop-chests");
    tapPicture("shangdian_wuping2.png");
    EXPECT_TRUE(shows("此宝箱将花费您18颗钻石"));
    screenshot("shop-confirm");
    confirm();
    EXPECT_TRUE(shows("物品购买成功"));
    // The chest takes 18 of the 60 diamonds and adds 195000 coins to the 1000.
    EXPECT_EQ(header(), "196000 42");

    tapPicture("shangdian_daoju.png");
    // Index 5 costs 5 diamonds, which leaves 42 - 5 = 37.
    tapProp(5);
    confirm();
    EXPECT_EQ(header(), "196000 37");
    EXPECT_EQ(account().bag[ITEM_HUAN_PAI_KA], 6);

    tapPicture("shangdian_vip.png");
    tapAndSettle("vip_lingquvip.png");
    EXPECT_TRUE(shows("VIP礼包领取成功！"));
    // The button stays in place but dimmed once the gift is taken, and a second tap on it sends
    // nothing.
    EXPECT_EQ(sprite("vip_lingquvip.png")->opacity(), 180);
    tapAndSettle("vip_lingquvip.png");
    EXPECT_EQ(sent(MSG_VIP_GIFT).size(), 1U);

    tap(find<GameShop>()->child(3));
    EXPECT_EQ(find<GameShop>(), nullptr);
    EXPECT_TRUE(shows("196000"));
    EXPECT_TRUE(balancesAgree());
}

TEST_F(Shop, EachPackChecksOutItsOwnPriceAndASwipeBuysNothing) {
    enterShop();
    int picture = 11;
    for (const int yuan : {30, 10, 50, 100, 20, 300, 500, 1000}) {
        // The fifth pack is on the next screen. A drag of 60 points, though it starts on a pack,
        // moves the row and opens no checkout.
        if (picture == 15) {
            swipe({800, 400}, {740, 400});
            EXPECT_FALSE(chargeManager().buying);
            EXPECT_EQ(find<GameShop>()->child(15)->x(), 500);
            screenshot("shop-diamonds-2");
        }
        tapPicture(format("shangdian_zuanshi%d.png", picture++));
        EXPECT_TRUE(shows(format("订单金额：%d元", yuan)));
        // Each checkout is cancelled, which is why the charged total is still 0 at the end.
        tapText("取消");
        settle();
    }
    EXPECT_EQ(account().chargeTotal, 0);

    tapPicture("shangdian_baoxiang.png");
    // From 492 to 443 is 49 points, just short of a swipe, so the chest under the finger is
    // chosen.
    drag({492, 400}, {443, 400});
    EXPECT_TRUE(shows("此宝箱将花费您18颗钻石"))
        << "a new page starts on its first screen, and 49 points are a tap";
    tapPicture("shangdian_anniu_guanbi.png");
    swipe({800, 400}, {300, 400});
    screenshot("shop-chests-2");
    tapPicture("shangdian_wuping6.png");
    EXPECT_TRUE(shows("此宝箱将花费您648颗钻石"));
}

TEST_F(Shop, EachPropIsSoldAtItsPriceAndRefusedJustBelowIt) {
    const struct {
        const char* question;
        int serverId, coins, diamonds;
    } props[] = {
        {"此道具将花费您2000金币", 70002, 2000, 0}, {"此道具将花费您1颗钻石", 70004, 0, 1},
        {"此道具将花费您1颗钻石", 70003, 0, 1},     {"此道具将花费您1颗钻石", 70001, 0, 1},
        {"此道具将花费5颗钻石", 80002, 0, 5},       {"此道具将花费5颗钻石", 80001, 0, 5},
        {"此道具将花费5颗钻石", 80000, 0, 5},       {"此道具将花费20颗钻石", 70000, 0, 20},
    };
    // The server's account holds exactly what the props cost together: 3 × 1 + 3 × 5 + 20 = 38
    // diamonds.
    enterShop([](server::Account& player) { player.diamonds = 38; });
    tapPicture("shangdian_daoju.png");
    screenshot("shop-props");

    int index = 0;
    for (const auto& prop : props) {
        SCOPED_TRACE(index);
        // Sets the client's coins and diamonds to the price less the missing amount. The lower
        // bound of 0 keeps the currency that the prop doesn't use from going negative: for 2000
        // coins and one missing this gives 1999 and 0.
        const auto tapWithMissing = [&](int missing) {
            controlCenter().setJinBi(std::max(0, prop.coins - missing));
            controlCenter().setYuanBao(std::max(0, prop.diamonds - missing));
            tapProp(index);
        };
        tapWithMissing(1);
        EXPECT_TRUE(shows(kShortOfDiamonds));
        tapPicture("tishimianban_anniu_1.png");

        tapWithMissing(0);
        EXPECT_TRUE(shows(prop.question));
        confirm();
        // The requests so far must match the number of props bought. The index is raised here,
        // after the taps that used it, and so already stands at the next prop.
        ASSERT_EQ(std::ssize(sent(MSG_BUY_GOODS)), ++index);
        EXPECT_EQ(sent(MSG_BUY_GOODS).back().i32(13), prop.serverId);
        // The byte at offset 21 is 1 for a price in diamonds and 0 for one in coins.
        EXPECT_EQ(sent(MSG_BUY_GOODS).back().u8(21), prop.diamonds > 0);
        EXPECT_EQ(header(), "0 0");
    }
}

TEST_F(Shop, AChestThatIsTooDearLeadsToTheDiamondsWithoutARequest) {
    enterShop([](server::Account& player) { player.diamonds = 7; });
    tapPicture("shangdian_baoxiang.png");
    tapPicture("shangdian_wuping1.png");
    tapPicture("shangdian_vip.png");
    EXPECT_EQ(sprite("vip_mianban.jpg"), nullptr) << "the tabs wait for the confirm panel";

    // The client checks the price on confirming, not when the chest is tapped, so the question
    // appears even with too few diamonds.
    confirm();
    EXPECT_TRUE(shows(kShortOfDiamonds));
    EXPECT_TRUE(sent(MSG_BUY_GOODS).empty());
    screenshot("shop-failure");
    tapPicture("tishimianban_anniu_3.png");
    EXPECT_FALSE(shows(kShortOfDiamonds));
    EXPECT_NE(sprite("shangdian_zuanshi11.png"), nullptr);
}

// The replies arrive without a purchase before them. The text depends on the message as well as
// the result: 39 reads differently for a purchase and for the VIP gift.
TEST_F(Shop, EachRefusalShowsItsText) {
    const struct {
        int code, result;
        const char* text;
    } refusals[] = {
        {MSG_BUY_GOODS, 38, "该物品是不能购买的"},
        {MSG_BUY_GOODS, 39, "你的背包满了，装不下物品了"},
        {MSG_VIP_GIFT, 39, "对不起，您的背包已满！"},
        {MSG_VIP_GIFT, 2, "对不起，VIP礼包领取出错！"},
        {MSG_DUI_HUAN, 16, "兑换券不足"},
        {MSG_DUI_HUAN, 7, "兑换失败"},
        {MSG_BUY_GOODS, 16, kShortOfDiamonds},
    };
    enterShop();
    for (const auto& refusal : refusals) {
        answer(refusal.code, refusal.result);
        EXPECT_TRUE(shows(refusal.text));
    }
    EXPECT_TRUE(balancesAgree());
}

TEST_F(Shop, TheVipPageInvitesANewcomerAndExplainsEveryPrivilege) {
    enterShop();
    tapPicture("shangdian_vip.png");
    EXPECT_TRUE(shows("未激活"));
    screenshot("shop-vip-none");

    for (int icon = 1; icon <= 16; ++icon) {
        tapPicture(format("vip_tubiao_%02d.png", icon));
        wait(0.25f);
        EXPECT_NE(sprite(format("vip_gongneng_shuoming_%02d.png", icon)), nullptr);
        if (const Sprite* const levels = sprite(format("vip_gongneng_shuoming_%02d_1.png", icon))) {
            const Rect box = sprite("vip_gongneng_shuomingkuang1.png")->worldBox();
            // The overlap equals the picture's own box just when the picture lies wholly inside
            // the frame. Icons without this second picture skip the check.
            EXPECT_EQ(box.intersection(levels->worldBox()), levels->worldBox()) << icon;
        }
        if (icon == 2 || icon == 8 || icon == 12) screenshot(format("shop-vip-privilege-%d", icon));
    }
    // The text of the last icon is still up, and it goes away by itself within five seconds.
    EXPECT_TRUE(shows("正拼命研发中..."));
    EXPECT_FALSE(shows("多一次修改机会"));
    wait(5);
    EXPECT_FALSE(shows("正拼命研发中..."));

    tapPicture("vip_chengweivip.png");
    EXPECT_NE(sprite("shangdian_zuanshi11.png"), nullptr);
    EXPECT_EQ(sprite("vip_mianban.jpg"), nullptr);
}

TEST_F(Shop, TheVipPageShowsTheStandingAndPagesThroughTheTitles) {
    enterShop([](server::Account& player) {
        player.vipLevel = 3;
        player.chargeTotal = 400;
        player.vipEndTime = 1'797'768'000;  // noon of December 20th, UTC
    });
    tapPicture("shangdian_vip.png");
    // Stops at the first digit of the day, because noon UTC on the 20th is the 20th or the 21st
    // depending on the time zone.
    EXPECT_TRUE(shows("到期日：12-2"));
    // The bar has eight equal parts, one per level. Level 3 with 400 charged fills three parts and
    // half of the fourth.
    EXPECT_FLOAT_EQ(sprite("vip_jinyan.png")->width() / sprite("vip_jinyan.png")->textureSize().width,
                    3.5f / 8);
    screenshot("shop-vip");

    const Node* const list = sprite("vip_chenghao.jpg")->parent();
    // A swipe moves the titles by one page of 370 points. The repeated last value shows that the
    // list stops at its end, and the way back does the same at 370.
    for (const int y : {740, 1110, 1110}) {
        swipe({80, 100}, {80, 200});
        EXPECT_FLOAT_EQ(list->y(), y);
        screenshot(format("shop-vip-titles-%d", y));
    }
    for (const int y : {740, 370, 370}) {
        swipe({80, 200}, {80, 100});
        EXPECT_FLOAT_EQ(list->y(), y);
    }

    controlCenter().vipEndTime = 0;  // a level bought in this login, whose end the server has not told yet
    // Tapping the tab again rebuilds the page from the changed model.
    tapPicture("shangdian_vip.png");
    EXPECT_FALSE(shows("到期日"));

    // A level beyond the eight with pictures falls back to the highest one.
    controlCenter().vipLevel = 200;
    tapPicture("shangdian_vip.png");
    EXPECT_NE(sprite("vip_jinyan_vip8.png"), nullptr);
}

TEST_F(Shop, ARatingHeadsTheReviews) {
    enterShop();
    find<GameShop>()->initTableViewShow();
    find<GameShop>()->initSucceedBuyShow();
    EXPECT_TRUE(shows("玩家:赌王0"));
    // The third star is tapped, so two of five stay empty.
    tap(sprite("shangdian_chenggonggoumai.png")->child(12));
    EXPECT_EQ(sprites("shangdian_pingjia_cha.png").size(), 2U);
    screenshot("shop-rating");

    confirm();
    const Label* const own = label("玩家:" + controlCenter().name);
    ASSERT_NE(own, nullptr);
    // Counts full stars by their parent, so those in other players' reviews don't add to the three
    // of the own row.
    EXPECT_EQ(std::ranges::count(sprites("shangdian_pingjia_hao.png"), own->parent(), &Node::parent), 3);
    screenshot("shop-reviews");
}

}  // namespace
}  // namespace jinhua::test
