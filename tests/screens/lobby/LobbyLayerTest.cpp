/*
 * Plays the lobby as a user does, by taps, drags and keys, and checks its header, panels, prompts,
 * pop-ups, music and ways to other scenes. An account is shaped by the callback given to
 * `enterLobby`; later changes go into the client's model, and `reenter` builds a fresh lobby from
 * that. Server and client can therefore be made to differ on purpose, as in the test of the room
 * limits. Results are read from texts and pictures on screen, from the messages sent and from the
 * director's state.
 */
#include "engine/services/Audio.h"
#include "screens/common/Prompt.h"
#include "screens/lobby/LobbyFixture.h"
#include "screens/lobby/LobbyPopups.h"
#include "screens/lobby/MoreGameLayer.h"
#include "screens/lobby/SelectLevel.h"
#include "screens/start/LoginLayer.h"
#include "screens/start/PrepareLayer.h"
#include "screens/start/UpdateLayer.h"
#include "shop/GameShop.h"
#include "table/JHLayer.h"
#include "toolkit/BaseMusic.h"
#include "toolkit/Notify.h"

namespace jinhua::test {
namespace {

using namespace engine;
using namespace lobby;

using Lobby = LobbyFixture;

TEST_F(Lobby, TheHeaderShowsTheAccountAndFollowsTheModel) {
    enterLobby([](server::Account& account) {
        account.name = "六个字的名字";
        // More than 32 bits can hold, so a narrower type anywhere on the way would show a
        // different number.
        account.coins = 12'345'678'901;
        account.diamonds = 88'888;
        account.level = 12;
        account.exp = 300;
        account.vipLevel = 3;
        account.vipEndTime = kStartTime + 86'400;
    });
    for (const char* text : {"六个字的名字", "12345678901", "88888", "Lv12"}) EXPECT_TRUE(shows(text));
    EXPECT_NE(sprite("vip3.png"), nullptr);
    // The bar is 200 wide when full and is scaled by the share of experience; a difference of one
    // unit is allowed for rounding.
    EXPECT_NEAR(sprite("other/dengji_jindu.png")->width(), 200 * controlCenter().getExpRate(), 1);
    screenshot("lobby-rich");

    // Only the model is changed. The label must have followed by the time a tap that hits nothing
    // is over.
    controlCenter().setJinBi(777);
    tap(kNowhere);
    EXPECT_EQ(layer().childAs<Label>(TAG_COINS)->text(), "777");
}

TEST_F(Lobby, ImpossibleNumbersFromTheServerStayInsideTheHeader) {
    enterLobby([](server::Account& account) {
        // The smallest 64-bit value has no positive counterpart, so code that flips its sign would
        // overflow. Both it and the -1 below must be shown as 0.
        account.coins = INT64_MIN;
        account.diamonds = -1;
        account.level = 1'000'000'000;
    });
    EXPECT_EQ(layer().childAs<Label>(TAG_COINS)->text(), "0");
    EXPECT_EQ(layer().childAs<Label>(TAG_DIAMONDS)->text(), "0");
    const Node* track = layer().child(TAG_LEVEL_TRACK);
    const Node* level = layer().child(TAG_LEVEL);
    // The right edge of the level text may not pass that of the track. The track is drawn scaled,
    // so its width counts times its scale.
    EXPECT_LE(level->position().x + level->width(), track->position().x + track->width() * track->scaleX());
    screenshot("lobby-impossible-numbers");
}

TEST_F(Lobby, EachButtonOpensItsPanel) {
    struct Case {
        // Tapped in turn; entries with two pictures are reached through the "more" menu, which
        // must be gone once the panel is open.
        std::vector<const char*> taps;
        Tag panel;
        // Whether the panel sets `profilePanelOpen`, the flag under which the lobby holds back its
        // refreshes.
        bool holdsRefreshes = false;
    };
    const Case cases[] = {
        {{"btn_get_bg_norm.png"}, TAG_LOBBY_GAME_SHOP},
        {{"xinxi_norm.png"}, TAG_LOBBY_MESSAGE_CENTER, true},
        {{"task_norm.png"}, TAG_TASKS},
        {{"gengduo_2.png"}, TAG_RANKING},
        {{"huodong_norm.png"}, TAG_ACTIVITIES, true},
        {{"anniu_mianfeijinbi.png"}, TAG_LOBBY_FREE_COIN},
        {{"avatar_frame.png"}, TAG_OWN_PROFILE},
        {{"more_norm.png", "gengduo_1.png"}, TAG_ABOUT},
        {{"more_norm.png", "friends_norm.png"}, TAG_FRIENDS, true},
        {{"more_norm.png", "gengduo_3.png"}, TAG_MARRIAGE, true},
        {{"more_norm.png", "gengduo_4.png"}, TAG_HELP},
        {{"more_norm.png", "gengduo_5.png"}, TAG_SETTINGS},
    };
    enterLobby();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.taps.back());
        // A new lobby for each case, or the panel and the flag left by the last one would decide
        // the result.
        reenter();
        for (const char* picture : entry.taps) tapPicture(picture);
        EXPECT_NE(layer().childAs<Panel>(entry.panel), nullptr);
        EXPECT_EQ(layer().profilePanelOpen, entry.holdsRefreshes);
        EXPECT_EQ(find<MoreMenu>(), nullptr);
        settle();
    }
}

