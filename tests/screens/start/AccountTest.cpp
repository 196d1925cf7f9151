/*
 * Tests accounts from the form rules up to a full login against the test server. The form rules
 * are plain functions and need no game. The other tests share a fixture whose helpers open a
 * screen, fill in its boxes and submit it, each building on the one before. They check what the
 * player sees, what is sent to the two servers and what remains stored for the next launch.
 */
#include "engine/services/Files.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/start/AccountForm.h"
#include "screens/start/ChangePassword.h"
#include "screens/start/LoginLayer.h"
#include "screens/start/RegisterLayer.h"
#include "support/basics/LogCapture.h"
#include "support/game/Game.h"
#include "toolkit/BaseUtil.h"
#include "toolkit/Settings.h"

namespace jinhua::test {
namespace {

using engine::Key;

class Accounts : public Game {
protected:
    void openLoginScreen() {
        enterLobby();
        tapPicture("woyaodenglu.png");
        ASSERT_NE(waitFor<LoginLayer>(), nullptr);
    }
    /// Types into the box at `first` and those that the tab key leads to.
    void fillIn(engine::Vec2 first, std::initializer_list<const char*> texts) {
        // Only the first box is tapped; the tab key moves the focus on, so the texts have to come
        // in the order of the boxes.
        tap(first);
        for (const char* text : texts) {
            // Boxes may already hold a stored name or an earlier attempt, which the typed text
            // must replace rather than extend.
            engine::EditBox::focused()->setText("");
            type(text);
            key(Key::Tab);
        }
        key(Key::Back);
    }
    void openRegistration() {
        openLoginScreen();
        tapPicture("denglujiemian_anniu_zhuce.png");
        ASSERT_NE(waitFor<RegisterLayer>(), nullptr);
    }
    void submitRegistration() {
        fillIn({600, 415}, {"lee@example", "secret1", "secret1"});
        tapPicture("denglujiemian_anniu_wanchengzhuce.png");
    }
    /// Leaves a registered player on the login screen, after a refused login at launch.
    void registerThenForgetThePassword() {
        openRegistration();
        submitRegistration();
        ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
        // Only the copy on the device is changed. The server still knows secret1, so the login
        // that launch() starts by itself is refused.
        BaseUtil::setUserPassword("outdated");
        launch();
        ASSERT_TRUE(waitUntil([this] { return label("您的账号密码输入有误，请重新输入"); }));
        // The message stays up for about five seconds: no login screen may appear within 4.9 of
        // them, and it must be there within one more.
        EXPECT_EQ(waitFor<LoginLayer>(4.9f), nullptr);
        ASSERT_NE(waitFor<LoginLayer>(1), nullptr);
    }
    void logIn(const char* password) {
        fillIn({600, 334}, {"lee@example", password});
        tapPicture("denglujiemian_anniu_denglu.png");
        settle();
    }
};

TEST(AccountForms, NameTheFirstFault) {
    // The limits differ by one between the forms. Registration takes a name of 55 characters and
    // refuses 56, while the password change takes 56 and refuses 57.
    const std::string name55(55, 'n'), name56(56, 'n'), name57(57, 'n');
    // Many rows hold several faults at once and so fix the order of the checks. In the third row
    // the name is too long as well, but the short password is reported first. The row with 金花
    // passes the minimum of six because its two characters take six bytes in UTF-8. A null result
    // means that the form has no fault.
    const std::pair<const char*, const char*> cases[] = {
        {registrationFault(false, "", "", ""), "请阅读游戏协议"},
        {registrationFault(true, "12345", "", ""), "账号不能小于6位"},
        {registrationFault(true, name56, "123456", "12345"), "密码不能小于6位"},
        {registrationFault(true, name56, "123456", "654321"), "输入账号太长，修改后再试"},
        {registrationFault(true, name55, "123456", "654321"), "确认密码有误，请重新输入"},
        {registrationFault(true, "金花", "123456", "123456"), nullptr},
        {passwordChangeFault(name57, "", "", ""), "输入账号太长，请修改再试"},
        {passwordChangeFault("12345", "", "", ""), "账号不能小于6位数"},
        {passwordChangeFault(name56, "12345", "", ""), "原密码不能小于6位数"},
        {passwordChangeFault(name56, "123456", "12345", ""), "新密码不能小于6位数"},
        {passwordChangeFault(name56, "123456", "123456", "12345"), "确认密码不能小于6位数"},
        {passwordChangeFault(name56, "123456", "123456", "654321"), "新密码不一致，请重新输入"},
        {passwordChangeFault("123456", "123456", "654321", "654321"), nullptr},
    };
    // EXPECT_STREQ compares the texts rather than the pointers, and a null pointer matches only
    // another null pointer.
    for (const auto& [found, expected] : cases) EXPECT_STREQ(found, expected);
}

TEST_F(Accounts, APlayerRegistersPicksANicknameAndIsLoggedInAfterARestart) {
    // Capturing starts before the first step, so the check at the end covers registration, login
    // and restart.
    const support::LogCapture log;
    openRegistration();
    screenshot("register");
    tapPicture("denglujiemian_mianban_yiyuedu.png");
    EXPECT_NE(sprite("xieyi_biaoti.png"), nullptr);
    screenshot("agreement");
    drag({480, 20}, {480, 630});
    wait(1);
    screenshot("agreement-scrolled");
    tapPicture("denglujiemian_fanhui.png");

    // The agreement is accepted from the start. This tap withdraws the tick, so the form is
    // refused on the device and no MSG_REGISTER goes out.
    tapPicture("denglujiemian_mianban_yiyuedu2_down.png");
    submitRegistration();
    EXPECT_TRUE(shows("请阅读游戏协议"));
    EXPECT_TRUE(sent(MSG_REGISTER).empty());
    tapPicture("denglujiemian_mianban_yiyuedu2.png");
    // The refused attempt left the screen open; fillIn clears the boxes, so the same texts can be
    // entered again.
    submitRegistration();
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);

