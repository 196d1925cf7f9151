/*
 * Works through the pages of the free coins panel: daily welfare, timed rewards, prize codes, the
 * card draw and sharing. Each case prepares the server's account, opens the panel from the lobby
 * and picks a page by its tab. Claims are then compared with the requests sent and with the
 * server's balance. The draw has two steps, dealing and picking, and its cases depend on waits
 * that follow the card animation.
 */
#include "engine/core/Clock.h"
#include "shop/GetFreeCoinLayer.h"
#include "shop/ShopTest.h"

namespace jinhua::test {
namespace {

using namespace engine;

class FreeCoins : public ShopTest {
protected:
    // Without a tab the panel stays on the page it opens with, the daily welfare.
    void open(const char* tab, const std::function<void(server::Account&)>& prepare = {}) {
        enterLobby(prepare);
        tapPicture("anniu_mianfeijinbi.png");
        wait(0.3f);
        if (tab) tapPicture(tab);
    }
    void openDraw() {
        // Level 5 is the lowest that may draw; at level 4 the client refuses.
        open("choubao_anniu.png", [](server::Account& account) { account.level = 5; });
    }
    // Going to another tab and back builds the draw page anew, while the model keeps the cards
    // already dealt.
    void rebuildDraw() {
        tapPicture("duihuanma_anniu.png");
        tapPicture("choubao_anniu.png");
    }
    void draw() { tapAndSettle("choubao_shishouqianniu.png"); }
    // The five places lie 150 points apart: place 0 at x 185, place 2 at 485, place 4 at 785.
    void pick(int place) { tap(Vec2(185 + 150 * static_cast<float>(place), 300)); }
};

TEST_F(FreeCoins, OneTapClaimsAllTheWelfare) {
    open(nullptr, [](server::Account& account) {
        account.level = 12;
        account.vipLevel = 3;
        // The VIP time ends a day after the test clock's start, so it is still running when the
        // welfare is claimed.
        account.vipEndTime = kStartTime + 86400;
    });
    EXPECT_TRUE(shows("27000金币"));
    screenshot("free-welfare");
    const int64_t before = account().coins;
    tapAndSettle("yijianlingqu_annniu.png");

    // One tap sends a request for each reward, and the byte at offset 13 tells which one it is.
    std::vector<int> claimed;
    for (const Wire& request : sent(MSG_DAILY_TASK_INFO)) claimed.push_back(request.u8(13));
    EXPECT_EQ(claimed, (std::vector{12, 18, 19}));
    EXPECT_EQ(account().coins, before + 27000);
    EXPECT_TRUE(balancesAgree());
    EXPECT_TRUE(shows("今日已领取"));
    EXPECT_EQ(sprite("yijianlingqu_annniu.png"), nullptr);
}

TEST_F(FreeCoins, ATimedRewardIsClaimedInItsWindowAndVipLeadsToTheShop) {
    // The clock moves before the panel opens, so the page is built with one reward in its window
    // and four not yet begun.
    clock::advance(95 * 60);  // to five past twelve
    open("zaixianjiangli_anniu.png");
    EXPECT_EQ(sprites("weikaishi_anniu.png").size(), 4U);
    screenshot("free-online");
    tapAndSettle("jianglilingqu_anniu.png");
    EXPECT_EQ(sent(MSG_DAILY_TASK_INFO).at(0).u8(13), 14);
    EXPECT_NE(sprite("yilingqu_anniu.png"), nullptr);
    EXPECT_TRUE(balancesAgree());

    tapPicture("meirifuli_anniu.png");
    screenshot("free-no-vip");
    tapAndSettle("chengweivip.png");
    EXPECT_EQ(find<GetFreeCoinLayer>(), nullptr);
    EXPECT_NE(find<GameShop>(), nullptr);
}

TEST_F(FreeCoins, OnlyAGoodCodeClosesThePanel) {
    open("duihuanma_anniu.png");
    screenshot("free-code");
    // An empty code is stopped in the client by a popup, and no request is sent.
    tapAndSettle("duihuan_anniu.png");
    EXPECT_NE(sprite("other/tankuang_weikaifang.png"), nullptr);
    EXPECT_TRUE(sent(MSG_JIANG_QUAN).empty());

    tap(find<EditBox>());
    type("JINHUA8");
    tapAndSettle("duihuan_anniu.png");
    EXPECT_TRUE(shows("兑奖劵不存在或已领取"));

    tapPicture("duihuanma_anniu_down.png");  // the page that is shown keeps its text
    tap(find<EditBox>());
    // The cursor goes to the end so that the new digits are appended: JINHUA8 becomes JINHUA888.
    key(Key::End);
    type("88");
    tapAndSettle("duihuan_anniu.png");
    EXPECT_TRUE(shows("成功兑换8888金币"));
    EXPECT_EQ(find<GetFreeCoinLayer>(), nullptr);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(FreeCoins, ThePickedCardHoldsThePrizeInAFreeDrawAndInPaidOnes) {
    openDraw();
    for (const int place : {2, 0, 4}) {
        // Requests of the previous round would otherwise fail the check that an early pick sends
        // nothing.
        forgetSent();
        draw();
        // After one second the cards are dealt but not yet shuffled, so a tap on them is ignored.
        // Two seconds later the same tap counts.
        wait(1);
        screenshot("free-draw-dealt");
        pick(place);
        EXPECT_TRUE(sent(MSG_CHOU_BAO_JIE_GUO).empty()) << "picked before the shuffle";
        wait(2);
        pick(place);
        settle();
        const ChouBaoPrize won = controlCenter().chouBaoPrizeList.at(controlCenter().chouBaoWinIndex);
        wait(0.7f);
        EXPECT_TRUE(shows(format("恭喜你获得%d个%s", won.count, won.name)));
        // The won prize has to lie at the place the player tapped, whatever place that was.
        EXPECT_EQ(controlCenter().chouBaoPrizeList.at(place), won);
        wait(1.8f);
        screenshot("free-draw-won");
        EXPECT_EQ(sprites("choubao_zhengmian.png").size(), 4U);
        wait(2.2f);
        EXPECT_EQ(sprites("choubao_beimian.png").size(), 5U);
        EXPECT_TRUE(balancesAgree());
    }
    screenshot("free-draw");
}

TEST_F(FreeCoins, EachRefusedDrawShowsItsText) {
    openDraw();
    ControlCenter& model = controlCenter();
    // These edits touch the client's model alone; the server's account keeps level 5.
    model.level = 4;
    draw();
    EXPECT_TRUE(shows("请到游戏中提高等级"));
    model.level = 5;
    // With the free draw marked as used, a draw costs 5000 coins, so 4999 is one too few. Both
    // this refusal and the one for the level happen before a request is sent.
    model.dayFlags |= kDayFlagFreeChouBao;
    model.setJinBi(4999);
    draw();
    EXPECT_TRUE(shows("您的金币不足"));
    EXPECT_TRUE(sent(MSG_CHOU_BAO_PAI_MIAN).empty());

    model.setJinBi(5000);
    const std::pair<int, const char*> refusals[] = {
        {55, "提交等级"}, {62, "全部耗尽"}, {12, "不要贪玩"}, {34, "上期的大奖"}};
    for (const auto& [result, text] : refusals) {
        replaceNext(MSG_CHOU_BAO_PAI_MIAN, Wire::status(MSG_CHOU_BAO_PAI_MIAN, result));
        draw();
        EXPECT_TRUE(shows(text));
        rebuildDraw();
    }
    // No reply is replaced this time, and the refusal says that the gift of the last round has
    // still to be picked.
    draw();
    EXPECT_TRUE(shows("请先抽取上一轮的礼物"));
}

TEST_F(FreeCoins, CardsDealtEarlierCanBePickedEvenWithoutTheirPrizes) {
    openDraw();
    draw();
    rebuildDraw();
    // Place 3 now lies beyond the two prizes left, and no winner is known. The pick must still
    // reach its reveal without reading past the list.
    controlCenter().chouBaoPrizeList.resize(2);
    controlCenter().chouBaoWinIndex = -1;
    pick(3);
    wait(2.5f);
    EXPECT_NE(sprite("choubao_xuanzhong.png"), nullptr);
    EXPECT_TRUE(balancesAgree());
    tapPicture("fenxiangyouli_anniu.png");  // in the middle of the reveal
    // Gives the rest of the reveal time to run after its page has been left.
    wait(3);
}

TEST_F(FreeCoins, TheSoakTestDrawsUntilTheDaysDrawsAreUsedUp) {
    open(nullptr, [](server::Account& account) {
        account.level = 5;
        account.coins = 1'000'000;
    });
    find<GetFreeCoinLayer>()->test();
    ASSERT_TRUE(waitUntil([this] { return shows("全部耗尽"); }));
    wait(1);
    // Ten draws succeed and the eleventh is refused, so there is one more deal than there are
    // picks.
    EXPECT_EQ(sent(MSG_CHOU_BAO_PAI_MIAN).size(), 11U);
    EXPECT_EQ(sent(MSG_CHOU_BAO_JIE_GUO).size(), 10U);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(FreeCoins, OnlyTheFirstShareOfEachKindIsRewarded) {
    open("fenxiangyouli_anniu.png");
    screenshot("free-share");
    const int64_t before = account().coins;
    const auto share = [this](const char* button, const char* answer) {
        wait(3);
        tapPicture(button);
        settle();
        tapAndSettle(answer);
    };
    // Each kind is cancelled once and confirmed twice. Just the first confirmed share sends a
    // claim, which makes two requests and 2 × 3000 = 6000 coins.
    for (const auto& [button, name] : {std::pair{"fx_qq.png", "QQ"}, {"fx_kj.png", "QZone"}}) {
        share(button, "desktop/cancel.png");
        EXPECT_TRUE(shows(std::string(name) + "分享取消"));
        share(button, "desktop/confirm.png");
        EXPECT_TRUE(shows("分享成功，获得3000金币奖励"));
        share(button, "desktop/confirm.png");
        EXPECT_TRUE(shows(std::string(name) + "分享成功"));
    }
    EXPECT_EQ(sent(MSG_DAILY_TASK_INFO).size(), 2U);
    EXPECT_EQ(account().coins, before + 6000);
    EXPECT_TRUE(balancesAgree());
}

}  // namespace
}  // namespace jinhua::test
