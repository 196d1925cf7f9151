/*
 * Walks through the application leg by leg, each leg starting from the lobby and having to end
 * there. Within a leg, open and arrive wait for a screen by its type, stop lets it come to rest
 * and hands its name to atStop, and close checks that the type is gone. The legs share one
 * session, so their order matters: the first one prepares the account and the computer players
 * that later legs rely on.
 */
#include "support/game/Tour.h"

#include <type_traits>

#include "minigame/FruitMachine.h"
#include "minigame/FruitMachineTalk.h"
#include "screens/common/Hosts.h"
#include "screens/common/LaBaLayer.h"
#include "screens/common/Prompt.h"
#include "screens/common/QuickBuyPanel.h"
#include "screens/common/TipLayer.h"
#include "screens/lobby/GameAbout.h"
#include "screens/lobby/GameHelp.h"
#include "screens/lobby/GameSet.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/lobby/LobbyPopups.h"
#include "screens/lobby/MoreGameLayer.h"
#include "screens/lobby/RoomLayer.h"
#include "screens/lobby/SelectLevel.h"
#include "screens/lobby/SetNameLayer.h"
#include "screens/lobby/Users.h"
#include "screens/start/ChangePassword.h"
#include "screens/start/CompanyAgreement.h"
#include "screens/start/LoadingLayer.h"
#include "screens/start/LoginLayer.h"
#include "screens/start/PrepareLayer.h"
#include "screens/start/RegisterLayer.h"
#include "screens/start/UpdateLayer.h"
#include "server/Lounge.h"
#include "server/social/Requests.h"
#include "shop/ActivityLayer.h"
#include "shop/DuiHuanEditLayer.h"
#include "shop/EverydayReward.h"
#include "shop/GameShop.h"
#include "shop/GetFreeCoinLayer.h"
#include "shop/RankingLayer.h"
#include "shop/RankingList.h"
#include "shop/TableViewTaskLayer.h"
#include "social/BuyZan.h"
#include "social/ChatLayer.h"
#include "social/EditInfo.h"
#include "social/GetMarryLayer.h"
#include "social/GiftShop.h"
#include "social/InfoEditLayer.h"
#include "social/MessageCenter.h"
#include "social/MoreInfo.h"
#include "social/QueryFriend.h"
#include "social/UpdataInfoLayer.h"
#include "social/playerInformationPanel.h"
#include "social/selfInformationPanel.h"
#include "table/GameAnimation.h"
#include "table/GameTalk.h"
#include "table/RealTimeLayer.h"
#include "table/TableTaskPanel.h"