    tap(find<engine::EditBox>());
    type("金花王");
    tapPicture("shezhimingzi_anniu_queding.png");
    settle();
    screenshot("lobby-registered");
    // A new start has to log in with the stored account alone, as nothing is typed this time.
    launchToLobby();
    EXPECT_TRUE(controlCenter().isAccountLogin);
    EXPECT_TRUE(shows("金花王"));
    EXPECT_FALSE(log.contains("secret1"));
}

TEST_F(Accounts, ARefusedRegistrationStaysAndARefusedLoginAfterItLeadsToTheLoginScreen) {
    openRegistration();
    // Both substitutes are set after openRegistration, whose own login must succeed. The refused
    // registration starts no login, so this one stays in wait until the later success triggers it.
    replaceNext(MSG_MASTER_SERVER_LOGIN, Wire::status(MSG_MASTER_SERVER_LOGIN, RESULT_ACCOUNT_FROZEN));
    replaceNext(MSG_REGISTER, Wire::status(MSG_REGISTER, RESULT_NAME_REGISTERED));
    submitRegistration();
    settle();
    EXPECT_TRUE(shows("用户名已经存在"));
    // A refused registration must not leave its name on the device, or the next launch would try
    // to log in with it.
    EXPECT_EQ(BaseUtil::getUserName(), "");

    // This success makes the game log in with the new account, which meets the waiting frozen
    // reply and ends on the login screen with the name filled in.
    receive(Wire::status(MSG_REGISTER, RESULT_OK));
    ASSERT_NE(waitFor<LoginLayer>(), nullptr);
    EXPECT_TRUE(shows("lee@example"));
    tapPicture("denglujiemian_anniu_zhuce.png");  // grey from now on
    EXPECT_FALSE(engine::director().isSwitching());
}

TEST_F(Accounts, AWrongPasswordIsRefusedAndARightOneIsKeptWithTheToggleUnticked) {
    registerThenForgetThePassword();
    logIn("wrong-again");
    EXPECT_TRUE(shows("您的账号密码输入有误，请重新输入"));
    // The refused password was not kept: the box shows the stored one again.
    EXPECT_EQ(find<engine::EditBox>()->text(), "outdated");
    screenshot("login-refused");

    tapPicture("txz_jizhumima.png");
    EXPECT_NE(sprite("txz_jizhumima_down.png"), nullptr);
    logIn("secret1");
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    const auto store = engine::files::read(dataDir + "user-defaults.txt");
    ASSERT_TRUE(store);
    // The entry has to exist, but the password must not stand in the file as plain text.
    EXPECT_NE(store->find("UserPassword="), std::string::npos);
    EXPECT_EQ(store->find("secret1"), std::string::npos);
    launchToLobby();
    EXPECT_TRUE(controlCenter().isAccountLogin);
    // The account name occupies 65 bytes from offset 17 of the login request.
    EXPECT_EQ(sent(MSG_MASTER_SERVER_LOGIN).back().text(17, 65), "lee@example");
}

TEST_F(Accounts, ALoginThatStopsAfterTheAccountWasAcceptedCanBeTriedAgain) {
    // Each of these replies comes after the master server has accepted the account. They are a
    // refusal, a record that is far too short, a bare status where data is expected, and a failure
    // at the last step.
    const Wire failures[] = {
        Wire::status(MSG_GAME_SERVER_LOGIN, RESULT_WRONG_PASSWORD),
        Wire(MSG_GAME_SERVER_LOGIN, 14 + 1),
        Wire::status(MSG_SSC_INFO, RESULT_OK),
        Wire::status(MSG_PACKAGES, RESULT_FAILED),
    };
    for (const Wire& failure : failures) {
        SCOPED_TRACE(testing::Message()
                     << "reply " << failure.code() << " of " << failure.size() << " bytes");
        // The way to the login screen runs through a complete login, so the failure may be set
        // only afterwards.
        openLoginScreen();
        replaceNext(failure.code(), failure);
        tapPicture("denglujiemian_anniu_denglu.png");
        settle();
        EXPECT_TRUE(shows("登录失败，请重试"));
        ASSERT_NE(waitFor<LoginLayer>(), nullptr);
        // The substitute was used up by the first attempt. This one gets the server's real
        // replies, and no leftover of the broken login may stand in its way.
        tapPicture("denglujiemian_anniu_denglu.png");
        EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
    }
}

TEST_F(Accounts, ThePasswordIsChangedOnlyWithTheOldOne) {
    registerThenForgetThePassword();
    tapPicture("txz_zhaohuimima.png");
    screenshot("change-password");
    // The wrong old password comes first: its refusal has to leave the panel open, since the
    // second round fills in the same boxes. The success then closes it.
    for (const auto& [old, answer] : {std::pair{"guessing", "您的账号或密码有误"}, {"secret1", "修改成功"}}) {
        fillIn({600, 456}, {"lee@example", old, "secret2", "secret2"});
        tapPicture("shezhimingzi_anniu_queding.png");
        settle();
        EXPECT_TRUE(shows(answer));
    }
    EXPECT_EQ(find<ChangePassword>(), nullptr);
    // The login with the new password shows that the server took the change over, not just the
    // panel.
    logIn("secret2");
    EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
}

TEST_F(Accounts, AGuestIsAGuestToBothServers) {
    openLoginScreen();
    screenshot("login");
    const int64_t guest = controlCenter().qjwyid;
    BaseUtil::setUserName(settings().accounts.guestNameMarker);
    BaseUtil::setUserPassword(settings().accounts.guestPasswordMarker);
    fillIn({600, 334}, {"408213", "visit_870"});
    tapPicture("denglujiemian_anniu_denglu.png");

    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    // The same id as before means that the server recognised the existing guest and made no second
    // one.
    EXPECT_EQ(controlCenter().qjwyid, guest);
    for (const int login : {MSG_MASTER_SERVER_LOGIN, MSG_GAME_SERVER_LOGIN}) {
        // A guest is told from a player by the request itself: the name field is empty, and the 40
        // bytes from offset 127 carry the device's id.
        EXPECT_EQ(sent(login).back().text(17, 65), "");
        EXPECT_EQ(sent(login).back().text(127, 40), BaseUtil::UUIDId());
    }
}

}  // namespace
}  // namespace jinhua::test
