/*
 * Checks the panel that shows another player, first from the lobby and then at a card table:
 * likes, gifts, friend requests, chat and kicks. A tap goes through the client's own checks, then
 * as a message to the test server, whose answer changes the balance and the screen; the tests look
 * at each of these stages. Many cases turn on where a refusal comes from: the client refuses with
 * a toast and sends nothing, while a refusal by the server opens the coin shop on top of the
 * panel. Balances are compared between client and server after purchases.
 */
#include "ProfileGame.h"
#include "server/social/Requests.h"
#include "shop/GameShop.h"
#include "social/BuyZan.h"
#include "social/ChatLayer.h"
#include "social/GiftShop.h"
#include "support/game/TableGame.h"

namespace jinhua::test {
namespace {

using namespace engine;
using server::Account;

class PlayerPanel : public ProfileGame {
protected:
    void openWithCoins(int64_t coins) {
        enterLobby([coins](Account& me) {
            // This balance reaches the client as it enters the lobby. Tests that change the
            // server's account later make the two differ on purpose.
            me.coins = coins;
            me.diamonds = 12;
            me.daily.flags = 1;  // the free like is given
        });
        openOthersProfile();
    }

    /// The shop lies on top, and its own back button must be what answers.
    void expectAUsableShop() {
        ASSERT_NE(waitFor<GameShop>(), nullptr);
        // The waits let the shop finish moving in and out. Afterwards the profile must still be
        // open, so a test can go on from there.
        wait(0.6f);
        tapPicture("denglujiemian_fanhui.png");
        wait(0.6f);
        EXPECT_EQ(find<GameShop>(), nullptr);
        EXPECT_NE(find<playerInformationPanel>(), nullptr);
    }
};

TEST_F(PlayerPanel, AFaceInTheLobbyOpensTheProfileAndCloseLeavesTheLobbyFree) {
    enterLobby();
    wait(62);  // for the photos to come and the faces to flip
    tap({165, 370});
    ASSERT_NE(waitFor<playerInformationPanel>(), nullptr);
    wait(0.3f);
    EXPECT_TRUE(find<LobbyLayer>()->profilePanelOpen);
    // Which face lies under the tap is a matter of chance, so the expected id is taken from the
    // request, where it stands at offset 13.
    EXPECT_TRUE(shows(format("ID:%lld", sent(MSG_ON_LINE_ROLE_INFO).at(0).i64(13))));
    EXPECT_EQ(sprite("ingame_haoyou_anniu_qingtalikai.png"), nullptr);
    screenshot("player");

    tapPicture(kDetailsButton);
    EXPECT_TRUE(shows("抱歉，该功能暂未开放"));
    closeProfileNearTheEdge();
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);
    // The panel's static pointer and the lobby's flag have to be cleared along with the node, as
    // both would otherwise still report an open profile.
    EXPECT_EQ(playerInformationPanel::instance(), nullptr);
    EXPECT_FALSE(find<LobbyLayer>()->profilePanelOpen);
}

TEST_F(PlayerPanel, ShowsARichMarriedPlayerWithHerPhotoAndEveryGift) {
    server().editAccount(other(), [this](Account& her) {
        her.name = "名字很长的她";
        her.coins = 9'876'543'210;
        her.level = 22;
        // The next id has to belong to an existing account, because its name appears in brackets
        // after hers.
        her.spouse = other() + 1;
        her.giftCounts = {3, 0, 1};
        // Entry 19 belongs to shehua_12, the gift that is sent as 10119 in the gift shop test
        // below. It needs scrolling to be seen.
        her.giftCounts[19] = 77;
    });
    enterLobby();
    controlCenter().picDownload = true;
    openOthersProfile();
    EXPECT_TRUE(shows("名字很长的她(" + server().account(other() + 1).name + "的老婆)"));
    EXPECT_EQ(label("的老婆")->color(), (Color{91, 246, 212}));
    EXPECT_TRUE(shows("9876543210"));
    EXPECT_TRUE(shows("等级:总经理"));
    // The total is counted in units of ten thousand and cut to one decimal, so this stands for a
    // sum from 69,326,000 to 69,326,999.
    EXPECT_TRUE(shows("礼物总价值:6932.6万"));
    EXPECT_NE(sprite("ziliao_nv.png"), nullptr);
    EXPECT_EQ(photoOf<playerInformationPanel>(), controlCenter().getPhotoPath(other(), true));

    // Four swipes of 490 to the left bring the end of the row of gifts into view.
    for (int swipe = 0; swipe < 4; ++swipe) drag({840, 80}, {350, 80});
    wait(1);
    ASSERT_NE(sprite("shehua_12.png"), nullptr);
    // The same parent means that the count stands beside its own gift and not beside a
    // neighbouring one.
    EXPECT_EQ(label("77")->parent(), sprite("shehua_12.png")->parent());
    screenshot("player-full");
}

TEST_F(PlayerPanel, ABrokenPhotoOrALostRecordLeavesAWorkingPanel) {
    enterLobby();
    controlCenter().picDownload = false;
    // The file exists but cannot be decoded, so the panel has to fall back to the default picture.
    files::write(controlCenter().getPhotoPath(other(), true), "no picture");
    openOthersProfile();
    EXPECT_EQ(photoOf<playerInformationPanel>(), "moren_nan300.jpg");
    tapPicture(kProfileCloseButton);

    // Built directly, because the usual way asks the server for a record first and there is none
    // for this id. A like may then do nothing, but the panel must still close.
    find<LobbyLayer>()->add(playerInformationPanel::create(42, true, false), lobby::TAG_PLAYER_PROFILE);
    screenshot("player-unknown");
    tapAndSettle(kLikeButton);
    tapPicture(kProfileCloseButton);
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);
}

