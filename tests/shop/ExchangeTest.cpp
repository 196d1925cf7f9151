/*
 * Takes the voucher exchange from the shop's tab through a prize picture and the contact form to
 * the request and the new balance. The fixture sets the vouchers in the server's account before
 * the lobby loads, and a prize opens the form when the client's count covers its price. The form
 * has to pass its own checks before a request leaves. The last cases repeat the path in shops
 * opened from other places.
 */
#include "screens/lobby/MoreGameLayer.h"
#include "shop/DuiHuanEditLayer.h"
#include "shop/ShopTest.h"
#include "social/GiftShop.h"
#include "toolkit/SceneManage.h"

namespace jinhua::test {
namespace {

using namespace engine;

class Exchange : public ShopTest {
protected:
    void enterExchange(int vouchers) {
        enterShop([vouchers](server::Account& player) { player.vouchers = vouchers; });
        tapAndSettle("shangdian_duihuan.png");
    }

    void fillIn(const std::string& placeholder, const std::string& text) {
        tapText(placeholder);
        type(text);
    }
    void fillInEverything() {
        fillIn("请输入姓名:", "张三");
        // Typed with dashes, yet the request is expected to carry the bare eleven digits.
        fillIn("请输入联系电话:", "138-0013-8000");
        fillIn("请输入联系QQ:", "1234567");
    }
    void submit() { tapAndSettle("other/queding_duihuan.png"); }
};

// The checks run in the order name, phone, QQ, and the first failure wins: the nine-character name
// is reported although phone and QQ are empty too. Length counts characters, not bytes, so eight
// Chinese characters still pass. A phone number needs exactly 11 digits, a QQ number 7 to 11.
TEST(Contact, NamesTheFirstThingToMend) {
    const std::string phone = "13800138000";
    const std::pair<Contact, const char*> cases[] = {
        {{"一二三四五六七八", phone, "1234567"}, ""},
        {{"a", phone, "12345678901"}, ""},
        {{"一二三四五六七八a", "", ""}, "名字太长了，修改一下吧"},
        {{"", "", ""}, "姓名不能为空，请输入"},
        {{"a", "1380013800", ""}, "请输入您的11位手机号码"},
        {{"a", "138001380000", "1234567"}, "请输入您的11位手机号码"},
        {{"a", phone, "123456"}, "请输入正确的qq号码"},
        {{"a", phone, "123456789012"}, "请输入正确的qq号码"},
    };
    for (const auto& [contact, problem] : cases)
        EXPECT_EQ(contact.problem().value_or(""), problem) << contact.name;
}

TEST_F(Exchange, VouchersBuyAPrizeOnceTheFormIsComplete) {
    enterExchange(1200);
    screenshot("exchange");
    // The fourth prize costs 2400, more than the 1200 held, so it is refused. The third costs
    // exactly 1200 and opens the form.
    tapPicture("duihuan_04.png");
    EXPECT_TRUE(shows("兑换劵不够"));
    wait(3);

    tapPicture("duihuan_03.png");
    screenshot("exchange-form");
    submit();
    EXPECT_TRUE(shows("姓名不能为空，请输入"));
    EXPECT_TRUE(sent(MSG_DUI_HUAN).empty());
    fillInEverything();
    screenshot("exchange-form-filled");
    submit();

    ASSERT_EQ(sent(MSG_DUI_HUAN).size(), 1U);
    // The first 13 bytes are left out of the comparison. The three texts start 25 bytes apart, at
    // 17, 42 and 67, and the last one ends at 67 + 25 = 92, the size of the message.
    EXPECT_EQ(sent(MSG_DUI_HUAN)[0].bytes().substr(13), Wire(0, 92)
                                                            .i32(13, 14)
                                                            .text(17, "13800138000")
                                                            .text(42, "张三")
                                                            .text(67, "1234567")
                                                            .bytes()
                                                            .substr(13));
    EXPECT_EQ(find<DuiHuanEditLayer>(), nullptr);
    EXPECT_TRUE(shows("兑换成功"));
    EXPECT_EQ(find<GameShop>()->childAs<Label>(16, 101, 1)->text(), "0");
    EXPECT_TRUE(balancesAgree());
}

TEST_F(Exchange, EachPlaceAsksForTheVouchersOnItsPicture) {
    enterExchange(0);
    int position = 0;
    for (const int price : {1200, 1200, 1200, 2400, 3600, 3600, 6000, 6000, 13'000, 10'800, 12'000, 13'800,
                            400'000, 430'000, 576'000, 928'800}) {
        SCOPED_TRACE(++position);
        // The ninth picture has to be scrolled into view. The swipes start on top of the prizes,
        // so they also prove that a drag is not taken as a tap.
        if (position == 9) {
            for (int i = 0; i < 2; ++i) swipe({140, 150}, {140, 400});
            EXPECT_EQ(find<DuiHuanEditLayer>(), nullptr);
            screenshot("exchange-2");
        }
        // One voucher short must leave the form shut and the exact price must open it: 1199 and
        // then 1200 for the first picture. Just the client's count is changed, as the form opens
        // without asking the server.
        for (const int vouchers : {price - 1, price}) {
            controlCenter().setDuiHuanQuan(vouchers);
            tapPicture(format("duihuan_%02d.png", position));
            EXPECT_EQ(find<DuiHuanEditLayer>() != nullptr, vouchers == price);
        }
        // The form left open by the exact price has to go before the next picture is tapped.
        tapPicture("other/guanbi_duihuan.png");
    }
}

TEST_F(Exchange, StaysShutWhenTheServerSaysSo) {
    enterShop();
    // Set before the tab is tapped, because that tap asks the server whether the exchange is open.
    // On this refusal the diamonds page stays.
    replaceNext(MSG_IS_OPEN_DUI_HUAN, Wire::status(MSG_IS_OPEN_DUI_HUAN, 49));
    tapAndSettle("shangdian_duihuan.png");
    EXPECT_EQ(sprite("duihuan_01.png"), nullptr);
    EXPECT_NE(sprite("shangdian_zuanshi11.png"), nullptr);
}

TEST_F(Exchange, WorksInTheShopOfTheMoreGamesScreen) {
    enterLobby([](server::Account& player) { player.vouchers = 1500; });
    SceneManage::SWitchToScene(SCENE_MORE_GAME, ANIM_NONE, 0);
    ASSERT_NE(waitFor<MoreGameLayer>(), nullptr);
    tapPicture("gengduo_01.png");
    tapPicture("tishimianban_anniu_2.png");
    ASSERT_NE(sprite("shangdian_wuping1.png"), nullptr);
    tapAndSettle("shangdian_duihuan.png");
    tapPicture("duihuan_01.png");
    submit();
    EXPECT_TRUE(shows("姓名不能为空，请输入"));

    fillInEverything();
    submit();
    EXPECT_EQ(account().vouchers, 300);
    EXPECT_TRUE(shows("300"));
}

TEST_F(Exchange, WorksInAShopThatLiesOnTheGiftShop) {
    enterLobby([](server::Account& player) { player.vouchers = 1500; });
    // The gift shop takes the place of the player's profile in the lobby, so the shop opened next
    // lies over it.
    addAt(hosts::runningLobby(), GiftShop::create(server().computerPlayers()[0]), {480, 320},
          lobby::TAG_PLAYER_PROFILE);
    hosts::openLobbyShop(SHOP_OPEN_BAOXIANG);
    tapAndSettle("shangdian_duihuan.png");
    // The sixth prize costs 3600 and is refused with 1500 vouchers. The second costs 1200 and
    // leaves 300.
    tapPicture("duihuan_06.png");
    tapPicture("duihuan_02.png");
    fillInEverything();
    submit();
    EXPECT_EQ(account().vouchers, 300);
    // No gift request means that none of the taps fell through to the gift shop below.
    EXPECT_TRUE(sent(MSG_SELF_GIFT).empty());
    EXPECT_NE(find<GiftShop>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
