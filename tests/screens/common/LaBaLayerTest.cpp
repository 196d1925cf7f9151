/*
 * Plays the horn panel in a running lobby: sending a line, being refused, announcing as
 * administrator and browsing the list of broadcasts. The sending tests share say(), and the line
 * in the strip is hidden while the panel is open. Accounts are prepared on the server before
 * entering, while later changes go straight to controlCenter().
 */
#include "screens/common/LaBaLayer.h"

#include "screens/lobby/LobbyFixture.h"
#include "toolkit/Settings.h"

namespace jinhua::test {
namespace {

using namespace engine;

class HornPanel : public LobbyFixture {
protected:
    // Gives exactly the least that is accepted: the refusals below show that level 2 or 19'999
    // coins are too little.
    static void mayUseHorn(server::Account& account) {
        account.name = "阿强";
        account.level = 3;
        account.coins = 20'000;
    }

    void say(const std::string& text) {
        tapPicture("laba_shuru_anniu.jpg");
        type(text);
        key(Key::Return);
    }
    static bool lineIsVisible() { return layer().childAs<Label>(lobby::TAG_HORN_LINE, 1)->isVisible(); }
};

TEST_F(HornPanel, ALineIsPaidForAndScrollsThroughTheStrip) {
    enterLobby(mayUseHorn);
    tapPicture("laba_shuru_anniu.jpg");
    EXPECT_FALSE(lineIsVisible());
    screenshot("horn-send");
    type("不发了");
    tap(kNowhere);
    EXPECT_EQ(find<LaBaLayer>(), nullptr);
    EXPECT_TRUE(lineIsVisible());

    say("大家好");
    settle();
    // Just one message: the text typed before the tap outside was dropped.
    ASSERT_EQ(sent(MSG_SELF_LA_BA).size(), 1u);
    EXPECT_EQ(sent(MSG_SELF_LA_BA)[0].text(13, 750), "阿强：大家好");
    EXPECT_EQ(find<LaBaLayer>(), nullptr);
    // The line costs 3'000 of the 20'000 coins.
    EXPECT_TRUE(shows("17000"));
    EXPECT_TRUE(balancesAgree());
    EXPECT_TRUE(waitUntil([this] { return label("阿强：大家好"); }));
}

TEST_F(HornPanel, ARefusalIsAToastAfterWhichThePanelCloses) {
    // The first two rows would fail the later checks too, which fixes the order: text before level
    // before coins.
    const struct {
        const char* text;
        int level;
        int coins;
        const char* toast;
    } cases[] = {
        {"", 1, 0, "不能发送空内容"},
        {"你好", 2, 0, "您的等级还不能使用喇叭，请三级之后再试"},
        {"你好", 3, 19'999, "您的金币数量未到使用喇叭，请充值再试"},
    };
    enterLobby();
    for (const auto& [text, level, coins, toast] : cases) {
        controlCenter().level = level;
        controlCenter().setJinBi(coins);
        say(text);
        EXPECT_TRUE(shows(toast));
        wait(2.1f);
        EXPECT_EQ(find<LaBaLayer>(), nullptr);
        EXPECT_TRUE(lineIsVisible());
    }
    EXPECT_TRUE(sent(MSG_SELF_LA_BA).empty());
}

TEST_F(HornPanel, TheAdministratorAnnouncesButNotTwiceInARow) {
    enterLobby([](server::Account& account) {
        mayUseHorn(account);
        account.adminLevel = 5;
    });
    settings().accounts.administratorId = controlCenter().qjwyid;
    // The failed reply does not lift the pause: the second try must still be stopped before it is
    // sent.
    replaceNext(MSG_SELF_GONG_GAO, Wire::status(MSG_SELF_GONG_GAO, RESULT_FAILED));
    say("今晚维护");
    settle();
    tap(find<EditBox>());
    key(Key::Return);
    EXPECT_TRUE(shows("客官,太频繁了！"));
    EXPECT_EQ(sent(MSG_SELF_GONG_GAO).size(), 1u);
    EXPECT_TRUE(sent(MSG_SELF_LA_BA).empty());
}

TEST_F(HornPanel, TheListHasSixtyRowsAtMostAndOutlivesTheBoardsShrinking) {
    enterLobby();
    for (int i = 0; i < 75; ++i)
        controlCenter().receiveBoardInfos.push_back({i % 11, format("第%d条广播", i)});
    tapPicture("labamianban.png");
    screenshot("horn-list");
    auto* const list = find<TableView>();
    ASSERT_NE(list, nullptr);
    list->scrollToEnd();
    // Rows count from 0, so 59 is the sixtieth and last of the 75 broadcasts.
    EXPECT_NE(list->cellAt(59), nullptr);
    EXPECT_EQ(list->cellAt(60), nullptr);

    // Empties the data under the open list; scrolling must cope with rows whose entries are gone.
    controlCenter().receiveBoardInfos.clear();
    drag({480, 400}, {480, 250});
    wait(1);
    EXPECT_NE(find<LaBaLayer>(), nullptr);
    tap(kNowhere);
    EXPECT_EQ(find<LaBaLayer>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