TEST_F(PlayerPanel, TheFirstLikeIsFreeAndEachPackSellsOnceADay) {
    server().editAccount(other(), [](Account& her) { her.likes = 7000; });
    // openWithCoins is not used here, as it marks the free like as given, and this test starts
    // with that like.
    enterLobby([](Account& me) { me.diamonds = 12; });
    openOthersProfile();
    tapAndSettle(kLikeButton);
    EXPECT_EQ(find<BuyZan>(), nullptr);
    EXPECT_TRUE(shows("7001"));

    for (const char* pack : {"goumaizanqi_anniu2.png", "goumaizanqi_anniu4.png"}) {
        tapPicture(kLikeButton);
        tapAndSettle(pack);
        EXPECT_EQ(find<BuyZan>(), nullptr);
    }
    // The free like made it 7001, and the two packs together add 265. They also cost 12 - 7 = 5
    // diamonds.
    EXPECT_TRUE(shows("7266"));
    EXPECT_EQ(controlCenter().getYuanBao(), 7);
    EXPECT_TRUE(balancesAgree());

    tapPicture(kLikeButton);
    screenshot("like-packs");
    // This pack was already bought, so the tap sends nothing and leaves the packs open. That is
    // why the gift button beneath them cannot answer next.
    tapAndSettle("goumaizanqi_anniu2.png");
    tapPicture(kGiftButton);  // covered by the packs
    EXPECT_EQ(find<GiftShop>(), nullptr);
    tapPicture(kCloseButton);
    EXPECT_EQ(find<BuyZan>(), nullptr);

    std::vector<int> modes;
    for (const Wire& like : sent(MSG_SELF_ZAN)) {
        EXPECT_EQ(like.i64(13), other());
        modes.push_back(like.u8(21));
    }
    // The byte at offset 21 is 0 for the free like and otherwise the number of the pack. There is
    // no second 2, so the repeated purchase never left the client.
    EXPECT_EQ(modes, (std::vector{0, 2, 4}));
}

TEST_F(PlayerPanel, BelowFiveThousandCoinsNoPackIsAskedFor) {
    // One coin below the limit. The pack itself costs 2,000, so it is the balance that is tested
    // and not the price.
    openWithCoins(4999);
    tapPicture(kLikeButton);
    tapAndSettle("goumaizanqi_anniu1.png");
    EXPECT_TRUE(shows("抱歉钱不够,请充值"));
    EXPECT_TRUE(sent(MSG_SELF_ZAN).empty());
    EXPECT_EQ(find<BuyZan>(), nullptr);
}