TEST_F(Lobby, APressedButtonActsOnlyIfTheFingerEndsOnIt) {
    enterLobby();
    press({920, 600});
    EXPECT_NE(sprite("more_click.png"), nullptr);
    // The finger leaves the button before it is lifted: the pressed picture goes back, and neither
    // the menu nor the click sound may follow.
    release(kNowhere);
    EXPECT_EQ(sprite("more_click.png"), nullptr);
    EXPECT_EQ(find<MoreMenu>(), nullptr);
    EXPECT_FALSE(heard("sound_button_click.mp3"));

    tap({920, 600});
    EXPECT_TRUE(heard("sound_button_click.mp3"));
    wait(1);
    screenshot("lobby-more");
    tap({800, 468});  // a room button, under the menu's dimmer
    EXPECT_EQ(find<MoreMenu>(), nullptr);
    EXPECT_FALSE(director().isSwitching());
}

TEST_F(Lobby, LeadsToTheOtherScenes) {
    enterLobby();
    tapText("更多精彩");
    EXPECT_NE(waitFor<MoreGameLayer>(), nullptr);

    reenter();
    postNotification(NOTIFY_3RD_LOGIN, Dictionary{{"result", 1}});
    // An ASSERT, because the old lobby would satisfy the wait for a LobbyLayer below if this step
    // in between had not happened.
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);

    enterLobby();
    tapPicture("woyaodenglu.png");
    EXPECT_NE(waitFor<LoginLayer>(), nullptr);
}