namespace jinhua::test {

using namespace engine;

namespace {

constexpr const char* kBack = "denglujiemian_fanhui.png";
constexpr const char* kClose = "guanbianniu.png";
constexpr const char* kCloseProfile = "gerentarenziliao_guanbi.png";
constexpr const char* kCloseForm = "other/guanbi_duihuan.png";
// A tap here lands outside the panels that close when touched beside them.
constexpr Vec2 kBesideThePanel{950, 400};
constexpr float kOpeningSeconds = 0.6f;

// Dereferences the running lobby, so call it only while the lobby is the running scene.
LobbyLayer& theLobby() {
    return *hosts::runningLobby();
}

}  // namespace

void Tour::walk() {
    for (const auto leg :
         {&Tour::firstEntry, &Tour::moreMenu, &Tour::friends, &Tour::profiles, &Tour::shop, &Tour::rewards,
          &Tour::cardTable, &Tour::fruitMachine, &Tour::spareScreens, &Tour::accounts}) {
        (this->*leg)();
        // An ASSERT in a leg leaves just that leg, and an EXPECT does not even do that. This check
        // keeps the next leg from starting on the wrong screen.
        if (HasFailure()) return;
        ASSERT_NE(waitFor<LobbyLayer>(), nullptr) << "every leg ends in the lobby";
    }
}

void Tour::stop(const std::string& name) {
    // The answers have to be in before the opening time is counted, as they may still change what
    // is shown.
    settle();
    wait(kOpeningSeconds);
    atStop(name);
}

template <class T>
void Tour::arrive(const std::string& name) {
    // A screen that never comes is recorded without returning, so atStop is still called under
    // that name and the leg goes on; walk then ends after the leg.
    EXPECT_NE(waitFor<T>(), nullptr) << "never reached: " << name;
    stop(name);
}

template <class T>
void Tour::open(const std::string& button, const std::string& name) {
    tapPicture(button);
    arrive<T>(name);
}

template <class T, class Target>
void Tour::close(const Target& target) {
    // Target is deduced from the argument: a Vec2 is tapped as a point, while a string or a
    // literal counts as the name of a picture.
    if constexpr (std::is_same_v<Target, Vec2>) {
        tap(target);
    } else {
        tapPicture(target);
    }
    EXPECT_TRUE(waitUntil([this] { return !find<T>(); }, 2)) << "still open: " << typeid(T).name();
}

void Tour::turnTo(const std::string& button, const std::string& name) {
    tapPicture(button);
    stop(name);
}

void Tour::openMoreMenu() {
    tapPicture("more_norm.png");
    wait(0.3f);
}

void Tour::backToLobby() {
    tapPicture(kBack);
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    settle();
}

// Launches twice. The first launch only serves to get an account id; the client then quits, the
// account is edited on the server, and the second launch shows the screens with the richer
// account.
void Tour::firstEntry() {
    server().setComputerPlayers({.count = 4, .waitForPeople = true, .policy = alwaysFollow});
    launch();
    ASSERT_TRUE(waitUntil([] { return controlCenter().qjwyid > 0; }));
    const int64_t me = controlCenter().qjwyid;
    quit();
    server().editAccount(me, [](server::Account& account) {
        account.level = 5;
        account.vouchers = 1200;
        account.daily.flags = 1;  // the free like is given, so the next one is for sale
    });
    launch();
    ASSERT_NE(waitFor<PrepareLayer>(), nullptr);
    // Calls atStop directly, because stop would run further frames and the start-up scene could be
    // gone by then.
    atStop("start-up");

    // The daily reward and the notices come up by themselves, one after the other, so they are
    // awaited here without a tap.
    arrive<EverydayReward>("daily-reward");
    close<EverydayReward>("meiridenglu_anniu.png");
    arrive<NoticePopup>("notices");
    open<GetFreeCoinLayer>("gonggao_anniu1.png", "free-coins");
    close<GetFreeCoinLayer>(kClose);
    stop("lobby");

    open<LaBaLayer>("labamianban.png", "horn");
    close<LaBaLayer>(kBesideThePanel);
    tapText("大师争霸");
    arrive<Prompt>("too-few-coins");
    close<Prompt>("tishimianban_anniu_4.png");
    // The prompt's button leads on to the shop, which is closed again without a stop; its own
    // stops are in the shop leg.
    close<GameShop>(kBack);
    key(Key::Back);
    arrive<ExitDialog>("exit");
    // The second Back dismisses the dialog that the first one opened, and the lobby stays.
    key(Key::Back);
}

void Tour::moreMenu() {
    open<MoreMenu>("more_norm.png", "more-menu");
    open<GameSet>("gengduo_5.png", "settings");
    close<GameSet>(kBack);
    openMoreMenu();
    open<GameHelp>("gengduo_4.png", "help");
    turnTo("bangzhu_4.png", "help-rules");
    // The same picture means two things in the help: on a page it returns to the help's own menu,
    // and from that menu it closes the help. Hence three taps for two pages.
    tapPicture(kBack);
    turnTo("bangzhu_3.png", "help-service");
    tapPicture(kBack);
    close<GameHelp>(kBack);
    openMoreMenu();
    open<GameAbout>("gengduo_1.png", "about");
    close<GameAbout>("guanyuwomen_guanbi.png");
    openMoreMenu();
    open<GetMarryLayer>("gengduo_3.png", "marriage");
    turnTo("mashangjiehun.png", "marriage-form");
    close<GetMarryLayer>("jh_guanbi.png");
}

void Tour::friends() {
    const int64_t me = controlCenter().qjwyid;
    // Nobody else is playing, so a computer player sends the friend request that brings up the
    // banner.
    server().sendAs(server().computerPlayers().at(0), server::request::askFriend(me));
    ASSERT_TRUE(waitUntil([this] { return label("向你发送了好友申请"); }));
    arrive<TipLayer>("banner");
    tapPicture("xinxizhongxin_anniu_tongyi.png");
    wait(1);

    open<MessageCenter>("xinxi_norm.png", "messages");
    close<MessageCenter>(kClose);
    openMoreMenu();
    open<QueryFriend>("friends_norm.png", "friends");
    open<ChatLayer>("ingame_haoyou_anniu_liaotian.png", "chat");
    close<ChatLayer>(kClose);
    // The friends panel may or may not still be open once the chat is closed, and either is
    // accepted.
    if (find<QueryFriend>()) close<QueryFriend>(kClose);
}

void Tour::profiles() {
    tap(theLobby().child(lobby::TAG_OWN_PHOTO));
    arrive<selfInformationPanel>("own-profile");
    open<MoreInfo>("gerentarenziliao_anniu3.png", "own-details");
    open<EditInfo>("chakanziliao_mianban_bianji.png", "edit-details");
    close<EditInfo>(kClose);
    // Closes the details first and then the profile, whichever of them are still open. The
    // HasFailure check keeps a step that failed from turning into an endless loop.
    while (!HasFailure() && (find<MoreInfo>() || find<selfInformationPanel>())) {
        tapPicture(find<MoreInfo>() ? kClose : kCloseProfile);
        wait(kOpeningSeconds);
    }
}

void Tour::shop() {
    tap(theLobby().child(lobby::TAG_SHOP_BUTTON));
    arrive<GameShop>("shop");
    // Each word gives both the button and the stop: "vip" taps shangdian_vip.png and stops as
    // "shop-vip". "duihuan" has to stay last, because the exchange form is opened from that page.
    for (const char* page : {"baoxiang", "daoju", "vip", "duihuan"})
        turnTo(format("shangdian_%s.png", page), format("shop-%s", page));
    open<DuiHuanEditLayer>("duihuan_03.png", "exchange-form");
    close<DuiHuanEditLayer>(kCloseForm);
    close<GameShop>(kBack);
}

void Tour::rewards() {
    // The button takes no taps for the moment in which a face flips.
    for (int taps = 0; taps < 3 && !find<TableViewTaskLayer>(); ++taps) {
        // Tapped up to three times, 0.3 seconds apart, and no more once the tasks are open. If
        // every tap falls into a flip, the arrive below reports it.
        tapPicture("task_norm.png");
        wait(0.3f);
    }
    arrive<TableViewTaskLayer>("tasks");
    close<TableViewTaskLayer>(kBack);

    open<RankingLayer>("gengduo_2.png", "rankings");
    open<RankingList>("paihangbang_tuan_01.png", "ranking-list");
    close<RankingList>(kBack);
    close<RankingLayer>(kBack);
    open<ActivityLayer>("huodong_norm.png", "activities");
    turnTo("hd_xq1.png", "activity");
    // This goes back from one activity to the list within the same ActivityLayer, so there is no
    // type to wait for and settle has to do.
    tapPicture("hd_fh1.png");
    settle();
    close<ActivityLayer>(kClose);

    open<GetFreeCoinLayer>("anniu_mianfeijinbi.png", "free-welfare");
    for (const char* page : {"zaixianjiangli", "duihuanma", "choubao", "fenxiangyouli"})
        turnTo(format("%s_anniu.png", page), format("free-%s", page));
    close<GetFreeCoinLayer>(kClose);
}

void Tour::cardTable() {
    tapText("新手体验");
    ASSERT_NE(waitFor<LoadingLayer>(), nullptr);
    // As at start-up, atStop is called directly, before the loading scene gives way to the table.
    atStop("loading");
    ASSERT_NE(waitFor<JHLayer>(), nullptr);
    // The four computer players set in firstEntry and the player together fill every seat.
    ASSERT_TRUE(waitUntil([] { return std::ssize(controlCenter().playerInfos) == kSeatCount; }));
    stop("table");

    startHand({{0, kThreeAces}});
    stop("table-hand");
    open<GameTalk>("btn_chat_norm.png", "table-chat");
    // Choosing a face is what closes the chat panel here.
    close<GameTalk>("game_face3.png");
    tap(table()->childAs<Node>(TAG_AVATAR + 2, TAG_AVATAR_GIFT_BUTTON));
    arrive<GameAnimation>("table-gifts");
    close<GameAnimation>(kBesideThePanel);
    tapPart(TAG_BTN_TASK);
    arrive<TableTaskPanel>("table-tasks");
    close<TableTaskPanel>(kBesideThePanel);
    tapPart(TAG_SSC_ICON);
    arrive<RealTimeLayer>("side-bet");
    // The type is spelt out because Target cannot be deduced from a bare braced pair.
    close<RealTimeLayer>(Vec2{20, 320});
    open<QuickBuyPanel>("btn_buy_chips_norm.png", "quick-buy");
    close<QuickBuyPanel>(kBesideThePanel);

    tapPart(TAG_AVATAR + 1);
    arrive<playerInformationPanel>("player-profile");
    open<BuyZan>("gerentarenziliao_anniu1.png", "like-packs");
    close<BuyZan>(kClose);
    open<GiftShop>("gerentarenziliao_anniu2.png", "gift-shop");
    close<GiftShop>(kClose);
    // Closing the gift shop may already have taken the profile along.
    if (find<playerInformationPanel>()) close<playerInformationPanel>(kCloseProfile);

    // The policy changes in the middle of the hand: up to now the rivals followed, and after the
    // player's next follow they fold one by one, which leaves the player as the winner.
    server().setComputerPlayers({.count = 4, .waitForPeople = true, .policy = alwaysFold});
    act(TAG_BTN_FOLLOW);
    EXPECT_TRUE(waitUntil([] { return part(TAG_WIN_LABEL); }));
    stop("table-win");
    waitForNextHand();
    tapPart(TAG_BTN_CHART);
    stop("table-chart");
    // The chart is closed by a tap beside it, and since it has no type to wait for, a fixed time
    // follows.
    tap(kBesideThePanel);
    wait(kOpeningSeconds);
    tapPart(TAG_BTN_LEAVE);
    arrive<SelectLevel>("room-choice");
    backToLobby();
    close<ActivityLayer>(kClose);  // the second visit to the lobby opens them
}

void Tour::fruitMachine() {
    tapText("更多精彩");
    arrive<MoreGameLayer>("more-games");
    // arrive does not return from this leg when it fails, and the next line would then dereference
    // null.
    if (HasFailure()) return;
    find<MoreGameLayer>()->reqEnterFruitMachine();
    arrive<FruitMachine>("fruit-machine");
    open<FruitMachineTalk>("chouma_liaotianannui.png", "fruit-chat");
    close<FruitMachineTalk>(kBesideThePanel);
    tapPicture("laohuji_tuichu.png");
    ASSERT_NE(waitFor<MoreGameLayer>(), nullptr);
    backToLobby();
}

void Tour::spareScreens() {
    theLobby().initGuangGaoOne();
    arrive<LobbyPopup>("advert");
    close<LobbyPopup>(kBesideThePanel);
    theLobby().add(InfoEditLayer::create(), lobby::TAG_CENTRED_BOX);
    arrive<InfoEditLayer>("prize-form");
    close<InfoEditLayer>(kCloseForm);
    theLobby().updateVersion();
    arrive<UpdateLayer>("update");

    // This replaces the lobby, so theLobby() must not be used from here until the leg has come
    // back to it.
    director().replaceScene(UpdataInfoLayer::scene());
    arrive<UpdataInfoLayer>("profile-form");
    RoomLayer::enterRoomScene();
    arrive<RoomLayer>("room");
    const Ref<Users> users = Users::create();
    users->setUserQueue({"老张", "小桃花"});
    // Pushed on top of the room rather than replacing it, so that "Back" uncovers the RoomLayer
    // that is awaited below.
    director().pushScene(Scene::holding(users));
    arrive<Users>("users");
    tapText("Back");
    ASSERT_NE(waitFor<RoomLayer>(), nullptr);
    tapText("返回大厅");
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
}

void Tour::accounts() {
    open<LoginLayer>("woyaodenglu.png", "login");
    open<ChangePassword>("txz_zhaohuimima.png", "change-password");
    close<ChangePassword>("shezhimingzi_anniu_quxiao.png");
    open<RegisterLayer>("denglujiemian_anniu_zhuce.png", "register");
    open<CompanyAgreement>("denglujiemian_mianban_yiyuedu.png", "agreement");
    close<CompanyAgreement>(kBack);

    // Puts the focus into the first field of the form. Each Tab then moves on to the next, so the
    // three texts fill the fields from the top: the name, the password and the password again.
    tap(Vec2{600, 415});
    for (const char* text : {"lee@example", "secret1", "secret1"}) {
        type(text);
        key(Key::Tab);
    }
    key(Key::Back);
    open<SetNameLayer>("denglujiemian_anniu_wanchengzhuce.png", "set-name");
}

}  // namespace jinhua::test