TEST_F(PlayerPanel, ALikeThatTheServerRefusesOpensAShopThatCanBeUsed) {
    // Exactly the limit, which passes the client's check and lets the request reach the server.
    openWithCoins(5000);
    tapPicture(kLikeButton);
    tapAndSettle("goumaizanqi_anniu3.png");
    expectAUsableShop();
    EXPECT_TRUE(balancesAgree());
}

TEST_F(PlayerPanel, AGiftThatTheServerRefusesOpensAShopThatCanBeUsedAndAsksForNoFriendship) {
    openWithCoins(50'000);
    // Only the server's account is emptied. The client still believes in 50,000 coins, so it sends
    // the gift and the refusal has to come from the server.
    server().editAccount(controlCenter().qjwyid, [](Account& me) { me.coins = 0; });
    tapPicture(kAddFriendButton);
    tapPicture("langman_1.png");
    tapAndSettle(kGiveButton);
    expectAUsableShop();
    EXPECT_NE(find<GiftShop>(), nullptr);
    // The friend request follows a gift that was accepted; after a refusal it must not go out.
    EXPECT_TRUE(sent(MSG_SELF_APPLY_FRIEND).empty());
}

TEST_F(PlayerPanel, CoinsBoughtAfterARefusalShowInTheGiftShopAndPayForTheGift) {
    openWithCoins(50'000);
    tapPicture(kGiftButton);
    tapPicture("langman_1.png");
    // Only the next answer is replaced, so the second attempt below is decided by the server
    // itself.
    replaceNext(MSG_SELF_GIFT, Wire::status(MSG_SELF_GIFT, RESULT_LACK_MONEY));
    tapAndSettle(kGiveButton);
    tapPicture("shangdian_wuping1.png");
    tapAndSettle("shangdian_annniu_queding.png");
    expectAUsableShop();
    EXPECT_EQ(find<GiftShop>()->childAs<Label>(1, 1)->text(), "136000");

    // The gift is not chosen again, so the choice has to survive the visit to the shop. It costs
    // 2,000, and 136,000 - 2,000 = 134,000.
    tapAndSettle(kGiveButton);
    EXPECT_EQ(find<GiftShop>(), nullptr);
    EXPECT_EQ(controlCenter().getJinBi(), 134'000);
}

TEST_F(PlayerPanel, FriendshipIsAskedForOnceWithAGiftAndLeadsToTheChat) {
    openWithCoins(50'000);
    tapPicture(kAddFriendButton);
    tapPicture("langman_2.png");
    tapAndSettle(kGiveButton);
    ASSERT_EQ(sent(MSG_SELF_APPLY_FRIEND).size(), 1U);
    EXPECT_EQ(sent(MSG_SELF_APPLY_FRIEND)[0].i64(13), other());

    // The request is still open, so the button now shows a message in place of the gift shop.
    tapPicture(kAddFriendButton);
    EXPECT_EQ(find<GiftShop>(), nullptr);
    EXPECT_TRUE(shows("好友请求已发送，请等回音"));
    tapPicture(kProfileCloseButton);

    // The other player accepts in her own time, so the test waits for the friend to be counted
    // before it opens the panel again.
    ASSERT_TRUE(waitUntil([this] { return controlCenter().getFriendNum() == 1; }));
    openOthersProfile();
    // For a friend the button has another picture and leads to the chat, which has to close the
    // profile and clear the lobby's flag.
    tapPicture("gerentarenziliao_anniu4_2.png");
    EXPECT_NE(find<ChatLayer>(), nullptr);
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);
    EXPECT_FALSE(find<LobbyLayer>()->profilePanelOpen);
}

TEST_F(PlayerPanel, ARequestThatWasNeverAnsweredSaysSoAtEveryOpening) {
    openWithCoins(50'000);
    replaceNext(MSG_OTHER_AGREE_FRIEND, std::nullopt);  // she refuses, which tells nobody
    tapPicture(kAddFriendButton);
    tapPicture("langman_2.png");
    tapAndSettle(kGiveButton);
    tapPicture(kProfileCloseButton);
    for (int opening = 0; opening < 3; ++opening) {
        openOthersProfile();
        EXPECT_TRUE(shows("好友请求已发送，请等回音")) << "opening " << opening;
        // Lets the message go away before the button is tapped.
        wait(1);
        tapPicture(kAddFriendButton);
        EXPECT_EQ(find<GiftShop>(), nullptr);
        tapPicture(kProfileCloseButton);
    }
    // Three more taps on the button must not have sent another request.
    EXPECT_EQ(sent(MSG_SELF_APPLY_FRIEND).size(), 1U);
    EXPECT_EQ(controlCenter().getRoleInfoByID(other())->getFriendType(), FRIEND_ASKED_BY_ME);
}

TEST_F(PlayerPanel, OneWhoHasAskedFirstCannotBeAsked) {
    enterLobby();
    // Her request has to arrive before the panel opens, since the panel chooses its message from
    // the state of the friendship.
    server().sendAs(other(), server::request::askFriend(controlCenter().qjwyid));
    settle();
    openOthersProfile();
    EXPECT_TRUE(shows("该好友已向你发送好友请求"));
    screenshot("player-asked");
    wait(1);
    EXPECT_FALSE(shows("该好友已向你发送好友请求"));
    tapPicture(kAddFriendButton);
    EXPECT_EQ(find<GiftShop>(), nullptr);
}

// The gift shop

using Gifts = PlayerPanel;

TEST_F(Gifts, ARomanticAndALuxuryGiftArePaidForAndCounted) {
    // Starts her gifts from nothing, so that the totals below come from these two gifts alone.
    server().editAccount(other(), [](Account& her) { her.giftCounts = {}; });
    openWithCoins(5'000'000'000);
    tapPicture(kGiftButton);
    screenshot("gifts");
    tapPicture("langman_8.png");
    screenshot("gifts-chosen");
    tapAndSettle(kGiveButton);
    EXPECT_EQ(find<GiftShop>(), nullptr);
    EXPECT_TRUE(shows("礼物总价值:8000"));

    tapPicture(kGiftButton);
    tapPicture("liwushangchang_shehua_anniu.jpg");
    // A swipe of 50 that starts on a gift has to scroll and not choose it. Either of the two
    // counted gifts may lie under the finger, so their pictures are counted together.
    drag({380, 200}, {380, 250});
    wait(0.3f);
    EXPECT_EQ(sprites("shehua_7.png").size() + sprites("shehua_8.png").size(), 2U)
        << "a swipe chooses nothing";
    tapPicture("shehua_12.png");
    screenshot("gifts-luxury");
    tapAndSettle(kGiveButton);
    // 90.8 units of ten thousand are 908,000: the 8,000 from before and 900,000 for the luxury
    // gift.
    EXPECT_TRUE(shows("礼物总价值:90.8万"));

    const std::vector<Wire> gifts = sent(MSG_SELF_GIFT);
    ASSERT_EQ(gifts.size(), 2U);
    EXPECT_EQ(gifts[0].i64(13), other());
    // Gift ids run on from 10100 by position, so the eighth romantic gift is 10107 and the twelfth
    // luxury gift, after eight romantic ones, is 10119.
    EXPECT_EQ(gifts[0].i32(21), 10107);
    EXPECT_EQ(gifts[1].i32(21), 10119);
    EXPECT_TRUE(sent(MSG_SELF_APPLY_FRIEND).empty());
    EXPECT_TRUE(balancesAgree());
}

TEST_F(Gifts, SwitchingTabsForgetsTheChoiceAndThePriceAloneIsNotEnough) {
    openWithCoins(3'000'000);
    tapPicture(kGiftButton);
    tapPicture("langman_3.png");
    tapPicture("liwushangchang_shehua_anniu.jpg");
    EXPECT_EQ(find<GiftShop>()->childAs<Node>(1, 11), nullptr) << "the old price";
    // Nothing is chosen after the change of tab, so the button does nothing and the shop stays
    // open.
    tapAndSettle(kGiveButton);
    ASSERT_NE(find<GiftShop>(), nullptr);

    // The price equals the balance of 3,000,000, and the client still refuses: it wants more coins
    // than the price alone.
    tapText("300万");
    tapAndSettle(kGiveButton);
    EXPECT_TRUE(shows("抱歉钱不够,请充值"));
    EXPECT_EQ(find<GiftShop>(), nullptr);
    EXPECT_TRUE(sent(MSG_SELF_GIFT).empty());
}

// At the card table

class PlayerPanelAtTheTable : public TableGame {
protected:
    void openNeighbour() {
        // Screen seats are counted from the player's own, so tag 1 and entry 1 of the server's
        // list in neighbour() mean the same person.
        tapPart(TAG_AVATAR + 1);
        ASSERT_NE(waitFor<playerInformationPanel>(), nullptr);
        settle();
    }

    int64_t neighbour() { return server().tableSeats(controlCenter().qjwyid)[1]; }
};

constexpr const char* kKickButton = "ingame_haoyou_anniu_qingtalikai.png";

TEST_F(PlayerPanelAtTheTable, GiftsLikesAndRefusalsReachTheTable) {
    // A fatal failure inside sitDown would end only that function; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(sitDown({.prepare = [](Account& me) { me.daily.flags = 1; }}));
    openNeighbour();
    screenshot("player-at-table");
    tapPicture(kGiftButton);
    tapPicture("langman_1.png");
    tapPicture(kGiveButton);
    settle();
    EXPECT_EQ(sent(MSG_SELF_GIFT).at(0).i64(13), neighbour());
    EXPECT_TRUE(coinsOnScreenAgree());
    EXPECT_TRUE(balancesAgree());

    tapPicture(kGiftButton);
    tapPicture("liwushangchang_shehua_anniu.jpg");
    tapPicture("shehua_1.png");
    tapPicture(kGiveButton);
    // The client refuses this gift itself, since the price is too high for the coins at hand.
    EXPECT_TRUE(shows("抱歉钱不够,请充值"));
    screenshot("player-at-table-toast");

    tapPicture(kKickButton);
    settle();
    EXPECT_TRUE(shows("抱歉，您踢人卡不足，请购买再来"));
    // Without a kick card nothing is sent, yet the panel closes, so it is opened again below.
    EXPECT_TRUE(sent(MSG_SELF_TI_REN).empty());
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);

    // The free like is used, so the packs open; the 2,000-coin one comes off the own seat at once.
    const int64_t before = controlCenter().getJinBi();
    openNeighbour();
    tapPicture(kLikeButton);
    tapPicture("goumaizanqi_anniu1.png");
    settle();
    ASSERT_EQ(sent(MSG_SELF_ZAN).size(), 1U);
    EXPECT_EQ(controlCenter().getJinBi(), before - 2000);
    EXPECT_EQ(textOf(TAG_AVATAR + controlCenter().seatNum, TAG_AVATAR_COINS), std::to_string(before - 2000));
    tapPicture(kProfileCloseButton);
    wait(1);
    screenshot("player-at-table-liked");
    EXPECT_TRUE(coinsOnScreenAgree());
    EXPECT_TRUE(balancesAgree());
}

TEST_F(PlayerPanelAtTheTable, AFriendsChatOpensOverTheTable) {
    ASSERT_NO_FATAL_FAILURE(sitDown({}));
    openNeighbour();
    // Changes only the client's record while the panel is open, so the panel still shows its old
    // button until that is tapped.
    controlCenter().getRoleInfoByID(neighbour())->setFriendType(FRIEND_YES);
    tapPicture(kAddFriendButton);  // which now finds that they are friends
    tapPicture("gerentarenziliao_anniu4_2.png");
    // At the table the chat belongs to the table's layer, not to the lobby.
    EXPECT_NE(find<JHLayer>()->childAs<ChatLayer>(TAG_CHAT_LAYER), nullptr);
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);
}

TEST_F(PlayerPanelAtTheTable, AKickCardSendsTheNeighbourAway) {
    ASSERT_NO_FATAL_FAILURE(sitDown({.prepare = [](Account& me) {
        me.bag[ITEM_TI_REN_KA] = 1;
        // With the highest level no neighbour can outrank the player, and the end time lies 86,400
        // seconds, one day, after the start.
        me.vipLevel = kMaxVipLevel;
        me.vipEndTime = kStartTime + 86'400;
    }}));
    // Kept before the kick, because neighbour() asks the server anew each time and will then name
    // someone else or nobody.
    const int64_t kicked = neighbour();
    openNeighbour();
    tapPicture(kKickButton);
    settle();
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);
    EXPECT_EQ(sent(MSG_SELF_TI_REN).size(), 1U);
    EXPECT_TRUE(waitUntil([&] { return neighbour() != kicked; }, 6));
}

}  // namespace
}  // namespace jinhua::test
