/*
 * Covers two panels whose content comes partly from the web: the rankings and the activities.
 * Replies are either served by the test's usual server or handed out one by one through a fake
 * web, which lets a case decide their order and delay. The cases check that late replies end up in
 * the right list or are dropped, and that lists and logos already fetched are reused.
 */
#include <algorithm>

#include "engine/services/Files.h"
#include "engine/services/UserDefault.h"
#include "shop/ActivityLayer.h"
#include "shop/RankingLayer.h"
#include "shop/RankingList.h"
#include "shop/ShopTest.h"
#include "support/basics/FakeHttp.h"

namespace jinhua::test {
namespace {

using namespace engine;

// Puts the length in four digits before the text: "7" becomes "00017". The length counts bytes, so
// three Chinese characters in UTF-8 give 0009.
std::string field(const std::string& text) {
    return format("%04zu", text.size()) + text;
}

class Rankings : public ShopTest {
protected:
    void choose(int card) { tapAndSettle(format("paihangbang_tuan_0%d.png", card + 1)); }
    void back() { tapPicture("denglujiemian_fanhui.png"); }
};

TEST_F(Rankings, EachCardOpensItsList) {
    // More than 32 bits can hold. In units of ten thousand it is 500000.1999, and the list cuts
    // this to 500000.1 instead of rounding up.
    enterLobby([](server::Account& account) { account.coins = 5'000'001'999; });
    tapAndSettle("gengduo_2.png");
    EXPECT_FALSE(shows("正在获取信息"));
    screenshot("rank-cards");

    const char* const medals[] = {"mingci", "dengji", "meilimingci", "chongzhi", "huoli"};
    for (int card = 0; card < 5; ++card) {
        choose(card);
        wait(2.2f);
        EXPECT_NE(sprite(format("paihangbang_%s_NO.1.png", medals[card])), nullptr) << card;
        screenshot(format("rank-%d", card));
        if (card == 0) {
            EXPECT_TRUE(shows("500000.1万"));
            EXPECT_TRUE(shows("No.1"));
        }
        back();
    }
    choose(0);
    EXPECT_NE(find<RankingList>(), nullptr);
    // Six openings led to three of these requests. The recharge list is asked from the web, and a
    // list that has been loaded can be shown again without asking.
    EXPECT_EQ(sent(MSG_RANK).size(), 3U);
    back();
    back();
    EXPECT_EQ(find<RankingLayer>(), nullptr);
}

TEST_F(Rankings, RechargesWaitForTwoDaysAndTheMonthMayComeLate) {
    enterLobby();
    // Has to exist before the card is chosen, so that the requests wait for the answers given
    // below.
    support::FakeHttp web;
    tapAndSettle("gengduo_2.png");
    choose(3);
    const auto answerWith = [&](const std::string& name, int64_t id) {
        web.answer("rechargerank",
                   "00010001" + field(name) + field(std::to_string(id)) + field("1") + field("4321"));
        frame();
    };
    // Both days are asked for at once; the second request is already out before the first is
    // answered. The list opens when both replies are in.
    EXPECT_EQ(web.sent("rechargerank").at(1).body, "date=yesterday");
    answerWith("今天的", 7);
    EXPECT_EQ(find<RankingList>(), nullptr);
    answerWith("昨天的", 8);
    EXPECT_TRUE(shows("今天的"));
    EXPECT_TRUE(shows("榜上无名"));
    EXPECT_FALSE(shows("信息读取中"));

    tapText("昨日排名");
    EXPECT_TRUE(shows("昨天的"));
    tapText("本月排名");
    // This entry carries the player's own id, so the player now has a rank, unlike in the two
    // lists before.
    answerWith("本月的", controlCenter().qjwyid);
    EXPECT_TRUE(shows("本月的"));
    EXPECT_TRUE(shows("No.1"));
}

TEST_F(Rankings, ASlowReplyIsFiledUnderTheKindThatAskedForIt) {
    enterLobby();
    tapAndSettle("gengduo_2.png");
    // The reply for the first card is withheld and handed in later, when the second card's list is
    // already on screen. It must fill the coin list and leave the shown one as it is.
    replaceNext(MSG_RANK, std::nullopt);
    choose(0);
    choose(1);
    receive(Wire(MSG_RANK, 13 + 58).text(13, "首富"));
    settle();
    EXPECT_EQ(controlCenter().rankInfoLists[RANK_JINBI].at(0)->name, "首富");
    EXPECT_NE(sprite("paihangbang_dengji_NO.2.png"), nullptr);
}

class Activities : public ShopTest {
protected:
    void openDetails(size_t row) {
        // The order in which sprites are found need not be that of the rows. Sorting by height on
        // screen, highest first, makes row 0 the top one.
        std::vector<Sprite*> buttons = sprites("hd_xq1.png");
        std::ranges::sort(buttons, std::greater(),
                          [](Sprite* button) { return button->toWorld().apply({}).y; });
        tap(buttons.at(row));
        settle();
    }
};

TEST_F(Activities, APrizeIsClaimedOnceAndReachesTheHeader) {
    enterLobby();
    tapAndSettle("huodong_norm.png");
    EXPECT_TRUE(hosts::runningLobby()->profilePanelOpen);
    EXPECT_TRUE(shows("(长期有效)"));
    screenshot("activity-list");
    openDetails(0);
    EXPECT_NE(sprite(controlCenter().getHeadImagePath() + "activity_picture_001.png"), nullptr);
    screenshot("activity-content");
    tapPicture("hd_gz1.png");
    EXPECT_TRUE(shows("每个账号限领一次"));
    screenshot("activity-rules");
    tapPicture("hd_fh1.png");

    // The prize is announced only after the web's answer has closed the panel.
    const int64_t before = account().coins;
    // Keeps back the server's notice so that it can be delivered after the panel has closed. The
    // coins in the lobby's header must still rise by 6666.
    replaceNext(MSG_HUO_DONG_NOTICE, std::nullopt);
    tapAndSettle("hd_lj1.png");
    EXPECT_TRUE(shows("领取成功"));
    EXPECT_FALSE(hosts::runningLobby()->profilePanelOpen);
    receive(Wire(MSG_HUO_DONG_NOTICE, 13));
    settle();
    EXPECT_EQ(hosts::runningLobby()->childAs<Label>(lobby::TAG_COINS)->text(), std::to_string(before + 6666));
    EXPECT_TRUE(balancesAgree());

    tapAndSettle("huodong_norm.png");
    openDetails(0);
    // A prize already taken leaves the panel open, so the back button can be tapped. The second
    // activity's button leads to the shop instead.
    tapAndSettle("hd_lj1.png");
    tapAndSettle("hd_fh1.png");
    openDetails(1);
    tapAndSettle("hd_lj1.png");
    EXPECT_EQ(find<ActivityLayer>(), nullptr);
    EXPECT_NE(find<GameShop>(), nullptr);
}

TEST_F(Activities, ALogoIsFetchedOncePerVersionAndALateReplyIsDropped) {
    enterLobby();
    support::FakeHttp web;
    web.always("logo", *files::read("server/activity_logo_1.png"));
    // Builds a list with one activity. The version is four plain digits without a length in front,
    // unlike the texts around it.
    const auto listOf = [](const char* version, const std::string& address) {
        return "000100000000" + field("7") + version + field(address) + field("标题") + field("今日") +
               field("说明");
    };
    const std::string logo = "http://host/activity_logo_7.png";
    // The numbers are downloads in total after each visit. The same version adds none and a newer
    // one adds one; a newer version with a file address adds none, nor does the empty list.
    const std::pair<std::string, size_t> visits[] = {{listOf("0001", logo), 1},
                                                     {listOf("0001", logo), 1},
                                                     {listOf("0002", logo), 2},
                                                     {listOf("0003", "file:///activity_logo_7.png"), 2},
                                                     {"0000", 2}};
    for (const auto& [list, downloads] : visits) {
        tapPicture("huodong_norm.png");
        web.answer("ActivityList", list);
        settle();
        EXPECT_EQ(web.sent("logo").size(), downloads) << list;
        EXPECT_EQ(label("暂无活动") != nullptr, list == "0000");
        tapPicture("guanbianniu.png");
    }
    // Version 3 was never downloaded, so the stored version remains 2.
    EXPECT_EQ(userDefault::getInt("activity_logo_7.png"), 2);

    tapPicture("huodong_norm.png");
    tapPicture("guanbianniu.png");
    // Version 9 would call for a download, but the panel that asked is gone and the count stays at
    // 2.
    web.answer("ActivityList", listOf("0009", logo));
    settle();
    EXPECT_EQ(web.sent("logo").size(), 2U);
}

}  // namespace
}  // namespace jinhua::test