TEST_F(Lobby, ARoomButtonSeatsThePlayer) {
    enterLobby([](server::Account& account) { account.coins = 200'000; });
    tapText("中级进阶");
    ASSERT_NE(waitFor<JHLayer>(), nullptr);
    EXPECT_EQ(controlCenter().roomType, ROOM_ZHONGJI);
    // One tap must lead to exactly one request for a seat.
    EXPECT_EQ(sent(MSG_ENTER_ROOM).size(), 1u);
}

TEST_F(Lobby, TooFewCoinsLeadToTheShopAndTooManyToARoomOfTheServersChoice) {
    enterLobby([](server::Account& account) { account.coins = 500'001; });
    // The client now believes that it has 499'999, just under the 500'000 of the prompt, while the
    // server's account has more. The prompt must therefore come from the client's own figure,
    // before any request.
    controlCenter().setJinBi(499'999);
    tapText("大师争霸");
    EXPECT_TRUE(shows("去商店领取50万金币吧"));
    screenshot("lobby-room-prompt");
    tapPicture("tishimianban_anniu_4.png");
    EXPECT_NE(find<GameShop>(), nullptr);

    reenter();
    // With ten billion the same button brings neither a prompt nor a change of scene. The check
    // for an empty list further down shows that no request for a room went out either.
    controlCenter().setJinBi(10'000'000'000);
    tapText("大师争霸");
    EXPECT_EQ(find<Prompt>(), nullptr);
    EXPECT_FALSE(director().isSwitching());

    // Too rich for the beginners' room: the tap only brings the prompt, and the request is sent
    // once its button is used, with ROOM_ANY in place of a particular room.
    controlCenter().setJinBi(500'001);
    tapText("新手体验");
    EXPECT_TRUE(shows("您已经逃离新手村了"));
    EXPECT_TRUE(sent(MSG_ENTER_ROOM).empty());
    tapPicture("tishimianban_anniu_4.png");
    ASSERT_TRUE(waitUntil([this] { return !sent(MSG_ENTER_ROOM).empty(); }));
    EXPECT_EQ(sent(MSG_ENTER_ROOM)[0].u8(13), ROOM_ANY);
}

TEST_F(Lobby, TheBackKeyTogglesTheExitDialog) {
    enterLobby();
    key(Key::Back);
    screenshot("lobby-exit");
    // The place of a room button, which the dialog must keep from being touched.
    tap({836, 468});
    EXPECT_FALSE(director().isSwitching()) << "a room button answered through the dialog";
    key(Key::Back);
    EXPECT_EQ(find<ExitDialog>(), nullptr);

    // One button only closes the dialog and the other ends the game, so the ending one has to be
    // tried last.
    key(Key::Back);
    tapPicture("other/tishimianban_anniu_7.png");
    EXPECT_EQ(find<ExitDialog>(), nullptr);
    EXPECT_FALSE(director().hasEnded());

    key(Key::Back);
    tapPicture("other/tishimianban_anniu_6.png");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Lobby, ASecondToastReplacesTheFirstAndStaysItsOwnTime) {
    enterLobby();
    hosts::toast("第一条");
    // The first toast is two seconds old when the second replaces it. The second is still there
    // after 3.1 seconds and gone after 3.3; if the first one's timer were still running, it would
    // take the second away after little more than one.
    wait(2);
    hosts::toast("第二条");
    EXPECT_FALSE(shows("第一条"));
    wait(3.1f);
    EXPECT_TRUE(shows("第二条"));
    wait(0.2f);
    EXPECT_FALSE(shows("第二条"));
}

TEST_F(Lobby, LeavingStopsItsOwnMusicButNeverTheNextScreens) {
    enterLobby();
    ASSERT_TRUE(heard("music/homebg.mp3"));
    // Filled in by hand, since the music started before the listener was there to hear it.
    std::string playing = "music/homebg.mp3";
    audio::setListener([&playing](audio::Event event, const std::string& name) {
        if (event == audio::Event::MusicLooped) playing = name;
        if (event == audio::Event::MusicStopped) playing.clear();
    });

    // From lobby to lobby the same music goes on: the old layer's departure must not silence what
    // the new one wants to play.
    LobbyLayer::enterLobbyScene();
    wait(1);
    EXPECT_EQ(playing, "music/homebg.mp3");

    SceneManage::SWitchToScene(SCENE_MORE_GAME, ANIM_FADE, 0.5f);
    wait(1);
    EXPECT_EQ(playing, "");

    reenter();
    SceneManage::SWitchToScene(SCENE_MORE_GAME, ANIM_FADE, 0.5f);
    // The next screen's music starts while the lobby is still fading out. When the old layer
    // leaves, it may stop its own piece but not this one.
    BaseMusic::Instance()->MusicControl("music/music_roombg.mp3", true);
    wait(1);
    EXPECT_EQ(playing, "music/music_roombg.mp3");
    // The listener refers to the local `playing`, so it has to be removed before this test
    // returns.
    audio::setListener({});
}

TEST_F(Lobby, AnAdvertClosesByItsButtonOrATouchBesideIt) {
    enterLobby();
    for (const auto open :
         {&LobbyLayer::initGuangGaoOne, &LobbyLayer::initGuangGaoThree, &LobbyLayer::initGuangGaoFour}) {
        // Each of the three adverts is closed in both ways, which makes six rounds. The tap in the
        // middle comes first and must leave the advert open.
        for (const Vec2 closing : {Vec2(830, 470), kNowhere}) {
            (layer().*open)();
            tap({480, 320});
            ASSERT_NE(find<LobbyPopup>(), nullptr);
            screenshot("lobby-advert");
            tap(closing);
            EXPECT_EQ(find<LobbyPopup>(), nullptr);
        }
    }
}

TEST_F(Lobby, ThePanelsThatNoButtonLeadsToOpen) {
    enterLobby();
    layer().initMessageNewBoxShow(Sprite::create("lobby/buyin_popup_bg.png"));
    // Gives the box time to grow. The tap below lands on it only at full size; before that it
    // would count as a touch beside it.
    wait(0.3f);
    tap({780, 320});
    ASSERT_NE(find<LobbyPopup>(), nullptr) << "the box has grown to its full size";
    // Takes the place of the open box: the box must be gone and the shop there instead.
    layer().firstBuyGift();
    EXPECT_EQ(layer().child(TAG_CENTRED_BOX), nullptr);
    EXPECT_NE(find<GameShop>(), nullptr);

    reenter();
    layer().updateVersion();
    EXPECT_NE(find<UpdateLayer>(), nullptr);
    screenshot("lobby-update");
    layer().initSelectLevel();
    EXPECT_NE(find<SelectLevel>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
